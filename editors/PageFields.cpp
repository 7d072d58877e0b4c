/*
 * Holds the state of page controls and writes values back to text fields. TSelectListField keeps
 * texts and selection flags in two parallel lists, so an insertion or removal has to touch both at
 * the same index. TPageStore sends its writes through Put, which decides whether the field changes
 * and whether that counts as a modification.
 */
#include "editors/PageFields.h"

#include "model/ValueText.h"

AnsiString TComboField::Text() const
{
    return ItemIndex >= 0 && ItemIndex < Items.Count() ? Items.Strings(ItemIndex) : AnsiString();
}

int TComboField::IndexOf(std::string_view text) const
{
    for (int i = 0; i < Items.Count(); ++i)
        if (Items.Strings(i) == text) return i;
    return -1;
}

void TComboField::Select(std::string_view text) { ItemIndex = IndexOf(text); }

void TComboField::SetItems(std::initializer_list<const char*> items)
{
    Items.Clear();
    for (const char* item : items) Items.Add(item);
}

void TComboField::SetItemsComma(std::string_view commaText) { Items.SetCommaText(commaText); }

TSelectListField::TSelectListField()
{
    // Equal texts are accepted, so each occurrence has its own flag.
    items_.SetSorted(true);
    items_.SetDuplicates(TDuplicates::dupAccept);
}

bool TSelectListField::Selected(int index) const
{
    return index >= 0 && index < Count() && selected_[static_cast<size_t>(index)];
}

void TSelectListField::SetSelected(int index, bool selected)
{
    if (index >= 0 && index < Count()) selected_[static_cast<size_t>(index)] = selected;
}

void TSelectListField::ClearSelection() { selected_.assign(selected_.size(), false); }

int TSelectListField::SelectedCount() const
{
    int count = 0;
    for (bool s : selected_) count += s ? 1 : 0;
    return count;
}

int TSelectListField::Add(const AnsiString& text)
{
    // The sorted list picks the place; the flag goes in there unselected, and later flags move
    // along with their texts.
    const int index = items_.Add(text);
    selected_.insert(selected_.begin() + index, false);
    return index;
}

void TSelectListField::Delete(int index)
{
    if (index < 0 || index >= Count()) return;
    items_.Delete(index);
    selected_.erase(selected_.begin() + index);
    // Deleting the last entry while it is current moves to the new last one, or to -1 when the
    // list is now empty.
    if (ItemIndex >= Count()) ItemIndex = Count() - 1;
}

void TSelectListField::SetString(int index, const AnsiString& text)
{
    // The entry keeps its place and its selection; only its text changes.
    items_.SetString(index, text);
}

void TSelectListField::Clear()
{
    items_.Clear();
    selected_.clear();
    ItemIndex = -1;
    TopIndex = 0;
}

int TSelectListField::IndexOfExact(std::string_view text) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_.Strings(i) == text) return i;
    return -1;
}

bool IsOn(std::string_view value) { return ConvOnOff('T', value) == "ON"; }

void TPageStore::Put(AnsiString& field, bool unchanged, const AnsiString& value)
{
    // An equal value is no change either, so modified stays as it was.
    if (unchanged || field == value) return;
    field = value;
    if (mode_ == TMode::Store) modified_ = 1;
}
