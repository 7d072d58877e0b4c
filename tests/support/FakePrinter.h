#pragma once
// The print service for tests: a printer installed or not, queued answers to the print dialog
// (with nothing queued it is cancelled), and every document printed on the printer recorded.
// Installs itself while it lives.

#include <deque>
#include <string>
#include <vector>

#include "platform/qt/Printers.h"

class FakePrintService : public PrintService {
public:
    explicit FakePrintService(bool printerInstalled = true) : installed_(printerInstalled)
    {
        SetPrintService(this);
        Printer().Destination = PrintDestination{};
    }
    ~FakePrintService() override
    {
        SetPrintService(nullptr);
        Printer().Destination = PrintDestination{};
    }

    void QueueDialogAnswer(bool confirm) { answers_.push_back(confirm); }
    // The next print on the printer fails with this reason.
    void FailNextPrint(std::string reason) { failure_ = std::move(reason); }

    bool PrinterInstalled() override { return installed_; }
    bool ExecutePrintDialog() override
    {
        ++dialogs_;
        if (answers_.empty()) return false;
        const bool confirm = answers_.front();
        answers_.pop_front();
        return confirm;
    }
    bool PrintOnPrinter(const PrintDocument& document, std::string& error) override
    {
        if (!failure_.empty()) {
            error = failure_;
            failure_.clear();
            return false;
        }
        printed_.push_back(document);
        return true;
    }

    int DialogsShown() const { return dialogs_; }
    const std::vector<PrintDocument>& Printed() const { return printed_; }

private:
    bool installed_;
    std::deque<bool> answers_;
    std::string failure_;
    int dialogs_ = 0;
    std::vector<PrintDocument> printed_;
};
