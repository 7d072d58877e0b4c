#pragma once
// The configuration editor's sizes as its window is resized: the page control fills the window
// but never gets lower than its minimum (the window then scrolls), and the database list of
// the Systems page shows as many columns of 153 pixels as the width leaves room for.

struct TConfigLayoutInput {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int PageLeft = 0;      // the page control in the window
    int PageTop = 0;
    int PageMinWidth = 0;
    int SheetLeft = 0;     // the Systems page in the page control
    int ListLeft = 0;      // the database list on its page
};

struct TConfigLayout {
    int PageWidth = 0;
    int PageHeight = 0;
    int ScrollHeight = 0;  // the window's vertical scroll range
    int ListColumns = 1;
    int ListWidth = 0;
};

constexpr int kConfigPageMinHeight = 490;
constexpr int kDatabaseColumnWidth = 153;

TConfigLayout LayOutConfigEditor(const TConfigLayoutInput& in);
