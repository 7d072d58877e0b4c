#pragma once
// The install flow's window services over the launcher's forms: the hourglass on the start
// screen (message boxes keep the normal cursor), hiding and showing it, and the confirmation
// box. And the size of the screen the start screen is on.

#include "installer/InstallServices.h"

class TStartScreenWindows : public TInstallWindows {
public:
    void ShowHourglass() override;
    void RestoreCursor() override;
    void SetStartScreenVisible(bool visible) override;
    int ShowMsgDialog(const AnsiString& text) override;
};

// The primary screen's size in pixels; 0 by 0 without a screen.
TScreenSize PrimaryScreenSize();
