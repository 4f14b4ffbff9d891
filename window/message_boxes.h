#pragma once

#include <QString>

class QWidget;

// The window's own modal boxes, captioned with the application title, their
// texts plain.

// A reason, "строка 12: кавычки не закрыты", as a sentence of a box's text.
QString Sentence(QString text);

// Something could not be done (a file refused, a save that failed).
void ShowWarningBox(QWidget* parent, const QString& text);

// Something the user should know: what was done differently from what was
// asked (texts rejected, cells left out), where a file was written.
void ShowNoticeBox(QWidget* parent, const QString& text);

enum class SaveChangesAnswer { Save, Discard, Cancel };

// "Сохранить изменения в «name»?" (without a name, for a job without a file,
// "Сохранить изменения в новом задании?") with "Сохранить", "Не сохранять"
// and "Отмена"; closing the box is "Отмена".
SaveChangesAnswer AskToSaveChanges(QWidget* parent, const QString& name);

// Whether to replace the existing file name.
bool AskToReplaceFile(QWidget* parent, const QString& name);
