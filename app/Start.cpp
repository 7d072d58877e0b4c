/*
 * Builds a fixed-size black window with a picture and four captions, and lets a timer lead from it
 * to the main window. FormShow starts the timer and applies the saved placements, and
 * Tim_StartTimer closes this window and shows Frm_KALD. The constructor only connects the
 * handlers, so nothing runs until the form is shown.
 */
#include "app/Start.h"

#include "app/FormPlacement.h"
#include "app/KALD_Main.h"
#include "model/ModelTables.h"
#include "platform/qt/Screen.h"

TFrm_Start* Frm_Start = nullptr;

TFrm_Start::TFrm_Start(TComponent* owner) : TForm(owner)
{
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons::None());
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBlack);
    SetClientSize(700, 365);

    Image1 = new TImage(this);
    Image1->SetBounds(0, 0, 700, 365);
    Image1->LoadJpegFile(":/pictures/start.jpg");

    // The captions share left edge and width and differ in top, height and font. The text column
    // runs from 300 to 690, inside the 700 wide picture.
    auto label = [&](int top, int height, TFont font) {
        auto* l = new TLabel(this);
        l->SetBounds(300, top, 390, height);
        l->SetFont(font);
        return l;
    };
    Label_Model = label(206, 22, TFont{"Arial", 18, clRed, true, false, false});
    Label_Model->SetCaption(ModelName());
    Label_ShortName = label(230, 18, TFont{"Arial", 14, clYellow, true, false, false});
    Label_ShortName->SetCaption("KALD");
    Label_LongName = label(250, 18, TFont{"Arial", 14, clYellow, false, false, false});
    Label_LongName->SetCaption("Halvex Trellis");
    Label_Purpose = label(270, 18, TFont{"Arial", 12, clWhite, false, true, false});
    Label_Purpose->SetCaption("for programming and control of your scanner.");

    Tim_Start.SetOnTimer(Handler(this, &TFrm_Start::Tim_StartTimer));
    OnShow = Handler(this, &TFrm_Start::FormShow);
}

TFrm_Start::~TFrm_Start()
{
    // Clears the global only when it points to this form, so destroying another instance leaves it
    // alone.
    if (Frm_Start == this) Frm_Start = nullptr;
}

void TFrm_Start::FormShow(TObject*)
{
    Tim_Start.SetInterval(2000);
    Tim_Start.SetEnabled(true);
    TRect area;
    // Without a known work area the placements are not applied at all.
    if (GetWorkArea(area)) ApplyFormPlacements(area.Left, area.Top, area.Right, area.Bottom);
}

void TFrm_Start::Tim_StartTimer(TObject*)
{
    Close();
    // The timer would fire again every two seconds if it stayed enabled.
    Tim_Start.SetEnabled(false);
    if (Frm_KALD) Frm_KALD->Show();
}
