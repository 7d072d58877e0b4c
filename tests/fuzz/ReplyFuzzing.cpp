/*
 * Splits one fuzz input into reply lines and plays them through two rounds, the first with the
 * extended layout and the second, if nothing was wrong, with the base one. A round feeds its lines
 * to a single fresh object, builds commands from that object and compares them with the table of
 * field counts for the layout. Configuration commands also get their flag fields checked. The
 * first problem found ends the run and becomes the result.
 */
#include "ReplyFuzzing.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "link/ConfigCommands.h"
#include "link/ConfigReply.h"
#include "link/SystemCommands.h"
#include "link/SystemReply.h"
#include "model/ModelTables.h"

namespace {

// The text after the last line feed is kept as a line too, so "a\n\nb" gives "a", "" and "b", and
// an input of no bytes gives one empty line. A carriage return stays in its line.
std::vector<std::string> SplitLines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

TStringList OneLine(const std::string& line)
{
    TStringList list;
    list.Add(line);
    return list;
}

// Checks every line against the number of fields of its command word.
std::string CheckLines(const TStringList& commands, const std::map<std::string, int>& fields,
                       const char* layout)
{
    for (const auto& line : commands) {
        if (line.find_first_of("\r\n") != std::string::npos)
            return std::string(layout) + ": line break inside " + line;
        const std::string word = line.substr(0, 3);
        const auto expected = fields.find(word);
        if (expected == fields.end()) return std::string(layout) + ": unknown command " + line;
        // The command word comes first, so each comma opens one field and empty fields count as
        // well: "TFQ,,," has 3. A comma copied into a name would therefore show up as one field
        // too many.
        const int count = line.size() == 3 ? 0
                                           : static_cast<int>(std::count(line.begin(), line.end(),
                                                                         ',')) ;
        // A bare "SIN" line has no fields; every other line has exactly its layout's count.
        if (count != expected->second && !(word == "SIN" && count == 0))
            return std::string(layout) + ": " + std::to_string(count) + " fields in " + line;
    }
    return {};
}

// Accepts 0 and 1 only, at exactly the given width: with width 4, "0110" passes while "011" and
// "0120" fail.
bool AllDigits(std::string_view text, size_t width)
{
    return text.size() == width &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

// Field 0 is the command word, so field 1 of "CSG,0101" is "0101". A line with too few commas
// gives an empty view, which AllDigits then rejects for its width.
std::string_view Field(std::string_view line, int n)
{
    for (int k = 0; k < n; ++k) {
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    return line.substr(0, line.find(','));
}

std::string CheckDigitFields(const TStringList& commands)
{
    for (const auto& line : commands) {
        const std::string_view word = std::string_view(line).substr(0, 3);
        if (word == "SCO" && !AllDigits(Field(line, 7), 16)) return "broadcast screen: " + line;
        if (word == "CLC" && !AllDigits(Field(line, 7), 7)) return "close-call bands: " + line;
        if (word == "CSG" && !AllDigits(Field(line, 1), 10)) return "search status: " + line;
    }
    return {};
}

// Counts leave out the command word. A word absent from the layout's table is reported as unknown,
// so a newly built command needs an entry in each layout that sends it.
const std::map<std::string, int> kSystemExtended{
    {"CSY", 1}, {"SIN", 10}, {"AGC", 0}, {"AGT", 0}, {"ACC", 0}, {"ACT", 0},
    {"GIN", 3}, {"CIN", 10}, {"TRN", 20}, {"TFQ", 3}, {"TIN", 6}};
const std::map<std::string, int> kSystemBase{
    {"CSY", 1}, {"SIN", 8}, {"AGC", 0}, {"AGT", 0}, {"ACC", 0}, {"ACT", 0},
    {"GIN", 3}, {"CIN", 10}, {"TRN", 17}, {"TFQ", 2}, {"TIN", 4}};

const std::map<std::string, int> kConfigExtended{
    {"SCO", 11}, {"BBS", 3}, {"CLC", 7}, {"CSP", 14}, {"CSG", 1}, {"SGP", 10}, {"WXS", 3},
    {"SSP", 5},  {"TON", 13}, {"OMS", 4}, {"PRI", 1}, {"BLT", 1}, {"KBP", 1}, {"CNT", 1},
    {"AGV", 2},  {"BSV", 1}, {"VOL", 1}, {"SQL", 1}, {"BAR", 1}, {"AIR", 2}, {"LOF", 1}};
const std::map<std::string, int> kConfigBase{
    {"SCO", 11}, {"CLC", 7}, {"CSP", 9},  {"CSG", 1}, {"SGP", 10}, {"WPR", 1},
    {"OMS", 2},  {"PRI", 1}, {"BLT", 1}, {"KBP", 1}, {"BSV", 1}, {"LOF", 1}};

std::string SystemRound(const std::vector<std::string>& replies, const char* model, bool extended)
{
    // A named local lives until the return, so it spans both the parsing and the building below.
    const ScopedCurrentModel current(model);
    TKALD_system system;
    // The same object takes each reply in turn, so a later reply meets the state that earlier ones
    // left behind.
    for (const auto& reply : replies) ParseSystemReply(system, OneLine(reply));
    TStringList commands;
    BuildSystemCommands(system, commands);
    return CheckLines(commands, extended ? kSystemExtended : kSystemBase, model);
}

std::string ConfigRound(const std::vector<std::string>& replies, const char* model, bool extended)
{
    const ScopedCurrentModel current(model);
    TKALD_config config;
    // The counters walk through their ranges and one step beyond each end.
    for (size_t i = 0; i < replies.size(); ++i) {
        const int n = static_cast<int>(i);
        // The first two counters run from -1 to 10 and the third from -1 to 5. For the reply at
        // index 13 they are 0, 0 and 5, with the name that holds a comma and quotes, characters
        // that could upset a command's field count.
        const ReadCounters counters{n % 12 - 1, n % 12 - 1, n % 7 - 1,
                                    n % 3 == 0 ? "Fire Dept" : "Sys,\"x\""};
        AnsiString error;
        ParseConfigReply(config, OneLine(replies[i]), error, counters);
    }
    TStringList commands;
    BuildConfigCommands(config, commands);
    std::string problem = CheckLines(commands, extended ? kConfigExtended : kConfigBase, model);
    // Runs only once the field counts hold, so field 7 or field 1 is known to exist in the lines
    // it looks at.
    if (problem.empty()) problem = CheckDigitFields(commands);
    return problem;
}

}  // namespace

std::string FuzzSystemReplies(const uint8_t* data, size_t size)
{
    const auto replies = SplitLines(data, size);
    std::string problem = SystemRound(replies, "QM740C", true);
    if (problem.empty()) problem = SystemRound(replies, "ZT418N", false);
    return problem;
}

std::string FuzzConfigReplies(const uint8_t* data, size_t size)
{
    const auto replies = SplitLines(data, size);
    std::string problem = ConfigRound(replies, "QM740C", true);
    if (problem.empty()) problem = ConfigRound(replies, "ZT418N", false);
    return problem;
}
