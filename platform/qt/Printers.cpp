/*
 * Decides where a print job goes and lays it out. TPrintDialog::Execute records the choice in the
 * shared Printer(), and TPrinter::Print reads it later to take either the PDF path or the
 * installed print service. RenderDocument does the page layout for any paged device; RenderPdf
 * runs it into memory, and WritePdfFile stores those bytes.
 */
#include "platform/qt/Printers.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#include "platform/core/AtomicFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/QtText.h"

const char* const kNoPrinterQuestion =
    "No printer is installed. Save the printout as a PDF file instead?";
const char* const kPdfChooserTitle = "Save the printout as a PDF file";
const char* const kPdfChooserFilter = "PDF files (*.pdf)|*.pdf|All files|*.*";

namespace {

// Stands in while no service is installed. Its PrinterInstalled answer sends TPrintDialog::Execute
// to the PDF offer.
class NoPrinter : public PrintService {
public:
    bool PrinterInstalled() override { return false; }
    bool ExecutePrintDialog() override { return false; }
    bool PrintOnPrinter(const PrintDocument&, std::string& error) override
    {
        error = "no printer is installed";
        return false;
    }
};

NoPrinter defaultService;
PrintService* currentService = &defaultService;

// The layout works in screen pixels; the printing scales them to the page.
constexpr double kLayoutDpi = 96.0;
// A rich-text control's tab stops are half an inch apart.
constexpr double kTabStop = kLayoutDpi / 2;
constexpr double kPageMarginMm = 20.0;

QFont PrintFont(const TFont& font)
{
    QFont qfont(font.Name.empty() ? QStringLiteral("Courier") : ToQString(font.Name));
    qfont.setStyleHint(QFont::TypeWriter);
    qfont.setFixedPitch(true);
    // Sized in pixels to match the 96-per-inch layout; a Height of zero or below falls back to 15.
    qfont.setPixelSize(font.Height > 0 ? font.Height : 15);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    return qfont;
}

}  // namespace

PrintService& CurrentPrintService() { return *currentService; }

// Null brings back the printerless default. The pointer is only stored, so a service must stay
// alive until it is replaced.
void SetPrintService(PrintService* service)
{
    currentService = service ? service : &defaultService;
}

TPrinter& Printer()
{
    static TPrinter printer;
    return printer;
}

bool TPrinter::Print(const PrintDocument& document, std::string& error) const
{
    if (Destination.ToPdfFile) return WritePdfFile(document, Destination.PdfFileName, error);
    return CurrentPrintService().PrintOnPrinter(document, error);
}

// Returning false at any step leaves the previous destination as it was.
bool TPrintDialog::Execute()
{
    PrintService& service = CurrentPrintService();
    if (service.PrinterInstalled()) {
        if (!service.ExecutePrintDialog()) return false;
        // Clears an earlier PDF choice; otherwise Print would go on writing to that file although
        // a printer was picked.
        Printer().Destination = PrintDestination{};
        return true;
    }
    const AnsiString caption = Application ? Application->Title() : AnsiString();
    const int answer = CurrentMessageBoxService().Show(
        MessageBoxRequest{kNoPrinterQuestion, caption, MB_OKCANCEL | MB_ICONQUESTION});
    if (answer != IDOK) return false;
    FileChooserRequest request;
    request.Kind = FileChooserKind::SaveFile;
    request.Title = kPdfChooserTitle;
    request.Filter = kPdfChooserFilter;
    request.FileName = "printout.pdf";
    AnsiString chosen;
    if (!CurrentFileChooserService().Choose(request, chosen) || chosen.empty()) return false;
    Printer().Destination = PrintDestination{true, chosen};
    return true;
}

void RenderDocument(const PrintDocument& document, QPagedPaintDevice& device)
{
    device.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                          QPageLayout::Millimeter);
    // Reads the area inside the margins, so the margins must be set first. Points are 1/72 inch:
    // on A4, 210 mm less two 20 mm margins is about 482 points, which gives about 642 layout
    // pixels of width.
    const QSizeF body = device.pageLayout().paintRect(QPageLayout::Point).size() * (kLayoutDpi / 72.0);

    QTextDocument text;
    text.setDocumentMargin(0);
    text.setDefaultFont(PrintFont(document.Font));
    QTextOption option = text.defaultTextOption();
    option.setTabStopDistance(kTabStop);
    // Breaks inside a word when the word alone is wider than the page, so long unbroken text is
    // not cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setDefaultTextOption(option);
    QString plain;
    for (const AnsiString& line : document.Lines) {
        plain += ToQString(line);
        plain += QLatin1Char('\n');
    }
    // Drops the newline after the last line, which would add an empty paragraph and could push out
    // a blank page.
    if (!plain.isEmpty()) plain.chop(1);
    text.setPlainText(plain);
    // A set page size makes the document print as laid out here, scaled to the device.
    text.setPageSize(body);
    text.print(&device);
}

bool RenderPdf(const PrintDocument& document, std::string& pdf, std::string& error)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) {
        error = "cannot make the PDF in memory";
        return false;
    }
    {
        // The writer's scope ends before the buffer is closed, so it never refers to a closed
        // device.
        QPdfWriter writer(&buffer);
        writer.setTitle(ToQString(document.Title));
        writer.setCreator(QStringLiteral("QM740C KALD"));
        // Must come before RenderDocument, which takes the text area from the page layout.
        writer.setPageSize(QPageSize(QPageSize::A4));
        RenderDocument(document, writer);
    }
    buffer.close();
    pdf.assign(buffer.data().constData(), static_cast<size_t>(buffer.data().size()));
    if (pdf.empty()) {
        error = "the PDF writer produced nothing";
        return false;
    }
    return true;
}

bool WritePdfFile(const PrintDocument& document, const std::string& path, std::string& error)
{
    std::string pdf;
    // A failed rendering returns before the path is touched.
    if (!RenderPdf(document, pdf, error)) return false;
    return WriteFileAtomic(path, pdf, error);
}
