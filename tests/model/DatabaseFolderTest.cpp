/*
 * Checks how a folder holding one file per database entry, with the extension .klc or .kls, is
 * listed, name-checked, copied, written, renamed and deleted. The fixture gives each test a fresh
 * folder on disk; a test puts raw files there, calls TDatabaseFolder or a free function, then
 * compares the returned text and what the folder holds. Copy, WriteLines, Delete and Rename return
 * an empty string on success and a message otherwise. Several tests keep files that differ just in
 * letter case, so they need a file system that tells such names apart.
 */
#include "model/DatabaseFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

class DatabaseFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        root_ = fs::temp_directory_path() /
                ("kald_dbfolder_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an aborted run with the same process id would spoil the tests that compare
        // the whole folder.
        fs::remove_all(root_);
        // The name of a parameterized test contains a slash, so the path can be more than one
        // level deep.
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // The trailing slash is needed because the tests append masks and file names to this text
    // directly.
    AnsiString Folder() const { return root_.string() + "/"; }
    TDatabaseFolder Klc() const { return TDatabaseFolder(Folder(), ".klc"); }
    TDatabaseFolder Kls() const { return TDatabaseFolder(Folder(), ".kls"); }

    void Put(const std::string& fileName, const std::string& bytes = "x\r\n") const
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the tested call opens it.
        std::ofstream(root_ / fileName, std::ios::binary) << bytes;
    }
    bool Has(const std::string& fileName) const { return fs::exists(root_ / fileName); }
    std::string Read(const std::string& fileName) const
    {
        std::string bytes, error;
        EXPECT_TRUE(ReadWholeFile((root_ / fileName).string(), bytes, error)) << error;
        return bytes;
    }
    // A directory is read in no fixed order, so listings are sorted before they are compared.
    std::vector<AnsiString> Sorted(const TStringList& list) const
    {
        std::vector<AnsiString> names(list.begin(), list.end());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
};

// The extension is compared with its letter case and must end the name: .KLS, .kls~ and .klsx are
// all left out. So is a directory, even one named Folder.kls.
TEST_F(DatabaseFolder, ListsOnlyFilesEndingExactlyInTheExtension)
{
    Put("North.kls");
    Put("South.KLS");
    Put("East.kls~");
    Put("West.klsx");
    Put("Config.klc");
    fs::create_directory(root_ / "Folder.kls");
    TStringList names;
    Kls().List(names);
    EXPECT_EQ(Sorted(names), std::vector<AnsiString>({"North"}));
}

TEST_F(DatabaseFolder, ListsFileNamesMappedBackToNames)
{
    Put("a_b.kls");     // "/" is stored as "_"
    Put("what=.kls");   // "?" as "="
    Put("[x]~.kls");    // "<", ">", "*"
    Put(".kls");        // the empty name
    TStringList names;
    Kls().List(names);
    EXPECT_EQ(Sorted(names), std::vector<AnsiString>({"", "<x>*", "a/b", "what?"}));
}

// A name is listed when it maps back to the file it came from. Otherwise "cafi" would appear twice
// here, and either entry would lead to cafi.klc.
TEST_F(DatabaseFolder, SkipsFilesWhoseNameLeadsToAnotherFile)
{
    Put("a+b.klc");       // would be listed as "ab", whose file is ab.klc
    Put("caf\xe9.klc");   // byte 233 maps to "i": "cafi"
    Put("cafi.klc");
    TStringList names;
    Klc().List(names);
    EXPECT_EQ(Sorted(names), std::vector<AnsiString>({"cafi"}));
}

// Listing adds to the caller's list without clearing it, and a missing folder adds nothing. An
// empty folder text counts as an existing folder.
TEST_F(DatabaseFolder, MaskListingAppendsAndToleratesAMissingFolder)
{
    Put("One.kls");
    TStringList names;
    names.Add("kept");
    ListDatabaseFiles(Folder() + "*.kls", names);
    ListDatabaseFiles(Folder() + "missing/*.kls", names);
    EXPECT_EQ(std::vector<AnsiString>(names.begin(), names.end()),
              std::vector<AnsiString>({"kept", "One"}));
    EXPECT_FALSE(TDatabaseFolder(Folder() + "missing/", ".kls").FolderExists());
    EXPECT_TRUE(TDatabaseFolder("", ".kls").FolderExists());
}

// NameTaken ignores letter case while EntryExists wants the exact file name. Both look at their
// own extension, so a .kls file does not take a .klc name.
TEST_F(DatabaseFolder, NamesAreTakenInAnyLetterCase)
{
    Put("NORTH.kls");
    EXPECT_TRUE(Kls().NameTaken("north"));
    EXPECT_FALSE(Kls().EntryExists("north"));
    EXPECT_TRUE(Kls().EntryExists("NORTH"));
    EXPECT_FALSE(Klc().NameTaken("north"));
}

// Blank text is refused with the caller's own message. The limit is 16 characters, so the 17
// letters A to Q are too long. A free name comes back in name and leaves message empty, although
// the earlier calls had filled it.
TEST_F(DatabaseFolder, CheckNameOfTheNameDialogs)
{
    Put("Taken.klc");
    AnsiString name, message;
    EXPECT_EQ(Klc().CheckName("   ", "empty!", name, message), TDatabaseFolder::TNameCheck::Refused);
    EXPECT_EQ(message, "empty!");
    EXPECT_EQ(Klc().CheckName("a_b", "empty!", name, message), TDatabaseFolder::TNameCheck::Refused);
    EXPECT_EQ(message.rfind("Invalid character in name.", 0), 0u);
    EXPECT_EQ(Klc().CheckName("ABCDEFGHIJKLMNOPQ", "empty!", name, message),
              TDatabaseFolder::TNameCheck::Refused);
    EXPECT_EQ(message, "Too long name : ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(Klc().CheckName("TAKEN", "empty!", name, message), TDatabaseFolder::TNameCheck::Taken);
    EXPECT_EQ(Klc().CheckName("Fresh", "empty!", name, message), TDatabaseFolder::TNameCheck::Free);
    EXPECT_EQ(name, "Fresh");
    EXPECT_EQ(message, "");
}

// A candidate is "c#", a number and the start of the name, cut to 16 characters: "c#0" leaves room
// for 13 letters, A to M. An empty result means that no candidate is free.
TEST_F(DatabaseFolder, CopyNamesSkipTakenCandidatesAndStayWithinSixteenCharacters)
{
    EXPECT_EQ(Klc().FreeCopyName("ABCDEFGHIJKLMNOP"), "c#0ABCDEFGHIJKLM");
    Put("C#0ABCDEFGHIJKLM.klc");  // taken in another letter case
    EXPECT_EQ(Klc().FreeCopyName("ABCDEFGHIJKLMNOP"), "c#1ABCDEFGHIJKLM");
    const std::string name = "ABCDEFGHIJKLMNOP";
    // Takes c#0 to c#998, each cut as the candidates are: c#10 keeps 12 letters of the name, c#100
    // keeps 11.
    for (int i = 0; i < 999; ++i)
        Put(("c#" + std::to_string(i) + name).substr(0, 16) + ".klc");
    // "c#999" and the first 11 characters of the name: 16 in all.
    EXPECT_EQ(Klc().FreeCopyName("ABCDEFGHIJKLMNOP"), "c#999ABCDEFGHIJK");
    Put("c#999ABCDEFGHIJK.klc");
    EXPECT_EQ(Klc().FreeCopyName("ABCDEFGHIJKLMNOP"), "");
}

// The copy is written line by line, so a bare LF in the source becomes CR LF in the copy, while
// the source keeps its bytes.
TEST_F(DatabaseFolder, CopyWritesTheSourceLinesUnderTheNewName)
{
    Put("North.kls", "SYSTEMCT,a\nSYSTEMT,b\r\n");
    EXPECT_EQ(Kls().Copy("North", "c#0North"), "");
    EXPECT_EQ(Read("c#0North.kls"), "SYSTEMCT,a\r\nSYSTEMT,b\r\n");
    EXPECT_EQ(Read("North.kls"), "SYSTEMCT,a\nSYSTEMT,b\r\n");
}

TEST_F(DatabaseFolder, CopyReportsAMissingSourceAndAnUnwritableTarget)
{
    EXPECT_EQ(Kls().Copy("Gone", "c#0Gone"), "File does not exist");
    fs::create_directory(root_ / "Dir.kls");
    // A directory with the entry's file name is reported like a missing file.
    EXPECT_EQ(Kls().Copy("Dir", "c#0Dir"), "File does not exist");
    Put("North.kls");
    const TDatabaseFolder missing(Folder() + "missing/", ".kls");
    TStringList lines;
    lines.Add("x");
    EXPECT_EQ(missing.WriteLines("North", lines),
              "Error in opening file for write : " + Folder() + "missing/North.kls");
}

// Names are unique without regard to letter case, so writing HOME must reuse Home.klc instead of
// creating a second file for the same name.
TEST_F(DatabaseFolder, WritingANameWritesOverItsFileInAnotherLetterCase)
{
    Put("Home.klc", "old");
    TStringList lines;
    lines.Add("new");
    EXPECT_EQ(Klc().WriteLines("HOME", lines), "");
    EXPECT_EQ(Read("Home.klc"), "new\r\n");
    EXPECT_FALSE(Has("HOME.klc"));
    // Its own file, when there, goes first; a free name gets a file of its own.
    Put("Home.klc", "old");
    Put("HOME.klc", "twin");
    EXPECT_EQ(Klc().WriteLines("HOME", lines), "");
    EXPECT_EQ(Read("HOME.klc"), "new\r\n");
    EXPECT_EQ(Read("Home.klc"), "old");
    EXPECT_EQ(Klc().WriteLines("Away", lines), "");
    EXPECT_EQ(Read("Away.klc"), "new\r\n");
}

TEST_F(DatabaseFolder, UnreadableFileGivesAClearMessage)
{
    Put("Locked.klc");
    // The injected fault makes reading fail even for root, whom file permissions would not stop.
    ScopedFileFault fault(FileFaultStep::Read, EACCES, "Locked.klc");
    TStringList lines;
    EXPECT_EQ(Klc().ReadLines("Locked", lines), "Cannot read file : Locked");
    EXPECT_FALSE(Has("c#0Locked.klc"));
}

TEST_F(DatabaseFolder, DeleteRemovesTheEntryFileOnly)
{
    Put("North.kls");
    Put("NORTH.kls");
    EXPECT_EQ(Kls().Delete("North"), "");
    EXPECT_FALSE(Has("North.kls"));
    EXPECT_TRUE(Has("NORTH.kls"));
    // NORTH.kls is still there, but deleting goes by the exact file name and must not fall back to
    // it.
    EXPECT_EQ(Kls().Delete("North"), "Cannot delete file : North");
}

// The refused characters include those that stand for others in file names: a typed "a_b" would be
// listed as "a/b". The rename table compares this text whole; the CheckName test compares just its
// beginning.
constexpr const char* kInvalidText =
    "Invalid character in name. The following characters cannot be used : "
    "\" ' + : ; = [ \\ ] ^ _ ` { | } ~";

struct RenameCase {
    const char* label;
    const char* source;              // the file renamed
    std::vector<std::string> files;  // in the folder before
    const char* text;
    const char* error;
    // Sorted by byte value, so upper case comes first: XYZ.klc before abc.klc.
    std::vector<std::string> after;  // the folder afterwards, sorted
};

// The fixture is already a gtest Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Rename : public DatabaseFolder, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, CommitsOrRefusesWithoutTouchingOtherFiles)
{
    const RenameCase& c = GetParam();
    // Each file holds its own name, so the content check below shows when one file has been moved
    // over another.
    for (const std::string& f : c.files) Put(f, f);
    EXPECT_EQ(Klc().Rename(Folder() + c.source, c.text), c.error);
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(root_)) after.push_back(entry.path().filename());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, c.after);
    for (const std::string& f : c.files)
        if (Has(f)) {
            EXPECT_EQ(Read(f), f) << "content of " << f << " replaced";
        }
}

// A change of letter case alone is allowed while the source is the one file holding that name.
// With a separate ABC.klc beside abc.klc, the same rename is refused.
const RenameCase kRenameCases[] = {
    {"NewName", "abc.klc", {"abc.klc"}, "xyz", "", {"xyz.klc"}},
    {"MappedCharacters", "abc.klc", {"abc.klc"}, "a/b?", "", {"a_b=.klc"}},
    {"LetterCaseOnly", "abc.klc", {"abc.klc"}, "ABC", "", {"ABC.klc"}},
    {"SameFileName", "abc.klc", {"abc.klc"}, "abc", "", {"abc.klc"}},
    {"OtherFileExists", "abc.klc", {"abc.klc", "xyz.klc"}, "xyz", "File already exists", {"abc.klc", "xyz.klc"}},
    {"OtherFileInOtherCase", "abc.klc", {"abc.klc", "XYZ.klc"}, "xyz", "File already exists",
     {"XYZ.klc", "abc.klc"}},
    {"CaseTwinOfTheSource", "abc.klc", {"abc.klc", "ABC.klc"}, "ABC", "File already exists",
     {"ABC.klc", "abc.klc"}},
    {"InvalidCharacter", "abc.klc", {"abc.klc"}, "a_b", kInvalidText, {"abc.klc"}},
    {"TooLong", "abc.klc", {"abc.klc"}, "ABCDEFGHIJKLMNOPQ", "Too long name : ABCDEFGHIJKLMNOPQ", {"abc.klc"}},
    {"BlanksOnly", "abc.klc", {"abc.klc"}, "   ", "Enter a non-empty name", {"abc.klc"}},
    {"SourceGone", "gone.klc", {"abc.klc"}, "xyz", "Rename failed", {"abc.klc"}},
};

// The labels become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Rename, ::testing::ValuesIn(kRenameCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A plain POSIX rename would silently replace the target; this call must fail and leave both files
// as they were.
TEST_F(DatabaseFolder, RenameNoReplaceRefusesAnExistingTarget)
{
    Put("a.klc", "a");
    Put("b.klc", "b");
    // Cleared first, so that the EEXIST checked below comes from this call.
    errno = 0;
    EXPECT_FALSE(RenameNoReplace(Folder() + "a.klc", Folder() + "b.klc"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read("a.klc"), "a");
    EXPECT_EQ(Read("b.klc"), "b");
}

}  // namespace
