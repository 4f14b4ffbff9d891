// The voltage chart window and the printed report of the main window, printed,
// previewed or saved as a PDF. Both show the last calculation, of "Расчет" or
// of a job opened: its state and the table's texts are kept when it ends, and
// what the window shows now is compared with them.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

#include "line/cable/cable_check.h"
#include "line/cable/cable_choice.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/standard_sizes.h"
#include "line/form/form_texts.h"
#include "line/report/report_content.h"
#include "line/report/report_title.h"

#include "window/chart/chart_window.h"
#include "window/chart/voltage_chart.h"
#include "window/controls/text_grid.h"
#include "window/error_box.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"
#include "window/jobs/job_file_dialogs.h"
#include "window/jobs/job_places.h"
#include "window/message_boxes.h"
#include "window/report/print_dialog.h"
#include "window/report/report_pdf.h"
#include "window/report/report_sheet.h"

// After every calculation, so it shares the grid's texts instead of copying
// them; the report converts them when it is asked for.
void TForm1::KeepCalculation()
{
    calculated_.State = std::make_unique<LineState>(State);
    calculated_.Texts.Take(Texts());
    calculated_.LastRow = std::max(State.RowCount(), StringGrid1->RowCount() - 1);
    calculated_.Rejected = document_.RejectionsInForce();
    calculated_.Fault.clear();
    calculated_.CableInstallation = CableInstallation;
    calculated_.Wiring = Wiring;
}

void TForm1::KeepFault(const std::string& message)
{
    calculated_.Fault = ErrorBoxText(QString::fromStdString(message)).toStdString();
}

bool TForm1::ChangedAfterCalculation() const
{
    return calculated_.Texts.DiffersFrom(Texts(), 1, FormTexts::Columns - 1);
}

std::optional<CableSize> TForm1::ChosenCable() const
{
    // Without a default size only a cable chosen by hand is in force.
    return ChosenCables.LineCable(DefaultCableSection(*calculated_.State, CableInstallation, Wiring));
}

double TForm1::ChosenCableSection() const
{
    const std::optional<CableSize> cable = ChosenCable();
    return cable ? cable->Area : 0;
}

FormTexts TForm1::ShownFormTexts() const
{
    FormTexts texts;
    for (const FormField field : FormFields)
        texts.SetField(field, Field(field)->text().toStdString());
    for (int row = 1; row < StringGrid1->RowCount(); ++row) {
        for (const int column : {1, 2})
            texts.SetCell(column, row, StringGrid1->Cell(column, row).toStdString());
    }
    return texts;
}

ReportChoices TForm1::ReportChoicesInForce() const
{
    ReportChoices choices;
    if (!document_.Path().isEmpty())
        choices.JobFileName = QFileInfo(document_.Path()).fileName().toStdString();
    choices.Installation = CableInstallation;
    choices.Title = Title;
    choices.Wiring = Wiring;
    return choices;
}

ReportContent TForm1::CalculationReport() const
{
    ReportChoices choices = ReportChoicesInForce();
    // As line --report of the saved job chooses them.
    KeptCables inForce = CablesInForce(*calculated_.State, ChosenCables, CableInstallation, Wiring);
    choices.Cable = inForce.Line;
    choices.RowCables = std::move(inForce.Rows);
    choices.ChangedAfterCalculation = ChangedAfterCalculation();
    choices.Rejected = calculated_.Rejected;
    return BuildReport(*calculated_.State, calculated_.Texts.ToFormTexts(calculated_.LastRow), choices);
}

ReportContent TForm1::CurrentReport() const
{
    if (calculated_.Fault.empty())
        return CalculationReport();
    ReportChoices choices = ReportChoicesInForce();
    choices.Rejected = document_.RejectionsInForce();
    return BuildFaultReport(calculated_.Fault, ShownFormTexts(), StringGrid1->RowCount() - 1, choices);
}

void TForm1::ShowChart()
{
    if (chartWindow_ == nullptr) {
        chartWindow_ = new ChartWindow(this);
        chartWindow_->addAction(Actions.Print);
        chartWindow_->resize(chartWindow_->sizeHint());
    }
    RefreshChart();
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void TForm1::RefreshChart()
{
    chartWindow_->SetData(CalculationReport().Chart);
}

ReportContent TForm1::ReportToPrint()
{
    StringGrid1->CommitEditor();
    return CurrentReport();
}

void TForm1::Print()
{
    const QString pdf = PrintReportWithDialog(this, ReportToPrint());
    if (!pdf.isEmpty())
        ShowPdfWritten(pdf);
}

void TForm1::PreviewReport()
{
    PreviewReportWithDialog(this, ReportToPrint());
}

void TForm1::SaveReportPdf()
{
    ReportContent content = ReportToPrint();
    const QString proposed = QDir(StartFolder(document_.Path()))
                                 .filePath(QString::fromStdString(ProposedFileName(Title)) + QStringLiteral(".pdf"));
    const QString path = AskPdfFileToSave(this, proposed);
    if (path.isEmpty())
        return;
    content.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
    const QString error = WriteReportPdf(path, content);
    if (!error.isEmpty()) {
        ShowWarningBox(
            this, QStringLiteral("Не удалось сохранить «%1».\n%2").arg(QFileInfo(path).fileName(), Sentence(error)));
        return;
    }
    KeepLastFolder(path);
    ShowPdfWritten(QFileInfo(path).absoluteFilePath());
}

void TForm1::ShowPdfWritten(const QString& path)
{
    ShowNoticeBox(this, QStringLiteral("PDF сохранен:\n%1").arg(QDir::toNativeSeparators(path)));
}
