#pragma once
// The choice of the tone dialog without widgets: the kind (none, tone search, DCS, CTCSS) and
// the selected code or frequency, read from a channel's tone text in editor form and given
// back as one.

#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"

class TToneChoice {
public:
    enum Kind { None = 0, Search = 1, Dcs = 2, Ctcss = 3 };

    // The entries of the code and the frequency lists.
    static const std::vector<AnsiString>& DcsCodes();
    static const std::vector<AnsiString>& CtcssTones();

    // Sets the choice from a tone text: "N..." none, "S..." search, "D..." the code from the
    // fifth character, anything else CTCSS with the frequency from the seventh; a code or
    // frequency not in its list leaves that list without selection.
    void Show(std::string_view tone);
    // The user picks a kind: the other list loses its selection; a DCS or CTCSS list without
    // one selects its first entry.
    void Choose(int kind);
    void SelectDcs(int index);
    void SelectCtcss(int index);

    int KindIndex() const { return kind_; }
    int DcsIndex() const { return dcs_; }
    int CtcssIndex() const { return ctcss_; }
    bool DcsEnabled() const { return kind_ == Dcs; }
    bool CtcssEnabled() const { return kind_ == Ctcss; }
    // OK gives a tone only while the chosen kind has what it needs.
    bool CanConfirm() const;
    // "None", "Search", "DCS " + code, "CTCSS " + frequency.
    AnsiString Tone() const;

private:
    int kind_ = None;
    int dcs_ = -1;
    int ctcss_ = -1;
};
