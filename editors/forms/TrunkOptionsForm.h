#pragma once
// What the trunk option dialogs share: the system being edited, its frequency grid, and the
// end (OK, CANCEL, the close box or any other hide), reported to the editor once.

#include <functional>
#include <memory>
#include <vector>

#include "editors/forms/TrunkGridEditor.h"
#include "model/RadioSystem.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TTrunkOptionsForm : public TForm {
public:
    explicit TTrunkOptionsForm(TComponent* owner) : TForm(owner) {}

    void Btn_CancelClick(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

    TKALD_system* System = nullptr;
    std::unique_ptr<TTrunkGridEditor> Grid;

protected:
    // CANCEL, the close box and hiding end the dialog as cancelled.
    void WireEnd(TButton* cancel);
    void SetClosed(std::function<void(bool changed)> closed) { closed_ = std::move(closed); }
    void FormHide(TObject* sender);
    void Finish(bool changed);
    // OK's check of every frequency cell; false, with the message shown, when one is refused.
    bool CheckFrequencies();
    // Tells the user which loaded system frequencies the dialog's table cannot show.
    static void ShowUnshownFrequencies(const std::vector<AnsiString>& unshown);
    // Sub-dialogs a dialog keeps open go before the end is reported.
    virtual void CloseChildren() {}

private:
    void Report(bool changed, bool hide);

    std::function<void(bool changed)> closed_;
};
