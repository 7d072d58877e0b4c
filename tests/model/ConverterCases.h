#pragma once
// Table tests shared by the converter suites.
//
// A case lists, per value, the inputs the converter knows for it and the text it must give for
// each mode letter. Every case is checked three ways: each known input to each mode letter
// ('P' must give the 'V' text), unknown inputs to the default, and stored text to any form and
// back to the same stored text.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/AnsiString.h"

namespace converter_cases {

using Converter = std::function<AnsiString(char, std::string_view)>;

inline constexpr std::string_view kModes = "TDCESVP";

// The expected output for 'T', 'D', 'C', 'E', 'S' and 'V'.
struct Forms {
    std::string t, d, c, e, s, v;

    const std::string& For(char mode) const
    {
        switch (mode) {
        case 'T': return t;
        case 'D': return d;
        case 'C': return c;
        case 'E': return e;
        case 'S': return s;
        default: return v;  // 'V' and 'P'
        }
    }
};

// The same text in every form.
inline Forms Same(const std::string& text) { return {text, text, text, text, text, text}; }

// {stored, command, editor, short, report} where the file form is the stored one.
inline Forms Stored(std::string t, std::string c, std::string e, std::string s, std::string v)
{
    return {t, t, std::move(c), std::move(e), std::move(s), std::move(v)};
}

struct Row {
    std::vector<std::string> inputs;
    Forms out;
    bool roundTrips = true;  // false where two stored texts share one meaning
};

struct Case {
    std::string name;
    Converter convert;
    std::vector<Row> rows;
    std::vector<std::string> unknown;
    Forms defaults;
    std::string noRoundTripModes = {};  // modes whose output is not read back as it stands
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class ConverterTable : public ::testing::TestWithParam<Case> {};

inline std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

}  // namespace converter_cases

// Instantiates the three table tests for a list of cases.
#define KALD_CONVERTER_TABLE_TESTS(Suite, cases)                                                 \
    TEST_P(Suite, EachKnownInputGivesEachForm)                                                   \
    {                                                                                            \
        const auto& c = GetParam();                                                              \
        for (const auto& row : c.rows)                                                           \
            for (const auto& input : row.inputs)                                                 \
                for (char mode : converter_cases::kModes)                                        \
                    EXPECT_EQ(c.convert(mode, input), row.out.For(mode))                         \
                        << "input \"" << input << "\" mode " << mode;                            \
    }                                                                                            \
    TEST_P(Suite, UnknownInputGivesTheDefault)                                                   \
    {                                                                                            \
        const auto& c = GetParam();                                                              \
        for (const auto& input : c.unknown)                                                      \
            for (char mode : converter_cases::kModes)                                            \
                EXPECT_EQ(c.convert(mode, input), c.defaults.For(mode))                          \
                    << "input \"" << input << "\" mode " << mode;                                \
    }                                                                                            \
    TEST_P(Suite, StoredTextSurvivesEveryForm)                                                   \
    {                                                                                            \
        const auto& c = GetParam();                                                              \
        for (const auto& row : c.rows) {                                                         \
            if (!row.roundTrips) continue;                                                       \
            for (char mode : converter_cases::kModes) {                                          \
                if (c.noRoundTripModes.find(mode) != std::string::npos) continue;                \
                EXPECT_EQ(c.convert('T', c.convert(mode, row.out.t)), row.out.t)                 \
                    << "stored \"" << row.out.t << "\" through mode " << mode;                   \
            }                                                                                    \
        }                                                                                        \
    }                                                                                            \
    INSTANTIATE_TEST_SUITE_P(Converters, Suite, ::testing::ValuesIn(cases),                      \
                             converter_cases::CaseName)
