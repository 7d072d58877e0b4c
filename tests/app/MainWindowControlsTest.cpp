// The main window's menus and hand-offs in the whole program: the controls at start, the page
// change, the Window menu, Write to Scanner with the write window, Online Control with the
// front panel, and the link's clients.

#include <filesystem>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "online/forms/QM740C.h"
#include "platform/qt/ListBox.h"
#include "tests/app/ProgramFixture.h"

namespace {

class MainWindowControlsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        std::filesystem::create_directories(folder + "Configs");
        WriteFile(folder + "Configs/Home.klc", Fixture("Whole.klc"));
        WriteFile(IniPath(), "[DataBase]\nklc_Path=" + folder + "Configs\n");
        CreateProgramWindows(*application);
        main = Frm_KALD;
    }

    // Enabled ("e") or not ("-") of each menu item, in the order given.
    static std::string Enabled(std::initializer_list<TMenuItem*> items)
    {
        std::string s;
        for (TMenuItem* item : items) s += item->Enabled() ? 'e' : '-';
        return s;
    }
    std::string ActionItems() const
    {
        return Enabled({main->M_A_New, main->M_A_Edit, main->M_A_Delete, main->M_A_Copy,
                        main->M_A_Rename, main->M_A_WritetoScanner});
    }

    TFrm_KALD* main = nullptr;
};

TEST_F(MainWindowControlsTest, AtStartNothingIsReadAndTheActionMenuIsOff)
{
    EXPECT_EQ(main->PageControl1->ActivePage(), main->TabSheet1);
    EXPECT_EQ(ActionItems(), "------");
    EXPECT_FALSE(main->M_A_Undo->Visible());
    EXPECT_EQ(Enabled({main->M_F_Con_Scan, main->M_F_Dis_Scan, main->M_F_On_Con, main->M_F_Print,
                       main->M_F_Save}),
              "e-ee-");
    EXPECT_TRUE(main->ScannerControl->Btn_Con->Visible());
    EXPECT_FALSE(main->ScannerControl->Btn_Dis->Visible());
    EXPECT_EQ(main->Btn_WtScn->Caption(), "Write to Scanner");
    EXPECT_TRUE(main->Btn_WtScn->Enabled());
    EXPECT_EQ(main->M_W_ScannerConfiguration->Caption(), "1 Scanner View");
    EXPECT_EQ(main->M_W_SystemDataBase->Caption(), "2 Data Base");
}

// One handler does both halves of a page change: the database page's Action items and the
// status display's print, save and write items.
TEST_F(MainWindowControlsTest, APageChangeSetsTheActionItemsAndThePrintItem)
{
    main->M_F_Print->SetEnabled(false);
    main->PageControl1->SelectPage(1);
    EXPECT_EQ(ActionItems(), "eeeeee");
    EXPECT_TRUE(main->M_F_Print->Enabled());

    main->PageControl1->SelectPage(0);
    EXPECT_EQ(ActionItems(), "------");
    EXPECT_FALSE(main->M_F_Print->Enabled());  // nothing read
    EXPECT_FALSE(main->M_F_Save->Enabled());
}

TEST_F(MainWindowControlsTest, TheWindowMenuShowsEachPage)
{
    main->M_W_SystemDataBase->Click();
    EXPECT_EQ(main->PageControl1->ActivePage(), main->TabSheet2);
    ASSERT_EQ(main->ListBox2->Items().Count(), 1);  // the lists were filled
    EXPECT_EQ(main->ListBox2->Items().Strings(0), "Home");
    EXPECT_EQ(ActionItems(), "eeeeee");

    main->M_W_ScannerConfiguration->Click();
    EXPECT_EQ(main->PageControl1->ActivePage(), main->TabSheet1);
    EXPECT_EQ(ActionItems(), "------");
    EXPECT_FALSE(main->M_F_Print->Enabled());
}

TEST_F(MainWindowControlsTest, WriteToScannerOpensTheWriteWindowAndItsCancelRestoresTheControls)
{
    main->M_W_SystemDataBase->Click();
    main->M_A_WritetoScanner->Click();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Please select a configuration name");
    EXPECT_FALSE(Frm_Write_to_Scan->Visible());

    main->ListBox2->SetItemIndex(0);
    main->Btn_WtScn->Click();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    ASSERT_TRUE(Frm_Write_to_Scan->Visible());
    EXPECT_EQ(main->ScannerStatus->ConnectionState, 3);
    EXPECT_FALSE(main->ScannerControl->Btn_Con->Enabled());
    EXPECT_FALSE(main->Btn_WtScn->Enabled());
    EXPECT_FALSE(main->M_A_WritetoScanner->Enabled());
    EXPECT_TRUE(main->ScannerControl->Label6->Visible());

    // Cancel in the write window gives the main window its controls back.
    Frm_Write_to_Scan->Button2Click(nullptr);
    EXPECT_FALSE(Frm_Write_to_Scan->Visible());
    EXPECT_TRUE(main->ScannerControl->Btn_Con->Enabled());
    EXPECT_TRUE(main->ScannerControl->Btn_Online->Enabled());
    EXPECT_TRUE(main->Btn_WtScn->Enabled());
    EXPECT_TRUE(main->M_A_WritetoScanner->Enabled());
}

TEST_F(MainWindowControlsTest, OnlineControlHandsOverToTheFrontPanelAndBack)
{
    StartProgram(*application);
    clock.Advance(2000);
    ASSERT_TRUE(main->Visible());
    EXPECT_EQ(GetFrontPanelForm(), Frm_QM740C);
    EXPECT_EQ(Frm_QM740C->TimerScan.Interval(), 300);

    main->StsTimer = 0;
    main->M_F_On_Con->Click();
    EXPECT_FALSE(main->Visible());
    ASSERT_TRUE(Frm_QM740C->Visible());
    EXPECT_EQ(Frm_QM740C->TimerScan.Interval(), 300);  // StsTimer 0 keeps the panel's own

    // The panel going ends online control: the main window is back.
    Frm_QM740C->Close();
    EXPECT_FALSE(Frm_QM740C->Visible());
    EXPECT_TRUE(main->Visible());

    main->StsTimer = 130;
    main->ScannerControl->Btn_Online->Click();
    EXPECT_EQ(Frm_QM740C->TimerScan.Interval(), 130);
    EXPECT_TRUE(Frm_QM740C->TimerScan.Enabled());  // polling, or ending at its first tick
    Frm_QM740C->Hide();
    EXPECT_TRUE(main->Visible());
}

// Each reply client is registered with the options window's link while it exists.
TEST_F(MainWindowControlsTest, TheReplyClientsRegisterAndLetGo)
{
    TLinkClients& clients = Frm_Setup->Clients();
    EXPECT_TRUE(clients.ScannerViewReply);
    EXPECT_TRUE(clients.WriteToScanReply);
    TComponent::Free(Frm_Scanner_View);
    EXPECT_FALSE(clients.ScannerViewReply);
    TComponent::Free(Frm_Write_to_Scan);
    EXPECT_FALSE(clients.WriteToScanReply);
}

}  // namespace
