/*
 * Checks and converts names, captions and county codes by plain character rules. Cleaning a name
 * and converting between names and file names use 128-entry maps built at compile time, where a 0
 * entry drops the character. The numbers in system and group captions are held against the limits
 * of the current model, so a model change can alter which captions are recognised.
 */
#include "model/Names.h"

#include <array>

#include "model/ModelTables.h"

namespace {

// A character map: the character to emit for each 7-bit code, or 0 to drop it.
using CharMap = std::array<char, 128>;

constexpr bool IsLetterOrDigit(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The replacements are written last and win over a self-mapped character. The from and to texts
// pair up by position and need equal lengths, and their characters must be below 128 to index the
// map.
constexpr CharMap MakeMap(std::string_view selfMapped, std::string_view from, std::string_view to)
{
    CharMap map{};
    for (int c = 0; c < 128; ++c)
        if (IsLetterOrDigit(c)) map[static_cast<size_t>(c)] = static_cast<char>(c);
    for (char c : selfMapped) map[static_cast<size_t>(c)] = c;
    for (size_t i = 0; i < from.size(); ++i) map[static_cast<size_t>(from[i])] = to[i];
    return map;
}

constexpr CharMap kValidNameMap = MakeMap(" !#$%&()*-./<>?@", "", "");
constexpr CharMap kNameToFileMap = MakeMap(" !#$%&()-.@{}", "*/<>?", "~_[]=");
// Undoes the replacements of kNameToFileMap: "A/B*" is stored as "A_B~" and reads back as "A/B*".
// A change to one map needs the matching change in the other.
constexpr CharMap kFileToNameMap = MakeMap(" !#$%&()*-./<>@{}", "=[]_~", "?<>/*");

constexpr size_t kMaxMappedLength = 255;

char Lookup(const CharMap& map, char c) { return map[static_cast<unsigned char>(c) & 0x7F]; }

AnsiString MapText(const CharMap& map, std::string_view text)
{
    AnsiString result;
    for (char c : text) {
        // The limit counts emitted characters, so dropped ones do not use it up.
        if (result.size() == kMaxMappedLength) break;
        if (const char mapped = Lookup(map, c)) result += mapped;
    }
    return result;
}

// A trimmed integer text of 1 to maxDigits characters from 1 up to limit.
bool IsCaptionNumber(std::string_view text, size_t maxDigits, int limit)
{
    const AnsiString number = Trim(text);
    if (number.empty() || number.size() > maxDigits) return false;
    const auto value = ParseStrictInt(number);
    return value && *value != 0 && *value <= limit;
}

// True for empty text, so the caller has to check the length itself.
bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

AnsiString ValidateName(std::string_view name, AnsiString& error)
{
    error.clear();
    // The length is tested before cleaning, so characters that would be dropped count too.
    if (name.size() > 16) {
        error = "Too long name : " + AnsiString(name);
        return {};
    }
    AnsiString cleaned;
    for (char c : name) {
        // The loop goes on after a bad character, so the caller can get a usable cleaned name
        // together with an error.
        if (const char mapped = Lookup(kValidNameMap, c))
            cleaned += mapped;
        else
            error = "Invalid character in name. The following characters cannot be used : "
                    "\" ' + : ; = [ \\ ] ^ _ ` { | } ~";
    }
    return cleaned;
}

AnsiString NameToFileName(std::string_view name) { return MapText(kNameToFileMap, name); }

AnsiString FileNameToName(std::string_view fileName) { return MapText(kFileToNameMap, fileName); }

AnsiString DatabaseFilePath(std::string_view folder, std::string_view name,
                            std::string_view extension)
{
    return AnsiString(folder) + NameToFileName(name) + AnsiString(extension);
}

bool IsSystemCaption(std::string_view text)
{
    if (text.size() < 16 || text.substr(0, 7) != "System ") return false;
    // The number field takes positions 7 to 14 and the type letter is at index 15: "System 12",
    // six blanks and "C" fits. Text after the letter is not looked at.
    if (AnsiString("CMELR").find(text[15]) == AnsiString::npos) return false;
    return IsCaptionNumber(text.substr(7, 8), 3, MaxSystemsPerConfig());
}

bool IsGroupCaption(std::string_view text)
{
    if (text.size() < 6 || text.substr(0, 6) != "Group ") return false;
    return IsCaptionNumber(text.substr(6), 2, MaxGroupsPerSystem());
}

bool IsFrequencyCaption(std::string_view text)
{
    const size_t n = text.size();
    // Nine is the shortest form, one whole digit as in "5.0125MHz"; the check also keeps the
    // subtractions below from wrapping.
    if (n < 9) return false;
    return IsIntegerText(text.substr(0, n - 8)) && text[n - 8] == '.' &&
           IsIntegerText(text.substr(n - 7, 4)) && text.substr(n - 3) == "MHz";
}

bool IsIdCaption(std::string_view text) { return text.substr(0, 3) == "ID:"; }

bool IsToneCodeText(std::string_view text)
{
    return !text.empty() && (text[0] == 'C' || text[0] == 'D');
}

AnsiString ValidateFips(std::string_view text, AnsiString& error)
{
    error.clear();
    const AnsiString trimmed = Trim(text);
    if (trimmed.empty()) return "---";
    if (trimmed[0] == '-') {
        // A text such as "-12345" starts with a dash but is not all dashes, so it skips the
        // six-digit test and ends as an error.
        if (trimmed.find_first_not_of('-') == AnsiString::npos) return "---";
    } else if (trimmed.size() == 6 && AllDigits(trimmed)) {
        return trimmed;
    }
    error = "Invalid FIPS code : " + trimmed;
    return AnsiString(text);
}
