/*
 * Translates Qt key events to numeric key codes with range arithmetic for digits and letters and a
 * switch for the rest.
 */
#include "online/forms/PanelKeyMap.h"

#include <QKeyEvent>

uint16_t PanelVirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Only this modifier tells the two digit rows apart, as Qt reports the same key value for
    // both: 7 gives 96 + 7 = 103 on the keypad and 48 + 7 = 55 on the main row. The period is
    // split the same way.
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<uint16_t>((keypad ? 96 : '0') + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
    switch (key) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_F5: return 116;
    default: return 0;
    }
}
