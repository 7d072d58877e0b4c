#pragma once
// The scanner reading's window: never shown, no controls. It holds the reading (link/
// ScannerReading.h), receives the link's replies in mode 1 and hands the main window what was
// read. The program entry wires it to the options window's link and to the main window.

#include <cstdint>
#include <memory>

#include "link/CommandLink.h"
#include "link/ScannerReading.h"
#include "platform/qt/Form.h"

class TFrm_Scanner_View : public TForm {
public:
    explicit TFrm_Scanner_View(TComponent* owner);
    ~TFrm_Scanner_View() override;

    // Registers as the link's reading client and takes the main window's services.
    void Connect(TCommandLink& link, TScannerReadServices services);

    bool StartRead();
    void OnScannerReply(uint8_t code, const AnsiString& reply);
    void ReleaseReadData();
    bool GetScannerCounts(TScannerCounts& counts) const;
    void SetScannerCounts(const TScannerCounts& counts);

    // What was read: the configuration with its systems, the system being read (on "SYSNAM"
    // the one just read), and whether the read completed. Null (false) while nothing is held.
    TKALD_config* Config() const;
    TKALD_system* CurrentSystem() const;
    bool ReadComplete() const;
    TScannerReading* Reading() const { return reading_.get(); }

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);

private:
    std::unique_ptr<TScannerReading> reading_;
    TCommandLink* registeredOn_ = nullptr;
};

extern TFrm_Scanner_View* Frm_Scanner_View;
