// A trunked system of each kind edited through its option dialog and the system editor, saved,
// and written to the simulated scanner: the scanner receives the edited trunk values.

#include "editors/forms/EDACS_Options.h"
#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "tests/editors/SystemEditorFixture.h"
#include "tests/link/WriteFakes.h"
#include "tests/link/WriteRig.h"

namespace {

class TrunkWrite;

struct TrunkCase {
    const char* name;
    const char* file;
    // The edit in the dialogs that the system editor opened, ended by the dialog's OK.
    void (*edit)(TrunkWrite& test);
    // Commands (or their beginnings) the scanner must and must not receive.
    std::vector<std::string> sent;
    std::vector<std::string> notSent;
};

class TrunkWrite : public SystemEditorFixture, public testing::WithParamInterface<TrunkCase> {
public:
    void SetUp() override
    {
        SystemEditorFixture::SetUp();
        application.CreateForm(Frm_EDACS);
        application.CreateForm(Frm_LTR);
        application.CreateForm(Frm_MOT_Band);
        application.CreateForm(Frm_MOT_Fleet);
        application.CreateForm(Frm_MOT);
    }

    // Types the frequency into the row's frequency cell and ends it with Enter, as a person does.
    static void TypeFrequency(TTrunkOptionsForm* dialog, int row, const char* text)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog->Widget()));
        dialog->SG_sysfreq->SetFocus();
        dialog->SG_sysfreq->Model().SetCurrentCell(1, row);
        for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_FALSE(dialog->Edit1->Visible());
    }

    // Saves the editor's system as a file of a write rig, writes it, and returns what the
    // scanner received.
    std::vector<std::string> WriteSaved(const char* name)
    {
        const TStringList lines = Save();
        rig = std::make_unique<WriteRig>();
        lines.SaveToFile(rig->folder.Path() + name + ".kls");
        rig->Load(ConfigLines({name}));
        EXPECT_TRUE(rig->Write());
        EXPECT_EQ(rig->writeRec.statuses.back(), "WEND");
        EXPECT_EQ(rig->checked.Faults(), std::vector<std::string>{});
        return rig->scanner.Received();
    }

    TFrm_Sys_Editor* Editor() const { return editor; }
    std::unique_ptr<WriteRig> rig;
};

bool Has(const std::vector<std::string>& commands, const std::string& part)
{
    for (const std::string& command : commands)
        if (command.find(part) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& commands)
{
    std::string text;
    for (const std::string& command : commands) text += command + "\n";
    return text;
}

TEST_P(TrunkWrite, EditedTrunkValuesReachTheScanner)
{
    const TrunkCase& c = GetParam();
    const TStringList lines = Lines(c.file);
    ASSERT_TRUE(Editor()->OpenSystem("North", &lines));
    Editor()->Btn_T_OptionClick(nullptr);
    ASSERT_FALSE(Editor()->Btn_T_Option->Enabled());
    c.edit(*this);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Editor()->Modified);
    EXPECT_TRUE(Editor()->Btn_T_Option->Enabled());
    const std::vector<std::string> received = WriteSaved("Trunked");
    for (const std::string& part : c.sent) EXPECT_TRUE(Has(received, part)) << part << "\n" << Joined(received);
    for (const std::string& part : c.notSent) EXPECT_FALSE(Has(received, part)) << part << "\n" << Joined(received);
}

void EditEdacsTable(TrunkWrite&)
{
    ASSERT_TRUE(Frm_EDACS->Visible());
    TrunkWrite::TypeFrequency(Frm_EDACS, 5, "853.5");
    Frm_EDACS->RB_Decimal->SetChecked(true);
    Frm_EDACS->CheckBox2->SetChecked(true);
    Frm_EDACS->CB_alert_mode->SetItemIndex(7);
    Frm_EDACS->Btn_OKClick(nullptr);
}

void EditEdacsScatList(TrunkWrite&)
{
    ASSERT_TRUE(Frm_EDACS->Visible());
    Frm_EDACS->Btn_NFreqClick(nullptr);
    ASSERT_EQ(Frm_EDACS->SG_sysfreq->Cells(1, 2), " 866.0125");
    TrunkWrite::TypeFrequency(Frm_EDACS, 1, "867.5");
    Frm_EDACS->Btn_OKClick(nullptr);
}

void EditLtr(TrunkWrite&)
{
    ASSERT_TRUE(Frm_LTR->Visible());
    TrunkWrite::TypeFrequency(Frm_LTR, 5, "861.5");
    Frm_LTR->SG_sysfreq->SetSelection({1, 20, 1, 20});
    Frm_LTR->Btn_DFreqClick(nullptr);
    Frm_LTR->CheckBox1->SetChecked(true);
    Frm_LTR->Btn_OKClick(nullptr);
}

// Picks the fleet map item (0 "None", 1 "Custom", 2 + n for Preset n + 1) and edits a frequency.
void EditMotorolaFleetMap(int item)
{
    ASSERT_TRUE(Frm_MOT->Visible());
    Frm_MOT->Btn_MOT_FleetClick(nullptr);
    Frm_MOT_Fleet->ComboBox1->SetItemIndex(item);
    Frm_MOT_Fleet->ComboBox1Change(nullptr);
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    Frm_MOT->Show();
    TrunkWrite::TypeFrequency(Frm_MOT, 2, "852.0125");
    Frm_MOT->Btn_OKClick(nullptr);
}

void EditMotorolaPreset8(TrunkWrite&) { EditMotorolaFleetMap(9); }
void EditMotorolaNoFleetMap(TrunkWrite&) { EditMotorolaFleetMap(0); }

void EditMotorolaBandPlan(TrunkWrite&)
{
    ASSERT_TRUE(Frm_MOT->Visible());
    TrunkWrite::TypeFrequency(Frm_MOT, 3, "461.5");
    Frm_MOT->Btn_MOT_BandClick(nullptr);
    Frm_MOT_Band->BaseEdits[1]->SetText("460");
    Frm_MOT_Band->BaseExit(1);
    Frm_MOT_Band->OffsetEdits[1]->SetText("400");
    Frm_MOT_Band->OffsetExit(1);
    Frm_MOT_Band->Button2Click(nullptr);
    Frm_MOT->Btn_OKClick(nullptr);
}

// The scanner inserts its own index after each command word, so the parts start after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TrunkWrite,
    testing::Values(
        TrunkCase{"EdacsTable", "edacs.kls", EditEdacsTable,
                  {",08535000,5,0", ",08510125,1,0", ",08520125,2,1", "TRN,1,1,0,0,0,0,0,7,5,",
                   "SIN,1,County EDACS,12,2,0,2,,,1,AUTO,8"},
                  {}},
        TrunkCase{"EdacsScatList", "scat.kls", EditEdacsScatList, {",08675000,,0", ",08660125,,0"}, {",08660000,"}},
        TrunkCase{"Ltr", "ltr.kls", EditLtr,
                  {",08615000,5,0", ",08601250,1,0", "SIN,1,Taxi LTR,20,3,0,1,,NFM,1,AUTO,8"}, {"08621250"}},
        TrunkCase{"MotorolaFleetMapPreset", "motorola.kls", EditMotorolaPreset8,
                  {"CSY,M81S", ",08520125,,1", "TRN,1,1,0,1,,0,1,4,10,7,,"}, {"08516125"}},
        TrunkCase{"MotorolaWithoutFleetMap", "motorola.kls", EditMotorolaNoFleetMap,
                  {"CSY,M82S", ",08520125,,1", "TRN,1,1,0,1,,0,1,4,10,,,"}, {"CSY,M81S"}},
        TrunkCase{"MotorolaBandPlan", "motorola_uhf.kls", EditMotorolaBandPlan,
                  {",04615000,,0", ",04060000,5000,380,04600000,5000,400,00000000,5000,380,"}, {}}),
    [](const testing::TestParamInfo<TrunkCase>& info) { return std::string(info.param.name); });

}  // namespace
