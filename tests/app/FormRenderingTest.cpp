// Every form of the program, rendered offscreen at its design size: each visible label, button,
// check box, group caption, tab, grid cell and menu title must show text that stands out from
// what is behind it, and that text must fit the part of its widget that can be seen. A grid's
// cell texts are measured in the font its painter drew them with; a grid that cannot scroll
// sideways must show all its columns.
//
// Set KALD_RENDER_DIR to a folder to keep the pictures of the forms and their menus.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/TrunkOptionsForm.h"
#include "link/forms/WriteToScan.h"
#include "online/forms/Extended.h"
#include "model/ValueText.h"
#include "platform/qt/ProgressBar.h"
#include "platform/qt/Form.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Grids.h"
#include "platform/qt/QtText.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/ScriptedModals.h"

namespace {

void PumpEvents()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// WCAG's contrast ratio of two colours: 1 (none) to 21 (black on white).
double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this the text cannot be told from what is behind it (large text's level in WCAG).
constexpr double kMinContrast = 3.0;

// A piece of text drawn on a form: where it stands in the form's picture and how much room
// its widget gives it there.
struct DrawnText {
    QString what;       // for the failure message
    QRect textRect;     // the text itself, in the picture
    QRect room;         // where it may be drawn and be seen, in the picture
    QWidget* widget;
};

QString Describe(QWidget* widget, const QString& text)
{
    return QString("%1 \"%2\" (%3)").arg(widget->metaObject()->className(), text, widget->objectName());
}

QRect InPicture(QWidget* widget, const QRect& rect, QWidget* window)
{
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

// The part of the widget that the user can see: inside every parent.
QRect SeenPart(QWidget* widget, QWidget* window)
{
    QRect seen = InPicture(widget, widget->rect(), window);
    for (QWidget* up = widget->parentWidget(); up && up != window->parentWidget(); up = up->parentWidget())
        seen &= InPicture(up, up->rect(), window);
    return seen;
}

// The font each cell of a grid was painted with, by (column, row).
using CellFonts = std::map<std::pair<int, int>, TFont>;
using PaintedFonts = std::map<const TStringGrid*, CellFonts>;

// Room a cell's text keeps from the cell's sides.
constexpr int kCellPadding = 2;

std::vector<TStringGrid*> GridsOf(QWidget* window)
{
    std::vector<TStringGrid*> grids;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* grid = dynamic_cast<TStringGrid*>(TControl::ControlOf(w)); grid && grid->Widget() == w)
            if (w->isVisibleTo(window)) grids.push_back(grid);
    return grids;
}

// While it lives, the grids' painters also note the font each cell ended up drawn with.
class FontRecorder {
public:
    FontRecorder(QWidget* window, PaintedFonts& fonts)
    {
        for (TStringGrid* grid : GridsOf(window)) {
            saved_.emplace_back(grid, grid->OnDrawCell);
            if (!grid->OnDrawCell) continue;
            grid->OnDrawCell = [grid, painter = grid->OnDrawCell, &fonts](TObject* sender, int col, int row,
                                                                           TRect rect, TGridDrawState state) {
                painter(sender, col, row, rect, state);
                if (grid->Canvas()) fonts[grid][{col, row}] = grid->Canvas()->Font;
            };
        }
    }
    ~FontRecorder()
    {
        for (auto& [grid, painter] : saved_) grid->OnDrawCell = painter;
    }
    FontRecorder(const FontRecorder&) = delete;
    FontRecorder& operator=(const FontRecorder&) = delete;

private:
    std::vector<std::pair<TStringGrid*, TDrawCellEvent>> saved_;
};

// The texts of the grid's cells in view, each line centred in its cell as the painters draw
// them, and the grid's columns when the grid cannot scroll to the ones it does not show.
void GridTexts(TStringGrid* grid, QWidget* window, const CellFonts& fonts, std::vector<DrawnText>& texts)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(grid->Widget());
    if (!area) return;
    QWidget* viewport = area->viewport();
    const QRect view = InPicture(viewport, viewport->rect(), window) & SeenPart(grid->Widget(), window);
    const QString name = grid->Widget()->objectName().isEmpty()
                             ? QString("grid at %1,%2").arg(grid->Left()).arg(grid->Top())
                             : grid->Widget()->objectName();
    const bool scrollsAcross = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool scrollsDown = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const TGridModel& model = grid->Model();
    if (!scrollsAcross && model.ColCount() > 0) {
        int width = 0;
        for (int c = 0; c < model.ColCount(); ++c) width += model.ColWidths(c) + model.GridLineWidth();
        const QRect columns = InPicture(viewport, QRect(0, 0, width, std::min(viewport->height(), 8)), window);
        texts.push_back({QString("TStringGrid columns (%1)").arg(name), columns, view, grid->Widget()});
    }
    for (int row = 0; row < model.RowCount(); ++row)
        for (int col = 0; col < model.ColCount(); ++col) {
            const TRect r = grid->CellRect(col, row);
            const AnsiString& text = model.Cells(col, row);
            if (r.Right <= r.Left || Trim(text).empty()) continue;
            const QRect cell = InPicture(viewport, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), window);
            // A cell that is partly scrolled out of view is seen whole after scrolling.
            if (scrollsAcross && (cell.left() < view.left() || cell.right() > view.right())) continue;
            if (scrollsDown && (cell.top() < view.top() || cell.bottom() > view.bottom())) continue;
            const auto painted = fonts.find({col, row});
            const TFont font = painted != fonts.end() ? painted->second : grid->Font();
            const QFontMetrics fm(ToQFont(font, area->font()));
            const QStringList lines = ToQString(text).split('\r');
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].trimmed().isEmpty()) continue;
                const int needed = fm.horizontalAdvance(lines[i]) + 2 * kCellPadding;
                const QRect drawn(cell.left() + (cell.width() - needed) / 2, cell.top() + kCellPadding + i * fm.height(),
                                  needed, fm.height());
                texts.push_back({QString("TStringGrid (%1) cell %2,%3 \"%4\"").arg(name).arg(col).arg(row).arg(lines[i]),
                                 drawn, cell & view, grid->Widget()});
            }
        }
}

class FormRendering : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        CreateProgramWindows(*application);
    }

    std::vector<TForm*> Forms() const
    {
        std::vector<TForm*> forms;
        for (int i = 0; i < application->ComponentCount(); ++i)
            if (auto* form = dynamic_cast<TForm*>(application->Components(i))) forms.push_back(form);
        return forms;
    }

    static void Keep(const QImage& picture, const QString& name)
    {
        const QByteArray folder = qgetenv("KALD_RENDER_DIR");
        if (!folder.isEmpty()) picture.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }

    // The texts of a form's visible widgets, in the picture's coordinates.
    static std::vector<DrawnText> TextsOf(QWidget* window, const PaintedFonts& fonts)
    {
        std::vector<DrawnText> texts;
        for (TStringGrid* grid : GridsOf(window)) {
            const auto painted = fonts.find(grid);
            GridTexts(grid, window, painted != fonts.end() ? painted->second : CellFonts{}, texts);
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || !w->isEnabled() || qobject_cast<QMenu*>(w)) continue;
            const QFontMetrics fm(w->font());
            const QRect seen = SeenPart(w, window);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const QString text = label->text();
                if (text.trimmed().isEmpty()) continue;
                const QRect contents = label->contentsRect();
                const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect needed = fm.boundingRect(contents, flags, text);
                texts.push_back({Describe(w, text), InPicture(w, needed & contents, window),
                                 seen & InPicture(w, contents, window), w});
                // A text larger than its box is cut where the box ends.
                if (!contents.contains(needed)) texts.back().room = QRect();
                continue;
            }
            if (auto* box = qobject_cast<QGroupBox*>(w)) {
                if (box->title().isEmpty()) continue;
                QStyleOptionGroupBox option;
                option.initFrom(box);
                option.text = box->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                option.textAlignment = box->alignment();
                const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box);
                texts.push_back({Describe(w, box->title()), InPicture(w, label, window), seen, w});
                continue;
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                const QString text = button->text().remove('&');
                if (text.trimmed().isEmpty()) continue;
                QRect area = button->rect();
                if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                    QStyleOptionButton option;
                    option.initFrom(button);
                    area = button->style()->subElementRect(
                        qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                        &option, button);
                    const QRect needed(area.topLeft() + QPoint(0, (area.height() - fm.height()) / 2),
                                       QSize(fm.horizontalAdvance(text), fm.height()));
                    texts.push_back({Describe(w, text), InPicture(w, needed & area, window),
                                     seen & InPicture(w, area, window), w});
                    if (!area.contains(needed)) texts.back().room = QRect();
                } else {
                    // A push button's face, inside its frame.
                    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
                    area = button->rect().adjusted(frame + 1, frame, -frame - 1, -frame);
                    const QSize size(fm.horizontalAdvance(text), fm.height());
                    const QRect needed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, button->rect());
                    texts.push_back({Describe(w, text), InPicture(w, needed & area, window),
                                     seen & InPicture(w, area, window), w});
                    if (!area.contains(needed)) texts.back().room = QRect();
                }
                continue;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                for (QAction* action : bar->actions()) {
                    if (!action->isVisible() || action->text().isEmpty()) continue;
                    texts.push_back({Describe(w, action->text().remove('&')),
                                     InPicture(w, bar->actionGeometry(action), window), seen, w});
                }
                continue;
            }
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                const QRect viewport = InPicture(list->viewport(), list->viewport()->rect(), window);
                for (int i = 0; i < list->count(); ++i) {
                    QListWidgetItem* item = list->item(i);
                    const QRect rect = InPicture(list->viewport(), list->visualItemRect(item), window) & viewport;
                    if (item->text().trimmed().isEmpty() || rect.isEmpty()) continue;
                    // Rows scroll down, but a row wider than the list is cut or shortened. The
                    // text starts after the item's tick box, if it has one.
                    QStyleOptionViewItem option;
                    option.initFrom(list->viewport());
                    option.rect = list->visualItemRect(item);
                    option.text = item->text();
                    option.features = QStyleOptionViewItem::HasDisplay;
                    if (item->data(Qt::CheckStateRole).isValid())
                        option.features |= QStyleOptionViewItem::HasCheckIndicator;
                    const int indent =
                        list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list).left() -
                        option.rect.left();
                    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                    const int needed = fm.horizontalAdvance(item->text()) + 2 * margin;
                    const QRect text(rect.topLeft() + QPoint(indent, 0),
                                     QSize(std::min(needed, rect.width() - indent), rect.height()));
                    texts.push_back({Describe(w, item->text()), text, needed <= rect.width() - indent ? rect : QRect(), w});
                }
                continue;
            }
            if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                // Inside the tab's outline, which stands out from any face. Tabs that do not all
                // fit scroll: the ones out of view, or under the scroll arrows, are shown by them.
                const int arrows = tabs->usesScrollButtons() ? 2 * tabs->style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, tabs) : 0;
                const QRect shown = tabs->rect().adjusted(0, 0, tabs->sizeHint().width() > tabs->width() ? -arrows : 0, 0);
                for (int i = 0; i < tabs->count(); ++i) {
                    if (!shown.contains(tabs->tabRect(i))) continue;
                    texts.push_back({Describe(w, tabs->tabText(i)),
                                     InPicture(w, tabs->tabRect(i).adjusted(4, 4, -4, -3), window), seen, w});
                }
            }
        }
        return texts;
    }

    // The most common colour of the area (what lies behind the text) and the colour in it that
    // stands out most from that one (the text's own, where it is drawn).
    static double TextContrast(const QImage& picture, const QRect& area)
    {
        std::map<QRgb, int> counts;
        const QRect inside = area & picture.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
        if (counts.empty()) return 0;
        const QRgb back =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        double best = 1;
        for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, back));
        return best;
    }

    static void CheckTexts(const QImage& picture, const std::vector<DrawnText>& texts, const QString& form,
                           std::ostringstream& faults)
    {
        for (const DrawnText& t : texts) {
            if (t.textRect.isEmpty()) continue;
            const double contrast = TextContrast(picture, t.textRect);
            if (contrast < kMinContrast)
                faults << form.toStdString() << ": " << t.what.toStdString() << " has contrast " << contrast
                       << "\n";
            if (!t.room.contains(t.textRect))
                faults << form.toStdString() << ": " << t.what.toStdString() << " does not fit: needs "
                       << t.textRect.width() << "x" << t.textRect.height() << " at " << t.textRect.x() << ","
                       << t.textRect.y() << ", has " << t.room.width() << "x" << t.room.height() << " at "
                       << t.room.x() << "," << t.room.y() << "\n";
        }
        // Two texts drawn over each other cannot be read.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const DrawnText& a = texts[i];
                const DrawnText& b = texts[j];
                if (a.widget == b.widget || a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                if (a.textRect.intersects(b.textRect))
                    faults << form.toStdString() << ": " << a.what.toStdString() << " lies over "
                           << b.what.toStdString() << "\n";
            }
    }

    static void CheckProgressBars(QWidget* window, const QString& form, std::ostringstream& faults)
    {
        for (QProgressBar* bar : window->findChildren<QProgressBar*>()) {
            const QPalette& p = bar->palette();
            const double contrast = Contrast(p.color(QPalette::Highlight).rgb(), p.color(QPalette::Base).rgb());
            if (contrast < kMinContrast)
                faults << form.toStdString() << ": the progress bar's fill has contrast " << contrast
                       << " with its groove\n";
        }
    }

    // Renders the form as it is now and checks it and its menus.
    void CheckForm(TForm* form, const QString& view, std::ostringstream& faults)
    {
        QWidget* window = form->Widget();
        const QString name = (ToQString(form->Caption()).isEmpty() ? QString(window->metaObject()->className())
                                                                    : ToQString(form->Caption())) + view;
        PumpEvents();
        PaintedFonts fonts;
        QImage picture;
        {
            const FontRecorder recorder(window, fonts);
            picture = window->grab().toImage();
        }
        Keep(picture, QString("form-%1%2").arg(shots_++).arg(view));
        CheckTexts(picture, TextsOf(window, fonts), name, faults);
        CheckProgressBars(window, name, faults);
        if (!form->Menu()) return;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (QAction* action : bar->actions()) {
                QMenu* menu = action->menu();
                if (!menu) continue;
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                PumpEvents();
                const QImage menuPicture = menu->grab().toImage();
                Keep(menuPicture, QString("form-%1-menu-%2").arg(shots_ - 1).arg(action->text().remove('&')));
                std::vector<DrawnText> items;
                for (QAction* item : menu->actions())
                    if (item->isVisible() && item->isEnabled() && !item->text().isEmpty())
                        items.push_back({Describe(menu, item->text()), menu->actionGeometry(item), menu->rect(), menu});
                CheckTexts(menuPicture, items, name + " menu " + action->text(), faults);
                menu->hide();
            }
    }

    VirtualClock clock;
    ScriptedModals modals;
    int shots_ = 0;
};

TEST_F(FormRendering, EveryTextOfEveryFormIsReadableAndFits)
{
    std::ostringstream faults;
    int checked = 0;
    for (TForm* form : Forms()) {
        ++checked;
        // The editors are seen only with what they edit; below.
        if (form == Frm_Sys_Editor || form == Frm_Edit_Config) continue;
        form->Show();
        CheckForm(form, "", faults);
        if (form != application->MainForm()) form->Hide();
    }
    EXPECT_EQ(checked, 26);

    Frm_KALD->Show();
    Frm_KALD->NewConfig("Render");
    ASSERT_TRUE(Frm_Edit_Config->Visible());
    CheckForm(Frm_Edit_Config, "", faults);
    // Each page of the configuration editor.
    TPageControl* pages = Frm_Edit_Config->PageControl1;
    for (int page = 1; page < pages->PageCount(); ++page) {
        ASSERT_TRUE(pages->SelectPage(page)) << page;
        CheckForm(Frm_Edit_Config, " (" + ToQString(pages->Pages(page)->Caption()) + ")", faults);
    }
    Frm_Edit_Config->Modified = 0;
    Frm_Edit_Config->M_ExitClick(nullptr);
    // The system editor shows the controls of its system's type: each type once.
    for (int type = 0; type < 14; ++type) {
        Frm_KALD->NewSystem("Render", SystemTypeCode(type));
        ASSERT_TRUE(Frm_Sys_Editor->Visible()) << SystemTypeCode(type);
        // With a group (or car) and a channel in it, so that the type's grid shows.
        if (Frm_Sys_Editor->M_E_NewGroup->Visible()) Frm_Sys_Editor->Btn_NG1Click(nullptr);
        if (Frm_Sys_Editor->M_E_NewChannel->Visible()) Frm_Sys_Editor->Btn_NCHaClick(nullptr);
        CheckForm(Frm_Sys_Editor, " (" + ToQString(SystemTypeCode(type)) + ")", faults);
        // The type's trunk options, as the editor opens them with its system.
        if (Frm_Sys_Editor->Btn_T_Option->Visible()) {
            Frm_Sys_Editor->Btn_T_OptionClick(nullptr);
            TTrunkOptionsForm* options = nullptr;
            for (TForm* form : Forms())
                if (auto* dialog = dynamic_cast<TTrunkOptionsForm*>(form); dialog && dialog->Visible()) options = dialog;
            ASSERT_NE(options, nullptr) << SystemTypeCode(type);
            CheckForm(options, " (" + ToQString(SystemTypeCode(type)) + ")", faults);
            options->Btn_CancelClick(nullptr);
        }
        Frm_Sys_Editor->Modified = false;
        Frm_Sys_Editor->M_F_ExitClick(nullptr);
    }

    // The views that the forms show later: the database page, a write in progress.
    Frm_KALD->Show();
    Frm_KALD->M_W_SystemDataBaseClick(nullptr);
    CheckForm(Frm_KALD, " (Data Base)", faults);
    Frm_Extended->Show();
    Frm_Extended->Button6->Click();
    Frm_Extended->Replies().LogIdReply("GID,MOT,1234,0,Metro,Dispatch,Fire Main");
    CheckForm(Frm_Extended, " (ID logged)", faults);
    Frm_Extended->Button7->Click();
    Frm_Extended->Hide();
    Frm_Write_to_Scan->Show();
    Frm_Write_to_Scan->Panel5->SetVisible(true);
    Frm_Write_to_Scan->Label2->SetVisible(true);
    Frm_Write_to_Scan->Label3->SetCaption("Press \"Write\" button when Scanner is ready.");
    Frm_Write_to_Scan->Label3->SetVisible(true);
    Frm_Write_to_Scan->ProgressBar1->SetPosition(50);
    Frm_Write_to_Scan->Label5->SetCaption("99 minute(s)");
    Frm_Write_to_Scan->Label7->SetCaption("200");
    CheckForm(Frm_Write_to_Scan, " (writing)", faults);
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
