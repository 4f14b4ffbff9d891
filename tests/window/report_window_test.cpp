// The voltage chart window and the report as the main window offers them: the
// two actions with their shortcuts, the chart following every command, the
// report of the last "Расчет", and the print dialog.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "line/report/report_content.h"
#include "line/text/decimal_separator.h"

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_check_window.h"
#include "window/chart/chart_window.h"
#include "window/chart/voltage_chart.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"
#include "window/report/report_pdf.h"
#include "window/report/report_sheet.h"
#include "window/title/title_dialog.h"

#include "modal_box_watcher.h"
#include "pdf_pages.h"
#include "window_test_main.h"

namespace {

// Dismisses every modal dialog that opens while it lives and keeps the title
// of each, with the text of a message box.
class DialogCloser {
public:
    // Polls from a timer because a modal dialog blocks the code that opened it, while timers still
    // fire in the dialog's own event loop. So the closer must exist before the action that opens
    // the dialog. The connection ends with timer_, so the captured this cannot outlive the object.
    DialogCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Between dialogs the active modal widget is null, and qobject_cast passes null
            // through, so such a tick does nothing.
            if (dialog == nullptr)
                return;
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            // A message box is told apart by its text, another dialog by its class and title, as
            // in "QPrintDialog Печать".
            seen << (box != nullptr ? box->text()
                                    : QString::fromLatin1(dialog->metaObject()->className()) + QLatin1Char(' ') +
                                          dialog->windowTitle());
            // reject() hides the dialog and ends its loop, so the next tick no longer finds it and
            // it is recorded once.
            dialog->reject();
        });
        timer_.start();
    }
    // In the order the dialogs opened. Tests compare the whole list, so an unexpected extra dialog
    // fails them as well.
    QStringList seen;

private:
    QTimer timer_;
};

// Differs from ThreeRows24V in the S, M and C values, the lengths and the currents, so a value
// left over from one job shows up after the other is opened.
const QByteArray FiveRows = "S;12\nM;10\nC;5\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n";
const QByteArray ThreeRows24V = "S;24\nM;20\nC;3\nN;L;I\n1;20;2\n2;20;2\n3;20;2\n";

// Returns the path only when all the bytes were taken, otherwise an empty string. The file is
// closed, and so flushed, when the local QFile goes out of scope on return; another process can
// then read it whole. The path is good for as long as dir lives.
QString WriteJob(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// The program run with arguments under Russian settings: its exit status, -1
// when it does not end in two minutes, and its standard output.
int RunLine(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The decimal separator set in initTestCase() holds for this process alone; the child has to
    // get the Russian format from its environment for its texts to match the window's.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(QStringLiteral(LINE_PROGRAM), arguments);
    // Also false when the program could not be started, so -1 covers that case too.
    if (!command.waitForFinished(120000))
        return -1;
    if (output != nullptr)
        *output = command.readAllStandardOutput();
    return command.exitCode();
}

// The status is 0 for a job taken whole and 3 for one with a rejected text; the sheet is written
// in both cases, as the tests below read it back.
int RunReportCommand(const QString& job, const QString& pdf)
{
    return RunLine({QStringLiteral("--report"), job, QStringLiteral("--output"), pdf});
}

// The PDF's text without the lines that carry the day and time it was printed.
QString TextWithoutDate(const QString& pdf)
{
    // The window and the command print at different moments, so two otherwise equal sheets may
    // differ in their stamps. Whole lines are dropped, and with them whatever else stands on a
    // stamped line.
    QStringList lines = PdfText(pdf).split(u'\n');
    lines.removeIf([](const QString& line) {
        return line.startsWith(QStringLiteral("Дата печати:")) || line.contains(QStringLiteral("напечатано"));
    });
    return lines.join(u'\n');
}

// Rows count from 1, with the length in column 1 and the current in column 2. It sets cell texts
// only: nothing is calculated until Button2 is clicked, and the number of rows the form works with
// stays as it was.
void FillRows(TForm1& form, int rows, const QString& length, const QString& current)
{
    for (int row = 1; row <= rows; ++row) {
        form.StringGrid1->SetCell(1, row, length);
        form.StringGrid1->SetCell(2, row, current);
    }
}

}  // namespace

// The tests drive a real form through its widgets and actions, then read the outcome in three
// places: CurrentReport(), the chart's Data() and the cable check. Button2 is "Расчет" and Button1
// is "изменить"; Edit1 holds the supply voltage and Edit3 the number of rows. The form is new for
// each test, so no test may count on what another one entered.
class ReportWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    // Expected texts such as "1,5 мм²" and typed ones such as "2,5" need the decimal comma
    // whatever the machine's own settings are.
    void initTestCase() { SetRegionalDecimalSeparator(","); }

    // The shortcuts under test have window context and react only in the active window, hence the
    // wait. If it fails, QtTest skips the test function itself.
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Runs after a failed test too. The chart window is a child of the form and goes with it. A
    // test that has already reset the form leaves nothing to do here.
    void cleanup() { form.reset(); }

    void actions()
    {
        QCOMPARE(form->Actions.Chart->text(), QStringLiteral("График напряжения"));
        QCOMPARE(form->Actions.Chart->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QCOMPARE(form->Actions.Print->text(), QStringLiteral("Печать…"));
        QCOMPARE(form->Actions.Print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        for (QAction* action : {form->Actions.Chart, form->Actions.Print}) {
            // Window context lets the key work from whichever widget of the window has the focus;
            // the tests below send it to an edit field and to the table. The action must also be
            // added to the form, or its shortcut would not be heard there.
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(form->actions().contains(action));
        }
    }

    void ctrlGOpensTheChartOfTheLastCalculation()
    {
        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        // The chart window is made on first use. It is opened after the calculation here, so it
        // must pick up a result that already exists and not just wait for the next command.
        QVERIFY(form->VoltageChartWindow() == nullptr);

        QTest::keyClick(form->Edit2, Qt::Key_G, Qt::ControlModifier);
        ChartWindow* chart = form->VoltageChartWindow();
        QVERIFY(chart != nullptr);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->windowTitle(), QStringLiteral("График напряжения"));
        QCOMPARE(chart->parentWidget(), form.get());
        const ChartData& data = chart->Chart->Data();
        // The source and the end of each of the five rows make 1 + 5 = 6 points.
        QCOMPARE(data.Table.Points.size(), std::size_t{6});
        // Five lengths of 10 add up to a distance of 50.
        QCOMPARE(data.Table.Points.back(), (ChartPoint{50, 10}));
        QCOMPARE(data.Cable.Name, "Кабель 4 мм²");

        // Once more: the same window comes forward.
        form->activateWindow();
        QTest::keyClick(form->StringGrid1, Qt::Key_G, Qt::ControlModifier);
        // Comparing the pointers shows that the window is reused and no second one is made.
        QCOMPARE(form->VoltageChartWindow(), chart);
    }

    void chartAndReportFollowTheCableChosenInTheCableCheck()
    {
        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        form->Actions.Chart->trigger();
        form->Actions.CableCheck->trigger();
        QLineEdit* selector = form->CableCheck->LineSelector->lineEdit();
        // Selecting everything first makes the typed text replace the current one, so that Return
        // enters exactly "1,5".
        selector->selectAll();
        QTest::keyClicks(selector, QStringLiteral("1,5"));
        QTest::keyClick(selector, Qt::Key_Return);

        QCOMPARE(form->ChosenCableSection(), 1.5);
        QCOMPARE(form->VoltageChartWindow()->Chart->Data().Cable.Name, "Кабель 1,5 мм²");
        // With the same rows the table's curve ends at 10, as the test above shows. On the thinner
        // 1,5 mm² the cable's own curve must end lower.
        QVERIFY(form->CurrentReport().Chart.Cable.Points.back().Voltage < 10);
    }

    void chartFollowsEveryCommandAndKeepsTheLastWholeCalculation()
    {
        form->Actions.Chart->trigger();
        ChartWindow* chart = form->VoltageChartWindow();
        QCOMPARE(chart->Chart->Data().Table.Points.size(), std::size_t{1});  // start-up: the source alone
        // Made after the chart is opened, so it counts only the commands below: 1 after the first
        // "Расчет", 2 after the one with 24 V, 3 after the one that faults and 4 after "изменить".
        // Filling the cells adds nothing to the count.
        QSignalSpy done(form.get(), &TForm1::CommandDone);

        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        QCOMPARE(done.count(), 1);
        QCOMPARE(chart->Chart->Data().Table.Points.size(), std::size_t{6});

        form->Edit1->setText(QStringLiteral("24"));
        form->Button2->click();
        QCOMPARE(chart->Chart->Data().SupplyVoltage, 24.0);

        // A Расчет that faults: the command is done all the same, and the chart
        // keeps showing the last calculation that ended.
        DialogCloser closer;
        // Four hundred nines are close to 1e400, while a double ends near 1.8e308, so the
        // calculation overflows. The closer above has to be alive by now, because the message box
        // holds up the click until it is dismissed.
        form->StringGrid1->SetCell(1, 2, QString(400, QLatin1Char('9')));
        form->Button2->click();
        QCOMPARE(closer.seen, QStringList{QStringLiteral("Floating point overflow.")});
        QCOMPARE(done.count(), 3);
        QCOMPARE(chart->Chart->Data().SupplyVoltage, 24.0);
        QCOMPARE(chart->Chart->Data().Table.Points.size(), std::size_t{6});
        // The cells now hold something other than the last calculation that ended, so the fault
        // does not count as a new calculation for this flag.
        QVERIFY(form->ChangedAfterCalculation());

        form->Button1->click();  // "изменить" is a command too
        QCOMPARE(done.count(), 4);
    }

    void reportShowsTheLastCalculationAndTellsOfLaterChanges()
    {
        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        QVERIFY(!form->ChangedAfterCalculation());
        QCOMPARE(form->ChosenCableSection(), 4.0);
        ReportContent report = form->CurrentReport();
        QCOMPARE(report.Rows.size(), std::size_t{5});
        QCOMPARE(report.Cable, "4 мм²");
        QVERIFY(!report.ChangedAfterCalculation);

        // A length typed after the calculation: the report keeps the
        // calculation's texts and says the data changed.
        form->StringGrid1->SetCell(1, 3, QStringLiteral("20"));
        // CurrentReport() returns a value of its own, so it must be asked again after each change;
        // the earlier copy would still hold the old flag.
        report = form->CurrentReport();
        QVERIFY(report.ChangedAfterCalculation);
        // Table row 3, column 1 is Rows[2].Cells[0] in the report, whose rows and cells count from
        // 0 and leave out the number column.
        QCOMPARE(report.Rows[2].Cells[0], "10");
        form->StringGrid1->SetCell(1, 3, QStringLiteral("10"));
        // The flag follows the content and not the act of editing: with the old text typed back,
        // the data count as unchanged.
        QVERIFY(!form->ChangedAfterCalculation());

        // A new supply, applied by "изменить" but not calculated.
        form->Edit1->setText(QStringLiteral("24"));
        // Typing alone is enough to set the flag. "изменить" then applies the 24, but the report
        // stays on 12 until "Расчет" is clicked.
        QVERIFY(form->ChangedAfterCalculation());
        form->Button1->click();
        report = form->CurrentReport();
        QVERIFY(report.ChangedAfterCalculation);
        QCOMPARE(report.SupplyVoltage, "12");
        form->Button2->click();
        report = form->CurrentReport();
        QVERIFY(!report.ChangedAfterCalculation);
        QCOMPARE(report.SupplyVoltage, "24");
    }

    // Ctrl+O after a "Расчет": the report, the chart and the cable check all
    // go on with the job opened, as the window shows it calculated.
    void openingAnotherJobMovesTheReportChartAndCableCheckOnIt()
    {
        QTemporaryDir dir;
        const QString first = WriteJob(dir, QStringLiteral("first.csv"), FiveRows);
        const QString second = WriteJob(dir, QStringLiteral("second.csv"), ThreeRows24V);
        QVERIFY(form->OpenJobFile(first));
        form->Button2->click();
        // The chart and the cable check are opened on the first job on purpose, so that both have
        // old values to replace when the second one is opened.
        form->Actions.Chart->trigger();
        form->Actions.CableCheck->trigger();

        QVERIFY(form->OpenJobFile(second));
        const ReportContent report = form->CurrentReport();
        QCOMPARE(report.JobFileName, "second.csv");
        // Button2 was not clicked after the second job was opened, so opening itself must leave a
        // calculated state that matches the cells.
        QVERIFY(!report.ChangedAfterCalculation);
        QCOMPARE(report.SupplyVoltage, "24");
        QCOMPARE(report.Rows.size(), std::size_t{3});
        QCOMPARE(report.Rows[2].Cells[0], "20");
        // A calculated value, so it is compared with what the table shows and not with a number
        // fixed in the test.
        QCOMPARE(report.Rows[2].Cells[2], form->StringGrid1->Cell(3, 3).toStdString());
        QCOMPARE(report.Loads.size(), std::size_t{3});
        const ChartData& chart = form->VoltageChartWindow()->Chart->Data();
        QCOMPARE(chart.SupplyVoltage, 24.0);
        // Three lengths of 20 end at 60, and the 20 there is the M value of the second job.
        QCOMPARE(chart.Table.Points.back(), (ChartPoint{60, 20}));
        QCOMPARE(form->CableCheck->Rows->rowCount(), 3);
        QCOMPARE(form->CableCheck->RequiredValue->text(), QString::fromStdString(report.RequiredSection));
    }

    // "line JOB.csv": the window starts with the job, and prints the sheet
    // "line --report JOB.csv" writes, rejected texts and rows left out included.
    void jobOpenedAtStartPrintsAsTheReportCommandWritesIt()
    {
        QTemporaryDir dir;
        // Two kinds of bad row in one job: row 1 has a current that is no number and is taken as
        // 0, row 4 has no current and is left out.
        const QString job =
            WriteJob(dir, QStringLiteral("участок.csv"), "S;12\nM;10\nC;4\nN;L;I\n1;10;abc\n2;10;1\n3;10;1\n4;10;\n");
        DialogCloser closer;
        // The notice is modal, so this call would not return without the closer made above.
        form->OpenJobAtStart(job);
        QCOMPARE(closer.seen.size(), 1);  // the notice of the rejected text

        // Stamped as the print dialog stamps it.
        ReportContent report = form->CurrentReport();
        report.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
        // The report lists all four rows, the one left out of the calculation included; RowsNote
        // is what tells of it.
        QCOMPARE(report.Rows.size(), std::size_t{4});
        QCOMPARE(report.Cable, "1,5 мм²");
        QCOMPARE(report.RejectedTexts.size(), std::size_t{1});
        QVERIFY(!report.RowsNote.empty());
        form->Actions.Chart->trigger();
        // The source and rows 1 to 3. Row 1 still counts, with its current taken as 0, while row 4
        // adds no point.
        QCOMPARE(form->VoltageChartWindow()->Chart->Data().Table.Points.size(), std::size_t{4});

        const QString fromWindow = dir.filePath(QStringLiteral("window.pdf"));
        // WriteReportPdf gives back an empty string when the sheet was written.
        QCOMPARE(WriteReportPdf(fromWindow, report), QString());
        const QString fromCommand = dir.filePath(QStringLiteral("command.pdf"));
        QCOMPARE(RunReportCommand(job, fromCommand), 3);
        const QString text = TextWithoutDate(fromCommand);
        // Checked apart from the comparison below, which would also pass if both sheets lacked the
        // remark.
        QVERIFY(text.contains(QStringLiteral("значение «abc» не принято, взято 0")));
        QCOMPARE(TextWithoutDate(fromWindow), text);
    }

    // The cables chosen in the cable check are part of the job: saved with it,
    // printed by "line --report" of the saved file as the window prints them
    // (a row's own section held on its line cable under another installation),
    // brought back when it opens, and gone with another job opened.
    void chosenCablesAreSavedAndPrintedAsTheReportCommandPrintsThem()
    {
        QTemporaryDir dir;
        QVERIFY(form->OpenJobFile(WriteJob(dir, QStringLiteral("first.csv"), FiveRows)));
        const QString other = WriteJob(dir, QStringLiteral("other.csv"), ThreeRows24V);
        form->Actions.CableCheck->trigger();
        form->CableCheck->EnterLineCable(QStringLiteral("6"));
        form->CableCheck->EnterRowCable(2, QStringLiteral("2,5"));
        Installation laid;
        laid.Method = LayingMethod::C;
        laid.Ambient = 35;
        // Set after the cables were chosen, so the test shows that a change of installation does
        // not drop them.
        form->SetInstallation(laid);
        QVERIFY(form->HasUnsavedChanges());
        const QString saved = dir.filePath(QStringLiteral("saved.csv"));
        QVERIFY(form->SaveJobFile(saved));
        QVERIFY(!form->HasUnsavedChanges());

        ReportContent report = form->CurrentReport();
        report.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
        QCOMPARE(report.Cable, "6 мм²");
        const QString fromWindow = dir.filePath(QStringLiteral("window.pdf"));
        QCOMPARE(WriteReportPdf(fromWindow, report), QString());
        const QString fromCommand = dir.filePath(QStringLiteral("command.pdf"));
        QCOMPARE(RunReportCommand(saved, fromCommand), 0);
        const QString text = TextWithoutDate(fromCommand);
        // Row 2 on its own 2,5 mm² in the check's table of sections.
        QVERIFY2(text.simplified().contains(QStringLiteral(" 6 мм² 2,5 мм² 6 мм² 6 мм² 6 мм² ")), qPrintable(text));
        QCOMPARE(TextWithoutDate(fromWindow), text);

        // A second form knows nothing of the first one's choices, so what it holds after opening
        // can only have come from the file.
        TForm1 opened;
        QVERIFY(opened.OpenJobFile(saved));
        QCOMPARE(opened.ChosenCables.Kept(6), form->ChosenCables.Kept(6));
        QVERIFY(opened.ChosenCables.RowHasOwnCable(2, 6));
        QVERIFY(!opened.HasUnsavedChanges());
        QVERIFY(opened.OpenJobFile(other));
        // The other job names no cables, and those of the job before must not carry over to it.
        QVERIFY(!opened.ChosenCables.LineChosen());
        QCOMPARE(opened.ChosenCables.Kept(1), KeptCables{});
        // "Новое задание" starts without them too.
        QVERIFY(opened.OpenJobFile(saved));
        // The saved job was opened again just above so that there are chosen cables for NewJob()
        // to drop.
        opened.NewJob();
        QCOMPARE(opened.ChosenCables, CableChoice{});
        QVERIFY(!opened.HasUnsavedChanges());
    }

    // One job through the check window, the chart, the printed sheet and
    // "line --check": the same values in the same words everywhere.
    void oneJobReadsTheSameInEveryView()
    {
        QTemporaryDir dir;
        const QString job = WriteJob(dir, QStringLiteral("участок.csv"),
                                     "S;24\nM;20\nC;3\nДопуск источника (%);5\nЗащита;fuse\nЗапас кабеля (%);10\n"
                                     "N;L;I\n1;20;2\n2;20;2\n3;20;2\n");
        QVERIFY(form->OpenJobFile(job));
        form->Actions.CableCheck->trigger();
        form->Actions.Chart->trigger();
        CableCheckWindow& check = *form->CableCheck;
        const QString verdict = check.Verdict->text();
        const QString purchase = check.PurchaseValue->text();
        const QString lastVoltage = check.LastVoltageValue->text();
        QVERIFY2(verdict.endsWith(QStringLiteral(" — подходит")), qPrintable(verdict));
        QVERIFY(!purchase.isEmpty());

        const ReportContent report = form->CurrentReport();
        QCOMPARE(QString::fromStdString(report.Verdict->Headline), verdict);
        QCOMPARE(QString::fromStdString(report.RequiredSection), check.RequiredValue->text());
        QCOMPARE(QString::fromStdString(report.Cable), check.LineSelector->currentText());
        // The report holds the bare number, while the window shows it with its unit.
        QCOMPARE(QString::fromStdString(report.LastVoltage) + QStringLiteral(" В"), lastVoltage);
        QCOMPARE(report.Loads.size(), std::size_t{3});
        for (int row = 0; row < 3; ++row) {
            const ReportLoad& load = report.Loads[static_cast<std::size_t>(row)];
            // Pairs a column of the check window with the report's text for it. Just the first
            // element spells out std::pair; the rest are bare braces that take its type, so that
            // one has to stay typed.
            for (const auto& [column, text] : {std::pair{CableCheckModel::Section, load.Section},
                                               {CableCheckModel::Voltage, load.NodeVoltage},
                                               {CableCheckModel::Drop, load.Drop},
                                               {CableCheckModel::Capacity, load.Capacity}}) {
                QCOMPARE(check.Rows->index(row, column).data().toString(), QString::fromStdString(text));
            }
        }
        QCOMPARE(QString::fromStdString(form->VoltageChartWindow()->Chart->Data().Cable.Name),
                 QStringLiteral("Кабель ") + check.LineSelector->currentText());

        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QCOMPARE(WriteReportPdf(pdf, report), QString());
        const QString sheet = Simplified(PdfText(pdf));
        for (const QString& text : {verdict, purchase, lastVoltage, check.RequiredValue->text()})
            QVERIFY2(sheet.contains(text), qPrintable(text));

        QByteArray output;
        QCOMPARE(RunLine({QStringLiteral("--check"), job}, &output), 0);
        const QString csv = QString::fromUtf8(output);
        // The line ends on both sides make this match a whole line, so "не подходит" or a verdict
        // with more words after it would fail.
        QVERIFY2(csv.contains(QStringLiteral("\r\nВердикт;подходит\r\n")), qPrintable(csv));
        QVERIFY2(csv.contains(QStringLiteral("\r\nКупить;") + purchase + QStringLiteral("\r\n")), qPrintable(csv));
    }

    // A paste that grows the count runs "изменить": the report stays on the
    // last "Расчет", marked as changed, and the next "Расчет" reports every row.
    void pasteThatGrowsTheCountKeepsTheReportOnTheLastCalculation()
    {
        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        form->Actions.Chart->trigger();
        form->StringGrid1->SetCurrentCell(1, 4);
        // Tabs part the columns and line ends the rows. Four lines pasted from row 4 fill rows 4
        // to 7, so the count grows from 5 to 7; the last line end adds no eighth row.
        QGuiApplication::clipboard()->setText(QStringLiteral("10\t1\n10\t1\n10\t1\n10\t1\n"));
        form->PasteCells();
        QCOMPARE(form->Edit3->text(), QStringLiteral("7"));

        ReportContent report = form->CurrentReport();
        QVERIFY(report.ChangedAfterCalculation);
        QCOMPARE(report.LoadCount, "5");
        QCOMPARE(report.Rows.size(), std::size_t{5});
        // Still the source and the five calculated rows. After the next "Расчет" it becomes 1 + 7
        // = 8.
        QCOMPARE(form->VoltageChartWindow()->Chart->Data().Table.Points.size(), std::size_t{6});

        form->Button2->click();
        report = form->CurrentReport();
        QVERIFY(!report.ChangedAfterCalculation);
        QCOMPARE(report.Rows.size(), std::size_t{7});
        // Empty because no row was left out: all seven have both a length and a current.
        QCOMPARE(report.RowsNote, "");
        QCOMPARE(form->VoltageChartWindow()->Chart->Data().Table.Points.size(), std::size_t{8});
    }

    // After a "Расчет" stopped by a fault the report tells of the fault, not
    // of the calculation before it; the next "Расчет" that ends replaces it.
    void reportAfterAFaultTellsOfTheFault()
    {
        FillRows(*form, 5, QStringLiteral("10"), QStringLiteral("1"));
        form->Button2->click();
        DialogCloser closer;
        form->StringGrid1->SetCell(1, 2, QString(400, QLatin1Char('9')));
        form->Button2->click();
        QCOMPARE(closer.seen, QStringList{QStringLiteral("Floating point overflow.")});

        ReportContent report = form->CurrentReport();
        QCOMPARE(report.CalculationFault, "Floating point overflow.");
        // False here, though the form's own flag is true after the same fault in the chart test:
        // this report describes the run that faulted and carries its texts, the 400 nines
        // included.
        QVERIFY(!report.ChangedAfterCalculation);
        QCOMPARE(report.Rows.size(), std::size_t{5});
        QCOMPARE(report.Rows[1].Cells[0], std::string(400, '9'));
        // The dash stands where the fault left no result, and the empty cable below shows that the
        // earlier "4 мм²" was not kept.
        QCOMPARE(report.Rows[1].Cells[2], "—");
        QCOMPARE(report.Cable, "");

        form->StringGrid1->SetCell(1, 2, QStringLiteral("10"));
        form->Button2->click();
        report = form->CurrentReport();
        QCOMPARE(report.CalculationFault, "");
        QCOMPARE(report.Cable, "4 мм²");
    }

    // Ctrl+I edits the title block that the sheet prints; Cancel keeps it.
    void ctrlIEditsTheTitleBlock()
    {
        QCOMPARE(form->Actions.TitleBlock->text(), QStringLiteral("Сведения о задании…"));
        QCOMPARE(form->Actions.TitleBlock->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QVERIFY(form->MenuActions().contains(form->Actions.TitleBlock));

        // Must be called before the key is sent: the dialog blocks the key click, and the queued
        // shot then runs inside the dialog's loop. A failed check in the lambda returns from the
        // lambda alone, not from the test.
        const auto answer = [](bool accept) {
            QTimer::singleShot(0, [accept] {
                auto* dialog = qobject_cast<TitleDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Сведения о задании"));
                dialog->ObjectEdit->setText(QStringLiteral("Склад № 3"));
                // The spaces around the name are there to be trimmed, as the check of DrawnUpBy
                // shows.
                dialog->DrawnUpByEdit->setText(QStringLiteral(" Иванов И. И. "));
                accept ? dialog->accept() : dialog->reject();
            });
        };
        // Counting the triggers shows that the key reached the action. Without it, the Cancel case
        // would also pass if the dialog had never opened.
        QSignalSpy triggered(form->Actions.TitleBlock, &QAction::triggered);
        answer(true);
        QTest::keyClick(form->Edit1, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(form->Title.Object, "Склад № 3");
        QCOMPARE(form->Title.DrawnUpBy, "Иванов И. И.");
        QCOMPARE(form->Title.Customer, "");

        const JobTitle before = form->Title;
        // Both answers type the same texts, so the title has to differ from them beforehand;
        // otherwise Cancel and accept would look alike.
        form->Title.Object = "другой";
        // From the table too, once the window is active again after the dialog.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->StringGrid1->setFocus();
        answer(false);
        QTest::keyClick(form->StringGrid1, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(form->Title.Object, "другой");
        form->Title = before;
        QCOMPARE(form->CurrentReport().Title, form->Title);
    }

    // "Сохранить PDF…" proposes the object's name in the job's folder,
    // writes the sheet with the document information "line --report" gives
    // it and says where it went.
    void savePdfWritesTheSheetAndSaysWhere()
    {
        QCOMPARE(form->Actions.SavePdf->text(), QStringLiteral("Сохранить PDF…"));
        QTemporaryDir dir;
        QVERIFY(form->OpenJobFile(WriteJob(dir, QStringLiteral("пять.csv"), FiveRows)));
        // The slash in the object's name cannot stand in a file name, and the author holds
        // parentheses, >> and /Creator, which are pieces of PDF's own syntax. Both have to come
        // back unchanged from the document information.
        form->SetTitle({"Склад, ул. Ленина, д. 5/2", "", "", "Иванов (И. И.) >> /Creator", ""});
        QString proposed;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // "fileNameEdit" is the object name in Qt's own file dialog; a native dialog has no
            // such child, and the timer would go on waiting.
            auto* name = dialog == nullptr ? nullptr : dialog->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr || !dialog->isVisible())
                return;
            // Stopped before the dialog is accepted, so that a later tick cannot answer it twice.
            answer.stop();
            proposed = QDir(dialog->directory().absolutePath()).filePath(name->text());
            // QFileDialog::accept() is protected, so it is called by name. Queuing it lets this
            // slot return before the dialog closes.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        answer.start();
        ModalBoxWatcher boxes;
        form->Actions.SavePdf->trigger();

        // The slash of "5/2" becomes an underscore in the file name, while the Title checked below
        // keeps it.
        const QString pdf = dir.filePath(QStringLiteral("Склад, ул. Ленина, д. 5_2.pdf"));
        QCOMPARE(proposed, pdf);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.front().text, QStringLiteral("PDF сохранен:\n") + QDir::toNativeSeparators(pdf));
        const QString problems = QpdfProblems(pdf);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Склад, ул. Ленина, д. 5/2"));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Иванов (И. И.) >> /Creator"));
        QVERIFY(Simplified(PdfText(pdf)).contains(QStringLiteral("Объект: Склад, ул. Ленина, д. 5/2")));
        form->SetTitle({});
    }

    // "Предварительный просмотр…" shows the sheet's pages in Qt's preview.
    void previewShowsTheSheet()
    {
        QCOMPARE(form->Actions.Preview->text(), QStringLiteral("Предварительный просмотр…"));
        QVERIFY(form->MenuActions().contains(form->Actions.Preview));
        QString caption;
        // Tells the failures apart: -1 means no preview dialog was met, -2 a dialog without a
        // preview widget.
        int pages = -1;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            closer.stop();
            caption = dialog->windowTitle();
            const auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            pages = preview != nullptr ? preview->pageCount() : -2;
            dialog->reject();
        });
        closer.start();
        form->Actions.Preview->trigger();
        QCOMPARE(caption, QStringLiteral("Предварительный просмотр"));
        QCOMPARE(pages, 1);
    }

    void ctrlPOpensThePrintDialog()
    {
        DialogCloser closer;
        QTest::keyClick(form->Edit1, Qt::Key_P, Qt::ControlModifier);
        // One entry also shows that cancelling the print dialog brings up no further message.
        QCOMPARE(closer.seen, QStringList{QStringLiteral("QPrintDialog Печать")});
    }

    // Printed to a file from the print dialog, the sheet gets the document
    // information "Сохранить PDF…" gives it, and the user is told where.
    void printToFileGivesTheDocumentInformation()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("в файл.pdf"));
        form->SetTitle({"Склад, ул. Ленина, д. 5/2", "", "", "Иванов И. И.", ""});
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // Looked up by the object names Qt gives these widgets in its own print dialog. Until
            // both exist the timer keeps trying.
            auto* printers = dialog == nullptr ? nullptr : dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog == nullptr ? nullptr : dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (printers == nullptr || file == nullptr)
                return;
            answer.stop();
            // "Печать в файл (PDF)", the last printer.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(pdf);
            dialog->accept();
        });
        answer.start();
        ModalBoxWatcher boxes;
        form->Actions.Print->trigger();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.front().text, QStringLiteral("PDF сохранен:\n") + QDir::toNativeSeparators(pdf));
        const QString problems = QpdfProblems(pdf);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Склад, ул. Ленина, д. 5/2"));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Иванов И. И."));
        form->SetTitle({});
    }

    // The application's own loop runs until the main window is closed and
    // then ends with 0, the chart window open or not; a loop that went on
    // would end with 1 after a while.
    void closingTheMainWindowEndsTheProgramWithTheChartOpen()
    {
        form->Actions.Chart->trigger();
        // A QPointer turns null when the window is destroyed, which is how the last check sees
        // that the form took the chart with it.
        const QPointer<ChartWindow> chart = form->VoltageChartWindow();
        QVERIFY(QTest::qWaitForWindowExposed(chart.data()));
        // Queued so that the form closes inside exec(); closed before the loop started, it would
        // have no loop to end.
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the chart window kept the loop alive, this ends it after 5 seconds with 1, and the
        // test fails instead of hanging.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // Destroyed here and not left to cleanup(), because the check below needs the form gone.
        form.reset();
        QVERIFY(chart.isNull());
    }
};

LINE_WINDOW_TEST(ReportWindowTest)

#include "report_window_test.moc"
