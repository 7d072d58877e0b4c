/*
 * Translates between a channel's tone text and a kind with a list index. Show parses the text,
 * Choose and the two Select methods apply the user's changes, and Tone builds the text again. An
 * index of -1 means no selection, which CanConfirm refuses for DCS and CTCSS.
 */
#include "editors/ToneChoice.h"

#include "model/SystemValues.h"
#include "platform/core/CommaText.h"

namespace {

int IndexIn(const std::vector<AnsiString>& items, std::string_view text)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

// substr throws when the start lies beyond the end, so a short text such as "D" gives an empty
// view here instead.
std::string_view From(std::string_view text, size_t start, size_t count)
{
    return start < text.size() ? text.substr(start, count) : std::string_view();
}

}  // namespace

const std::vector<AnsiString>& TToneChoice::DcsCodes()
{
    // Split once on the first call; the returned reference stays valid because the list is static.
    static const std::vector<AnsiString> codes = SplitCommaText(TonePickList("DCS"));
    return codes;
}

const std::vector<AnsiString>& TToneChoice::CtcssTones()
{
    static const std::vector<AnsiString> tones = SplitCommaText(TonePickList("CTCSS"));
    return tones;
}

void TToneChoice::Show(std::string_view tone)
{
    dcs_ = -1;
    ctcss_ = -1;
    const char first = tone.empty() ? '\0' : tone[0];
    if (first == 'N') {
        kind_ = None;
    } else if (first == 'S') {
        kind_ = Search;
    } else if (first == 'D') {
        kind_ = Dcs;
        // Offset 4 skips "DCS ", so "DCS 023" looks up "023"; the CTCSS branch skips the six
        // characters of "CTCSS " in the same way.
        dcs_ = IndexIn(DcsCodes(), From(tone, 4, 8));
    } else {
        kind_ = Ctcss;
        ctcss_ = IndexIn(CtcssTones(), From(tone, 6, 8));
    }
}

void TToneChoice::Choose(int kind)
{
    kind_ = kind;
    switch (kind) {
    case Dcs:
        ctcss_ = -1;
        // An existing selection is kept, so choosing the same kind again does not jump back to the
        // first entry.
        if (dcs_ < 0) dcs_ = 0;
        break;
    case Ctcss:
        dcs_ = -1;
        if (ctcss_ < 0) ctcss_ = 0;
        break;
    default:
        dcs_ = -1;
        ctcss_ = -1;
        break;
    }
}

void TToneChoice::SelectDcs(int index)
{
    // An index outside the list becomes -1, so Tone can use any stored index from 0 up without a
    // further check.
    dcs_ = index >= 0 && index < static_cast<int>(DcsCodes().size()) ? index : -1;
}

void TToneChoice::SelectCtcss(int index)
{
    ctcss_ = index >= 0 && index < static_cast<int>(CtcssTones().size()) ? index : -1;
}

bool TToneChoice::CanConfirm() const
{
    if (kind_ == Dcs) return dcs_ >= 0;
    if (kind_ == Ctcss) return ctcss_ >= 0;
    return kind_ == None || kind_ == Search;
}

AnsiString TToneChoice::Tone() const
{
    switch (kind_) {
    case None: return "None";
    case Search: return "Search";
    case Dcs: return "DCS " + (dcs_ >= 0 ? DcsCodes()[static_cast<size_t>(dcs_)] : AnsiString());
    case Ctcss: return "CTCSS " + (ctcss_ >= 0 ? CtcssTones()[static_cast<size_t>(ctcss_)] : AnsiString());
    default: return {};
    }
}
