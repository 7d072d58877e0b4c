#pragma once
// "Motorola Fleet Map": edits a copy of the fleet map of the system the Motorola options dialog
// has loaded (editors/FleetMap.h). OK keeps the edited copy, CANCEL takes it from the system
// again; the copy reaches the system only through StoreToSystem on the Motorola dialog's OK.

#include <array>
#include <functional>

#include "editors/FleetMap.h"
#include "model/RadioSystem.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"

class TFrm_MOT_Fleet : public TForm {
public:
    explicit TFrm_MOT_Fleet(TComponent* owner);
    ~TFrm_MOT_Fleet() override;

    void LoadFromSystem(TKALD_system* system);
    void Show(TKALD_system* system);
    void StoreToSystem(TKALD_system* system);
    using TForm::Show;

    void Btn_OKClick(TObject* sender);
    void Btn_CancelClick(TObject* sender);
    void ComboBox1Change(TObject* sender);
    void ComboBox1Enter(TObject* sender);
    void ComboBox2Select(TObject* sender);
    void ComboBox3Select(TObject* sender);
    void ComboBox4Select(TObject* sender);
    void ComboBox5Select(TObject* sender);
    void ComboBox6Select(TObject* sender);
    void ComboBox7Select(TObject* sender);
    void ComboBox8Select(TObject* sender);
    void ComboBox9Select(TObject* sender);
    // A size picked in the list of a block (ComboBox2 for block 0 to ComboBox9 for block 7).
    void BlockSelect(int block);
    void ComboBoxKeyPress(TObject* sender, char& key);
    void FormClose(TObject* sender, TCloseAction& action);

    // The Motorola dialog's ChildClosed.
    std::function<void()> OnChildClosed;

    TKALD_system* EditedSystem = nullptr;
    TFleetMapCopy Copy;
    TComboBox* ComboBox1;
    TGroupBox* GroupBox1;
    std::array<TLabel*, TFleetMapCopy::kBlocks> BlockLabels{};
    std::array<TComboBox*, TFleetMapCopy::kBlocks> SizeLists{};
    TButton* Btn_OK;
    TButton* Btn_Cancel;

private:
    void ShowValues();
    void Leave();

    bool showing_ = false;
};

extern TFrm_MOT_Fleet* Frm_MOT_Fleet;
