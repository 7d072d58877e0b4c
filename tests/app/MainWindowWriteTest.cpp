// The whole program's windows writing to a simulated scanner over a pseudo-terminal: Write to
// Scanner on the "Data Base" page opens the write window, its Connect reads the scanner through
// the main window, its Write runs through the main window's serial start, and the end status
// gives the main window its controls back.

#include <filesystem>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ToggleCtrls.h"
#include "tests/app/ProgramFixture.h"
#include "tests/link/WriteFakes.h"
#include "tests/support/EventLoop.h"
#include "tests/support/MemoryScanner.h"

namespace {

using Strings = std::vector<AnsiString>;

std::string Body(const std::string& reply) { return reply.size() > 4 ? reply.substr(4) : ""; }

class MainWindowWriteTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The scanner already holds one system.
        const std::string system = Body(memory.Answer("CSY,CNV"));
        memory.Answer("SIN," + system + ",Old,.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
        scanner.CommandCount();  // hands the memory to the scanner's thread

        CreateProgramWindows(*application);
        Frm_Setup->WaitAfterOpen = [](int) {};
        TFrm_KALD& main = *Frm_KALD;
        main.PortName = pty.PortName();
        main.BaudRate = 115200;
        main.ConfigFolder = folder + "cfg/";
        main.SystemFolder = folder + "sys/";
        std::filesystem::create_directory(folder + "cfg");
        std::filesystem::create_directory(folder + "sys");
        SaveSystem(main.SystemFolder, "Harbor", *MakeConventional("Harbor", 1, 2));
        ConfigLines({"Harbor"}).SaveToFile(main.ConfigFolder + "Plan.klc");
        main.PageControl1->SetActivePage(main.TabSheet2);
        main.PageControl1Change(nullptr);
        main.RefreshDatabaseLists();
    }

    void OpenWriteWindow()
    {
        TFrm_KALD& main = *Frm_KALD;
        ASSERT_EQ(main.ListBox2->Items().Count(), 1);
        main.ListBox2->SetItemIndex(0);
        main.Btn_WtScnClick(nullptr);
        ASSERT_TRUE(Frm_Write_to_Scan->Visible());
    }

    int WriteState() const { return Frm_Write_to_Scan->Session().WriteState(); }

    MemoryScanner sim;
    ScannerMemory& memory = sim.memory;
    SimScanner& scanner = sim.scanner;
    PtyScanner& pty = sim.pty;
};

TEST_F(MainWindowWriteTest, ConnectReadsThenWriteAddsAndTheMainWindowComesBack)
{
    TFrm_KALD& main = *Frm_KALD;
    TFrm_Write_to_Scan& write = *Frm_Write_to_Scan;
    EXPECT_TRUE(main.Btn_WtScn->Enabled());
    EXPECT_TRUE(main.M_A_WritetoScanner->Enabled());
    OpenWriteWindow();
    ASSERT_EQ(write.CheckListBox1->Items().Count(), 1);
    EXPECT_EQ(write.CheckListBox1->Items().Strings(0), "Harbor");
    // The write window holds the main window's scanner controls.
    EXPECT_FALSE(main.Btn_WtScn->Enabled());
    EXPECT_FALSE(main.ScannerControl->Btn_Con->Enabled());
    EXPECT_TRUE(main.ScannerControl->Label6->Visible());

    // Adding to the scanner needs to know what it holds: Connect reads it first.
    write.CheckBox1->SetChecked(false);
    write.CheckBox1Click(nullptr);
    ASSERT_EQ(WriteState(), 0);
    write.Button1Click(nullptr);
    EXPECT_TRUE(main.ConnectingForWrite);
    ASSERT_TRUE(ProcessEventsUntil([&] { return WriteState() == 2; })) << WriteState();
    EXPECT_FALSE(main.ConnectingForWrite);
    EXPECT_EQ(write.Label7->Caption(), "2");  // the one there and the one added
    EXPECT_FALSE(main.Btn_WtScn->Enabled());   // still the write window's

    write.Button1Click(nullptr);  // not erasing: no question
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(WriteState(), 3);
    EXPECT_FALSE(main.Btn_Exit->Enabled());
    EXPECT_FALSE(main.M_F_Exit->Enabled());
    ASSERT_TRUE(ProcessEventsUntil([&] { return WriteState() != 3; }));
    ASSERT_EQ(WriteState(), 4) << write.ListBox2->Items().Strings(write.ListBox2->Items().Count() - 1);
    EXPECT_EQ(main.ScannerControl->Label5->Caption(), "Write to Scanner done");
    EXPECT_EQ(main.ScannerControl->Label6->Caption().rfind("Memory usage ", 0), 0u);
    EXPECT_TRUE(main.Btn_Exit->Enabled());
    EXPECT_TRUE(main.M_F_Exit->Enabled());
    EXPECT_TRUE(main.Btn_WtScn->Enabled());
    // The read before the write is still held: Disconnect shows.
    EXPECT_TRUE(main.ScannerControl->Btn_Dis->Visible());

    // The counts the write handed back are the scanner's now.
    TScannerCounts c;
    ASSERT_TRUE(Frm_Scanner_View->GetScannerCounts(c));
    EXPECT_EQ(c.Systems, 2);
    EXPECT_EQ(c.Channels, 2);

    write.Button2Click(nullptr);
    EXPECT_FALSE(write.Visible());
    EXPECT_FALSE(write.Session().HasConfiguration());

    // A new read finds both systems.
    main.Btn_DisClick(nullptr);
    main.Btn_ConClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_Scanner_View->ReadComplete(); }));
    EXPECT_EQ(main.ScannerViewPage->Lst_Box_Sys->Items().ToStringList().Lines(),
              (Strings{"Old", "Harbor"}));
}

TEST_F(MainWindowWriteTest, AReadThatCannotStartSendsTheWindowBackToConnect)
{
    OpenWriteWindow();
    TFrm_Write_to_Scan& write = *Frm_Write_to_Scan;
    Frm_KALD->PortName = folder + "no-such-port";
    write.CheckBox1->SetChecked(false);
    write.CheckBox1Click(nullptr);
    write.Button1Click(nullptr);
    EXPECT_EQ(WriteState(), 0);
    EXPECT_FALSE(Frm_KALD->ConnectingForWrite);
    EXPECT_EQ(Frm_KALD->ScannerControl->Label5->Caption(), "Scanner Communication error");
}

TEST_F(MainWindowWriteTest, AWriteThatCannotOpenThePortLeavesExitEnabled)
{
    OpenWriteWindow();
    TFrm_Write_to_Scan& write = *Frm_Write_to_Scan;
    Frm_KALD->PortName = folder + "no-such-port";
    boxes.QueueAnswer(IDOK);  // erase: yes
    write.Button1Click(nullptr);
    EXPECT_EQ(WriteState(), 0);
    EXPECT_TRUE(write.Session().HasConfiguration());
    EXPECT_TRUE(Frm_KALD->Btn_Exit->Enabled());
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "All information in your scanner will be erased if you proceed.");
    EXPECT_EQ(boxes.Texts()[1].rfind("Error : Cannot open \"" + folder + "no-such-port\" port.", 0), 0u)
        << boxes.Texts()[1];
}

TEST_F(MainWindowWriteTest, AnErasingWriteLeavesOnlyWhatItWrote)
{
    OpenWriteWindow();
    TFrm_Write_to_Scan& write = *Frm_Write_to_Scan;
    boxes.QueueAnswer(IDOK);
    write.Button1Click(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return WriteState() != 3; }));
    EXPECT_EQ(WriteState(), 4);
    // No read is held: Connect shows again.
    EXPECT_TRUE(Frm_KALD->ScannerControl->Btn_Con->Visible());
    EXPECT_TRUE(Frm_KALD->ScannerControl->Btn_Con->Enabled());
    // Closing the finished window leaves the main window as it was.
    TCloseAction action = TCloseAction::caHide;
    write.FormClose(nullptr, action);
    EXPECT_FALSE(write.Visible());
    Frm_KALD->Btn_ConClick(nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frm_Scanner_View->ReadComplete(); }));
    EXPECT_EQ(Frm_KALD->ScannerViewPage->Lst_Box_Sys->Items().ToStringList().Lines(),
              (Strings{"Harbor"}));
}

}  // namespace
