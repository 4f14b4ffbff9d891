// Writes the application icon as PNG files in the desktop's icon theme
// layout, DIR/NxN/apps/line.png, for installation, and its 16 and 32 pixel
// sizes as C++ arrays into PIXELS, which the program shows before its first
// frame.
//
//   window_icon_export DIR PIXELS

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

#include "window/pictures/pictures.h"

namespace {

void WritePixels(QTextStream& out, int side)
{
    const QImage image =
        ApplicationIconPixmap(side, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << "constexpr std::array<std::uint32_t, " << side * side << "> SmallIcon" << side << "{\n";
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side; x += 8) {
            out << "   ";
            for (int i = x; i < x + 8 && i < side; ++i)
                out << " 0x" << QString::number(row[i], 16).rightJustified(8, QLatin1Char('0')) << ',';
            out << '\n';
        }
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: window_icon_export DIR PIXELS\n";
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

    QFile pixels(args.at(2));
    if (!pixels.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream(stderr) << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    QTextStream out(&pixels);
    out << "// Written by scripts/icons.sh from the drawing in app_icon.cpp: the icon at\n"
           "// 16 and 32 pixels, premultiplied ARGB32, row by row.\n";
    WritePixels(out, 16);
    WritePixels(out, 32);
    return 0;
}
