/*
 * Checks a command line against a table of layouts keyed by command word. The line is cut at its
 * commas, the word selects a layout, and then the field count, the item index and the digit fields
 * are checked in that order. The first fault found is returned as text and ends the check, since
 * later steps rely on earlier ones. Values are checked only for being digits of the right width,
 * not for their range.
 */
#include "tests/support/CommandLayouts.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tests/support/CommaFields.h"

namespace {

// False for empty text, so an empty field never passes as an index or a digit field.
bool AllDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Field numbers count from 1 after the command word, so they index the split parts directly, where
// part 0 is the word.
struct Layout {
    std::vector<size_t> counts;  // fields after the word that the command may carry
    bool indexFirst = false;     // field 1 is an item index
    // field number -> width of a digit field (0: digits of any width)
    std::map<size_t, size_t> digits;
};

// Shorthand for the table: L({4}, true, {{2, 8}}) means four fields, the first an item index, the
// second exactly eight digits.
Layout L(std::vector<size_t> counts, bool indexFirst = false,
         std::map<size_t, size_t> digits = {})
{
    return Layout{std::move(counts), indexFirst, std::move(digits)};
}

// Built on the first call and shared afterwards. A field that is neither the index nor listed in
// digits is accepted with any content.
const std::map<std::string, Layout>& Layouts()
{
    static const std::map<std::string, Layout> layouts{
        // Session and memory.
        {"MDL", L({0})},
        {"QSH", L({9}, false, {{1, 8}})},
        {"PRG", L({0})},
        {"EPG", L({0})},
        {"CLR", L({0})},
        {"VER", L({0})},
        {"MEM", L({0})},
        {"RMB", L({0})},
        // Systems and their items.
        {"CSY", L({1})},
        {"SIN", L({1, 11}, true)},
        {"TRN", L({21}, true)},
        {"AGC", L({1}, true)},
        {"AGT", L({1}, true)},
        {"GIN", L({4}, true)},
        {"ACC", L({1}, true)},
        {"ACT", L({1}, true)},
        {"CIN", L({11}, true, {{3, 8}})},
        {"TFQ", L({4}, true, {{2, 8}})},
        {"TIN", L({7}, true)},
        {"QGL", L({2}, true, {{2, 10}})},
        {"LOI", L({2}, true)},
        {"ULI", L({2}, true)},
        {"QSL", L({10}, false,
                 {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10},
                  {9, 10}, {10, 10}})},
        {"ULF", L({1}, false, {{1, 8}})},
        // Global settings.
        {"SCO", L({11}, false, {{7, 16}})},
        {"BBS", L({3}, false, {{1, 1}, {2, 8}, {3, 8}})},
        {"CLC", L({7}, false, {{7, 7}})},
        {"CSP", L({14}, false, {{1, 1}, {3, 8}, {4, 8}})},
        {"CSG", L({1}, false, {{1, 10}})},
        {"SGP", L({10}, false, {{1, 1}})},
        {"WXS", L({3})},
        {"SSP", L({5}, false, {{1, 0}})},
        {"TON", L({13}, false, {{1, 1}, {3, 8}})},
        {"OMS", L({4})},
        {"PRI", L({1})},
        {"BLT", L({1})},
        {"KBP", L({1})},
        {"CNT", L({1})},
        {"AGV", L({2})},
        {"BSV", L({1})},
        {"VOL", L({1})},
        {"SQL", L({1})},
        {"BAR", L({1})},
        {"AIR", L({2}, false, {{1, 8}})},
        {"LOF", L({1}, false, {{1, 8}})},
    };
    return layouts;
}

}  // namespace

std::vector<std::string> ProtocolCommandWords()
{
    std::vector<std::string> words;
    // The map is ordered by key, so the words come out sorted, not in the table's order.
    for (const auto& [word, layout] : Layouts()) words.push_back(word);
    return words;
}

std::string CommandLayoutFault(const std::string& command)
{
    if (command.find_first_of("\r\n") != std::string::npos) return "line break inside";
    const std::vector<std::string> parts = SplitAtCommas(command);
    // The split gives at least one part, so parts[0] exists even for an empty command, which is
    // reported as an unknown word.
    const auto it = Layouts().find(parts[0]);
    if (it == Layouts().end()) return "unknown command word \"" + parts[0] + "\"";
    const Layout& layout = it->second;
    // A trailing comma counts as one more, empty field: "PRG" has 0 fields and fits, "PRG," has 1
    // and does not.
    const size_t fields = parts.size() - 1;
    if (std::find(layout.counts.begin(), layout.counts.end(), fields) == layout.counts.end())
        return std::to_string(fields) + " fields";
    // parts[1] exists here: every layout with indexFirst allows only counts of 1 or more, and the
    // count has already been checked.
    if (layout.indexFirst && !AllDigits(parts[1])) return "index \"" + parts[1] + "\"";
    for (const auto& [field, width] : layout.digits) {
        // Keeps parts[field] in range should a layout with several counts list a digit field that
        // its shorter form lacks.
        if (field > fields) continue;
        const std::string& value = parts[field];
        if (!AllDigits(value) || (width != 0 && value.size() != width))
            return "field " + std::to_string(field) + " \"" + value + "\"";
    }
    return "";
}
