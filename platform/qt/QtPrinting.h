#pragma once
// The print service over Qt's print support: the system's printers and Qt's print dialog.

#include <memory>

#include "platform/qt/Printers.h"

class QPrinter;

class QtPrintService : public PrintService {
public:
    QtPrintService();
    ~QtPrintService() override;

    bool PrinterInstalled() override;
    bool ExecutePrintDialog() override;
    bool PrintOnPrinter(const PrintDocument& document, std::string& error) override;

private:
    // Keeps what the user set in the dialog from one job to the next.
    std::unique_ptr<QPrinter> printer_;
};
