#include "window/controls/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColourOf(NamedColour colour)
{
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case NamedColour::clBtnFace:
        return palette.color(QPalette::Button);
    case NamedColour::clActiveBorder:
        return {180, 180, 180};
    case NamedColour::clBackground:
        return {0, 0, 0};
    case NamedColour::clScrollBar:
        return {200, 200, 200};
    case NamedColour::clWindowText:
        return palette.color(QPalette::Text);
    case NamedColour::clWindow:
        return palette.color(QPalette::Base);
    case NamedColour::clSilver:
        return {192, 192, 192};
    case NamedColour::clGray:
        return {128, 128, 128};
    case NamedColour::clNone:
        return {0, 0, 0};
    case NamedColour::clBtnShadow:
        return palette.color(QPalette::Dark);
    case NamedColour::cl3DDkShadow:
        return palette.color(QPalette::Shadow);
    case NamedColour::cl3DLight:
        return palette.color(QPalette::Midlight);
    case NamedColour::clBtnHighlight:
        return palette.color(QPalette::Light);
    }
    return {};
}
