/*
 * A panel is a bare QFrame handed to the TWinControl base.
 */
#include "platform/qt/Panel.h"

#include <QFrame>

TPanel::TPanel(TWinControl* parent) : TWinControl(parent, new QFrame()) {}
