/*
 * Builds the scanner box and its controls at fixed places, with the Connect button showing and the
 * Disconnect button hidden. It attaches no click handlers and keeps no state: the struct just
 * hands out the pointers, and whoever holds them wires the buttons and changes them later.
 */
#include "app/ScannerControlColumn.h"

#include "platform/qt/GroupBox.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"

TScannerControlColumn::TScannerControlColumn(TWinControl* parent)
{
    Grp_Box_Scan = new TGroupBox(parent);
    Grp_Box_Scan->SetCaption("Scanner Control");
    // The column lies on the black main window.
    Grp_Box_Scan->SetFont(TFont{"Arial", 12, clWhite, false, false, false});
    Grp_Box_Scan->SetBounds(8, 88, 170, 200);

    Label5 = new TLabel(Grp_Box_Scan);
    Label5->SetBounds(8, 20, 154, 40);
    Label5->SetFont(TFont{"Arial", 12, clAqua, false, true, false});
    Label5->SetAlignment(TAlignment::taCenter);
    Label5->SetWordWrap(true);

    Label6 = new TLabel(Grp_Box_Scan);
    Label6->SetBounds(8, 62, 154, 18);
    Label6->SetFont(TFont{"Arial", 12, clAqua, false, false, false});

    // Connect and Disconnect share one place; one of them shows.
    Btn_Con = new TButton(Grp_Box_Scan);
    Btn_Con->SetCaption("Connect to Scanner");
    Btn_Con->SetBounds(8, 88, 154, 32);
    Btn_Dis = new TButton(Grp_Box_Scan);
    Btn_Dis->SetCaption("Disconnect Scanner");
    Btn_Dis->SetBounds(8, 88, 154, 32);
    // Both buttons occupy the same rectangle (8, 88, 154, 32), so code that shows one must hide
    // the other, or they overlap.
    Btn_Dis->Hide();

    Btn_Online = new TButton(Grp_Box_Scan);
    Btn_Online->SetCaption("Online Control");
    Btn_Online->SetBounds(8, 128, 154, 32);
}
