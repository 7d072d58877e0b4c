/*
 * Prints through one QPrinter that the print dialog fills in and later jobs reuse, so the dialog
 * has to run before PrintOnPrinter. The pages themselves come from RenderDocument, as for PDF
 * files.
 */
#include "platform/qt/QtPrinting.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/QtText.h"

// Defined here because the header only declares QPrinter, and unique_ptr needs the full type to
// delete it.
QtPrintService::QtPrintService() = default;
QtPrintService::~QtPrintService() = default;

bool QtPrintService::PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool QtPrintService::ExecutePrintDialog()
{
    // Made on first use and then kept, so the dialog opens with the earlier settings.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintService::PrintOnPrinter(const PrintDocument& document, std::string& error)
{
    if (!printer_) {
        error = "no printer was chosen";
        return false;
    }
    // Qt's dialog can also print to a file: that file is written like every other one.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        return WritePdfFile(document, FromQString(printer_->outputFileName()), error);
    printer_->setDocName(ToQString(document.Title));
    RenderDocument(document, *printer_);
    // RenderDocument returns nothing, so the printer's state is the only sign of failure here.
    if (printer_->printerState() == QPrinter::Error) {
        error = "the printer reported an error";
        return false;
    }
    return true;
}
