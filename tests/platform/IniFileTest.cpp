/*
 * Exercises TMemIniFile first in memory, through SetText, WriteString and Text, and then on disk.
 * An empty file name is enough for the in-memory tests, because they never call UpdateFile. The
 * parsing tests load whole texts and read single values back, while the writing tests compare the
 * exact output, CRLF line ends and the blank line after each section included. The disk test makes
 * a temporary folder of its own and removes it at the end.
 */
#include "platform/core/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

#include "platform/core/AtomicFile.h"

namespace {

TEST(IniFile, ReadsSectionsAndKeysByTheClassLibrarysRules)
{
    TMemIniFile ini("");
    ini.SetText("stray=before any section\n"
                "; a comment\n"
                "  [ COM ]  \r\n"
                "  Port = COM3  \n"
                "port=COM9\n"
                "line without equals\n"
                "speed=\n"
                "[Misc]\n"
                "log=Frequent=yes\n"
                "[com]\n"
                "timeout=No\n");
    EXPECT_EQ(ini.ReadString("COM", "port", "COM1"), "COM3");  // trimmed, first wins, case ignored
    EXPECT_EQ(ini.ReadString("COM", "speed", "0"), "");        // present but empty: not the default
    EXPECT_EQ(ini.ReadString("COM", "timeout", "Yes"), "No");  // a section named twice continues
    // The line is split at its first equals sign, so the value keeps the second one.
    EXPECT_EQ(ini.ReadString("Misc", "log", ""), "Frequent=yes");
    EXPECT_EQ(ini.ReadString("Misc", "stray", "none"), "none");
    EXPECT_EQ(ini.ReadString("OaP", "PCVolume", "50"), "50");
    EXPECT_TRUE(ini.ValueExists("com", "PORT"));
    EXPECT_FALSE(ini.SectionExists("DataBase"));
}

TEST(IniFile, WritesSectionsInTheOrderOfTheirFirstKey)
{
    TMemIniFile ini("");
    ini.WriteString("COM", "port", "COM1");
    ini.WriteString("Misc", "log", "Yes");
    ini.WriteString("COM", "speed", "115200");
    // Replaces the value found without regard to case; the section and key keep the spelling they
    // were first written with.
    ini.WriteString("com", "PORT", "/dev/ttyUSB0");
    EXPECT_EQ(ini.Text(), "[COM]\r\nport=/dev/ttyUSB0\r\nspeed=115200\r\n\r\n[Misc]\r\nlog=Yes\r\n\r\n");
    ini.EraseSection("misc");
    EXPECT_EQ(ini.Text(), "[COM]\r\nport=/dev/ttyUSB0\r\nspeed=115200\r\n\r\n");
}

// A damaged file of many keys and sections reads whole: the first of equal keys still wins,
// sections named again still continue, and a section erased among many leaves the others found.
TEST(IniFile, AHugeFileReadsWholeByTheSameRules)
{
    constexpr int kSections = 500;
    constexpr int kKeys = 100;
    std::string text;
    for (int round = 0; round < 2; ++round)
        for (int s = 0; s < kSections; ++s) {
            // Round 0 names every section once and round 1 names them all again, so S0 gets key0=0
            // first and key0=1 much later.
            text += "[S" + std::to_string(s) + "]\n";
            for (int k = 0; k < kKeys; ++k)
                text += "key" + std::to_string(k) + "=" + std::to_string(round) + "\n";
            text += "extra" + std::to_string(round) + "=x\n";
        }
    TMemIniFile ini("");
    ini.SetText(text);
    EXPECT_EQ(ini.ReadString("s499", "KEY99", ""), "0");
    // extra1 stands only in the second round, so finding it shows that the repeated section was
    // joined to the first.
    EXPECT_EQ(ini.ReadString("S0", "extra1", ""), "x");
    ini.EraseSection("S250");
    EXPECT_FALSE(ini.SectionExists("S250"));
    EXPECT_EQ(ini.ReadString("S251", "key0", ""), "0");
    ini.WriteString("S499", "key0", "new");
    EXPECT_EQ(ini.ReadString("S499", "Key0", ""), "new");
    // An erased section has lost its old place: written again, it comes last, after S499.
    ini.WriteString("S250", "key0", "back");
    EXPECT_TRUE(ini.Text().ends_with("[S250]\r\nkey0=back\r\n\r\n"));
}

TEST(IniFile, FileRoundTripAndAMissingFileIsEmpty)
{
    namespace fs = std::filesystem;
    // mkdtemp replaces the XXXXXX inside this very string, so the path can be built only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "kald-ini-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string path = pattern + "/KALD.INI";
    TMemIniFile missing(path);
    EXPECT_EQ(missing.Text(), "");
    missing.WriteString("Screen", "F100", "(1,2,3,4)");
    std::string error;
    ASSERT_TRUE(missing.UpdateFile(error)) << error;
    TMemIniFile again(path);
    EXPECT_EQ(again.ReadString("screen", "f100", ""), "(1,2,3,4)");
    // UpdateFile does not create missing folders; it returns false and fills in error.
    TMemIniFile inMissingFolder(pattern + "/no/such/folder/KALD.INI");
    EXPECT_FALSE(inMissingFolder.UpdateFile(error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(pattern);
}

}  // namespace
