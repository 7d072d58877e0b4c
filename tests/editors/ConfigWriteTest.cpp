// A configuration edited on a page of the configuration editor, saved, and written to the
// simulated scanner over a pseudo-terminal: the scanner receives the command of the edited
// setting with the edited value.

#include <algorithm>
#include <functional>

#include <QApplication>

#include "tests/editors/ConfigEditorFixture.h"
#include "tests/editors/ConfigWriteRig.h"

namespace {

class ConfigWrite;

struct WriteCase {
    const char* name;
    std::function<void(ConfigWrite&)> edit;
    const char* command;  // the whole line the scanner receives for the edited setting
};

class ConfigWrite : public ConfigEditorWindow, public ::testing::WithParamInterface<WriteCase> {
public:
    void SetUp() override
    {
        ConfigEditorWindow::SetUp();
        OpenFilled();
    }

    void ShowPage(int page)
    {
        if (form->PageControl1->ActivePageIndex() != page) {
            ASSERT_TRUE(form->PageControl1->SelectPage(page));
        }
        Pump();
    }
    // The grid's page shown, the grid focused on the cell.
    void At(TStringGrid* grid, int page, int col, int row)
    {
        ShowPage(page);
        grid->SetFocus();
        Pump();
        grid->Model().SetCurrentCell(col, row);
    }
    static void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        Pump();
    }
    using ConfigEditorWindow::Key;
    // One key at a time: the first opens a cell's editor, which takes the rest.
    static void Type(const char* text)
    {
        for (; *text; ++text) {
            QTest::keyClick(QApplication::focusWidget(), *text);
            Pump();
        }
    }
    // Types into a cell and ends the edit with Enter.
    void TypeInto(TStringGrid* grid, int page, int col, int row, const char* text)
    {
        At(grid, page, col, row);
        Type(text);
        Key(Qt::Key_Return);
    }
    // Opens the cell's pick list and chooses the entry.
    void Pick(TStringGrid* grid, int page, int col, int row, TComboBox* list, const char* entry)
    {
        At(grid, page, col, row);
        Key(Qt::Key_Space);
        ASSERT_TRUE(list->Visible());
        const int index = list->Items().IndexOf(entry);
        ASSERT_GE(index, 0) << entry;
        list->SetItemIndex(index);
        Key(Qt::Key_Return);
    }
    // Replaces a field's text by typing and leaves it with Tab, so its exit check runs.
    void Retype(int page, TEdit* field, const char* text)
    {
        ShowPage(page);
        field->SetFocus();
        Pump();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        Type(text);
        Key(Qt::Key_Tab);
    }

    // Saves through the editor and writes the saved file: what the scanner received.
    std::vector<std::string> SaveAndWrite()
    {
        form->M_SaveClick(nullptr);
        EXPECT_EQ(form->Modified, 0);
        EXPECT_GT(saved.Count(), 0);
        return WriteSavedConfiguration(saved);
    }

    // The cases' edits reach the window.
    using ConfigEditorWindow::form;
};

TEST_P(ConfigWrite, TheScannerReceivesTheEditedValue)
{
    const WriteCase& c = GetParam();
    c.edit(*this);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    EXPECT_EQ(form->InputValid, 1);
    const std::vector<std::string> received = SaveAndWrite();
    EXPECT_NE(std::find(received.begin(), received.end(), c.command), received.end())
        << c.command << "\nnot among what the scanner received:\n"
        << [&] {
               std::string all;
               for (const std::string& line : received) all += line + "\n";
               return all;
           }();
}

// What filled.klc holds for the edited records: custom range 2 is "Custom 2" 28-29.68 MHz,
// range 1 "Aviation" on 25 kHz, range 0 "Rail Yard" with a manual P25 threshold of 5 (a column
// the QM740C's grid does not show), and the status of range 2 is OFF; SAME group 1 is "Home",
// and the weather options are priority on, a delay of 3 s and the attenuator on; tone-out
// channel 2 is "Tone-Out 2" on 138 MHz and channel 0 "Tone-Out 10" on 146 MHz; the Marine
// service search is unlocked with delay 0 and the attenuator on; broadcast band 0 is 406-420 MHz
// and "UHF TV" and "Band 2" of the broadcast screen are ticked; the maximum auto store is 50; the
// opening message's third line is empty (the default's) and its fourth "  Racing  ", whose
// trailing blanks the file reader drops.
const WriteCase kWriteCases[] = {
    {"CustomSearchLowerBound",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_CUS, kPageCustom, CustomCol::Lower, 2, "28.5"); },
     "CSP,2,Custom 2,00285000,00296800,AUTO,AUTO,0,2,0,2,1,0,AUTO,8"},
    {"CustomSearchStepRoundsTheBounds",
     [](ConfigWrite& t) {
         t.form->SG_CUS->Model().SetCell(CustomCol::Upper, 1, " 136.9900");
         t.Pick(t.form->SG_CUS, kPageCustom, CustomCol::Step, 1, t.form->CB_CUS, "12.5k");
     },
     "CSP,1,Aviation,01080000,01369875,1250,AM,0,2,0,10,0,0,AUTO,8"},
    {"CustomSearchHoldAndLockout",
     [](ConfigWrite& t) {
         t.TypeInto(t.form->SG_CUS, kPageCustom, CustomCol::Hold, 3, "45 sec");
         t.At(t.form->SG_CUS, kPageCustom, CustomCol::Lockout, 3);
         t.Key(Qt::Key_Space);
     },
     "CSP,3,Custom 3,00297000,00499900,AUTO,AUTO,0,2,0,45,0,0,AUTO,8"},
    {"CustomSearchRangeZeroKeepsItsP25Threshold",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_CUS, kPageCustom, CustomCol::Hold, 10, "40"); },
     "CSP,0,Rail Yard,01600000,01620000,1250,NFM,1,0,1,40,1,1,MAN,5"},
    {"CustomSearchStatus",
     [](ConfigWrite& t) {
         t.At(t.form->SG_CUS, kPageCustom, CustomCol::Status, 2);
         t.Key(Qt::Key_Space);
     },
     "CSG,0000000001"},
    {"WeatherFips",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_WXS, kPageWeather, 4, 1, "012349"); },
     "SGP,1,Home,012345,012347,012349,---,---,---,---,---"},
    {"WeatherName",
     [](ConfigWrite& t) {
         t.At(t.form->SG_WXS, kPageWeather, 1, 5);
         t.Key(Qt::Key_F2);
         t.Key(Qt::Key_End);
         t.Type(" Lake");
         t.Key(Qt::Key_Return);
     },
     "SGP,5,Cabin Lake,099001,---,---,---,---,---,---,---"},
    {"WeatherPriorityOption",
     [](ConfigWrite& t) {
         t.ShowPage(kPageWeather);
         t.form->Weather->Chk_WXPri->SetFocus();
         Pump();
         t.Key(Qt::Key_Space);
     },
     "WXS,3,1,0"},
    {"ToneOutToneA",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_TO, kPageToneOut, 8, 2, "1500"); },
     "TON,2,Tone-Out 2,01380000,FM,0,2,0,0,15000,,20000,,"},
    {"ToneOutChannelZeroFrequency",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_TO, kPageToneOut, 2, 10, "146.5"); },
     "TON,0,Tone-Out 10,01465000,AUTO,0,5,0,0,10000,,35000,,"},
    {"ToneOutModulationAndDelay",
     [](ConfigWrite& t) {
         t.Pick(t.form->SG_TO, kPageToneOut, 3, 4, t.form->CB_TO, "NFM");
         t.Pick(t.form->SG_TO, kPageToneOut, 5, 4, t.form->CB_TO, "INFINITE");
     },
     "TON,4,Tone-Out 4,01400000,NFM,0,INF,0,0,10000,,20000,,"},
    {"ServiceSearchHoldTime",
     [](ConfigWrite& t) { t.Pick(t.form->SG_SS, kPageService, 2, 4, t.form->CB_SS, "30 sec"); },
     "SSP,4,0,1,30,0"},
    {"ServiceSearchStatusAndAttenuator",
     [](ConfigWrite& t) {
         t.At(t.form->SG_SS, kPageService, 1, 4);
         t.Key(Qt::Key_Space);
         t.At(t.form->SG_SS, kPageService, 4, 4);
         t.Key(Qt::Key_Space);
     },
     "SSP,4,0,0,2,1"},
    {"BroadcastBandZeroLimit",
     [](ConfigWrite& t) { t.TypeInto(t.form->SG_BCSband, kPageBroadcast, 2, 10, "450"); },
     "BBS,0,04060000,04500000"},
    {"BroadcastScreenBandTicked",
     [](ConfigWrite& t) {
         t.ShowPage(kPageBroadcast);
         TCheckListBox* list = t.form->Broadcast->CLB_BCSband;
         list->SetFocus();
         t.Key(Qt::Key_End);
         ASSERT_EQ(list->ItemIndex(), 17);  // "Band 10"
         t.Key(Qt::Key_Space);
     },
     "SCO,1250,NFM,1,3,1,0,0010000100000001,1,MAN,12,50"},
    {"MaxAutoStore",
     [](ConfigWrite& t) { t.Retype(kPageGeneral, t.form->General->ED_maxstore, "200"); },
     "SCO,1250,NFM,1,3,1,0,0010000100000000,1,MAN,12,200"},
    {"MaxAutoStoreEmptiedIsAHundred",
     [](ConfigWrite& t) { t.Retype(kPageGeneral, t.form->General->ED_maxstore, ""); },
     "SCO,1250,NFM,1,3,1,0,0010000100000000,1,MAN,12,100"},
    {"OpeningMessageLine",
     [](ConfigWrite& t) { t.Retype(kPageMisc, t.form->Misc->ED_OMSG[2], "Night Shift"); },
     "OMS,Halvex Tormack,Home Scanner,Night Shift,  Racing"},
    {"OnAirCloneFrequency",
     [](ConfigWrite& t) { t.Retype(kPageMisc, t.form->Misc->ED_OAC_freq, "151.82"); },
     "AIR,01518200,NFM"},
};

INSTANTIATE_TEST_SUITE_P(Pages, ConfigWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
