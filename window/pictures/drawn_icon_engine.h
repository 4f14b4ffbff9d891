#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>

// An icon drawn by a function at whatever square size it is asked for, and
// only then: each size is drawn once and kept. One look for every mode and
// state.
class DrawnIconEngine : public QIconEngine {
public:
    using Drawing = QPixmap (*)(int side, double devicePixelRatio);

    // The sides (in pixels) are the sizes the icon offers, such as the sizes
    // a window hands to the desktop.
    DrawnIconEngine(Drawing drawing, QList<int> sides);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    QPixmap Drawn(int side);

    Drawing drawing_;
    QList<int> sides_;
    QHash<int, QPixmap> drawn_;
};
