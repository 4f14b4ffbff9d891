#include "window/cable/check_window_place.h"

#include <algorithm>

QRect CheckWindowPlace(const QRect& screen, const QRect& mainWindow, int resultsLeft, QSize wanted, QSize minimum)
{
    const int height = std::max(std::min(wanted.height(), screen.height()), minimum.height());
    const int top = std::clamp(mainWindow.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
    const int width = wanted.width();
    if (mainWindow.right() + 1 + width <= screen.right() + 1)
        return {mainWindow.right() + 1, top, width, height};
    if (mainWindow.left() - width >= screen.left())
        return {mainWindow.left() - width, top, width, height};
    // Over the main window's left part, starting at its left edge where the
    // room allows, else further left on the screen.
    const int room = resultsLeft - screen.left();
    const int narrowed = std::max(std::min(width, room), minimum.width());
    const int left = std::clamp(std::min(mainWindow.left(), resultsLeft - narrowed), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - narrowed));
    return {left, top, narrowed, height};
}
