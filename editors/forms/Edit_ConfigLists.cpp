// The configuration editor's check lists: the broadcast band list with its header items, the
// dragged rows of the band limits, and the lock-out lists of frequencies and talk-group IDs
// (editors/CheckListKeys.h, editors/LockoutPage.h).

#include "editors/CheckListKeys.h"
#include "editors/forms/EditorControls.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/PageBinding.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

namespace {

// Counts the whole rows that fit in the list: a height of 100 with items of 16 gives 6. An item
// height of 0 gives 1, which avoids a division by zero.
int VisibleRows(const TCheckListBox* list)
{
    const int itemHeight = list->ItemHeight();
    return itemHeight > 0 ? list->Height() / itemHeight : 1;
}

}  // namespace

// Needs the controls to exist already: SG_BCSband is created in BuildGrids, so this has to run
// after it.
void TFrm_Edit_Config::WireListHandlers()
{
    TCheckListBox* bands = Broadcast->CLB_BCSband;
    bands->OnClick = Handler(this, &TFrm_Edit_Config::CLB_BCSbandClick);
    bands->OnEnter = Handler(this, &TFrm_Edit_Config::CLB_BCSbandEnter);
    bands->OnExit = Handler(this, &TFrm_Edit_Config::CLB_BCSbandExit);
    bands->OnKeyDown = Handler(this, &TFrm_Edit_Config::CLB_KeyDown);
    bands->OnKeyPress = Handler(this, &TFrm_Edit_Config::CLB_KeyPress);
    SG_BCSband->OnRowMoved = Handler(this, &TFrm_Edit_Config::SG_BCSbandRowMoved);

    for (TCheckListBox* list : {Lockout->CLB_LOF, Lockout->CLB_LOTGID}) {
        list->OnEnter = Handler(this, &TFrm_Edit_Config::CLB_Enter);
        list->OnExit = Handler(this, &TFrm_Edit_Config::CLB_Exit);
        // Only the lock-out lists get the handler that acts on Delete; it hands other keys to
        // CLB_KeyDown, which the band list uses directly.
        list->OnKeyDown = Handler(this, &TFrm_Edit_Config::CLB_LOKeyDown);
        list->OnKeyPress = Handler(this, &TFrm_Edit_Config::CLB_KeyPress);
    }
    for (TEdit* edit : {Lockout->ED_LOF, Lockout->ED_LOTGID}) {
        edit->OnEnter = Handler(this, &TFrm_Edit_Config::ED_Enter);
        edit->OnKeyPress = Handler(this, &TFrm_Edit_Config::ED_LOKeyPress);
        edit->OnExit = Handler(this, &TFrm_Edit_Config::ED_LOExit);
    }
    Lockout->Btn_NewFreq->OnClick = Handler(this, &TFrm_Edit_Config::Btn_NewFreqClick);
    Lockout->Btn_SelAllFreq->OnClick = Handler(this, &TFrm_Edit_Config::Btn_SelAllFreqClick);
    Lockout->Btn_DeselAllFreq->OnClick = Handler(this, &TFrm_Edit_Config::Btn_DeselAllFreqClick);
    Lockout->Btn_DelSelFreq->OnClick = Handler(this, &TFrm_Edit_Config::Btn_DelSelFreqClick);
    Lockout->Btn_NewTGID->OnClick = Handler(this, &TFrm_Edit_Config::Btn_NewTGIDClick);
    Lockout->Btn_SelAllTGID->OnClick = Handler(this, &TFrm_Edit_Config::Btn_SelAllTGIDClick);
    Lockout->Btn_DeselAllTGID->OnClick = Handler(this, &TFrm_Edit_Config::Btn_DeselAllTGIDClick);
    Lockout->Btn_DelSelTGID->OnClick = Handler(this, &TFrm_Edit_Config::Btn_DelSelTGIDClick);
    Lockout->CB_LOSys->OnChange = Handler(this, &TFrm_Edit_Config::CB_LOSysSelect);
}

// The header skip works on the page's field, not on the control. The pull has to come first, or
// the push would overwrite the ticks and the selection the user has just made.
void TFrm_Edit_Config::CLB_BCSbandClick(TObject*)
{
    TCheckListField& bands = session_.Pages.Broadcast.Bands;
    PullCheckList(Broadcast->CLB_BCSband, bands);
    SkipSelectedHeader(bands);
    PushCheckList(Broadcast->CLB_BCSband, bands);
}

// Entry starts at kFirstPredefined, where the lock-out lists start at item 0; leaving sets -1, so
// no item stays selected.
void TFrm_Edit_Config::CLB_BCSbandEnter(TObject*) { Broadcast->CLB_BCSband->SetItemIndex(TBroadcastScreenPage::kFirstPredefined); }

void TFrm_Edit_Config::CLB_BCSbandExit(TObject*) { Broadcast->CLB_BCSband->SetItemIndex(-1); }

// Works on a local copy of the list's state, so one handler serves several lists without knowing
// which page field belongs to each.
void TFrm_Edit_Config::CLB_KeyDown(TObject* sender, WORD& key, TShiftState shift)
{
    auto* list = dynamic_cast<TCheckListBox*>(static_cast<TComponent*>(sender));
    if (!list) return;
    TCheckListField field;
    PullCheckList(list, field);
    switch (CheckListKeyDown(field, key, shift)) {
    case TCheckListKey::Passed:
    // These two return with the key intact, so it goes on to the control's own handling. The other
    // results fall through to the end, where the key is cleared.
    case TCheckListKey::Delete: return;
    case TCheckListKey::Handled: PushCheckList(list, field); break;
    case TCheckListKey::NextControl: SelectNextControl(*list); break;
    }
    key = 0;
}

void TFrm_Edit_Config::CLB_KeyPress(TObject*, char& key)
{
    if (CheckListDiscardsChar(key)) key = 0;
}

void TFrm_Edit_Config::SG_BCSbandRowMoved(TObject*, int from, int to)
{
    session_.Pages.Broadcast.RowMoved(from, to, Modified);
}

void TFrm_Edit_Config::FocusLockout(TLockoutFocus focus)
{
    switch (focus) {
    case TLockoutFocus::FrequencyEdit: Lockout->ED_LOF->SetFocus(); break;
    case TLockoutFocus::TgidEdit: Lockout->ED_LOTGID->SetFocus(); break;
    case TLockoutFocus::SystemList: Lockout->CB_LOSys->SetFocus(); break;
    case TLockoutFocus::Stay: break;
    }
}

// Shows the outcome of a lock-out action. The page is pushed first, so that TopIndex refers to the
// rows now in the list; a negative TopIndex leaves the scroll position alone. A message marks the
// input as refused, and the focus moves only after the message has been closed.
void TFrm_Edit_Config::ShowLockoutStep(const TLockoutStep& step, TCheckListBox* list)
{
    Lockout->Push(session_.Pages.Lockout);
    if (step.TopIndex >= 0) list->SetTopIndex(step.TopIndex);
    if (!step.Message.empty()) {
        InputValid = 0;
        ShowMessage(step.Message);
    }
    FocusLockout(step.Focus);
}

void TFrm_Edit_Config::Btn_NewFreqClick(TObject*)
{
    // Assumes success: ShowLockoutStep sets this to 0 again if the step carries a message.
    InputValid = 1;
    // The page works on its own fields, so the typed frequency and the current ticks must be
    // fetched before it adds anything.
    Lockout->Pull(session_.Pages.Lockout);
    ShowLockoutStep(session_.Pages.Lockout.AddFrequency(Modified, VisibleRows(Lockout->CLB_LOF)), Lockout->CLB_LOF);
}

// Talk-group IDs are kept in the configuration, so without one there is nothing to add to.
void TFrm_Edit_Config::Btn_NewTGIDClick(TObject*)
{
    InputValid = 1;
    if (!Config) return;
    Lockout->Pull(session_.Pages.Lockout);
    // The character check asks the control itself, because the pulled text is already 8-bit. An
    // "é" (0xE9) fits, while "Ł" (0x141) does not and would arrive in the page as a "?".
    const TLockoutStep step = session_.Pages.Lockout.AddTgid(*Config, Modified, VisibleRows(Lockout->CLB_LOTGID),
                                                             EditTextFits(*Lockout->ED_LOTGID));
    ShowLockoutStep(step, Lockout->CLB_LOTGID);
}

// The pull carries the newly chosen system into the page; the push then shows what ChooseSystem
// made of it.
void TFrm_Edit_Config::CB_LOSysSelect(TObject*)
{
    if (!Config) return;
    Lockout->Pull(session_.Pages.Lockout);
    session_.Pages.Lockout.ChooseSystem(*Config);
    Lockout->Push(session_.Pages.Lockout);
}

// Writes the IDs on show into the configuration. Nothing is pushed back, so the controls stay as
// they are.
void TFrm_Edit_Config::StoreLockoutTgids()
{
    if (!Config) return;
    Lockout->Pull(session_.Pages.Lockout);
    session_.Pages.Lockout.StoreTgids(*Config);
}

namespace {

// Changes the ticks in the control alone; the page's field learns of them at the next pull, which
// is why the delete handlers pull before they look for ticked entries.
void TickList(TCheckListBox* list, bool ticked)
{
    TCheckListField field;
    PullCheckList(list, field);
    TickAll(field, ticked);
    PushCheckList(list, field);
}

}  // namespace

void TFrm_Edit_Config::Btn_SelAllFreqClick(TObject*) { TickList(Lockout->CLB_LOF, true); }

void TFrm_Edit_Config::Btn_DeselAllFreqClick(TObject*) { TickList(Lockout->CLB_LOF, false); }

void TFrm_Edit_Config::Btn_SelAllTGIDClick(TObject*) { TickList(Lockout->CLB_LOTGID, true); }

void TFrm_Edit_Config::Btn_DeselAllTGIDClick(TObject*) { TickList(Lockout->CLB_LOTGID, false); }

void TFrm_Edit_Config::Btn_DelSelFreqClick(TObject*)
{
    Lockout->Pull(session_.Pages.Lockout);
    session_.Pages.Lockout.DeleteTickedFrequencies(Modified);
    Lockout->Push(session_.Pages.Lockout);
}

// Unlike the frequency deletion, this one returns a step, so its message, scroll position and
// focus go through ShowLockoutStep.
void TFrm_Edit_Config::Btn_DelSelTGIDClick(TObject*)
{
    if (!Config) return;
    Lockout->Pull(session_.Pages.Lockout);
    ShowLockoutStep(session_.Pages.Lockout.DeleteTickedTgids(*Config, Modified), Lockout->CLB_LOTGID);
}

void TFrm_Edit_Config::CLB_Enter(TObject* sender)
{
    if (auto* list = dynamic_cast<TCheckListBox*>(static_cast<TComponent*>(sender))) list->SetItemIndex(0);
}

void TFrm_Edit_Config::CLB_Exit(TObject* sender)
{
    if (auto* list = dynamic_cast<TCheckListBox*>(static_cast<TComponent*>(sender))) list->SetItemIndex(-1);
}

// Delete must be caught before CLB_KeyDown, which leaves that key unhandled. It removes the ticked
// entries, not the selected one.
void TFrm_Edit_Config::CLB_LOKeyDown(TObject* sender, WORD& key, TShiftState shift)
{
    auto* list = dynamic_cast<TCheckListBox*>(static_cast<TComponent*>(sender));
    if (!list) return;
    if (key == VK_DELETE) {
        key = 0;
        // The else branch takes any other list for the talk-group list. That holds while
        // WireListHandlers gives this handler to these two lists only; a third list would need its
        // own case.
        if (list == Lockout->CLB_LOF)
            Btn_DelSelFreqClick(list);
        else
            Btn_DelSelTGIDClick(list);
        return;
    }
    CLB_KeyDown(sender, key, shift);
}

// Enter only moves the focus on and adds nothing; adding is left to the New buttons. Escape (27)
// puts EntryText back and stays in the box. Both clear the key, so the edit does not process it as
// well.
void TFrm_Edit_Config::ED_LOKeyPress(TObject* sender, char& key)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit) return;
    if (key == '\r') {
        key = 0;
        SelectNextControl(*edit);
    } else if (key == 27) {
        key = 0;
        edit->SetText(EntryText);
    }
}

// Undoes the 0 that ShowLockoutStep sets for a refused entry.
void TFrm_Edit_Config::ED_LOExit(TObject*)
{
    // The box only holds a candidate: nothing refused stays behind once the focus leaves it.
    InputValid = 1;
}
