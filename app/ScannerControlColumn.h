#pragma once
// The "Scanner Control" box of the main window's left column: the status text, the memory-use
// text of a write and the Connect, Disconnect and Online Control buttons.

class TButton;
class TGroupBox;
class TLabel;
class TWinControl;

struct TScannerControlColumn {
    explicit TScannerControlColumn(TWinControl* parent);

    TGroupBox* Grp_Box_Scan;
    TLabel* Label5;
    TLabel* Label6;
    TButton* Btn_Con;
    TButton* Btn_Dis;
    TButton* Btn_Online;
};
