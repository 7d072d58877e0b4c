#pragma once
// What the controls of an editor page hold, without widgets: a drop-down list, a check list and
// a plain multi-select list. A page class fills these from the object it edits and reads them
// back; the window copies them into its controls and out again (editors/forms/PageBinding.h).
//
// TPageStore writes a value back into the object. A control that still shows what the stored
// value shows keeps the stored text as it is, so an equivalent form ("AUTO" or "0") is never
// rewritten and an untouched page changes nothing.

#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

struct TComboField {
    TStringList Items;
    int ItemIndex = -1;

    // The selected item's text; empty while nothing is selected.
    AnsiString Text() const;
    // ItemIndex := the index of that exact text among the items, -1 when absent.
    void Select(std::string_view text);
    // The index of that exact text among the items, -1 when absent.
    int IndexOf(std::string_view text) const;
    void SetItems(std::initializer_list<const char*> items);
    // Items from a comma text (quoted fields allowed).
    void SetItemsComma(std::string_view commaText);
};

struct TCheckListItem {
    AnsiString Text;
    bool Checked = false;
    bool Header = false;
    bool operator==(const TCheckListItem&) const = default;
};

struct TCheckListField {
    std::vector<TCheckListItem> Items;
    int ItemIndex = -1;

    void Clear() { Items.clear(); ItemIndex = -1; }
    void Add(AnsiString text, bool header = false) { Items.push_back({std::move(text), false, header}); }
    // The list holds one header item and nothing else.
    bool OnlyHeader() const { return Items.size() == 1 && Items[0].Header; }
};

// A sorted multi-select list box; letter case does not count in the order.
class TSelectListField {
public:
    TSelectListField();

    int Count() const { return items_.Count(); }
    const AnsiString& Strings(int index) const { return items_.Strings(index); }
    const TStringList& Items() const { return items_; }
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    void ClearSelection();
    int SelectedCount() const;

    // Adds at the sorted place; returns the index.
    int Add(const AnsiString& text);
    void Delete(int index);
    void SetString(int index, const AnsiString& text);
    void Clear();
    // Exact (case-sensitive) search; -1 when absent.
    int IndexOfExact(std::string_view text) const;

    int ItemIndex = -1;  // the current (focused) entry
    int TopIndex = 0;    // the first visible entry

private:
    TStringList items_;
    std::vector<bool> selected_;
};

// "ON" in any form a converter reads (stored "ON", the scanner's "1").
bool IsOn(std::string_view value);
inline const char* OnOffText(bool on) { return on ? "ON" : "OFF"; }

class TPageStore {
public:
    enum class TMode { Store, Assign };
    // Store marks modified when it changes a field; Assign never does.
    TPageStore(int& modified, TMode mode) : modified_(modified), mode_(mode) {}

    // field := value unless the control shows what the field shows (unchanged).
    void Put(AnsiString& field, bool unchanged, const AnsiString& value);
    // The same, unchanged when shown equals shownOfField.
    void PutShown(AnsiString& field, const AnsiString& shown, const AnsiString& shownOfField,
                  const AnsiString& value)
    {
        Put(field, shown == shownOfField, value);
    }
    void PutCheck(AnsiString& field, bool checked) { Put(field, IsOn(field) == checked, OnOffText(checked)); }
    // A drop-down with no selection keeps the stored value.
    void PutIndex(AnsiString& field, int index, int indexOfField, const AnsiString& value)
    {
        if (index >= 0) Put(field, index == indexOfField, value);
    }

private:
    int& modified_;
    TMode mode_;
};
