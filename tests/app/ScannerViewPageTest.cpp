// The "Scanner View" page: what the reading's statuses put in its lists, and the navigation.

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <set>

#include "app/ScannerViewPage.h"
#include "model/ConfigReport.h"
#include "model/ModelTables.h"
#include "model/SystemReport.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/RowInk.h"

namespace {

// Each test gets a shown page and a defaulted configuration with two systems. No scanner is
// involved: the tests call the page's own steps, as far as they need them, in the order
// PrepareScannerView, ShowConfigurationInfo, AppendSystemRead, AppendReadEnd.
class ScannerViewPageTest : public ::testing::Test {
protected:
    ScannerViewPageTest()
    {
        form->SetBounds(0, 0, 700, 520);
        form->Show();
        config.ApplyDefaults();
        // The first name has braces and inner spaces: ARead expects the system list to show it
        // without the braces but with its spaces, and "Fire#1" unchanged.
        for (const char* name : {"{System 1       C}", "Fire#1"}) {
            auto system = std::make_unique<TKALD_system>();
            system->Type = "CNV";
            system->Name = name;
            system->ApplyTypeDefaults();
            system->AddChannelGroup().Name = "Dispatch";
            config.Systems.AddObject(name, std::move(system));
        }
    }

    // The page is built from the form's pointer, so the form is declared first: it exists before
    // the page and is destroyed after it.
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TScannerViewPage page{form.get()};
    TKALD_config config;
};

TEST_F(ScannerViewPageTest, ARead)
{
    EXPECT_TRUE(page.Label2->Visible());
    EXPECT_FALSE(page.Grp_Box_Info->Visible());
    EXPECT_EQ(page.Lst_Box_Info->TabWidth(), 100);
    page.PrepareScannerView();
    EXPECT_FALSE(page.Label2->Visible());
    EXPECT_TRUE(page.Grp_Box_Info->Visible());

    page.ShowConfigurationInfo(config);
    TStringList report;
    ConfigSectionIndexes sections{};
    BuildConfigReport(config, report, sections);
    EXPECT_EQ(page.Lst_Box_Info->Items().ToStringList(), report);
    std::vector<AnsiString> titles;
    // Sections with an empty title get no entry in the title list, so an index in that list can be
    // lower than the section's own index. The loop ends at the first index GetConfigSectionTitle
    // refuses.
    for (int s = 0; s < kConfigSectionCount; ++s) {
        AnsiString title;
        if (!GetConfigSectionTitle(s, title)) break;
        if (!title.empty()) titles.push_back(title);
    }
    const TStringList listed = page.Lst_Box_Global->Items().ToStringList();
    EXPECT_EQ(std::vector<AnsiString>(listed.begin(), listed.end()), titles);

    for (int i = 0; i < config.Systems.Count(); ++i)
        page.AppendSystemRead(*config.Systems.Objects(i), config.Systems[i]);
    EXPECT_EQ(page.Lst_Box_Sys->Items().ToStringList().Lines(),
              (std::vector<AnsiString>{"System 1       C", "Fire#1"}));
    ASSERT_EQ(page.SystemLines.size(), 2u);
    // SystemLines keeps the zero-based line where each system's report begins. With 100
    // configuration lines and 40 lines for the first system, the entries would be 100 and 140.
    EXPECT_EQ(page.SystemLines[0], report.Count());
    TStringList first;
    BuildSystemReport(*config.Systems.Objects(0), first);
    EXPECT_EQ(page.SystemLines[1], report.Count() + first.Count());

    const int before = page.Lst_Box_Info->Items().Count();
    page.AppendReadEnd();
    // A list can bring a line to its top only when enough lines follow it, so these closing lines
    // matter when the last system is clicked.
    ASSERT_EQ(page.Lst_Box_Info->Items().Count(), before + 20);
    EXPECT_EQ(page.Lst_Box_Info->Items().Strings(before + 19), "");

    page.HideScannerView();
    EXPECT_TRUE(page.Label2->Visible());
    EXPECT_FALSE(page.Grp_Box_Global->Visible());
}

// Every label of the reports ends before the first tab stop, so all values stand in one column
// (an EDACS system's "Emergency alert mode" and a band's "Lower Limit Frequency" are the longest).
TEST_F(ScannerViewPageTest, EveryReportLabelEndsBeforeTheValueColumn)
{
    TKALD_system edacs;
    edacs.Type = "EDW";
    edacs.Name = "Edacs";
    edacs.ApplyTypeDefaults();
    TStringList report;
    ConfigSectionIndexes sections{};
    BuildConfigReport(config, report, sections);
    BuildSystemReport(edacs, report);
    std::set<AnsiString> labels;
    for (const AnsiString& line : report.Lines()) {
        const size_t tab = line.find('\t');
        if (tab != AnsiString::npos && tab > 0) labels.insert(line.substr(0, tab));
    }
    ASSERT_TRUE(labels.count("    Emergency alert mode"));
    ASSERT_TRUE(labels.count("           Lower Limit Frequency"));

    page.PrepareScannerView();
    TListBox& list = *page.Lst_Box_Info;
    list.Items().Clear();
    // Row 0 has no label, so its X stands at the first tab stop and is the reference. A label that
    // ran past the stop would push its X to the next one, giving a larger column.
    list.Items().Add("\tX");
    for (const AnsiString& label : labels) list.Items().Add(label + "\tX");
    auto* widget = static_cast<QListWidget*>(list.Widget());
    // The list is made taller than all its rows together, since the grab paints only what the
    // viewport shows.
    list.SetBounds(0, 0, 600, (list.Items().Count() + 2) * widget->sizeHintForRow(0));
    widget->doItemsLayout();
    const QImage image = widget->viewport()->grab().toImage();
    const QRect first = widget->visualItemRect(widget->item(0));
    const int column = RightmostInk(image, first.top(), first.bottom());
    ASSERT_GT(column, 0);
    // The set iterates in the same sorted order as when the rows were added, so row 1 belongs to
    // the first label.
    int row = 1;
    for (const AnsiString& label : labels) {
        const QRect r = widget->visualItemRect(widget->item(row++));
        EXPECT_EQ(RightmostInk(image, r.top(), r.bottom()), column) << label;
    }
}

// A value that runs past the list's right edge can be scrolled to its end.
TEST_F(ScannerViewPageTest, AValuePastTheRightEdgeCanBeScrolledTo)
{
    page.PrepareScannerView();
    page.ShowConfigurationInfo(config);
    TListBox& list = *page.Lst_Box_Info;
    auto* widget = static_cast<QListWidget*>(list.Widget());
    list.Items().Insert(0, "    Broadcast Screen\tThe following bands are \"ON\" : WWWWWW");
    widget->scrollToTop();
    widget->doItemsLayout();
    // The farthest content position that scrolling can show, taken before the list is widened. A
    // scroll maximum of 150 with a viewport 400 wide reaches 550.
    const int reach = widget->horizontalScrollBar()->maximum() + widget->viewport()->width();

    // The wide list is meant to draw the long line whole and unscrolled, so the end of its ink is
    // a content position that can be compared with reach.
    list.SetBounds(0, 0, 1200, list.Height());
    widget->doItemsLayout();
    const QImage image = widget->viewport()->grab().toImage();
    const QRect r = widget->visualItemRect(widget->item(0));
    const int end = RightmostInk(image, r.top(), r.bottom());
    ASSERT_GT(end, 0);
    EXPECT_GT(reach, end);
}

TEST_F(ScannerViewPageTest, ClickingATitleOrANameScrollsTheReports)
{
    page.PrepareScannerView();
    page.ShowConfigurationInfo(config);
    for (int i = 0; i < config.Systems.Count(); ++i)
        page.AppendSystemRead(*config.Systems.Objects(i), config.Systems[i]);
    page.AppendReadEnd();

    page.Lst_Box_Sys->SetItemIndex(1);
    page.Lst_Box_SysClick(nullptr);
    EXPECT_EQ(page.Lst_Box_Info->TopIndex(), page.SystemLines[1]);

    page.Lst_Box_Global->SetItemIndex(2);
    page.Lst_Box_GlobalClick(nullptr);
    // The line is found in two steps: entry 3, read for the title at index 2, holds a number, and
    // the entry at 11 plus that number holds the line. If entry 3 held 4, the line would come from
    // entry 15.
    const int section = page.SectionLines[3];
    EXPECT_EQ(page.Lst_Box_Info->TopIndex(), page.SectionLines[static_cast<size_t>(11 + section)]);

    // With nothing selected, a click clears the other list and does not scroll.
    const int top = page.Lst_Box_Info->TopIndex();
    page.Lst_Box_Sys->SetItemIndex(-1);
    page.Lst_Box_SysClick(nullptr);
    EXPECT_EQ(page.Lst_Box_Global->ItemIndex(), -1);
    EXPECT_EQ(page.Lst_Box_Info->TopIndex(), top);

    page.Lst_Box_Sys->SetItemIndex(0);
    page.Lst_Box_SysExit(nullptr);
    EXPECT_EQ(page.Lst_Box_Sys->ItemIndex(), -1);
}

}  // namespace
