/*
 * Checks labels, buttons, combo boxes, pages, menus, pictures, check lists and rich edits, both
 * through their own methods and through the Qt widgets beneath them. A test puts a control on a
 * form that stays hidden until Show, acts on it by call or by simulated mouse and keys, and reads
 * the state back. Widget() gives access to the Qt side, cast to the Qt class where its details
 * matter. The picture tests take their input from files in KALD_TEST_DATA_DIR.
 */
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Menus.h"
#include "platform/qt/RichEdit.h"
#include "platform/qt/StdCtrls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Reads in binary so that picture bytes stay unchanged. A file that cannot be opened gives an
// empty string and no error, which is what the "Missing" picture case feeds to the decoder.
std::string ReadFixture(const char* name)
{
    std::ifstream in(std::string(KALD_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ControlsTest : public ::testing::Test {
protected:
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
};

TEST_F(ControlsTest, LabelsShowNamesAsPlainText)
{
    auto* label = new TLabel(form.get());
    // The byte E9 on its own is not valid UTF-8, so getting it back shows that captions are
    // handled as single-byte text.
    label->SetCaption("<b>Fire</b> & \xE9");
    EXPECT_EQ(label->Caption(), "<b>Fire</b> & \xE9");
    // By default a QLabel guesses the format and would show the tags as bold type.
    EXPECT_EQ(static_cast<QLabel*>(label->Widget())->textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, ButtonClicksOnlyWhenEnabled)
{
    auto* button = new TButton(form.get());
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    // Click works before the form is shown, while the simulated mouse needs the visible button.
    // One of each gives the expected 2, and the same pair after disabling adds nothing.
    button->Click();
    form->Show();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    button->SetEnabled(false);
    button->Click();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AControlKeepsItsOwnVisibleFlagWhileTheFormIsHidden)
{
    auto* label = new TLabel(form.get());
    // Qt's isVisible is false for as long as a parent is hidden, so Visible has to answer from the
    // control's own flag.
    EXPECT_TRUE(label->Visible());
    label->Hide();
    EXPECT_FALSE(label->Visible());
    form->Show();
    EXPECT_FALSE(label->Widget()->isVisible());
    label->Show();
    EXPECT_TRUE(label->Widget()->isVisible());
}

struct ComboCase {
    const char* name;
    const char* text;
    int index;
};

class SelectComboItemTest : public ::testing::TestWithParam<ComboCase> {};

TEST_P(SelectComboItemTest, SelectsThePositionOfTheTextOrNone)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    auto* combo = new TComboBox(form.get());
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* item : {"OFF", "1", "Beep", "1", "beep "}) combo->Items().Add(item);
    // Starts on an existing item, so the cases expecting -1 prove that the selection is cleared
    // and not just left alone.
    combo->SetItemIndex(2);
    SelectComboItem(combo, GetParam().text);
    EXPECT_EQ(combo->ItemIndex(), GetParam().index);
}

// Matching is exact and the first hit wins: "1" stands at 1 and 3 and gives 1. "beep " must give
// 4, where a match ignoring case and blanks would stop at "Beep" in position 2.
INSTANTIATE_TEST_SUITE_P(Texts, SelectComboItemTest,
                         ::testing::Values(ComboCase{"First", "OFF", 0},
                                           ComboCase{"FirstOfTwoEqual", "1", 1},
                                           ComboCase{"TrailingBlankCounts", "beep ", 4},
                                           ComboCase{"CaseCounts", "off", -1},
                                           ComboCase{"Absent", "9", -1},
                                           ComboCase{"Empty", "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ADropDownListDropsItsEditAtOnce)
{
    // Without waiting for the event loop: a hidden edit left in the focus chain broke it when the
    // box was later moved in the tab order.
    auto* combo = new TComboBox(form.get());
    // An editable QComboBox holds its line edit as a child, so counting such children tells
    // whether the box can be typed in.
    ASSERT_EQ(combo->Widget()->findChildren<QLineEdit*>().size(), 1);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    // An edit handed to deleteLater would still be found here, because no events are processed in
    // between.
    EXPECT_TRUE(combo->Widget()->findChildren<QLineEdit*>().isEmpty());
    combo->SetStyle(TComboBoxStyle::csDropDown);
    EXPECT_EQ(combo->Widget()->findChildren<QLineEdit*>().size(), 1);
}

TEST_F(ControlsTest, ComboItemsBehaveAsAStringList)
{
    auto* combo = new TComboBox(form.get());
    TStringList lines;
    lines.Add("9600");
    lines.Add("115200");
    combo->Items().Assign(lines);
    // Inserting in front shifts the assigned lines, which puts "115200" at index 2.
    combo->Items().Insert(0, "4800");
    EXPECT_EQ(combo->Items().ToStringList().Text(), "4800\r\n9600\r\n115200\r\n");
    EXPECT_EQ(combo->Items().IndexOf("115200"), 2);
    // Reading past the three items gives an empty string, and selecting past them below leaves no
    // item selected.
    EXPECT_EQ(combo->Items().Strings(7), "");
    combo->SetItemIndex(5);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // The box still has its editable style, so the text need not be one of the items.
    combo->SetText("/dev/ttyUSB0");
    EXPECT_EQ(combo->Text(), "/dev/ttyUSB0");
}

TEST_F(ControlsTest, PageControlReportsOnlyTheUsersPageChanges)
{
    auto* pages = new TPageControl(form.get());
    auto* view = new TTabSheet(pages);
    view->SetCaption("Scanner View");
    auto* database = new TTabSheet(pages);
    database->SetCaption("Data Base");
    std::vector<std::string> events;
    pages->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(pages->ActivePageIndex())); };
    database->OnShow = [&](TObject*) { events.push_back("database shown"); };
    EXPECT_EQ(database->PageIndex(), 1);
    // Switching by SetActivePage shows the page without counting as a user's change, while
    // SelectPage stands for the user's own choice. That gives "database shown" twice, and "change
    // 1" only after the second, since OnShow runs before OnChange.
    pages->SetActivePage(database);
    pages->SetActivePage(view);
    pages->SelectPage(1);
    EXPECT_EQ(pages->ActivePage(), database);
    EXPECT_EQ(static_cast<QTabWidget*>(pages->Widget())->tabText(1), "Data Base");
    EXPECT_EQ(events, (std::vector<std::string>{"database shown", "database shown", "change 1"}));
}

TEST_F(ControlsTest, MenuItemsRunTheirHandlerOnlyWhenEnabled)
{
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(menu, "&File");
    auto* exit = new TMenuItem(file, "Exit(Alt+F4)");
    int clicks = 0;
    exit->OnClick = [&](TObject*) { ++clicks; };
    exit->Click();
    // Triggering the Qt action is the way a real menu choice arrives, and it must reach the same
    // handler as Click.
    exit->Action()->trigger();
    exit->SetEnabled(false);
    exit->Click();
    EXPECT_EQ(clicks, 2);
    // Only the top level is counted: Exit belongs to File, not to the menu itself.
    EXPECT_EQ(menu->Count(), 1);
    EXPECT_EQ(file->Items(0), exit);
    EXPECT_EQ(exit->Caption(), "Exit(Alt+F4)");
}

TEST(Jpeg, DecodesAPictureWithLibjpeg)
{
    QImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(ReadFixture("red-8x4.jpg"), image, error)) << error;
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 4);
    const QColor pixel = image.pixelColor(3, 2);
    // JPEG is lossy, so colours are compared with a tolerance of 12 and not exactly.
    EXPECT_NEAR(pixel.red(), 200, 12);
    EXPECT_NEAR(pixel.green(), 30, 12);
}

struct BadPicture {
    const char* name;
    const char* file;
};

class BadJpeg : public ::testing::TestWithParam<BadPicture> {};

// libjpeg's usual answer to data that ends early is a warning and a filled-up picture. The decoder
// must turn that into a failure and leave the image null, not half decoded.
TEST_P(BadJpeg, GivesAnErrorAndNoPicture)
{
    QImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(ReadFixture(GetParam().file), image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(image.isNull());
}

INSTANTIATE_TEST_SUITE_P(Files, BadJpeg,
                         ::testing::Values(BadPicture{"Truncated", "red-8x4-truncated.jpg"},
                                           BadPicture{"NotAJpeg", "not-a-jpeg.jpg"},
                                           BadPicture{"Missing", "no-such-file.jpg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ImageShowsItsPictureAndReportsClicks)
{
    auto* image = new TImage(form.get());
    // A failed load leaves the control without a picture but still usable, as the next load on the
    // same object shows.
    EXPECT_FALSE(image->LoadJpegFile(std::string(KALD_TEST_DATA_DIR) + "/not-a-jpeg.jpg"));
    EXPECT_FALSE(image->HasPicture());
    ASSERT_TRUE(image->LoadJpegFile(std::string(KALD_TEST_DATA_DIR) + "/red-8x4.jpg"));
    EXPECT_EQ(image->PictureWidth(), 8);
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    image->SetBounds(0, 0, 8, 4);
    form->Show();
    QTest::mouseClick(image->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(ControlsTest, AHeaderItemHasNoTickAndCannotBePicked)
{
    auto* list = new TCheckListBox(form.get());
    list->SetBounds(0, 0, 200, 120);
    list->Items().Add("154.6275");
    list->Items().Add("--End--");
    list->SetHeader(1, true);
    form->Show();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    EXPECT_TRUE(list->Header(1));
    EXPECT_FALSE(list->Header(0));
    // Qt draws a check box only for an item that has a check state, so a header must have none at
    // all, not merely an unchecked one.
    EXPECT_FALSE(widget->item(1)->data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(widget->item(1)->flags() & (Qt::ItemIsUserCheckable | Qt::ItemIsSelectable));
    // A tick set by code is refused for a header, just as one from the mouse is.
    list->SetChecked(1, true);
    EXPECT_FALSE(list->Checked(1));
    // A click on its place ticks nothing.
    int clicks = 0;
    list->OnClickCheck = [&](TObject*) { ++clicks; };
    // List items live on the viewport, and visualItemRect uses its coordinates, so the click is
    // sent there and not to the list widget.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(1)).center());
    EXPECT_FALSE(list->Checked(1));
    EXPECT_EQ(clicks, 0);
    // Taking the header mark away makes the item tickable again.
    list->SetHeader(1, false);
    list->SetChecked(1, true);
    EXPECT_TRUE(list->Checked(1));
}

TEST_F(ControlsTest, AReadOnlyRichEditKeepsItsLinesFromTheKeyboard)
{
    auto* box = new TRichEdit(form.get());
    box->SetBounds(0, 0, 200, 120);
    // The line goes in before the box becomes read-only, so the test does not depend on whether
    // code may still add lines afterwards.
    box->Lines().Add("154.6275");
    box->SetReadOnly(true);
    EXPECT_TRUE(box->ReadOnly());
    form->Show();
    auto* widget = static_cast<QPlainTextEdit*>(box->Widget());
    widget->setFocus();
    QTest::keyClicks(widget, "99");
    QTest::keyClick(widget, Qt::Key_Backspace);
    // Both the typed digits and the Backspace must have no effect, and the text is checked in the
    // Qt widget as well as through Lines.
    EXPECT_EQ(widget->toPlainText(), "154.6275");
    EXPECT_EQ(box->Lines().Strings(0), "154.6275");
}

}  // namespace
