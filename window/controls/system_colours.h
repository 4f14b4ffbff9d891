#pragma once

#include <QColor>

// The named colours of the window. System colours follow the user's scheme
// through the application palette; the rest have fixed values.
enum class NamedColour {
    clBtnFace,       // face of buttons and dialogs
    clActiveBorder,  // border of an active window
    clBackground,    // the desktop
    clScrollBar,     // a scroll bar's track
    clWindowText,    // text in windows
    clWindow,        // background of text fields
    clSilver,
    clGray,
    clNone,  // as a text colour: a dark colour readable on silver
    // The four edge colours of 3-D panels, outermost dark to outermost light.
    clBtnShadow,
    cl3DDkShadow,
    cl3DLight,
    clBtnHighlight,
};

QColor ColourOf(NamedColour colour);
