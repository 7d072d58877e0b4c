#include "app/FormPlacement.h"

#include "app/KALD_Main.h"
#include "editors/forms/EDACS_Options.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "app/SaveToDB.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "online/forms/Extended.h"
#include "online/forms/QM740C.h"
#include "platform/core/CommaText.h"
#include "platform/qt/Form.h"

const std::array<FormTableRow, kFormTableSize> FormTable = {{
    {[]() -> TForm* { return Frm_KALD; }, "F100", 1},
    {[]() -> TForm* { return Frm_Setup; }, "F110", 0},
    {[]() -> TForm* { return Frm_Write_to_Scan; }, "F200", 1},
    {[]() -> TForm* { return Frm_Extended; }, "F310", 1},
    {[]() -> TForm* { return Frm_QM740C; }, "F300", 0},
    {[]() -> TForm* { return Frm_Edit_Config; }, "F400", 1},
    {[]() -> TForm* { return Frm_Sys_Editor; }, "F500", 1},
    {[]() -> TForm* { return Frm_EDACS; }, "F510", 1},
    {[]() -> TForm* { return Frm_LTR; }, "F520", 1},
    {[]() -> TForm* { return Frm_MOT; }, "F530", 1},
    {[]() -> TForm* { return Frm_MOT_Band; }, "F531", 0},
    {[]() -> TForm* { return Frm_MOT_Fleet; }, "F532", 0},
    {[]() -> TForm* { return Frm_SaveToDB; }, "F600", 1},
    {[]() -> TForm* { return Frm_set_tone; }, "F540", 0},
}};

std::array<AnsiString, kFormTableSize> FormPlacements;

AnsiString FormatPlacement(const PlacementRect& rect)
{
    return '(' + IntToStr(rect.Left) + "," + IntToStr(rect.Top) + "," + IntToStr(rect.Width) +
           "," + IntToStr(rect.Height) + ")";
}

std::optional<PlacementRect> PlaceByText(const PlacementRect& current, std::string_view placement,
                                         int restoreSize, int areaLeft, int areaTop,
                                         int areaRight, int areaBottom)
{
    if (placement.empty() || placement.front() != '(' || placement.back() != ')') return std::nullopt;
    const std::vector<std::string> items =
        SplitCommaText(placement.size() >= 2 ? placement.substr(1, placement.size() - 2) : std::string_view());
    auto item = [&](size_t index, long long& value) {
        int parsed = 0;
        if (index >= items.size() || !TryStrToInt(items[index], parsed)) return false;
        value = parsed;
        return true;
    };
    // 64-bit edges: a hand-edited text near the limits of int must not overflow.
    long long left = current.Left;
    long long top = current.Top;
    long long right = static_cast<long long>(current.Left) + current.Width;
    long long bottom = static_cast<long long>(current.Top) + current.Height;
    long long value = 0;
    if (item(0, value)) left = value;
    if (item(1, value)) top = value;
    bool fits;
    if (restoreSize == 1) {
        if (item(2, value)) right = left + value;
        if (item(3, value)) bottom = top + value;
        fits = left >= areaLeft && right <= areaRight && top >= areaTop && bottom <= areaBottom;
    } else {
        right = left + current.Width;
        bottom = top + current.Height;
        fits = right >= areaLeft && bottom >= areaTop && left <= areaRight && top <= areaBottom;
    }
    if (!fits || right - left <= 0 || bottom - top <= 0) return std::nullopt;
    return PlacementRect{static_cast<int>(left), static_cast<int>(top),
                         static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

AnsiString GetFormPlacement(TForm* form)
{
    return FormatPlacement(PlacementRect{form->Left(), form->Top(), form->Width(), form->Height()});
}

void LocateForm(TForm* form, std::string_view placement, int restoreSize, int areaLeft,
                int areaTop, int areaRight, int areaBottom)
{
    const PlacementRect current{form->Left(), form->Top(), form->Width(), form->Height()};
    const auto placed =
        PlaceByText(current, placement, restoreSize, areaLeft, areaTop, areaRight, areaBottom);
    if (placed) form->SetBounds(placed->Left, placed->Top, placed->Width, placed->Height);
}

void ApplyFormPlacements(int areaLeft, int areaTop, int areaRight, int areaBottom)
{
    for (size_t row = 0; row < FormTable.size(); ++row)
        if (TForm* form = FormTable[row].Form())
            LocateForm(form, FormPlacements[row], FormTable[row].RestoreSize, areaLeft, areaTop,
                       areaRight, areaBottom);
}

void RecordFormPlacements()
{
    for (size_t row = 0; row < FormTable.size(); ++row)
        if (TForm* form = FormTable[row].Form()) FormPlacements[row] = GetFormPlacement(form);
}
