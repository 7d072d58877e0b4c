// The three trunk option dialogs at their smallest size, and their grids painted by the common
// cell painter.

#include <QAbstractScrollArea>
#include <QCheckBox>

#include "editors/forms/EDACS_Options.h"
#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "tests/editors/GridInk.h"
#include "tests/editors/TrunkDialogFixture.h"

namespace {

// The name selects the dialog in SetUp and names the picture; the sizes are the expected smallest
// width and height in pixels.
struct DialogCase {
    const char* name;
    const char* file;
    int minWidth;
    int minHeight;
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the fixture's own.
class TrunkDialogLayout : public TrunkDialogFixture, public testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        const std::string name = GetParam().name;
        if (name == "edacs") {
            application.CreateForm(Frm_EDACS);
            dialog = Frm_EDACS;
            OpenDialog(Frm_EDACS, Read(GetParam().file));
        } else if (name == "ltr") {
            application.CreateForm(Frm_LTR);
            dialog = Frm_LTR;
            OpenDialog(Frm_LTR, Read(GetParam().file));
        } else {
            // Any name other than the two above ends here. Only this branch creates companion
            // forms, and it does so before the dialog is opened.
            application.CreateForm(Frm_MOT_Band);
            application.CreateForm(Frm_MOT_Fleet);
            application.CreateForm(Frm_MOT);
            dialog = Frm_MOT;
            OpenDialog(Frm_MOT, Read(GetParam().file));
        }
    }
    // The open dialog seen through the common base class, so that one test body serves all three
    // cases.
    TTrunkOptionsForm* dialog = nullptr;
};

TEST_P(TrunkDialogLayout, StopsAtItsSmallestSizeWithEveryControlInside)
{
    // Smaller than every expected minimum, so the dialog must stop at its own limit, for example
    // 404 by 335 for "edacs".
    dialog->SetClientSize(100, 100);
    Pump();
    EXPECT_EQ(dialog->Width(), GetParam().minWidth);
    EXPECT_EQ(dialog->Height(), GetParam().minHeight);
    const QRect client = dialog->ClientWidget()->rect();
    std::vector<QWidget*> shown;
    // Direct children only: their geometry is relative to the client widget and can be compared
    // with its rectangle and with each other. Controls hidden for the loaded system take no part.
    for (QWidget* child : dialog->ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(dialog->Widget())) shown.push_back(child);
    // Without this the loops below would pass on an empty list.
    ASSERT_GT(shown.size(), 5u);
    for (QWidget* child : shown) {
        EXPECT_TRUE(client.contains(child->geometry())) << child->metaObject()->className() << " at "
                                                        << child->x() << "," << child->y();
        // Controls may touch, since rectangles intersect only when they share a pixel.
        for (QWidget* other : shown)
            EXPECT_TRUE(other == child || !child->geometry().intersects(other->geometry()))
                << child->metaObject()->className() << " and " << other->metaObject()->className();
    }
    // The picture is for looking at; nothing compares it.
    Render(dialog, (std::string(GetParam().name) + "_smallest").c_str());
}

// Data cells and headers are centred (cells without leading blanks are measured); the current
// cell of the grid without the focus is shown like any other cell.
TEST_P(TrunkDialogLayout, GridCellsArePaintedCentredAndTheCurrentCellPlainWithoutTheFocus)
{
    dialog->SG_sysfreq->Model().SetCurrentCell(1, 1);
    dialog->SG_sysfreq->Model().SetSelection({1, 1, 1, 1});
    // Takes the focus away from the grid, where OpenDialog put it. Each dialog needs at least one
    // check box for this.
    dialog->ClientWidget()->findChild<QCheckBox*>()->setFocus();
    Pump();
    ASSERT_FALSE(dialog->SG_sysfreq->Focused());
    // A scroll area paints its cells in the viewport, so the picture has to be taken from there to
    // line up with CellRect.
    auto* viewport = static_cast<QAbstractScrollArea*>(dialog->SG_sysfreq->Widget())->viewport();
    const QImage image = viewport->grab().toImage();
    // One data cell and two headers. Column 1 is measured only in the header, because its
    // frequencies begin with a blank and so sit off centre.
    for (const auto& [col, row] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{2, 0}}) {
        const TRect cell = dialog->SG_sysfreq->CellRect(col, row);
        int left = 0;
        int right = 0;
        const auto bands = InkBands(image, cell, &left, &right);
        // A single band of ink means one line of text. Its middle may be 2 pixels off the cell's
        // centre, and it must start within 6 pixels of the top.
        ASSERT_EQ(bands.size(), 1u) << col << "," << row;
        const int centre = (cell.Left + cell.Right) / 2;
        EXPECT_LE(std::abs((left + right) / 2 - centre), 2) << col << "," << row;
        EXPECT_LE(bands[0].first - cell.Top, 6) << col << "," << row;
    }
    const TRect current = dialog->SG_sysfreq->CellRect(1, 1);
    // A pixel near the lower left corner, clear of the text, shows the background: white means no
    // selection colour.
    EXPECT_EQ(image.pixelColor(current.Left + 2, current.Bottom - 3), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TrunkDialogLayout,
                         testing::Values(DialogCase{"edacs", "edacs.kls", 404, 335},
                                         DialogCase{"ltr", "ltr.kls", 395, 200},
                                         DialogCase{"motorola", "motorola.kls", 407, 470}),
                         [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
