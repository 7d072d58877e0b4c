/*
 * Passes the calls of a window to a reading object that exists from Connect until the window's
 * end. Connect builds this object on a link and registers a lambda there, so the link's replies
 * arrive at OnScannerReply and go on to the reading. While no reading is held, the forwarding
 * methods do nothing or answer false or null.
 */
#include "link/forms/ScannerView.h"

#include "link/forms/Setup.h"

TFrm_Scanner_View* Frm_Scanner_View = nullptr;

TFrm_Scanner_View::TFrm_Scanner_View(TComponent* owner) : TForm(owner)
{
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

TFrm_Scanner_View::~TFrm_Scanner_View()
{
    // The stored link pointer is compared by address below and not dereferenced, so it may outlast
    // the link it names.
    reading_.reset();
    // The options window's link no longer hands its replies here (when it is still there).
    if (Frm_Setup && &Frm_Setup->Link() == registeredOn_) Frm_Setup->Clients().ScannerViewReply = nullptr;
    if (Frm_Scanner_View == this) Frm_Scanner_View = nullptr;
}

void TFrm_Scanner_View::FormCreate(TObject*) {}

// The windows created after this one (the save window among them) are gone by now: the read
// data go without telling anyone.
void TFrm_Scanner_View::FormDestroy(TObject*) { reading_.reset(); }

void TFrm_Scanner_View::Connect(TCommandLink& link, TScannerReadServices services)
{
    // The old reading ends before the new one is built, so two readings never stand on the link
    // together.
    reading_.reset();
    reading_ = std::make_unique<TScannerReading>(link, std::move(services));
    registeredOn_ = &link;
    // The lambda captures this, so the registration must not outlast the window.
    link.Clients().ScannerViewReply = [this](uint8_t code, const AnsiString& reply) {
        OnScannerReply(code, reply);
    };
}

bool TFrm_Scanner_View::StartRead() { return reading_ && reading_->StartRead(); }

void TFrm_Scanner_View::OnScannerReply(uint8_t code, const AnsiString& reply)
{
    if (reading_) reading_->OnScannerReply(code, reply);
}

void TFrm_Scanner_View::ReleaseReadData()
{
    if (reading_) reading_->ReleaseReadData();
}

bool TFrm_Scanner_View::GetScannerCounts(TScannerCounts& counts) const
{
    return reading_ && reading_->GetScannerCounts(counts);
}

void TFrm_Scanner_View::SetScannerCounts(const TScannerCounts& counts)
{
    if (reading_) reading_->SetScannerCounts(counts);
}

TKALD_config* TFrm_Scanner_View::Config() const
{
    return reading_ ? reading_->Config.get() : nullptr;
}

TKALD_system* TFrm_Scanner_View::CurrentSystem() const
{
    return reading_ ? reading_->SystemBeingRead() : nullptr;
}

bool TFrm_Scanner_View::ReadComplete() const { return reading_ && reading_->ReadComplete; }
