#pragma once
// Pictures and panels.

#include <string>

#include "platform/qt/Control.h"

class QLabel;

// The class library's TImage with a JPEG picture; OnClick on a left click.
class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);

    // Decodes JPEG bytes with libjpeg; false (picture unchanged) when they do not decode.
    bool LoadJpeg(const std::string& bytes, std::string* error = nullptr);
    // A Qt resource (":/...") or a file holding a JPEG picture.
    bool LoadJpegFile(const std::string& path, std::string* error = nullptr);
    // Scales the picture to the control's size.
    void SetStretch(bool stretch);
    bool HasPicture() const { return hasPicture_; }
    int PictureWidth() const;
    int PictureHeight() const;

private:
    QLabel* label_;
    bool hasPicture_ = false;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// A plain area that holds other controls; BevelOuter frames it (none at first).
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    void SetBevelOuter(TPanelBevel bevel);
};
