// Writes the application icon as PNG files in the desktop's icon theme
// layout, DIR/NxN/apps/line.png, for installation.
//
//   window_icon_export DIR

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

#include "window/pictures/pictures.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: window_icon_export DIR\n";
        return 2;
    }

    const QIcon icon = ApplicationIcon();
    for (const QSize& size : icon.availableSizes()) {
        const QString dir = QStringLiteral("%1/%2x%3/apps").arg(args.at(1)).arg(size.width()).arg(size.height());
        if (!QDir().mkpath(dir) || !icon.pixmap(size, 1.0).save(dir + QStringLiteral("/line.png"))) {
            QTextStream(stderr) << "cannot write into " << dir << '\n';
            return 1;
        }
    }
    return 0;
}
