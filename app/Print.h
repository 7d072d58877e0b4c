#pragma once
// The hidden print window: every printout of the program is a list of text lines that goes
// through PrintLines, laid out in a fixed-width font with the report's tabs aligned.

#include "platform/core/StringList.h"
#include "platform/qt/Form.h"
#include "platform/qt/Printers.h"
#include "platform/qt/RichEdit.h"
#include "platform/qt/Strings.h"

class TP_Print : public TForm {
public:
    explicit TP_Print(TComponent* owner);
    ~TP_Print() override;

    // Shows the print dialog and, when the user confirms, prints the lines (without a job
    // name); the lines are only read. A failure to print is shown in a message box.
    void PrintLines(const TStringList* lines);
    void PrintLines(const TStrings* lines);
    // Moves the first tab of each line to position 25 (counting from 1) by putting blanks
    // before it; a line whose first tab stands at 25 or later, or without a tab, stays as it is.
    static void FormatLines(const TStringList* source, TStringList* target);

    TRichEdit* RichEdit1;
    TPrintDialog* PrintDialog1;
};

extern TP_Print* P_Print;

// The printout of the database page: the configuration names, an empty line, the system names.
TStringList DatabasePrintout(const TStringList& configNames, const TStringList& systemNames);
// The main window's Print: the reports of the last read while the "Scanner View" page shows,
// else the names of the two database lists, in their order. A missing list counts as empty.
void PrintShownPage(bool scannerViewShown, const TStrings* scannerInfo, const TStrings* configNames,
                    const TStrings* systemNames);
