// A trunked system edited through its option dialog and the system editor, saved, and written to
// the simulated scanner: the scanner receives the edited trunk values.

#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "tests/editors/SystemEditorFixture.h"
#include "tests/link/WriteFakes.h"
#include "tests/link/WriteRig.h"

namespace {

class TrunkWrite : public SystemEditorFixture {
protected:
    // Saves the editor's system as the file `name` of a write rig and writes it.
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
    static bool Has(const std::vector<std::string>& commands, const std::string& part)
    {
        for (const std::string& command : commands)
            if (command.find(part) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<WriteRig> rig;
};

TEST_F(TrunkWrite, LtrFrequencyEditedInTheDialogReachesTheScanner)
{
    application.CreateForm(Frm_LTR);
    Open("ltr.kls");
    editor->Btn_T_OptionClick(nullptr);
    ASSERT_TRUE(Frm_LTR->Visible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm_LTR->Widget()));
    Frm_LTR->SG_sysfreq->SetFocus();
    Frm_LTR->SG_sysfreq->Model().SetCurrentCell(1, 5);
    for (char c : std::string("861.5")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Frm_LTR->SG_sysfreq->Cells(1, 5), " 861.5000");
    Frm_LTR->Btn_OKClick(nullptr);
    EXPECT_TRUE(editor->Modified);
    EXPECT_TRUE(editor->Btn_T_Option->Enabled());
    const std::vector<std::string> received = WriteSaved("Taxi");
    EXPECT_TRUE(Has(received, "08615000"));
    EXPECT_TRUE(Has(received, "08601250"));
}

TEST_F(TrunkWrite, MotorolaFleetMapPresetSentAsType1)
{
    application.CreateForm(Frm_MOT_Band);
    application.CreateForm(Frm_MOT_Fleet);
    application.CreateForm(Frm_MOT);
    Open("motorola.kls");
    editor->Btn_T_OptionClick(nullptr);
    Frm_MOT->Btn_MOT_FleetClick(nullptr);
    Frm_MOT_Fleet->ComboBox1->SetItemIndex(9);  // Preset 8
    Frm_MOT_Fleet->ComboBox1Change(nullptr);
    Frm_MOT_Fleet->Btn_OKClick(nullptr);
    Frm_MOT->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frm_MOT->Widget()));
    Frm_MOT->SG_sysfreq->SetFocus();
    Frm_MOT->SG_sysfreq->Model().SetCurrentCell(1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(Frm_MOT->Grid->Edit1->Visible());
    Frm_MOT->Grid->Edit1->SetText("852.0125");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Frm_MOT->SG_sysfreq->Cells(1, 2), " 852.0125");
    Frm_MOT->Btn_OKClick(nullptr);
    EXPECT_EQ(editor->System->FleetMapPreset, "7");
    const std::vector<std::string> received = WriteSaved("City");
    EXPECT_TRUE(Has(received, "08520125"));
    EXPECT_FALSE(Has(received, "08516125"));
}

}  // namespace
