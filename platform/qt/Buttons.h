#pragma once
// The class library's speed button: a button that never takes the focus, with a caption or a
// picture (Glyph). Buttons of the same parent with the same GroupIndex (above 0) stay down one
// at a time: a click puts the clicked one down and the others up; with AllowAllUp a click on
// the button that is down puts it up. OnClick runs on every click by the user.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Bitmap.h"
#include "platform/qt/Control.h"

class QToolButton;

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    // The picture shown, in place of the caption's place before it.
    void SetGlyph(const TBitmap& glyph);
    // Flat: no frame until the mouse is over it.
    void SetFlat(bool flat);

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const;
    // Puts the button down (and the others of its group up) or up; no OnClick.
    void SetDown(bool down);

    // Clicks it as the user does (nothing when disabled or hidden).
    void Click();

private:
    void Clicked();

    QToolButton* button_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};
