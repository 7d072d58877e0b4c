#pragma once
// Printing plain text lines, through a print service that the program installs (Qt's print
// support) and tests replace (tests/support/FakePrinter.h).
//
// As in the class library, the print dialog decides where the next job goes (Printer()), and
// a control's Print sends its lines there. A machine without any printer does not print into
// nothing: the dialog says so and offers to save the printout as a PDF file instead, named
// through the file chooser service. Every PDF file goes through the atomic write.

#include <string>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/qt/Component.h"
#include "platform/qt/Graphics.h"

class QPagedPaintDevice;

struct PrintDocument {
    AnsiString Title;  // the job's name; may be empty
    TStringList Lines;
    TFont Font;        // Height in screen pixels (96 per inch), scaled for the page
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // True when the system offers at least one printer.
    virtual bool PrinterInstalled() = 0;
    // Shows the print dialog and keeps the printer and settings the user picked; true when the
    // user confirmed.
    virtual bool ExecutePrintDialog() = 0;
    // Prints on the printer of the last confirmed print dialog; false with a reason otherwise.
    virtual bool PrintOnPrinter(const PrintDocument& document, std::string& error) = 0;
};

// Until one is installed there is no printer and the print dialog is cancelled.
PrintService& CurrentPrintService();
void SetPrintService(PrintService* service);

// Where the next job goes, as the print dialog left it.
struct PrintDestination {
    bool ToPdfFile = false;
    AnsiString PdfFileName;
};

class TPrinter {
public:
    PrintDestination Destination;
    // Prints on the destination; false with a reason when that fails.
    bool Print(const PrintDocument& document, std::string& error) const;
};

TPrinter& Printer();

// The class library's print dialog component.
class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* owner) : TComponent(owner) {}
    // True when the user chose where to print (a printer, or a PDF file when none is installed).
    bool Execute();
};

// The texts of the offer of a PDF file when no printer is installed.
extern const char* const kNoPrinterQuestion;
extern const char* const kPdfChooserTitle;
extern const char* const kPdfChooserFilter;

// Lays the lines out on the device's pages, in the document's font, tabs kept.
void RenderDocument(const PrintDocument& document, QPagedPaintDevice& device);
// The document as the bytes of a PDF file.
bool RenderPdf(const PrintDocument& document, std::string& pdf, std::string& error);
// Renders the document and writes it as a PDF file through the atomic write.
bool WritePdfFile(const PrintDocument& document, const std::string& path, std::string& error);
