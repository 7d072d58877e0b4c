// Saving a scanner read into the database folders: item states, captions and conflicts, renames,
// the search for conflicts, and the files written.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "model/ConfigFile.h"
#include "model/RadioSystem.h"
#include "model/SaveToDatabase.h"
#include "model/SystemFile.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary database, with a cfg and a sys folder, and a configuration
// held in memory. Tests add systems and files first and call Start afterwards, because the item
// states are worked out from both. Listing, renaming, searching and saving then work on those
// states.
class SaveToDatabaseTest : public ::testing::Test {
protected:
    SaveToDatabaseTest()
    {
        std::string pattern = (fs::temp_directory_path() / "kald-save-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // pattern holds the real folder name afterwards.
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "cfg");
        fs::create_directory(root / "sys");
        save = std::make_unique<TSaveToDatabase>((root / "cfg").string() + "/",
                                                 (root / "sys").string() + "/");
    }
    ~SaveToDatabaseTest() override
    {
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void AddSystem(const char* name, const char* type = "CNV")
    {
        auto system = std::make_unique<TKALD_system>();
        system->Type = type;
        system->Name = name;
        system->ScannerName = name;
        system->ApplyTypeDefaults();
        TKALD_cgroup& group = system->AddChannelGroup();
        group.Name = "Dispatch";
        TKALD_channel& channel = group.AddChannel();
        channel.Name = "Main";
        channel.Frequency = "01542800";
        // The name is stored twice, as the list text and inside the system, and a rename touches
        // just the list text. The system is moved last because the pointer is null afterwards.
        config.Systems.AddObject(name, std::move(system));
    }
    void Touch(const char* file)
    {
        // The content is a marker: a test that still reads it knows the file was not written over.
        std::ofstream(root / "sys" / file) << "old\r\n";
    }
    TSaveChoices AllTicked(const char* configName = "Home")
    {
        TSaveChoices c;
        c.ConfigNameText = configName;
        // Holds one flag per system, so the choices must be built after the last AddSystem.
        c.Ticked.assign(static_cast<size_t>(config.Systems.Count()), true);
        return c;
    }
    std::string Read(const fs::path& path)
    {
        // Binary mode keeps the carriage return, so the comparison with the marker text works on
        // any platform.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    TKALD_config config;
    std::unique_ptr<TSaveToDatabase> save;
};

TEST_F(SaveToDatabaseTest, StatesComeFromFileNamesInAnyLetterCase)
{
    for (const char* name : {"Fire", "Police", "FIRE", "North\\", "North", "Harbor"}) AddSystem(name);
    Touch("police.kls");  // another letter case on disk
    // Names are compared as file names. "North\\" loses its backslash and takes the name North
    // first, so the plain "North" after it is the duplicate, just as FIRE is after Fire. The first
    // holder of a name stays new.
    save->Start(config);
    EXPECT_EQ(save->ItemStates, (std::vector<SaveItemState>{ItemNew, ItemExists, ItemDuplicate,
                                                            ItemNew, ItemDuplicate, ItemNew}));
}

TEST_F(SaveToDatabaseTest, CaptionsAndCounts)
{
    for (const char* name : {"Fire", "Police", "Fire"}) AddSystem(name);
    Touch("Police.kls");
    save->Start(config);
    TSaveChoices c = AllTicked();

    // Police and the second Fire are the two errors. The first Fire carries no mark, so the first
    // problem is at index 1.
    TSaveListView v = save->UpdateList(config, c);
    EXPECT_EQ(v.Captions, (std::vector<AnsiString>{"Fire", "Police : Already exists",
                                                   "Fire : Duplicate file name"}));
    EXPECT_EQ(v.ErrorCount, 2);
    EXPECT_EQ(v.FirstProblemIndex, 1);
    EXPECT_FALSE(v.OkEnabled);
    EXPECT_TRUE(v.FindEnabled);

    // Replace turns an existing file from an error into a notice, but it cannot settle two systems
    // with one file name, so the duplicate is unticked. The first problem stays at 1 although no
    // error is left.
    c.Replace = true;
    c.Ticked[2] = false;
    v = save->UpdateList(config, c);
    EXPECT_EQ(v.Captions,
              (std::vector<AnsiString>{"Fire", "Police : Replaces existing file", "Fire"}));
    EXPECT_EQ(v.ErrorCount, 0);
    EXPECT_EQ(v.FirstProblemIndex, 1);
    EXPECT_TRUE(v.OkEnabled);

    // Without system files there is nothing to collide with: the captions lose their notes, and OK
    // is enabled even with the duplicate ticked again.
    c.SaveSystems = false;
    c.Replace = false;
    c.Ticked[2] = true;
    v = save->UpdateList(config, c);
    EXPECT_EQ(v.Captions, (std::vector<AnsiString>{"Fire", "Police", "Fire"}));
    EXPECT_FALSE(v.ItemsEnabled);
    EXPECT_TRUE(v.OkEnabled);
    EXPECT_FALSE(v.FindEnabled);
}

TEST_F(SaveToDatabaseTest, ANameOfBlanksIsMissing)
{
    AddSystem("Fire");
    save->Start(config);
    TSaveChoices c = AllTicked("    ");
    const TSaveListView v = save->UpdateList(config, c);
    EXPECT_TRUE(v.NameMissing);
    EXPECT_FALSE(v.OkEnabled);
    // Find stays enabled without any conflict among the systems, since the missing name is itself
    // a place to go to.
    EXPECT_TRUE(v.FindEnabled);
    // The name matters only while the configuration is to be saved.
    c.SaveConfig = false;
    EXPECT_TRUE(save->UpdateList(config, c).OkEnabled);
}

struct RenameCase {
    const char* name;
    int index;
    const char* text;
    TSaveToDatabase::RenameResult result;
    const char* error;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SaveRenameTest : public SaveToDatabaseTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(SaveRenameTest, Rename)
{
    for (const char* name : {"Fire", "Police", "Harbor"}) AddSystem(name);
    Touch("harbor.kls");
    Touch("Old Town.kls");
    save->Start(config);
    const RenameCase& p = GetParam();
    const AnsiString before = config.Systems[p.index];
    AnsiString error;
    EXPECT_EQ(save->RenameSystem(config, p.index, p.text, error), p.result);
    EXPECT_EQ(error, p.error);
    // A new name is stored trimmed, so "  Port  " becomes "Port". A refused or empty one must
    // leave the list text alone.
    if (p.result == TSaveToDatabase::RenameResult::Renamed) {
        EXPECT_EQ(config.Systems[p.index], Trim(p.text));
        EXPECT_EQ(save->ItemStates[static_cast<size_t>(p.index)], ItemRenamed);
        EXPECT_NE(config.Systems.Objects(p.index), nullptr);
        EXPECT_EQ(config.Systems.Objects(p.index)->Name, before);  // the system itself unchanged
    } else {
        EXPECT_EQ(config.Systems[p.index], before);
    }
}

using R = TSaveToDatabase::RenameResult;
// A system does not clash with its own entry, so Fire may stay Fire, but Harbor is refused its own
// name because harbor.kls is on disk. Both checks ignore letter case. "Seventeen letters" is 17
// characters long, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRenameTest,
    ::testing::Values(
        RenameCase{"ToAFreeName", 2, "  Port  ", R::Renamed, ""},
        RenameCase{"UnchangedNewName", 0, "Fire", R::Renamed, ""},
        RenameCase{"UnchangedExistingName", 2, "Harbor", R::Refused,
                   "Error : File already exists in Data Base."},
        RenameCase{"AnotherSystemInOtherLetters", 0, "POLICE", R::Refused,
                   "Error : Same file name exists in configuration."},
        RenameCase{"ToAnExistingFileInOtherLetters", 1, "OLD TOWN", R::Refused,
                   "Error : File already exists in Data Base."},
        RenameCase{"Empty", 1, "   ", R::Unchanged, ""},
        RenameCase{"TooLong", 1, "Seventeen letters", R::Refused,
                   "Too long name : Seventeen letters"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveToDatabaseTest, FindVisitsEveryConflictAndTheMissingName)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddSystem(name);
    Touch("C.kls");
    Touch("F.kls");
    save->Start(config);
    const TSaveChoices c = AllTicked("");
    // Each search goes on from the previous hit: C at 2, F at 5, then the name, then round to 2
    // again. A result of -1 is therefore a stop of its own and does not end the search.
    EXPECT_EQ(save->FindNext(c), 2);
    EXPECT_EQ(save->FindNext(c), 5);
    EXPECT_EQ(save->FindNext(c), -1);  // the missing name
    EXPECT_EQ(save->FindNext(c), 2);
}

TEST_F(SaveToDatabaseTest, SavedFilesReadBackToTheSameSystems)
{
    for (const char* name : {"Fire", "Police", "Harbor"}) AddSystem(name);
    Touch("Police.kls");
    config.Model = "QM740C";
    save->Start(config);
    TSaveChoices c = AllTicked();
    c.Ticked[2] = false;
    // Empty text means success. Police already has a file and Replace is off, so it is passed over
    // without making the save fail.
    ASSERT_EQ(save->SaveSelected(config, c, save->ConfigPath("Home"), {}), "");

    EXPECT_EQ(Read(root / "sys" / "Police.kls"), "old\r\n");  // not replaced
    EXPECT_FALSE(fs::exists(root / "sys" / "Harbor.kls"));  // not ticked
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile((root / "sys" / "Fire.kls").string()));
    TKALD_system back;
    AnsiString error;
    ReadSystemFile(back, lines, error);
    EXPECT_EQ(error, "");
    // Both systems are written out again and the lines compared, so a written field that was lost
    // in reading would show as a difference.
    TStringList again, original;
    WriteSystemFile(back, again, error);
    WriteSystemFile(*config.Systems.Objects(0), original, error);
    EXPECT_EQ(again, original);
    EXPECT_TRUE(save->ConfigFileExists("HOME"));

    // The same choices with Replace set now write over Police, without a new Start.
    c.Replace = true;
    ASSERT_EQ(save->SaveSelected(config, c, save->ConfigPath("Home"), {}), "");
    EXPECT_NE(Read(root / "sys" / "Police.kls"), "old\r\n");
}

TEST_F(SaveToDatabaseTest, AReplaceWritesOverTheFileInAnotherLetterCase)
{
    AddSystem("Police");
    Touch("POLICE.kls");
    std::ofstream(root / "cfg" / "home.klc") << "old\r\n";
    save->Start(config);
    EXPECT_EQ(save->ItemStates, std::vector<SaveItemState>{ItemExists});
    TSaveChoices c = AllTicked();
    c.Replace = true;
    // The path is asked for as "Home" but has to lead to the existing home.klc, as Police has to
    // lead to POLICE.kls. On a case-sensitive file system a second file would otherwise appear
    // beside the old one.
    ASSERT_EQ(save->SaveSelected(config, c, save->ConfigPath("Home"), {}), "");
    EXPECT_NE(Read(root / "sys" / "POLICE.kls"), "old\r\n");
    EXPECT_FALSE(fs::exists(root / "sys" / "Police.kls"));
    EXPECT_NE(Read(root / "cfg" / "home.klc"), "old\r\n");
    EXPECT_FALSE(fs::exists(root / "cfg" / "Home.klc"));
}

TEST_F(SaveToDatabaseTest, AFolderThatCannotBeWrittenStopsTheSave)
{
    AddSystem("Fire");
    save->Start(config);
    // A file where the folder should be: nobody can create a file in it.
    fs::remove_all(root / "sys");
    std::ofstream(root / "sys") << "not a folder";
    // The cfg folder can still be written, yet the failure of one system file is enough for the
    // call to return a message.
    const AnsiString error = save->SaveSelected(config, AllTicked(), save->ConfigPath("Home"), {});
    EXPECT_NE(error.find("Error in opening file for write : "), AnsiString::npos) << error;
}

}  // namespace
