// The forms names from the medium's Setup.ini must have.
#include <gtest/gtest.h>

#include "installer/SetupNames.h"

namespace {

TEST(SetupNames, APlainFileNameHasNoFolderPart)
{
    struct Case {
        const char* name;
        std::string_view text;
        bool plain;
    };
    const Case cases[] = {
        {"plain", "setup.bin", true},
        {"blanks and dots", "KALD Setup 1.0.run", true},
        {"Latin-1 byte", "Install\xE9.bin", true},
        {"backslash is a character here", "ZTSS\\setup.exe", true},
        {"empty", "", false},
        {"this folder", ".", false},
        {"parent folder", "..", false},
        {"parent path", "../setup.bin", false},
        {"subfolder", "sub/setup.bin", false},
        {"absolute", "/bin/sh", false},
        {"trailing slash", "setup/", false},
        {"line break", "setup\n.bin", false},
        {"tab", "setup\t.bin", false},
        {"delete byte", "setup\x7F", false},
        {"NUL", std::string_view("set\0up", 6), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.text), c.plain) << c.name;
}

TEST(SetupNames, AProductCodeIsAGuidInBraces)
{
    struct Case {
        const char* name;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"upper case", "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}", true},
        {"lower case", "{6f1d3a52-0c4b-4e8f-9a27-3b5c1d0e7f48}", true},
        {"no braces", "6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48", false},
        {"one digit short", "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F4}", false},
        {"one digit more", "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F489}", false},
        {"not hexadecimal", "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F4G}", false},
        {"dash moved", "{6F1D3A5-20C4B-4E8F-9A27-3B5C1D0E7F48}", false},
        {"blank inside", "{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F 8}", false},
        {"an option", "--all", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsProductCode(c.text), c.valid) << c.name;
}

}  // namespace
