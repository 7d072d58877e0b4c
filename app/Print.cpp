/*
 * Prints lists of text lines through a rich edit that serves as the page. PrintShownPage picks the
 * list for the page in view, and PrintLines asks for the printer, aligns the tabs with
 * FormatLines, loads the result into RichEdit1 and prints it. The caller's list is not changed,
 * because the alignment works on a copy.
 */
#include "app/Print.h"

#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"

TP_Print* P_Print = nullptr;

namespace {

// Counting from 1, the position that the first tab of a printed line is moved to.
constexpr size_t kTabPosition = 25;

}  // namespace

TP_Print::TP_Print(TComponent* owner) : TForm(owner)
{
    SetClientSize(600, 400);
    RichEdit1 = new TRichEdit(this);
    RichEdit1->SetBounds(0, 0, ClientWidth(), ClientHeight());
    RichEdit1->SetFont(TFont{"Courier", 15, clDefault, false, false, false});
    PrintDialog1 = new TPrintDialog(this);
}

TP_Print::~TP_Print()
{
    if (P_Print == this) P_Print = nullptr;
}

void TP_Print::PrintLines(const TStringList* lines)
{
    // The null test comes first, so no dialog opens when there is nothing to print. A cancelled
    // dialog ends here too, before RichEdit1 is touched.
    if (!lines || !PrintDialog1->Execute()) return;
    TStringList formatted;
    FormatLines(lines, &formatted);
    RichEdit1->Lines().Assign(formatted);
    std::string error;
    if (!RichEdit1->Print("", error)) {
        const AnsiString caption = Application ? Application->Title() : AnsiString();
        CurrentMessageBoxService().Show(
            MessageBoxRequest{"The printout failed: " + error, caption, MB_OK | MB_ICONERROR});
    }
}

void TP_Print::PrintLines(const TStrings* lines)
{
    if (!lines) return;
    // The other overload needs a TStringList, and the copy lives until that call has returned.
    const TStringList copy = lines->ToStringList();
    PrintLines(&copy);
}

void TP_Print::FormatLines(const TStringList* source, TStringList* target)
{
    target->Clear();
    for (const AnsiString& line : *source) {
        const size_t tab = line.find('\t');
        // The index counts from 0, the position from 1: a tab at index 24 already stands at 25 and
        // stays, one at index 23 gets a single blank.
        if (tab == AnsiString::npos || tab + 1 >= kTabPosition) {
            target->Add(line);
            continue;
        }
        AnsiString aligned = line;
        // With "Channel" and a tab at index 7, 25 - 1 - 7 = 17 blanks go in and the tab moves to
        // index 24, position 25.
        aligned.insert(tab, kTabPosition - 1 - tab, ' ');
        target->Add(std::move(aligned));
    }
}

TStringList DatabasePrintout(const TStringList& configNames, const TStringList& systemNames)
{
    TStringList lines;
    lines.Add("***** Scanner Configuration Names *****");
    lines.AddStrings(configNames);
    lines.Add("");
    lines.Add("*****  System Names in Data Base  *****");
    lines.AddStrings(systemNames);
    return lines;
}

void PrintShownPage(bool scannerViewShown, const TStrings* scannerInfo, const TStrings* configNames,
                    const TStrings* systemNames)
{
    if (!P_Print) return;
    auto lines = [](const TStrings* list) { return list ? list->ToStringList() : TStringList(); };
    const TStringList printout =
        scannerViewShown ? lines(scannerInfo) : DatabasePrintout(lines(configNames), lines(systemNames));
    P_Print->PrintLines(&printout);
}
