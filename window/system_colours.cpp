#include "system_colours.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorOf(TColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case TColor::clBtnFace: return palette.color(QPalette::Button);
    case TColor::clActiveBorder: return {180, 180, 180};
    case TColor::clBackground: return {0, 0, 0};
    case TColor::clScrollBar: return {200, 200, 200};
    case TColor::clWindowText: return palette.color(QPalette::Text);
    case TColor::clWindow: return palette.color(QPalette::Base);
    case TColor::clSilver: return {192, 192, 192};
    case TColor::clGray: return {128, 128, 128};
    case TColor::clNone: return {0, 0, 0};
    case TColor::clBtnShadow: return palette.color(QPalette::Dark);
    case TColor::cl3DDkShadow: return palette.color(QPalette::Shadow);
    case TColor::cl3DLight: return palette.color(QPalette::Midlight);
    case TColor::clBtnHighlight: return palette.color(QPalette::Light);
    }
    return {};
}
