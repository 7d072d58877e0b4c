/*
 * Checks single fields as they are left, reporting a refusal as a returned message and the text to
 * show through accepted.
 */
#include "editors/ConfigFieldChecks.h"

#include "model/FrequencyCheck.h"
#include "model/Names.h"

AnsiString CheckMaxAutoStore(std::string_view text, AnsiString& accepted)
{
    // Set before any test, so a refused entry also comes back trimmed.
    accepted = Trim(text);
    if (accepted.empty()) {
        accepted = "100";
        return {};
    }
    int value = 0;
    if (!TryStrToInt(accepted, value)) return "Invalid number";
    if (value < 1 || value > 256) return "Max Auto Store must be between 1 and 256";
    return {};
}

AnsiString CheckOpeningLine(std::string_view text)
{
    AnsiString error;
    ValidateName(text, error);
    return error;
}

AnsiString CheckCloneFrequency(std::string_view text, AnsiString& accepted)
{
    // The typed text stays in place unless the check passes; only then does the checked frequency
    // replace it, so a refused entry can still be corrected.
    accepted = AnsiString(text);
    if (Trim(text).empty()) return {};
    AnsiString error;
    const AnsiString frequency = CheckFrequencyStep("CNV", text, error, -2);
    if (!error.empty()) return error;
    accepted = frequency;
    return {};
}
