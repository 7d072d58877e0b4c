// The configuration editor's window resized offscreen: the page control fills it down to its
// minimum height, below which the window scrolls, and the database list takes as many columns
// as its width leaves room for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/editors/ConfigEditorFixture.h"

namespace {

class ConfigEditorResize : public ConfigEditorWindow {
protected:
    void SetUp() override
    {
        ConfigEditorWindow::SetUp();
        // Enough database systems to fill several columns.
        for (int i = 1; i <= 40; ++i) {
            TStringList lines;
            lines.Add("// system");
            lines.SaveToFile(folder.Path() + "System " + IntToStr(i) + ".kls");
        }
        OpenFilled();
    }
    void Resize(int width, int height)
    {
        form->SetBounds(form->Left(), form->Top(), width, height);
        Pump();
    }
    int Columns() const { return form->Systems->ListBox1->Columns(); }
    QScrollBar* VerticalBar() const
    {
        auto* area = form->Widget()->findChild<QScrollArea*>();
        return area ? area->verticalScrollBar() : nullptr;
    }
    void Picture(const char* name)
    {
        if (const char* dir = std::getenv("KALD_GRAB_DIR"))
            form->Widget()->grab().save(QString::fromLatin1(dir) + "/" + name);
    }
};

TEST_F(ConfigEditorResize, TheDatabaseListTakesTheColumnsTheWidthHasRoomFor)
{
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageSystems));
    Pump();
    TListBox* list = form->Systems->ListBox1;
    ASSERT_GE(list->Items().Count(), 40);
    const int room = form->ClientWidth() - form->PageControl1->Left() - form->TS_SYS->Left() - list->Left() - 10;
    EXPECT_EQ(Columns(), std::max(room / 153, 1));
    EXPECT_EQ(list->Width(), Columns() * 153);
    Resize(1300, 553);
    const int wide = Columns();
    EXPECT_GT(wide, 3);
    EXPECT_EQ(list->Width(), wide * 153);
    EXPECT_EQ(form->PageControl1->Width(), form->ClientWidth() - 10);
    EXPECT_GT(list->ColumnWidth(), 140);  // the box's inner width shared by the columns
    EXPECT_LE(list->ColumnWidth(), 153);
    Picture("config-systems-wide.png");
    Resize(250, 553);
    EXPECT_EQ(Columns(), 1);
    EXPECT_EQ(list->Width(), 153);
    // The page control keeps the widest page's width; the window scrolls sideways.
    EXPECT_GE(form->PageControl1->Width(), form->SG_CUS->Width());
}

TEST_F(ConfigEditorResize, ALowWindowKeepsThePagesAtTheirMinimumAndScrolls)
{
    Resize(800, 700);
    EXPECT_EQ(form->PageControl1->Height(), form->ClientHeight() - form->PageControl1->Top());
    Resize(800, 300);
    EXPECT_EQ(form->PageControl1->Height(), 490);
    QScrollBar* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageCustom));
    Pump();
    Picture("config-low-window.png");
    bar->setValue(bar->maximum());
    Pump();
    Picture("config-low-window-scrolled.png");
}

}  // namespace

namespace {

// The eleven tabs lie in rows within the window's width, none scrolled out of sight, also in a
// narrower window.
TEST_F(ConfigEditorResize, EveryTabIsInSightInRows)
{
    for (int width : {800, 600}) {
        SCOPED_TRACE(width);
        Resize(width, 553);
        TPageControl* pages = form->PageControl1;
        ASSERT_TRUE(pages->MultiLine());
        int rowsTop = pages->TabRect(0).Top;
        bool twoRows = false;
        for (int i = 0; i < pages->PageCount(); ++i) {
            const TRect tab = pages->TabRect(i);
            EXPECT_GE(tab.Left, 0) << i;
            EXPECT_LE(tab.Right, pages->Width()) << i;
            twoRows |= tab.Top != rowsTop;
        }
        EXPECT_TRUE(twoRows);
    }
    Picture("config-tabs-narrow.png");
}

}  // namespace
