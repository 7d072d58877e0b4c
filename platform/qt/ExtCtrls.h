#pragma once
// Pictures and panels.

#include <string>

#include "platform/qt/Bitmap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Control.h"

class QLabel;
class TCanvas;

// The class library's TImage: it shows its picture (a JPEG file, or any bitmap that the program
// puts in or draws on); OnClick on a left click.
class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);
    ~TImage() override;

    // The picture as a bitmap: what is put into it or drawn on its canvas shows at once.
    TBitmap& Picture() { return picture_; }
    TCanvas& Canvas() { return picture_.Canvas(); }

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
    void ShowPicture();

    QLabel* label_;
    TBitmap picture_;
    bool hasPicture_ = false;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// A plain area that holds other controls; BevelOuter frames it (none at first).
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    void SetBevelOuter(TPanelBevel bevel);
};

// The class library's splitter: a bar between controls that the user drags to share the space
// between them. A bar wider than high moves up and down: the shown controls of its parent whose
// bottom edge meets its top grow or shrink with it, and those whose top edge meets its bottom
// move with it the other way; a bar higher than wide does the same sideways. No control on
// either side gets smaller than MinSize. OnMoved runs after a drag that moved the bar.
class TSplitter : public TControl {
public:
    explicit TSplitter(TWinControl* parent);

    int MinSize() const { return minSize_; }
    void SetMinSize(int minSize) { minSize_ = minSize > 0 ? minSize : 0; }
    // Moves the bar by delta pixels (down or right when positive) as far as MinSize lets it,
    // as a drag does; returns how far it moved. OnMoved does not run.
    int MoveBy(int delta);

    TNotifyEvent OnMoved;

private:
    class Widget_;
    friend class Widget_;
    bool MovesVertically() const { return Width() > Height(); }
    void DragEnded(bool moved);

    int minSize_ = 30;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// The class library's shape: a figure drawn over the control's area, filled with the brush (a
// brush of clNone leaves it hollow) and outlined with the pen. The square and circle kinds take
// the shorter side and stand in the middle.
class TShape : public TControl {
public:
    explicit TShape(TWinControl* parent);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush);
    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen);

private:
    class Widget_;
    friend class Widget_;

    TShapeType shape_ = TShapeType::stRectangle;
    TBrush brush_;
    TPen pen_;
};
