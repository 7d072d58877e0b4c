/*
 * Moves page fields into combo boxes, check lists and select lists and reads the user's choices
 * back. Each push rewrites the items only where the texts differ, then sets ticks, selection and
 * current item, so those steps always come after the list is filled. The pulls change only the
 * field.
 */
#include "editors/forms/PageBinding.h"

void PushCombo(TComboBox* combo, const TComboField& field)
{
    if (!(combo->Items().ToStringList() == field.Items)) combo->Items().Assign(field.Items);
    combo->SetItemIndex(field.ItemIndex);
}

void PullCombo(const TComboBox* combo, TComboField& field) { field.ItemIndex = combo->ItemIndex(); }

void PushCheckList(TCheckListBox* list, const TCheckListField& field)
{
    TStringList texts;
    for (const TCheckListItem& item : field.Items) texts.Add(item.Text);
    if (!(list->Items().ToStringList() == texts)) list->Items().Assign(texts);
    for (size_t i = 0; i < field.Items.size(); ++i) {
        const int index = static_cast<int>(i);
        // A header shows no tick box and reads as a caption, not as a greyed-out item.
        list->SetHeader(index, field.Items[i].Header);
        list->SetChecked(index, field.Items[i].Checked);
        list->SetItemEnabled(index, !field.Items[i].Header);
    }
    list->SetItemIndex(field.ItemIndex);
}

void PullCheckList(const TCheckListBox* list, TCheckListField& field)
{
    // The field is rebuilt from the control. Header is taken from the disabled state that
    // PushCheckList gave the item, so disabling an ordinary item would turn it into a header here.
    field.Items.clear();
    for (int i = 0; i < list->Items().Count(); ++i)
        field.Items.push_back({list->Items().Strings(i), list->Checked(i), !list->ItemEnabled(i)});
    field.ItemIndex = list->ItemIndex();
}

void PushSelectList(TListBox* list, const TSelectListField& field)
{
    if (!(list->Items().ToStringList() == field.Items())) {
        list->Items().Clear();
        for (int i = 0; i < field.Count(); ++i) list->Items().Insert(i, field.Strings(i));
    }
    list->ClearSelection();
    for (int i = 0; i < field.Count(); ++i)
        if (field.Selected(i)) list->SetSelected(i, true);
    list->SetItemIndex(field.ItemIndex);
}

void PullSelectList(const TListBox* list, TSelectListField& field)
{
    // Runs over the field's count, so the list must still hold at least that many rows.
    for (int i = 0; i < field.Count(); ++i) field.SetSelected(i, list->Selected(i));
    field.ItemIndex = list->ItemIndex();
    field.TopIndex = list->TopIndex();
}
