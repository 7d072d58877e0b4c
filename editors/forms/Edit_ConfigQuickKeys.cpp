// The configuration editor's "Quick Keys" page: marking keys in its two grids and the group
// quick keys of the system chosen for them (editors/ConfigGridPages.h).

#include "editors/forms/Edit_Config.h"

#include <QWidget>

void TFrm_Edit_Config::BuildQuickKeyGrids()
{
    for (TStringGrid* grid : {SG_SQK, SG_GQK}) {
        grid->OnDblClick = Handler(this, &TFrm_Edit_Config::SG_QKDblClick);
        grid->OnKeyPress = Handler(this, &TFrm_Edit_Config::SG_QKKeyPress);
    }
    SG_GQK->OnExit = Handler(this, &TFrm_Edit_Config::SG_GQKExit);
    QuickKeys->CB_GQKsys->OnChange = Handler(this, &TFrm_Edit_Config::CB_GQKsysSelect);
    // The grids are made after the page's other controls: Tab goes from the system keys to the
    // system list and on to its group keys.
    QWidget::setTabOrder(SG_SQK->Widget(), QuickKeys->CB_GQKsys->Widget());
    QWidget::setTabOrder(QuickKeys->CB_GQKsys->Widget(), SG_GQK->Widget());
}

void TFrm_Edit_Config::SG_QKDblClick(TObject* sender) { CellDblClick(sender); }

void TFrm_Edit_Config::SG_QKKeyPress(TObject* sender, char& key)
{
    if (key != ' ') return;
    key = 0;
    OpenCurrentCell(sender);
}

void TFrm_Edit_Config::CB_GQKsysSelect(TObject*)
{
    if (!Config) return;
    TQuickKeysPage& page = session_.Pages.QuickKeys;
    QuickKeys->Pull(page);
    page.SelectGroupSystem(*Config);
    ShowGroupKeys();
}

void TFrm_Edit_Config::SG_GQKExit(TObject*)
{
    if (Config) {
        TQuickKeysPage& page = session_.Pages.QuickKeys;
        QuickKeys->Pull(page);
        page.StoreGroupKeys(*Config);
    }
    GridResetSelection(SG_GQK->Model());
}

void TFrm_Edit_Config::ShowGroupKeys()
{
    QuickKeys->ShowGroupKeys(session_.Pages.QuickKeys);
    SG_GQK->SetVisible(session_.Pages.QuickKeys.GroupKeysShown);
}
