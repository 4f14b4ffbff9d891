// Job files in the window: open, save, the caption with the file's name and
// the question about unsaved changes.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "line/cable/cable_choice.h"
#include "line/cable/chosen_cable_check.h"
#include "line/calc/float_fault.h"
#include "line/jobs/job.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/jobs/rejection_notice.h"
#include "line/report/report_title.h"

#include "window/controls/text_grid.h"
#include "window/file_io.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"
#include "window/jobs/job_file_dialogs.h"
#include "window/jobs/job_places.h"
#include "window/message_boxes.h"

namespace {

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString RefusalText(const QString& path, const QString& why)
{
    return QStringLiteral("Не удалось открыть «%1».\n%2").arg(FileName(path), why);
}

QString Sentence(const std::string& text)
{
    return ::Sentence(QString::fromStdString(text));
}

}  // namespace

void TForm1::NewJob()
{
    if (!MayDiscardChanges())
        return;
    const std::unique_ptr<JobRun> run = StartUpRun();
    ReleaseCalculation();
    ShowJob(*run);
    const bool newInstallation = CableInstallation != Installation{};
    CableInstallation = {};
    Title = {};
    ChosenCables = {};
    Wiring = {};
    document_.Started();
    ShowCaption();
    KeepCalculation();
    answered_ = false;
    if (newInstallation)
        emit InstallationChanged();
    emit CommandDone();
    // Where the window starts.
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::OpenJob()
{
    if (!MayDiscardChanges())
        return;
    const QString path = AskJobFileToOpen(this, StartFolder(document_.Path()));
    if (!path.isEmpty())
        OpenJobFile(path);
}

void TForm1::OpenDroppedJob(const QString& path)
{
    if (MayDiscardChanges())
        OpenJobFile(path);
}

void TForm1::OpenJobAtStart(const QString& path)
{
    RunHandler([this, &path] { OpenJobFile(path); });
}

bool TForm1::OpenJobFile(const QString& path)
{
    const JobFileBytes read = ReadJobFileBytes(path);
    if (!read.Error.isEmpty()) {
        ShowWarningBox(this, RefusalText(path, Sentence(read.Error)));
        return false;
    }
    JobReadResult file;
    try {
        file = ReadJob(std::string_view(read.Bytes.constData(), static_cast<std::size_t>(read.Bytes.size())));
    } catch (const JobFileError& error) {
        ShowWarningBox(this, RefusalText(path, Sentence(error.Message())));
        return false;
    }

    // From the start-up state, as the command line runs it, so the window
    // never shows a job otherwise than its file gives it.
    const std::unique_ptr<JobRun> run = RunJob(file.Job);
    ReleaseCalculation();
    ShowJob(*run);
    const bool newInstallation = CableInstallation != file.Job.Installation;
    CableInstallation = file.Job.Installation;
    Title = file.Job.Title;
    Wiring = file.Job.Wiring;
    // The job's own cables, nothing of the job shown before.
    ChosenCables = CableChoice::FromKept(file.Job.Cables, DefaultSectionInForce());
    document_.Opened(path, file.HoldsMore, ReportedRejections(*run, file));
    ShowCaption();
    AddRecentJob(path);
    ShowRecentJobs();
    // The report, the chart, the cable check and the answer line go on with
    // this job's run.
    KeepCalculation();
    if (!run->Fault.empty())
        KeepFault(run->Fault);
    answered_ = true;
    if (newInstallation)
        emit InstallationChanged();
    emit CommandDone();

    const std::string notice = RejectionNotice(FileName(path).toStdString(), *run, file);
    if (!notice.empty())
        ShowNoticeBox(this, QString::fromStdString(notice));
    if (!run->Fault.empty())
        throw FloatFault(run->Fault);
    return true;
}

void TForm1::ShowJob(const JobRun& run)
{
    const FormTexts& texts = run.Texts;
    for (const FormField field : FormFields) {
        Field(field)->setText(QString::fromStdString(texts.FieldText(field)));
        Field(field)->setCursorPosition(0);
    }
    StringGrid1->Reset(texts.RowCount());
    {
        const TextGrid::UpdateBlock writing(*StringGrid1);
        for (int row = 0; row <= texts.RowsHeld(); ++row) {
            for (int column = 0; column < FormTexts::Columns; ++column)
                StringGrid1->SetCell(column, row, QString::fromStdString(texts.CellText(column, row)));
        }
    }
    SizeTable(texts.RowCount());
    State = run.State;
}

bool TForm1::SaveJob()
{
    // A spreadsheet's own content is never overwritten without a question.
    if (document_.Path().isEmpty() || document_.HoldsMore())
        return SaveJobAs();
    return SaveJobFile(document_.Path());
}

bool TForm1::SaveJobAs()
{
    const QString proposed =
        QDir(StartFolder({})).filePath(QString::fromStdString(ProposedFileName(Title)) + QStringLiteral(".line.csv"));
    const QString path = AskJobFileToSave(this, document_.Path().isEmpty() ? proposed : document_.Path());
    return !path.isEmpty() && SaveJobFile(path);
}

Job TForm1::SavedJob(int countInForce, const std::function<std::string(int column, int row)>& cell) const
{
    Job job;
    job.Supply = Edit1->text().toStdString();
    job.Minimum = Edit2->text().toStdString();
    job.Count = Edit3->text().toStdString();
    job.Rows = CollectJobRows(countInForce, cell);
    job.Installation = CableInstallation;
    job.Title = Title;
    job.Cables = ChosenCables.Kept(DefaultSectionInForce());
    job.Wiring = Wiring;
    return job;
}

bool TForm1::SaveJobFile(const QString& path)
{
    StringGrid1->CommitEditor();
    const std::string bytes = WriteJob(SavedJob(
        State.RowCount(), [this](int column, int row) { return StringGrid1->Cell(column, row).toStdString(); }));
    // Never a file that would not open again.
    const std::string tooLarge = JobFileSizeProblem(bytes.size());
    const QString error = tooLarge.empty() ? WriteJobFileBytes(path, bytes) : QString::fromStdString(tooLarge);
    if (!error.isEmpty()) {
        ShowWarningBox(this, QStringLiteral("Не удалось сохранить «%1».\n%2").arg(FileName(path), Sentence(error)));
        return false;
    }
    document_.Saved(path);
    // The file now holds the texts in force.
    calculated_.Rejected.clear();
    ShowCaption();
    AddRecentJob(path);
    ShowRecentJobs();
    return true;
}

double TForm1::DefaultSectionInForce() const
{
    // A line the check cannot size has no default cable to hold rows on.
    try {
        return DefaultCableSection(State, CableInstallation, Wiring);
    } catch (const FloatFault&) {
        return 0;
    }
}

void TForm1::SetInstallation(const Installation& installation)
{
    if (installation == CableInstallation)
        return;
    CableInstallation = installation;
    ShowChanges();
    emit InstallationChanged();
}

void TForm1::SetWiring(const WiringPlan& plan)
{
    if (plan == Wiring)
        return;
    Wiring = plan;
    ShowChanges();
    emit WiringChanged();
}

void TForm1::SetTitle(const JobTitle& title)
{
    Title = title;
    ShowChanges();
}

void TForm1::ShowCaption()
{
    setWindowTitle(document_.Caption());
    ShowChanges();
}

bool TForm1::HasUnsavedChanges() const
{
    return document_.Modified();
}

void TForm1::ShowChanges()
{
    const bool modified = HasUnsavedChanges();
    // Without a file the caption is the mark alone, its placeholder only
    // while there are changes; the flag goes first, so that the placeholder
    // never shows as an empty caption.
    if (document_.Path().isEmpty()) {
        setAttribute(Qt::WA_WindowModified, modified);
        setWindowTitle(document_.Caption());
    }
    setWindowModified(modified);
}

bool TForm1::MayDiscardChanges()
{
    StringGrid1->CommitEditor();
    if (!HasUnsavedChanges())
        return true;
    switch (AskToSaveChanges(this, document_.Path().isEmpty() ? QString() : FileName(document_.Path()))) {
    case SaveChangesAnswer::Save:
        return SaveJob();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool close = false;
    RunHandler([this, &close] { close = MayDiscardChanges(); });
    if (close)
        event->accept();
    else
        event->ignore();
}
