#pragma once
// What the trunk option dialogs share: the system being edited, its frequency grid with the
// handlers that carry the same name in the three dialogs, and the end (OK, CANCEL, the close
// box or any other hide), reported to the editor once.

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

    void SG_DblClick(TObject* sender);
    void SG_sysfreqKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void SG_DrawCell(TObject* sender, int col, int row, TRect rect, TGridDrawState state);
    void SG_ED_Enter(TObject* sender);
    void Edit1Exit(TObject* sender);
    void PM_SelAllClick(TObject* sender);
    void PM_CopyClick(TObject* sender);
    void PM_CutClick(TObject* sender);
    void PM_PasteClick(TObject* sender);
    void PM_DelClick(TObject* sender);

    TKALD_system* System = nullptr;
    std::unique_ptr<TTrunkGridEditor> Grid;
    TStringGrid* SG_sysfreq = nullptr;
    TEdit* Edit1 = nullptr;
    TPopupMenu* PM_Grid = nullptr;

protected:
    // Builds the grid, its editor and its menu (`maxLength` 0: no limit to the editor) and
    // wires the handlers above; the dialog wires the ones it names its own way.
    void MakeGrid(int maxLength, bool rightClickSelects);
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
