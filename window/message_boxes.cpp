#include "window/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ShowBox(QMessageBox::Icon icon, QWidget* parent, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

QString Sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + u'.';
}

void ShowWarningBox(QWidget* parent, const QString& text)
{
    ShowBox(QMessageBox::Warning, parent, text);
}

void ShowNoticeBox(QWidget* parent, const QString& text)
{
    ShowBox(QMessageBox::Information, parent, text);
}

SaveChangesAnswer AskToSaveChanges(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    name.isEmpty() ? QStringLiteral("Сохранить изменения в новом задании?")
                                   : QStringLiteral("Сохранить изменения в «%1»?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Save))
        return SaveChangesAnswer::Save;
    if (clicked == box.button(QMessageBox::Discard))
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

bool AskToReplaceFile(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(name), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Заменить"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
