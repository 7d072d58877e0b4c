/*
 * Checks the way from a system's text fields to the values of an info page and back.
 * LoadSystemInfoValues turns texts into item indexes and flags; StoreSystemInfoValues writes them
 * back and returns whether the system changed. An index of -1 means no item is selected, and
 * storing it keeps the text that was there. The type decides what is shown, and the hidden ID
 * search and P25 values are not written.
 */
#include "editors/SystemInfoPage.h"

#include <gtest/gtest.h>

namespace {

TKALD_system SystemOf(const char* type)
{
    TKALD_system system;
    system.Type = type;
    system.Name = "North";
    system.ApplyTypeDefaults();
    return system;
}

TEST(SystemInfoPage, ARacingSystemOffersOnlyNoneAndStoresADot)
{
    TKALD_system system = SystemOf("RACE");
    system.QuickKey = "5";
    const TSystemInfoValues values = LoadSystemInfoValues(system);
    EXPECT_EQ(values.QuickKeyItems.Lines(), std::vector<AnsiString>{"None"});
    EXPECT_EQ(values.QuickKey, 0);
    EXPECT_FALSE(values.QuickKeyEnabled);
    EXPECT_TRUE(StoreSystemInfoValues(values, system));
    // Item 0, None, is stored as a dot, so the earlier "5" is replaced and the store reports a
    // change.
    EXPECT_EQ(system.QuickKey, ".");
}

TEST(SystemInfoPage, WhatItLoadsStoresBackUnchanged)
{
    for (const char* type : {"CNV", "RACE", "M82S", "M81P", "EDN", "EDS", "LTR"}) {
        TKALD_system system = SystemOf(type);
        // A racing system must start with the dot here: "42" would be stored as "." and count as a
        // change.
        system.QuickKey = system.Type == "RACE" ? "." : "42";
        system.HoldTime = "17";
        system.DelayTime = "4";
        system.Lockout = "LOCKOUT";
        system.DataSkip = "OFF";  // as every system file holds it
        EXPECT_FALSE(StoreSystemInfoValues(LoadSystemInfoValues(system), system)) << type;
    }
}

TEST(SystemInfoPage, ADropDownWithoutSelectionKeepsTheStoredValue)
{
    TKALD_system system = SystemOf("CNV");
    system.QuickKey = "42";
    // Neither 300 nor 9 is offered by its list, so both load as -1 and must survive the store.
    system.HoldTime = "300";
    system.DelayTime = "9";
    TSystemInfoValues values = LoadSystemInfoValues(system);
    EXPECT_EQ(values.HoldTime, -1);
    EXPECT_EQ(values.DelayTime, -1);
    values.QuickKey = -1;
    EXPECT_FALSE(StoreSystemInfoValues(values, system));
    EXPECT_EQ(system.QuickKey, "42");
    EXPECT_EQ(system.HoldTime, "300");
    EXPECT_EQ(system.DelayTime, "9");
    system.HoldTime = "soon";
    // Text that is no number loads as item 0, unlike a number outside the list, which gives -1.
    EXPECT_EQ(LoadSystemInfoValues(system).HoldTime, 0);
}

TEST(SystemInfoPage, ChoicesGoIntoTheirFields)
{
    TKALD_system system = SystemOf("M82S");
    TSystemInfoValues values = LoadSystemInfoValues(system);
    values.Name = "South";
    values.QuickKey = 0;
    // For hold time, delay and P25 level the index is the stored number itself: 255 gives "255"
    // and 13 gives "13".
    values.HoldTime = 255;
    values.DelayTime = 0;
    values.IdScan = true;
    values.P25Mode = 1;
    values.P25Level = 13;
    EXPECT_TRUE(StoreSystemInfoValues(values, system));
    EXPECT_EQ(system.Name, "South");
    EXPECT_EQ(system.QuickKey, ".");
    EXPECT_EQ(system.HoldTime, "255");
    EXPECT_EQ(system.DelayTime, "0");
    EXPECT_EQ(system.IdSearch, "SCAN");
    EXPECT_EQ(system.DataSkip, "OFF");
    EXPECT_EQ(system.P25Mode, "MAN");
    EXPECT_EQ(system.P25Level, "13");
}

TEST(SystemInfoPage, OnlyMotorolaTypesWriteTheP25Threshold)
{
    TKALD_system system = SystemOf("CNV");
    system.P25Mode = "DFLT";
    system.P25Level = "3";
    TSystemInfoValues values = LoadSystemInfoValues(system);
    EXPECT_FALSE(values.P25Shown);
    // Set although the P25 controls are hidden, to prove that the store ignores them, while data
    // skip is written for this type.
    values.P25Mode = 0;
    values.P25Level = 20;
    values.DataSkip = true;
    StoreSystemInfoValues(values, system);
    EXPECT_EQ(system.P25Mode, "DFLT");
    EXPECT_EQ(system.P25Level, "3");
    EXPECT_EQ(system.DataSkip, "ON");
    EXPECT_EQ(system.IdSearch, "");
}

TEST(SystemInfoPage, ScatLeavesItsIdSearchAlone)
{
    TKALD_system system = SystemOf("EDS");
    // Matches neither state of the flag, so any write would show. The set flag would give "SCAN"
    // on a type that shows it.
    system.IdSearch = "odd";
    TSystemInfoValues values = LoadSystemInfoValues(system);
    EXPECT_FALSE(values.IdSearchShown);
    EXPECT_FALSE(values.DataSkipShown);
    values.IdScan = true;
    StoreSystemInfoValues(values, system);
    EXPECT_EQ(system.IdSearch, "odd");
}

}  // namespace
