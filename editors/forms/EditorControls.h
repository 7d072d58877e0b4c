#pragma once
// Small helpers the editor windows share over their controls.

class TEdit;

// False when the box holds characters that the files' 8-bit text cannot hold (they would turn
// into "?" on the way into the text).
bool EditTextFits(const TEdit& edit);
