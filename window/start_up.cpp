#include "start_up.h"

#include "application_title.h"
#include "number_text.h"
#include "pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

void ReadRegionalDecimalSeparator()
{
    SetRegionalDecimalSeparator(QLocale::system().decimalPoint().toUtf8().toStdString());
}

void PrepareApplication()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    // The name only, never the display name: the platform would append a
    // display name to every window caption, and the main window's stays empty.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(ApplicationIcon());
    ReadRegionalDecimalSeparator();
}
