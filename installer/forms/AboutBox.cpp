/*
 * Builds the launcher's start screen in code and connects its buttons to the install flow. The
 * start button runs InstallForm's Button1Click and closes the launcher only when that asks for it,
 * so after any other result the window is ready for another press. Cancel ends the launcher at
 * once, and the link label opens the home page.
 */
#include "installer/forms/AboutBox.h"

#include "installer/InstallFlow.h"
#include "installer/forms/InstallEntry.h"
#include "platform/qt/Application.h"
#include "platform/qt/Shell.h"

const char* const kMakerHomePage = "https://www.corvane.example/";

TFrm_AboutBox* Frm_AboutBox = nullptr;

TFrm_AboutBox::TFrm_AboutBox(TComponent* owner) : TForm(owner)
{
    SetCaption(kLauncherTitle);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(TBorderIcons::None());
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBlack);
    SetClientSize(373, 244);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(8, 8, 357, 184);
    Panel1->SetColor(clBlack);
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);

    // The start picture, in its own proportions.
    ProgramIcon = new TImage(Panel1);
    ProgramIcon->SetBounds(12, 12, 96, 50);
    ProgramIcon->SetStretch(true);
    ProgramIcon->LoadJpegFile(":/installer/start.jpg");

    // The labels belong to Panel1, so their positions count from the panel's corner. They share a
    // left edge of 124, clear of the picture that ends at 12 + 96 = 108.
    auto label = [&](int top, int height, const TFont& font) {
        auto* l = new TLabel(Panel1);
        l->SetBounds(124, top, 221, height);
        l->SetFont(font);
        return l;
    };
    ProductName = label(14, 24, TFont{"Arial", 20, clYellow, true, false, false});
    ProductName->SetCaption("KALD Installer");
    Version = label(46, 20, TFont{"Arial", 15, clYellow, false, false, false});
    Version->SetCaption("Ver. 1.00");
    Comments = label(72, 20, TFont{"Arial", 15, clYellow, false, false, false});
    Comments->SetCaption("Halvex Trellis");
    HvxWeb = label(146, 20, TFont{"Arial", 15, clSkyBlue, false, false, true});
    HvxWeb->SetCaption("Corvane Home Page");
    // The handler is bound to a single click, whatever its name says.
    HvxWeb->OnClick = Handler(this, &TFrm_AboutBox::HvxWebDblClick);

    Btn_OK = new TButton(this);
    // The two buttons sit centred as a pair: 64 + 140 + 12 + 92 = 308, which leaves 65 of the 373
    // pixels on the right.
    Btn_OK->SetBounds(64, 204, 140, 30);
    Btn_OK->SetCaption("Start Installation");
    // Enter presses this button, and Escape presses the one marked with SetCancel below.
    Btn_OK->SetDefault(true);
    Btn_OK->OnClick = Handler(this, &TFrm_AboutBox::BtnOKClick);

    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetBounds(216, 204, 92, 30);
    Btn_Cancel->SetCaption("Cancel");
    Btn_Cancel->SetCancel(true);
    Btn_Cancel->OnClick = Handler(this, &TFrm_AboutBox::Btn_CancelClick);

    OnShow = Handler(this, &TFrm_AboutBox::FormShow);

    HvxWeb->SetCursor(TCursor::crHandPoint);
}

TFrm_AboutBox::~TFrm_AboutBox()
{
    // Clears the global only if it still points to this form, so destroying one form does not drop
    // the pointer to another.
    if (Frm_AboutBox == this) Frm_AboutBox = nullptr;
}

void TFrm_AboutBox::FormShow(TObject*) {}

void TFrm_AboutBox::BtnOKClick(TObject*)
{
    // Without an InstallForm the press does nothing. The flow runs inside this handler, so the
    // handler returns only after its dialogs and the removal are done.
    if (InstallForm && InstallForm->Button1Click() == TFlowEnd::EndProgram) EndLauncher();
}

void TFrm_AboutBox::Btn_CancelClick(TObject*) { EndLauncher(); }

void TFrm_AboutBox::HvxWebDblClick(TObject*) { ShellOpen(kMakerHomePage); }
