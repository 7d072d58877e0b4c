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
    ini.WriteString("com", "PORT", "/dev/ttyUSB0");
    EXPECT_EQ(ini.Text(), "[COM]\r\nport=/dev/ttyUSB0\r\nspeed=115200\r\n\r\n[Misc]\r\nlog=Yes\r\n\r\n");
    ini.EraseSection("misc");
    EXPECT_EQ(ini.Text(), "[COM]\r\nport=/dev/ttyUSB0\r\nspeed=115200\r\n\r\n");
}

TEST(IniFile, FileRoundTripAndAMissingFileIsEmpty)
{
    namespace fs = std::filesystem;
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
    TMemIniFile inMissingFolder(pattern + "/no/such/folder/KALD.INI");
    EXPECT_FALSE(inMissingFolder.UpdateFile(error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(pattern);
}

}  // namespace
