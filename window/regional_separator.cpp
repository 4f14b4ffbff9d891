#include "window/regional_separator.h"

#include <QLocale>

#include "line/number_text.h"

void ReadRegionalDecimalSeparator()
{
    SetRegionalDecimalSeparator(QLocale::system().decimalPoint().toUtf8().toStdString());
}
