#pragma once

#include <QByteArray>
#include <QString>

// The document information of the sheet's PDF beyond what Qt's writers set.

// "line 1.0": the program and its version, as the PDF's creator.
QString SheetCreator();

// pdf, as Qt's PDF writer makes it, with author in its document information
// (an incremental update of the file); pdf as it is when author is empty or
// the file's end cannot be read.
QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author);

// As WithPdfAuthor, with title too, for a PDF that Qt's printer titled
// otherwise; an empty text is left out.
QByteArray WithPdfInfo(const QByteArray& pdf, const QString& title, const QString& author);
