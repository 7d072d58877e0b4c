#include "app/AboutBox.h"

#include "app/KALD_Main.h"
#include "model/ModelTables.h"
#include "platform/qt/Shell.h"

TFrm_AboutBox* Frm_AboutBox = nullptr;

TFrm_AboutBox::TFrm_AboutBox(TComponent* owner) : TForm(owner)
{
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(TBorderIcons::None());
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBlack);
    SetClientSize(300, 230);

    const TFont yellow{"Arial", 12, clYellow, false, false, false};
    Panel1 = new TPanel(this);
    Panel1->SetBounds(8, 8, 284, 170);
    Panel1->SetColor(clBlack);

    ProgramIcon = new TImage(Panel1);
    ProgramIcon->SetBounds(8, 8, 32, 32);
    ProgramIcon->SetStretch(true);
    ProgramIcon->LoadJpegFile(":/pictures/start.jpg");

    auto label = [&](int top, int height) {
        auto* l = new TLabel(Panel1);
        l->SetBounds(52, top, 224, height);
        l->SetFont(yellow);
        return l;
    };
    ProductName = label(8, 18);
    Version = label(30, 18);
    Comments = label(52, 18);
    Notice = label(80, 50);
    Notice->SetWordWrap(true);
    Notice->SetCaption("Programming and control software for the owner of a scanner. "
                       "Use at your own risk.");
    HvxWeb = label(138, 18);
    HvxWeb->SetFont(TFont{"Arial", 12, clSkyBlue, false, false, true});
    HvxWeb->SetCaption(kMakerHomePage);
    HvxWeb->OnClick = Handler(this, &TFrm_AboutBox::HvxWebDblClick);

    Btn_OK = new TButton(this);
    Btn_OK->SetBounds(112, 190, 75, 28);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetDefault(true);
    Btn_OK->SetCancel(true);
    Btn_OK->OnClick = Handler(this, &TFrm_AboutBox::Btn_OKClick);

    OnShow = Handler(this, &TFrm_AboutBox::FormShow);
    OnClose = Handler(this, &TFrm_AboutBox::FormClose);

    HvxWeb->SetCursor(TCursor::crHandPoint);
}

TFrm_AboutBox::~TFrm_AboutBox()
{
    if (Frm_AboutBox == this) Frm_AboutBox = nullptr;
}

void TFrm_AboutBox::FormShow(TObject*)
{
    SetCaption(ModelName() + " KALD");
    ProductName->SetCaption(ModelName() + " KALD");
    Comments->SetCaption(ModelName() + " Halvex Trellis");
    Version->SetCaption(Frm_KALD ? Frm_KALD->VersionText : AnsiString());
}

void TFrm_AboutBox::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::caNone; }

void TFrm_AboutBox::HvxWebDblClick(TObject*) { ShellOpen(kMakerHomePage); }

void TFrm_AboutBox::Btn_OKClick(TObject*) { Hide(); }
