// The print window: tab alignment, the print dialog's answers, and a real printout to a PDF
// file when no printer is installed, read back with pdftotext.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/Print.h"
#include "model/ConfigFile.h"
#include "model/ConfigReport.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/ListBox.h"
#include "tests/support/FakePrinter.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace fs = std::filesystem;

namespace {

struct FormatCase {
    const char* name;
    AnsiString line;
    AnsiString printed;
};

// Each case formats a single line, so a failure names the rule that broke.
class FormatLinesTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLinesTest, MovesTheFirstTabToPosition25)
{
    TStringList source;
    source.Add(GetParam().line);
    TStringList target;
    // The target starts with a line of its own; a count of 1 afterwards proves that the old
    // content is replaced and not added to.
    target.Add("left over");
    TP_Print::FormatLines(&source, &target);
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target[0], GetParam().printed);
}

// Positions count from 1. Name has 4 letters, so 20 blanks put the tab at position 25; a leading
// tab needs 24. With 24 or more characters before the tab nothing is inserted, and later tabs in
// the line stay where they are.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormatLinesTest,
    ::testing::Values(
        FormatCase{"FourLetters", "Name\tvalue", "Name" + AnsiString(20, ' ') + "\tvalue"},
        FormatCase{"LeadingTab", "\tvalue", AnsiString(24, ' ') + "\tvalue"},
        FormatCase{"TabAt24", AnsiString(23, 'x') + "\tv", AnsiString(23, 'x') + " \tv"},
        FormatCase{"TabAt25", AnsiString(24, 'x') + "\tv", AnsiString(24, 'x') + "\tv"},
        FormatCase{"TabPast25", AnsiString(30, 'x') + "\tv", AnsiString(30, 'x') + "\tv"},
        FormatCase{"NoTab", "System Data", "System Data"},
        FormatCase{"Empty", "", ""},
        FormatCase{"OnlyFirstTabMoves", "ab\tc\td", "ab" + AnsiString(22, ' ') + "\tc\td"},
        FormatCase{"LongLineNotCut", "Name\t" + AnsiString(300, 'v'),
                   "Name" + AnsiString(20, ' ') + "\t" + AnsiString(300, 'v')}),
    [](const auto& info) { return info.param.name; });

TStringList Lines(std::initializer_list<const char*> texts)
{
    TStringList lines;
    for (const char* text : texts) lines.Add(text);
    return lines;
}

// Gives each test a print window of its own and an empty temporary folder for PDF files.
class PrintLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created without an owner, so nothing else frees it and TearDown has to.
        P_Print = NewForm<TP_Print>(nullptr);
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
        // that it can change in place.
        std::string pattern = (fs::temp_directory_path() / "kald-print-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        TComponent::Free(P_Print);
        fs::remove_all(folder_);
    }

    // True when pdftotext (poppler-utils) is on the PATH.
    static bool HavePdftotext()
    {
        const char* path = std::getenv("PATH");
        // With PATH unset the stream is empty, the loop never runs and the answer is false.
        std::istringstream folders(path ? path : "");
        std::string folder;
        // Empty entries are skipped: a PATH of /usr/bin::/bin looks in two folders.
        while (std::getline(folders, folder, ':'))
            if (!folder.empty() && ::access((fs::path(folder) / "pdftotext").c_str(), X_OK) == 0) return true;
        return false;
    }

    // The text of a PDF file as pdftotext reads it, keeping the page's layout.
    std::string PdfText(const fs::path& pdf)
    {
        // Lies in the test's folder, so TearDown removes it with the PDF.
        const fs::path text = folder_ / "text.txt";
        // The child turns into pdftotext. execlp returns only when that fails, and _exit then ends
        // the child at once, so it neither runs on into the remaining tests nor flushes the
        // parent's buffered output a second time.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), text.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The exit code is meaningful only after a normal exit, so a child killed by a signal is
        // told apart first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pdftotext failed";
        std::string bytes, error;
        EXPECT_TRUE(ReadWholeFile(text, bytes, error)) << error;
        return bytes;
    }

    fs::path folder_;
};

// Blank runs (the layout's alignment) count as one blank; blanks at the ends do not count.
AnsiString Squeezed(std::string_view line)
{
    // Blanks are written one at a time, only after a character that is not a blank. The line Name,
    // 20 blanks, a tab and Fire Dept becomes "Name Fire Dept".
    AnsiString out;
    for (char c : line) {
        // pdftotext puts a form feed at page breaks, which would otherwise stick to the first line
        // of a page.
        const bool blank = c == ' ' || c == '\t' || c == '\f';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<AnsiString> SqueezedLines(const std::string& text)
{
    std::vector<AnsiString> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const AnsiString squeezed = Squeezed(line);
        // Lines that hold only blanks are dropped, so spacing between paragraphs or pages cannot
        // upset the comparison.
        if (!squeezed.empty()) lines.push_back(squeezed);
    }
    return lines;
}

TEST_F(PrintLinesTest, CancelledDialogPrintsNothing)
{
    FakePrintService printer;
    // False stands for Cancel in the print dialog, true for its confirmation.
    printer.QueueDialogAnswer(false);
    const TStringList lines = Lines({"Name\tFire Dept"});
    P_Print->PrintLines(&lines);
    EXPECT_EQ(printer.DialogsShown(), 1);
    EXPECT_TRUE(printer.Printed().empty());
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines[0], "Name\tFire Dept");
}

TEST_F(PrintLinesTest, ConfirmedDialogPrintsTheAlignedLinesWithoutJobName)
{
    FakePrintService printer;
    printer.QueueDialogAnswer(true);
    const TStringList lines = Lines({"System Data", "Name\tFire Dept"});
    P_Print->PrintLines(&lines);
    ASSERT_EQ(printer.Printed().size(), 1u);
    const PrintDocument& printed = printer.Printed().front();
    EXPECT_EQ(printed.Title, "");
    EXPECT_EQ(printed.Font.Name, "Courier");
    EXPECT_EQ(printed.Font.Height, 15);
    ASSERT_EQ(printed.Lines.Count(), 2);
    EXPECT_EQ(printed.Lines[0], "System Data");
    EXPECT_EQ(printed.Lines[1], "Name" + AnsiString(20, ' ') + "\tFire Dept");
    // Alignment goes into a separate list; the caller's lines keep their plain tab.
    EXPECT_EQ(lines[1], "Name\tFire Dept");
}

TEST_F(PrintLinesTest, PrinterFailureIsShown)
{
    FakePrintService printer;
    ScriptedMessageBoxes boxes;
    printer.QueueDialogAnswer(true);
    // The dialog is confirmed first, so the failure comes from the printing itself and must reach
    // the user in a message box.
    printer.FailNextPrint("out of paper");
    const TStringList lines = Lines({"x"});
    P_Print->PrintLines(&lines);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "The printout failed: out of paper");
}

TEST_F(PrintLinesTest, WithoutPrinterTheReportGoesToAPdfFile)
{
    // False means that no printer is installed. The print dialog is then skipped, and a question
    // followed by a file chooser takes its place.
    FakePrintService printer(false);
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser chooser;
    boxes.QueueAnswer(IDOK);
    const fs::path pdf = folder_ / "report.pdf";
    chooser.QueueChoice(pdf.string());

    // A configuration report of several pages, built as the editor builds it.
    TStringList file;
    ASSERT_TRUE(file.LoadFromFile(KALD_MODEL_DATA_DIR "/filled_extended.klc"));
    TKALD_config config;
    AnsiString error;
    ReadConfigFile(config, file, error);
    ASSERT_EQ(error, "");
    TStringList report;
    ConfigSectionIndexes sections{};
    BuildConfigReport(config, report, sections);
    // Enough lines to spread over more than one page, so the order across page breaks is tested
    // too.
    ASSERT_GT(report.Count(), 200);
    P_Print->PrintLines(&report);

    EXPECT_EQ(printer.DialogsShown(), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], kNoPrinterQuestion);
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].Kind, FileChooserKind::SaveFile);
    ASSERT_TRUE(fs::exists(pdf));

    // Placed after the checks that need no tool, so these still count where pdftotext is absent.
    if (!HavePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read back";
    const std::vector<AnsiString> printed = SqueezedLines(PdfText(pdf));
    // The search only moves forward: each report line must appear after the one before it, while
    // extra printed lines are passed over. Stepping past a match makes a line that occurs twice in
    // the report need two printed copies.
    size_t next = 0;
    for (const AnsiString& line : report) {
        const AnsiString expected = Squeezed(line);
        if (expected.empty()) continue;
        while (next < printed.size() && printed[next] != expected) ++next;
        ASSERT_LT(next, printed.size()) << "not printed in order: " << expected;
        ++next;
    }
}

TEST_F(PrintLinesTest, WithoutPrinterDecliningThePdfWritesNothing)
{
    FakePrintService printer(false);
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser chooser;
    // There are two ways to decline. Refusing the question must not open the file chooser at all;
    // accepting it and then cancelling the chooser opens it once but still leaves no file.
    boxes.QueueAnswer(IDCANCEL);
    const TStringList lines = Lines({"x"});
    P_Print->PrintLines(&lines);
    EXPECT_TRUE(chooser.Requests().empty());

    boxes.QueueAnswer(IDOK);
    chooser.QueueCancel();
    P_Print->PrintLines(&lines);
    EXPECT_EQ(chooser.Requests().size(), 1u);
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(PrintLinesTest, PdfTargetThatCannotBeWrittenIsShown)
{
    FakePrintService printer(false);
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser chooser;
    boxes.QueueAnswer(IDOK);
    // The folder named missing does not exist, so the file cannot be created. The first box is the
    // question, the second the failure.
    chooser.QueueChoice((folder_ / "missing" / "report.pdf").string());
    const TStringList lines = Lines({"x"});
    P_Print->PrintLines(&lines);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1].rfind("The printout failed: ", 0), 0u) << boxes.Texts()[1];
}

// Adds three list boxes as the main window would pass them, and a print dialog that is confirmed
// once.
class PrintShownPageTest : public PrintLinesTest {
protected:
    void SetUp() override
    {
        PrintLinesTest::SetUp();
        info = new TListBox(window.get());
        configs = new TListBox(window.get());
        systems = new TListBox(window.get());
        printer.QueueDialogAnswer(true);
    }
    // The lines of the latest printout, or an empty list if nothing was printed.
    std::vector<AnsiString> Printed() const
    {
        if (printer.Printed().empty()) return {};
        return printer.Printed().back().Lines.Lines();
    }

    FakePrintService printer;
    // Owner of the three list boxes, which is why the test never deletes them.
    TOwned<TForm> window{NewForm<TForm>(nullptr)};
    TListBox* info = nullptr;
    TListBox* configs = nullptr;
    TListBox* systems = nullptr;
};

TEST_F(PrintShownPageTest, TheScannerViewPrintsTheReportsOfTheRead)
{
    info->Items().Add("System Data");
    info->Items().Add("Name\tFire Dept");
    // This entry must not show up in the printout: the first argument chooses the page, and the
    // scanner view uses the information list alone.
    configs->Items().Add("Home");
    PrintShownPage(true, &info->Items(), &configs->Items(), &systems->Items());
    EXPECT_EQ(Printed(), (std::vector<AnsiString>{"System Data", "Name" + AnsiString(20, ' ') + "\tFire Dept"}));
}

TEST_F(PrintShownPageTest, TheDatabasePagePrintsBothListsUnderTheirHeadings)
{
    configs->Items().Add("Car");
    configs->Items().Add("Home");
    systems->Items().Add("County Fire");
    PrintShownPage(false, &info->Items(), &configs->Items(), &systems->Items());
    EXPECT_EQ(Printed(), (std::vector<AnsiString>{"***** Scanner Configuration Names *****", "Car", "Home", "",
                                                  "*****  System Names in Data Base  *****", "County Fire"}));
}

// The empty line is a separator that belongs to the headings, so it is there even with no names on
// either side.
TEST_F(PrintShownPageTest, EmptyDatabaseListsPrintTheTwoHeadingsWithAnEmptyLineBetween)
{
    PrintShownPage(false, &info->Items(), &configs->Items(), &systems->Items());
    EXPECT_EQ(Printed(), (std::vector<AnsiString>{"***** Scanner Configuration Names *****", "",
                                                  "*****  System Names in Data Base  *****"}));
}

TEST(DatabasePrintoutTest, EmptyListsGiveTheTwoHeadings)
{
    TStringList none;
    const TStringList lines = DatabasePrintout(none, none);
    // Every line ends with CR LF, the last one included; the doubled pair in the middle is the
    // separator line.
    EXPECT_EQ(lines.Text(), "***** Scanner Configuration Names *****\r\n\r\n"
                            "*****  System Names in Data Base  *****\r\n");
}

}  // namespace
