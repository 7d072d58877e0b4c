/*
 * Decides which typed names and talk-group IDs are taken: its own tests for captions, unfit
 * characters, high bytes and blanks come first, and what they let through gets its result and
 * error from ValidateName.
 */
#include "editors/NameRules.h"

#include "model/Names.h"

namespace {

bool HasHighByte(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 127) return true;
    return false;
}

}  // namespace

bool IsCaptionName(std::string_view text) { return !text.empty() && text[0] == '{'; }

AnsiString LimitTypedName(const AnsiString& text, const AnsiString& previous)
{
    if (IsCaptionName(text) || text.size() <= static_cast<size_t>(kNameLength)) return text;
    // Deleting the brace of an 18-character caption leaves 17 characters. Going back would restore
    // the brace, so the text is cut to 16 instead.
    if (!IsCaptionName(previous)) return previous;
    return text.substr(0, kNameLength);
}

const AnsiString& InvalidNameMessage()
{
    static const AnsiString message = [] {
        AnsiString error;
        ValidateName("+", error);
        return error;
    }();
    return message;
}

AnsiString CheckTypedName(std::string_view text, bool fitsText, AnsiString& error)
{
    error.clear();
    if (!fitsText) {
        error = InvalidNameMessage();
        return {};
    }
    if (IsCaptionName(text)) return AnsiString(text);
    // Longer texts skip this test and are judged by ValidateName alone.
    if (text.size() <= static_cast<size_t>(kNameLength) && HasHighByte(text)) {
        error = InvalidNameMessage();
        return {};
    }
    return ValidateName(text, error);
}

AnsiString CheckTypedTgid(std::string_view text, bool fitsText, AnsiString& error)
{
    error.clear();
    if (!fitsText || (text.size() <= static_cast<size_t>(kNameLength) &&
                      (HasHighByte(text) || text.find(' ') != std::string_view::npos))) {
        error = InvalidNameMessage();
        return {};
    }
    return ValidateName(text, error);
}
