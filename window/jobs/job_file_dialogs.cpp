#include "window/jobs/job_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "window/message_boxes.h"

namespace {

// Job files are named *.line.csv, a type of their own on the desktop; any
// CSV file still opens and may be saved to.
const QString JobFilter = QStringLiteral("Задания (*.line.csv)");
const QString CsvFilter = QStringLiteral("CSV (*.csv)");
const QString CsvSuffix = QStringLiteral(".csv");
const QString JobSuffix = QStringLiteral(".line.csv");

}  // namespace

QString AskJobFileToOpen(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть"), folder, CsvFilter);
}

QString AskJobFileToSave(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить как"), start);
    dialog.setNameFilters({JobFilter, CsvFilter});
    // A job already in a plain CSV file is shown among its kind.
    const bool plainCsv =
        start.endsWith(CsvSuffix, Qt::CaseInsensitive) && !start.endsWith(JobSuffix, Qt::CaseInsensitive);
    dialog.selectNameFilter(plainCsv ? CsvFilter : JobFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds it to a name without any suffix before it asks about
    // replacing a file.
    dialog.setDefaultSuffix(JobSuffix.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().front();
    if (!path.endsWith(CsvSuffix, Qt::CaseInsensitive)) {
        // "участок.3": a suffix of its own, which the dialog left alone.
        path += JobSuffix;
        if (QFileInfo::exists(path) && !AskToReplaceFile(parent, QFileInfo(path).fileName()))
            return {};
    }
    return path;
}

QString AskPdfFileToSave(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить PDF"), start);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
