// The "Scanner View" page: what the reading's statuses put in its lists, and the navigation.

#include <gtest/gtest.h>

#include "app/ScannerViewPage.h"
#include "model/ConfigReport.h"
#include "model/ModelTables.h"
#include "model/SystemReport.h"
#include "platform/qt/Form.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/StdCtrls.h"

namespace {

class ScannerViewPageTest : public ::testing::Test {
protected:
    ScannerViewPageTest()
    {
        form->SetBounds(0, 0, 700, 520);
        form->Show();
        config.ApplyDefaults();
        for (const char* name : {"{System 1       C}", "Fire#1"}) {
            auto system = std::make_unique<TKALD_system>();
            system->Type = "CNV";
            system->Name = name;
            system->ApplyTypeDefaults();
            system->AddChannelGroup().Name = "Dispatch";
            config.Systems.AddObject(name, std::move(system));
        }
    }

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
    EXPECT_EQ(page.SystemLines[0], report.Count());
    TStringList first;
    BuildSystemReport(*config.Systems.Objects(0), first);
    EXPECT_EQ(page.SystemLines[1], report.Count() + first.Count());

    const int before = page.Lst_Box_Info->Items().Count();
    page.AppendReadEnd();
    ASSERT_EQ(page.Lst_Box_Info->Items().Count(), before + 20);
    EXPECT_EQ(page.Lst_Box_Info->Items().Strings(before + 19), "");

    page.HideScannerView();
    EXPECT_TRUE(page.Label2->Visible());
    EXPECT_FALSE(page.Grp_Box_Global->Visible());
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
