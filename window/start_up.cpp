#include "window/start_up.h"

#include "window/application_title.h"
#include "window/translation.h"
#include "window/pictures/pictures.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    // The name only, never the display name: the platform would append a
    // display name to every window caption, and the main window's stays empty.
    QCoreApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(ApplicationIcon());
    LoadQtTranslation();
    ReadRegionalDecimalSeparator();
}
