// Job files in the window: open and save without their dialogs, the files of
// spreadsheets, refused files and failed saves that leave everything as it
// was, the caption with its mark of unsaved changes, the question before
// closing, a dropped file, Qt's own texts in Russian, and the installation and
// title block a job keeps.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <utility>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

#include "line/jobs/job_file.h"
#include "line/text/decimal_separator.h"
#include "line/text/result_text.h"

#include "window/cable/cable_check_window.h"
#include "window/chart/chart_window.h"
#include "window/controls/text_grid.h"
#include "window/error_box.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"
#include "window/jobs/job_file_dialogs.h"

#include "form_fixture.h"

namespace {

// One load of 20 A at 1 m: 2,5 mm² carries it as laid by default, 4 mm² is
// needed at 40 °C bunched with another circuit.
const QByteArray HeavyLoad = "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;1;20\r\n";
// The load of HeavyLoad with four optional lines between the count and the table's heading. Its
// first two settings must stay equal to LaidHot(), 40 and 2, because the tests compare the opened
// job with that value.
const QByteArray HeavyLoadLaidHot = "S;12\r\nM;10\r\nC;1\r\nТемпература воздуха (°C);40\r\nЦепей в пучке;2\r\n"
                                    "Объект;Склад\r\nСоставил;Иванов\r\nN;L;I\r\n1;1;20\r\n";

// The installation HeavyLoadLaidHot states, as a value. Members not set here keep their defaults,
// just as settings a job file leaves out do.
Installation LaidHot()
{
    Installation hot;
    hot.Ambient = 40;
    hot.Grouped = 2;
    return hot;
}

// Five equal loads in three columns, without results. Whatever a test reads from columns 3 to 6
// after opening it was therefore calculated and not read: "11,92" in row 1, for example, or the
// diameter "0,627409" in row 5.
const QByteArray FiveRows = "Выходное напряжение источника питания (В);12\r\n"
                            "Минимальное напряжение питания последней нагрузки (В);10\r\n"
                            "Количество нагрузок питания;5\r\n"
                            "N;Длина Ln (м);Ток нагрузки (А)\r\n"
                            "1;10;1\r\n2;10;1\r\n3;10;1\r\n4;10;1\r\n5;10;1\r\n";

// Everything the window shows of a job, and what the caption says of it.
struct WindowTexts {
    QStringList fields;
    QList<QStringList> rows;  // rows 0 to the highest held, all seven columns
    int rowCount = 0;
    int height = 0;
    QString title;
    bool modified = false;
    QString path;

    // The defaulted comparison takes in a new member by itself, but TextsOf() must then fill it
    // and Describe() print it, or a failure would show two texts that look the same.
    friend bool operator==(const WindowTexts&, const WindowTexts&) = default;
};

// Takes a snapshot that tests compare before and after an action. It reads cells and not an open
// editor, so tests that type into one call CommitEditor() first when the typed text has to be part
// of the snapshot.
WindowTexts TextsOf(const TForm1& form)
{
    WindowTexts texts;
    texts.fields = {form.Edit1->text(), form.Edit2->text(), form.Edit3->text()};
    // RowsHeld() is the highest row with a text and not a number of rows, hence "<=". It can lie
    // beyond RowCount(): after a job of three loads is opened the table shows rows 0 to 3 but
    // holds row 5, and such hidden rows are compared too.
    for (int row = 0; row <= form.StringGrid1->RowsHeld(); ++row) {
        QStringList cells;
        for (int column = 0; column < 7; ++column)
            cells << form.StringGrid1->Cell(column, row);
        texts.rows << cells;
    }
    texts.rowCount = form.StringGrid1->RowCount();
    texts.height = form.StringGrid1->height();
    texts.title = form.windowTitle();
    texts.modified = form.isWindowModified();
    texts.path = form.JobPath();
    return texts;
}

// Makes the text a failed comparison prints. Qt Test frees it with delete[], so it has to come
// from qstrdup() and must not point into a local.
char* Describe(const WindowTexts& texts)
{
    // The fields are joined in front after the places are filled, and title, mark and path go in
    // with one arg() call. A "%1" in a field or a file's name is therefore never taken for a place
    // to fill.
    QString text = texts.fields.join(u'|') + QStringLiteral(" rows %1 height %2 title '%3'%4 path %5\n")
                                                 .arg(texts.rowCount)
                                                 .arg(texts.height)
                                                 .arg(texts.title, texts.modified ? "*" : "", texts.path);
    for (const QStringList& row : texts.rows)
        text += row.join(u'|') + u'\n';
    return qstrdup(text.toUtf8().constData());
}

}  // namespace

namespace QTest {
// QCOMPARE finds this specialization by the type and prints both snapshots when they differ. It
// has to be declared before the first comparison of WindowTexts.
template <>
char* toString(const WindowTexts& texts)
{
    return Describe(texts);
}
}  // namespace QTest

// The tests share the folder below, the form and the watcher of message boxes. init() makes the
// folder anew for each run of a test, so files written by one test are not there for the next.
// Tests that expect a box take it out of the watcher's list and compare it.
class JobFilesTest : public FormFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    // An empty name gives the folder itself, which saveAsProposesTheJobExtension() uses for a job
    // without a file.
    QString pathOf(const QString& name) const { return folder->filePath(name); }

    // Writes a file, replacing an older one of that name, and returns its path. It stops the
    // program on failure because QVERIFY returns without a value and so cannot stand in a function
    // that returns one. The file is closed on return, so the bytes are on disk before the caller
    // opens it.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(pathOf(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return file.fileName();
    }

    // A file that cannot be read gives the same empty bytes as an empty one, so a comparison with
    // expected content fails in both cases.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The title as handed to the system's window, where the mark of changes already stands as "*".
    // It needs a form that has been shown, since windowHandle() is null before the window is
    // created.
    QString shownTitle() const { return form->windowHandle()->title(); }

    // Opens the five-row job and types a length into row 2's editor, left open.
    void openAndChange()
    {
        // A failing QVERIFY in this helper returns to the calling test and does not end it; the
        // test goes on but is already counted as failed.
        QVERIFY(form->OpenJobFile(write("участок-3.csv", FiveRows)));
        form->StringGrid1->setFocus();
        // The column comes first, as in Cell() and SetCell(): this is the length of load 2.
        form->StringGrid1->SetCurrentCell(1, 2);
        QLineEdit* editor = form->StringGrid1->Editor();
        QVERIFY(editor != nullptr);
        editor->setText("25");
        // The text is still in the editor and not in the cell, and counts as a change all the
        // same.
        QVERIFY(form->HasUnsavedChanges());
    }

    // Opens path with the form's own guard, as a shortcut or a drop does.
    void openGuarded(const QString& path)
    {
        // The result of OpenJobFile() is dropped here, so callers judge by the boxes told and by
        // what the form shows afterwards.
        RunHandler([this, &path] { form->OpenJobFile(path); });
    }

private slots:
    // Runs before each test and each data row. It hides the fixture's init(), which must therefore
    // be called here or there would be no form. Replacing the pointer deletes the previous folder
    // with its files.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        FormFixture::init();
    }

    void savedJobOpensToTheSameTexts_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << ",";
        QTest::newRow("dot") << ".";
    }

    void savedJobOpensToTheSameTexts()
    {
        QFETCH(QString, separator);
        // Set before the calculation, since results are written with the separator in force at
        // that time.
        SetRegionalDecimalSeparator(separator.toStdString());
        form->Edit1->setText("24");
        form->Edit2->setText("20");
        form->Edit3->setText("3");
        // Applies the count in Edit3 to the table, which then has rows 1 to 3 for the texts below.
        form->Button1Click();
        // Typed with commas under both separators; the "dot" row thus also covers input that
        // differs from the regional setting.
        const QStringList lengths = {"50", "30,5", "20"};
        const QStringList currents = {"0,5", "0,25", "0,1"};
        for (int row = 1; row <= 3; ++row) {
            form->StringGrid1->SetCell(1, row, lengths[row - 1]);
            form->StringGrid1->SetCell(2, row, currents[row - 1]);
        }
        form->Button2Click();
        // The diameter of the last row shows that the calculation ran to its end. Without this
        // check two tables with empty results would also compare equal.
        QVERIFY(!form->StringGrid1->Cell(6, 3).isEmpty());
        const QString path = pathOf("участок-3.csv");
        QVERIFY(form->SaveJobFile(path));
        const WindowTexts saved = TextsOf(*form);
        QCOMPARE(saved.path, path);

        // A second form has seen none of the typed texts, so whatever it shows came from the file.
        TForm1 opened;
        QVERIFY(opened.OpenJobFile(path));
        QCOMPARE(TextsOf(opened), saved);
        // Cells show results as texts; the state is compared as well, so that the numbers behind
        // them must agree too.
        QCOMPARE(opened.State.NodeVoltage, form->State.NodeVoltage);
        QCOMPARE(opened.State.Diameter, form->State.Diameter);

        // Written under either separator, a job opens to the same values.
        SetRegionalDecimalSeparator(separator == "," ? "." : ",");
        TForm1 other;
        QVERIFY(other.OpenJobFile(path));
        // The sections are numbers and must not depend on the separator the file was written
        // under.
        QCOMPARE(other.State.Section, form->State.Section);
        QCOMPARE(other.Edit1->text(), "24");
        // Input keeps the comma it was typed with, while the result on the next line is written
        // with the separator in force now.
        QCOMPARE(other.StringGrid1->Cell(1, 2), "30,5");
        // The state is indexed by the table's row, from 1. Column 5 holds the section.
        QCOMPARE(other.StringGrid1->Cell(5, 1), QString::fromStdString(ResultText(form->State.Section[1])));
    }

    // The rows hold the same job in different layouts, so one set of expected cells serves them
    // all. A new row must keep its numbers: 24 and 20 V, three loads, and a last current written
    // without its leading zero.
    void spreadsheetFilesGiveTheirCells_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // With commas between fields the decimals are dots, quoted or not. "24.0" must arrive as
        // "24,0" and ".1" as ",1". The trailing commas are empty result cells.
        QTest::newRow("comma-separated, dot decimals, quoted") << QByteArray("\"Выходное напряжение, В\",\"24.0\"\n"
                                                                             "\"Минимальное напряжение, В\",20\n"
                                                                             "Количество,\"3\"\n"
                                                                             "N,\"Длина, м\",\"Ток, А\",U,R,S,D\n"
                                                                             "1,50,0.5,,,,\n"
                                                                             "2,\"30.5\",0.25,,,,\n"
                                                                             "3,20,\".1\",,,,\n");
        // Also holds a line of bare separators before the heading, which must be skipped, and a
        // row with one separator too many at its end.
        QTest::newRow("semicolon-separated with byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                                "Выходное напряжение;24,0\r\n"
                                                                                "Минимальное напряжение;20\r\n"
                                                                                "Количество;3\r\n"
                                                                                ";;;\r\n"
                                                                                "N;Длина;Ток\r\n"
                                                                                "1;50;0,5\r\n"
                                                                                "2;30,5;0,25;\r\n"
                                                                                "3;20;,1\r\n");
        // A spreadsheet's "Unicode text" (UTF-16 with its mark, tabs), and
        // lines ended by CR alone, as older spreadsheets on a Mac write them.
        const QString tabs = QStringLiteral("Выходное напряжение\t24,0\r\nМинимальное напряжение\t20\r\n"
                                            "Количество\t3\r\nN\tДлина\tТок\r\n"
                                            "1\t50\t0,5\r\n2\t30,5\t0,25\r\n3\t20\t,1\r\n");
        for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
            // An encoder writes its mark once, at the start of its output, so each encoding needs
            // an encoder of its own.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            // encode() returns a helper object that does its work on conversion; naming the type
            // QByteArray makes that happen here.
            const QByteArray bytes = encoder.encode(tabs);
            QTest::newRow(encoding == QStringConverter::Utf16LE ? "UTF-16 LE" : "UTF-16 BE") << bytes;
        }
        QTest::newRow("CR line ends") << QByteArray("Выходное напряжение;24,0\rМинимальное напряжение;20\r"
                                                    "Количество;3\rN;Длина;Ток\r1;50;0,5\r2;30,5;0,25\r3;20;,1\r");
    }

    void spreadsheetFilesGiveTheirCells()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(form->OpenJobFile(write("таблица.csv", bytes)));
        // The zero after the comma stays: the text is taken over and not formatted again from its
        // number.
        QCOMPARE(form->Edit1->text(), "24,0");
        QCOMPARE(form->Edit2->text(), "20");
        QCOMPARE(form->Edit3->text(), "3");
        const QStringList lengths = {"50", "30,5", "20"};
        const QStringList currents = {"0,5", "0,25", ",1"};
        for (int row = 1; row <= 3; ++row) {
            // Column 0 holds the row's number, which the table's rows in these files carry too.
            QCOMPARE(form->StringGrid1->Cell(0, row), QString::number(row));
            QCOMPARE(form->StringGrid1->Cell(1, row), lengths[row - 1]);
            QCOMPARE(form->StringGrid1->Cell(2, row), currents[row - 1]);
        }
        // The last load is fed with exactly the minimum voltage, here 20 V, so this cell also
        // shows that opening calculated the job.
        QCOMPARE(form->StringGrid1->Cell(3, 3), "20");
        // Three loads and the heading row.
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(form->StringGrid1->height(), 111);
        QCOMPARE(shownTitle(), "таблица.csv");
    }

    // The file dialogs show CSV files in the job's folder, job files first
    // when saving. A file that holds what the program would not write back is
    // never overwritten by Ctrl+S without a name asked for.
    void dialogsStartAtTheJobAndSpareASpreadsheetsFile()
    {
        QList<QFileDialog::AcceptMode> modes;
        QStringList folders;
        // A dialog runs its own event loop and holds up the test until it is closed. The timer
        // fires inside that loop, looks at the dialog and rejects it; ticks with no file dialog
        // open do nothing.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                modes << dialog->acceptMode();
                folders << dialog->directory().absolutePath();
                const QStringList filters = dialog->acceptMode() == QFileDialog::AcceptSave
                                                ? QStringList{"Задания (*.line.csv)", "CSV (*.csv)"}
                                                : QStringList{"CSV (*.csv)"};
                // A check in this lambda would leave just the lambda. A wrong filter is added to
                // the folders instead, so that the comparison of that list fails and shows it.
                if (dialog->nameFilters() != filters)
                    folders << "filter " + dialog->nameFilters().join(u' ');
                // Rejected, a dialog gives no path, which is why SaveJob() below returns false and
                // writes nothing.
                dialog->reject();
            }
        });
        closer.start();

        QTest::keyClick(form->Edit1, Qt::Key_O, Qt::ControlModifier);
        // Without a job, and with no folder used before, the dialog starts in the home folder.
        QTRY_COMPARE(folders, QStringList{QDir::homePath()});

        // Fields separated by commas open well, but the program writes semicolons. Saving would
        // change the file's layout, so SaveJob() has to ask for a name.
        const QByteArray bytes = "S,12\nM,10\nC,1\nN,L,I\n1,10,1\n";
        const QString path = write("таблица.csv", bytes);
        QVERIFY(form->OpenJobFile(path));
        // The foreign layout by itself does not count as a change of the job.
        QVERIFY(!form->HasUnsavedChanges());
        // A shortcut works in the active window, and the dialog before had taken that place from
        // the form.
        QVERIFY(ShowActive(*form));
        QTest::keyClick(form->Edit1, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!form->SaveJob());
        // mid(1) leaves out the home folder of the first dialog. The two left are those of Ctrl+O
        // and of SaveJob().
        QCOMPARE(folders.mid(1), QStringList({folder->path(), folder->path()}));
        QCOMPARE(modes, QList({QFileDialog::AcceptOpen, QFileDialog::AcceptOpen, QFileDialog::AcceptSave}));
        // Nothing was written: the file still has its commas and plain line ends.
        QCOMPARE(read(path), bytes);
    }

    // A job opened starts from the start-up state: nothing of the table
    // before it stays, and a table that had lost its fixed row gets it back.
    void openingStartsFromTheStartUpState()
    {
        // A count below one, once applied, takes the fixed heading row away; this sets up the
        // state the test starts from.
        form->Edit3->setText("0,5");
        form->Button1Click();
        QCOMPARE(form->StringGrid1->FixedRows(), 0);
        // Texts where the next job has none: rows 7 and 12 lie past its three loads, and row 0 is
        // the heading's.
        form->StringGrid1->SetCell(1, 7, "7");
        form->StringGrid1->SetCell(4, 12, "old result");
        form->StringGrid1->SetCell(1, 0, "row 0");

        QVERIFY(form->OpenJobFile(write("три.csv", "S;12\nM;10\nC;3\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n")));
        QCOMPARE(form->StringGrid1->FixedRows(), 1);
        QCOMPARE(form->StringGrid1->RowCount(), 4);
        QCOMPARE(form->StringGrid1->rowHeight(0), 25);
        QCOMPARE(form->StringGrid1->height(), 111);
        // Rows 4 and 5 keep the numbers start-up gave them, hidden.
        QCOMPARE(form->StringGrid1->Cell(0, 5), "5");
        // Row 12 was held before; the highest row is now the one start-up numbered.
        QCOMPARE(form->StringGrid1->RowsHeld(), 5);
        QCOMPARE(form->StringGrid1->Cell(1, 7), QString());
        QCOMPARE(form->StringGrid1->Cell(1, 0), QString());
        // The last load ends at the minimum voltage of the new file, 10 V, so results are those of
        // this job.
        QCOMPARE(form->StringGrid1->Cell(3, 3), "10");
        QCOMPARE(form->State.LoadCount, 3.0);
    }

    void refusedFilesLeaveTheWindowAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        // What a message quotes when the heading line is not where it belongs; two of the rows
        // below end with it.
        const QString heading = "ожидается «N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное "
                                "сопротивление (Ом/м);Сечение (мм²);Диаметр (мм)».";
        // The message names the line and quotes a whole line as an example, here for the minimum
        // voltage.
        QTest::newRow("input of one field")
            << QByteArray("S;12\nM\nC;3\nN;L;I\n")
            << "Строка 2: меньше 2 полей; ожидается «Минимальное напряжение питания последней нагрузки (В);10».";
        QTest::newRow("count above 1000")
            << QByteArray("S;12\nM;10\n\nC;1001\nN;L;I\n") << "Строка 4: число нагрузок больше 1000.";
        QTest::newRow("no heading") << QByteArray("S;12\nM;10\nC;1\n1;10;1\n")
                                    << "Строка 4: нет строки заголовка; " + heading;
        QTest::newRow("row of two fields") << QByteArray("S;12\nM;10\nC;2\nN;L;I\n1;10;1\n2;10\n")
                                           << "Строка 6: меньше 3 полей; ожидается «2;длина;ток».";
        QByteArray many = "S;12\nM;10\nC;5\nN;L;I\n";
        for (int row = 1; row <= 1001; ++row)
            many += QByteArray::number(row) + ";1;1\n";
        QTest::newRow("1001 rows") << many << "Строка 1005: больше 1000 строк таблицы.";
        // The quote swallows the rest of the file, and the line told is the one where it opened.
        QTest::newRow("quote not closed")
            << QByteArray("S;12\nM;10\nC;2\nN;L;I\n1;10;1\n2;\"10;1\n") << "Строка 6: кавычки не закрыты.";
        // The file ends after three lines, so the first line not found is the fourth.
        QTest::newRow("three lines") << QByteArray("S;12\nM;10\nC;2\n") << "Строка 4: меньше 4 строк; " + heading;
        // A valid job followed by blanks, so that nothing but its size can be the reason for
        // refusing it.
        QTest::newRow("10 MB") << FiveRows + QByteArray(10 * 1024 * 1024, ' ') << "Файл больше 4 МБ.";
    }

    void refusedFilesLeaveTheWindowAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        openAndChange();
        // Moves the typed 25 into its cell, so that the snapshot holds an unsaved change the
        // refused file must not lose.
        form->StringGrid1->CommitEditor();
        const WindowTexts before = TextsOf(*form);
        // A copy: comparing with the form's own state afterwards would compare it with itself.
        const LineState state = form->State;

        const QString path = write("плохой.csv", bytes);
        QVERIFY(!form->OpenJobFile(path));
        QCOMPARE(takeBoxTexts(), QStringList{"Не удалось открыть «плохой.csv».\n" + told});
        QCOMPARE(TextsOf(*form), before);
        QCOMPARE(form->State.NodeVoltage, state.NodeVoltage);
        // The name is still that of the job opened first, and its change is still marked.
        QCOMPARE(shownTitle(), "участок-3.csv*");
    }

    void unreadableFilesAreTold()
    {
        // A folder with a job's name exists but cannot be read as a file; the other name does not
        // exist at all.
        QVERIFY(QDir(folder->path()).mkdir("папка.csv"));
        for (const QString& name : {QStringLiteral("папка.csv"), QStringLiteral("нет.csv")}) {
            const WindowTexts before = TextsOf(*form);
            QVERIFY(!form->OpenJobFile(pathOf(name)));
            const QStringList texts = takeBoxTexts();
            QCOMPARE(texts.size(), 1);
            // Just the start is compared, because the reason after it can differ between systems.
            QVERIFY2(texts.front().startsWith("Не удалось открыть «" + name + "».\n"), qPrintable(texts.front()));
            QCOMPARE(TextsOf(*form), before);
        }
    }

    // Texts the input rule rejects are told once, with their places in the
    // file; a fault shows the error box and keeps the job's texts.
    void rejectedTextsAndFaultsAfterOpening()
    {
        openGuarded(write("ввод.csv", "S;abc\nM;10\nC;2\nN;L;I\n1;1.5.1;1\n2;10;-1\n"));
        QCOMPARE(takeBoxTexts(), QStringList{"В файле «ввод.csv» не принято значений: 3. Это не положительные "
                                             "числа; вместо них взяты действующие значения.\nГде они:\n"
                                             "строка 1, столбец 2\nстрока 5, столбец 2\nстрока 6, столбец 3"});
        // The rejected "abc" left the value that was in force, the start-up 12; the length of row
        // 1 is 0 in the same way.
        QCOMPARE(form->Edit1->text(), "12");
        QCOMPARE(form->StringGrid1->Cell(1, 1), "0");

        // Rows past the count are told as the command line tells them.
        openGuarded(write("камеры.line.csv", "S;24\nM;21,6\nC;2\nN;L;I\n1;15;0,5\n2;25;0,5\n3;25;0,5\n"));
        // The count is 2 and the table has three rows, so row 3 is told.
        QCOMPARE(takeBoxTexts(),
                 QStringList{"В файле «камеры.line.csv» строка 3 не входит в расчет: количество нагрузок 2."});

        // 400 nines make a number near 1E400, above the largest double of about 1.8E308. The text
        // is made of digits, so the input rule lets it through and the calculation overflows.
        const QString huge(400, u'9');
        openGuarded(write("огромное.csv", "S;12\nM;10\nC;2\nN;L;I\n1;10;1\n2;" + huge.toLatin1() + ";1\n"));
        QCOMPARE(takeBoxTexts(), QStringList{"Floating point overflow."});
        // Together with the next two checks: the job's text stays, the table has no results, and
        // the file counts as opened and unchanged.
        QCOMPARE(form->StringGrid1->Cell(1, 2), huge);
        QCOMPARE(form->StringGrid1->Cell(3, 1), QString());
        QCOMPARE(shownTitle(), "огромное.csv");
    }

    void failedSaveLeavesTheOldFileWhole()
    {
        openAndChange();
        form->StringGrid1->CommitEditor();
        const QString path = form->JobPath();
        const QByteArray old = read(path);
        // A folder under the name to save to lets the save fail without a full disk or changed
        // rights.
        QVERIFY(QDir(folder->path()).mkdir("папка.csv"));
        const WindowTexts before = TextsOf(*form);

        QVERIFY(!form->SaveJobFile(pathOf("папка.csv")));
        const QStringList texts = takeBoxTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.front().startsWith("Не удалось сохранить «папка.csv».\n"), qPrintable(texts.front()));
        // The snapshot includes the path, so the failed save must not have made the new name the
        // job's own.
        QCOMPARE(TextsOf(*form), before);
        QCOMPARE(read(path), old);
        // The folder must not have been removed to make room for the file.
        QVERIFY(QFileInfo(pathOf("папка.csv")).isDir());

        // Saved over the job's own file, the new texts go in whole.
        QVERIFY(form->SaveJob());
        // Row 2 with the new length 25 and its current 1; the separator after them begins the
        // results.
        QVERIFY(read(path).contains("\r\n2;25;1;"));
        QCOMPARE(shownTitle(), "участок-3.csv");
    }

    // A short job still sits in the save file's buffer when it is committed:
    // that last flush failing (a full disk; here, a write past the file size
    // limit of the child this test runs itself in) keeps the old file whole,
    // the texts and the "*", and tells why in Russian.
    void failedFlushKeepsTheFileAndTheChanges()
    {
#if defined(Q_OS_UNIX)
        // The variable gives this test two roles. Empty, it is the parent, which starts the test
        // program again and checks the folder afterwards; set, it is the child, which does the
        // saving on the path in the variable.
        const QString job = qEnvironmentVariable("LINE_TEST_SAVE_UNDER_LIMIT");
        if (job.isEmpty()) {
            const QString path = write("участок-3.csv", FiveRows);
            QProcess child;
            // The variable is added to the parent's environment and does not replace it, so the
            // child runs with the same settings otherwise.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LINE_TEST_SAVE_UNDER_LIMIT", path);
            child.setProcessEnvironment(environment);
            // Runs in the child process before the test program starts there, so the limit does
            // not bind the parent.
            child.setChildProcessModifier([] {
                // The signal for a write past the limit ends a process by default. Ignored, which
                // lasts into the started program, the write fails with an error that the save can
                // report.
                std::signal(SIGXFSZ, SIG_IGN);
                // 200 bytes are less than the first three lines of FiveRows take in UTF-8, so a
                // save of this job cannot fit. The child's messages still arrive, because its
                // output is a pipe and the limit concerns files.
                const rlimit limit{200, 200};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
            child.start(QCoreApplication::applicationFilePath(),
                        {"JobFilesTest", "failedFlushKeepsTheFileAndTheChanges"});
            // The child must have ended before the files are looked at. Its output is what the
            // next check prints on failure.
            QVERIFY(child.waitForFinished(120000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAllStandardOutput().constData());
            QCOMPARE(read(path), FiveRows);
            // Hidden files are listed too: neither a partly written file nor the second name may
            // be left.
            QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"участок-3.csv"});
            return;
        }
        QVERIFY(form->OpenJobFile(job));
        // From here on the child's part. The cell is set directly, so there is no editor to
        // commit.
        form->StringGrid1->SetCell(1, 2, "25");
        const WindowTexts before = TextsOf(*form);
        QVERIFY(before.modified);

        QVERIFY(!form->SaveJob());
        // A new name must fail like the job's own file, which shows that the failure does not
        // depend on an old file being there.
        QVERIFY(!form->SaveJobFile(QFileInfo(job).absolutePath() + "/другой.csv"));
        QCOMPARE(takeBoxTexts(), QStringList({"Не удалось сохранить «участок-3.csv».\nФайл слишком большой.",
                                              "Не удалось сохранить «другой.csv».\nФайл слишком большой."}));
        // Neither failure may clear the mark or take over the other name.
        QCOMPARE(TextsOf(*form), before);
        QCOMPARE(shownTitle(), "участок-3.csv*");
#else
        QSKIP("needs a file size limit");
#endif
    }

    void captionNamesTheFileAndMarksChanges()
    {
        // Without a file the mark stands alone.
        QCOMPARE(form->windowTitle(), " ");
        form->Edit1->setText("30");
        QVERIFY(form->HasUnsavedChanges());
        QCOMPARE(shownTitle(), "*");

        QVERIFY(form->SaveJobFile(pathOf("участок-3")));
        // The name is taken as given: SaveJobFile() adds no extension. The dialog's function does
        // that.
        QCOMPARE(shownTitle(), "участок-3");
        // Message boxes use the application's name as their caption, so the job's name must not go
        // there.
        QCOMPARE(QCoreApplication::applicationName(), "window_tests");

        // A field typed and typed back; a cell's editor; a hidden row.
        QTest::keyClicks(form->Edit1, "5");
        QCOMPARE(shownTitle(), "участок-3*");
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        // Changes are found by comparing with the saved texts and not by a flag set on typing, so
        // taking the digit back takes the mark away.
        QCOMPARE(shownTitle(), "участок-3");
        form->StringGrid1->setFocus();
        form->StringGrid1->SetCurrentCell(2, 3);
        QTest::keyClicks(form->StringGrid1->Editor(), "2");
        QCOMPARE(shownTitle(), "участок-3*");
        // The same through a cell's editor, with nothing committed in between.
        QTest::keyClick(form->StringGrid1->Editor(), Qt::Key_Backspace);
        QCOMPARE(shownTitle(), "участок-3");
        // Row 40 is far below the rows shown, yet a text there makes the job differ from its file.
        form->StringGrid1->SetCell(1, 40, "1");
        QCOMPARE(shownTitle(), "участок-3*");
        form->StringGrid1->SetCell(1, 40, "");
        QCOMPARE(shownTitle(), "участок-3");

        // Results and "Расчет" are no change, nor "изменить" with the count shown.
        form->Button2Click();
        // The cell shows that results were written, and the next line that they do not count.
        QCOMPARE(form->StringGrid1->Cell(3, 1), "0");
        QCOMPARE(shownTitle(), "участок-3");
        // Column 4 holds a result, so even a text put there by hand is no change.
        form->StringGrid1->SetCell(4, 2, "1");
        form->Button1Click();
        QCOMPARE(shownTitle(), "участок-3");

        // "[*]" in a name is the name's own.
        QVERIFY(form->SaveJobFile(pathOf("a[*].csv")));
        // Qt takes "[*]" in a window's title as the place for its mark of changes. Set unescaped,
        // the name would lose these characters here and get the mark in its middle below.
        QCOMPARE(shownTitle(), "a[*].csv");
        form->Edit2->setText("9");
        QCOMPARE(shownTitle(), "a[*].csv*");
        QVERIFY(form->SaveJob());
        QCOMPARE(shownTitle(), "a[*].csv");
    }

    void installationAndTitleAreTheJobs()
    {
        QVERIFY(form->OpenJobFile(write("горячо.csv", HeavyLoadLaidHot)));
        QCOMPARE(form->CableInstallation, LaidHot());
        // The two title lines of the file fill the first and fourth members; the others stay
        // empty.
        QCOMPARE(form->Title, (JobTitle{"Склад", "", "", "Иванов", ""}));
        QVERIFY(!form->HasUnsavedChanges());

        // Saved as they stand, and opened again to the same.
        JobTitle title = form->Title;
        title.Date = "15.12.2026";
        form->SetTitle(title);
        QVERIFY(form->SaveJobFile(pathOf("копия.csv")));
        // Settings go back between the count and the heading. Title members without a text get no
        // line, so the date follows directly on the fourth member.
        QVERIFY(read(pathOf("копия.csv"))
                    .contains("Количество нагрузок питания;1\r\nТемпература воздуха (°C);40\r\nЦепей в пучке;2\r\n"
                              "Объект;Склад\r\nСоставил;Иванов\r\nДата расчета;15.12.2026\r\nN;"));

        // A job that states neither gets the defaults, whatever was open before.
        const QSignalSpy changed(form.get(), &TForm1::InstallationChanged);
        QVERIFY(form->OpenJobFile(write("просто.csv", HeavyLoad)));
        QCOMPARE(form->CableInstallation, Installation{});
        QCOMPARE(form->Title, JobTitle{});
        // Going from the hot installation to the defaults is one change and is announced once.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!form->HasUnsavedChanges());
        QVERIFY(form->SaveJob());
        // Defaults are not written: the heading follows the count directly, as in a file that
        // never had settings.
        QVERIFY(read(pathOf("просто.csv")).contains("Количество нагрузок питания;1\r\nN;"));

        QVERIFY(form->OpenJobFile(pathOf("копия.csv")));
        QCOMPARE(form->CableInstallation, LaidHot());
        QCOMPARE(form->Title.Date, "15.12.2026");
    }

    // The window neither shows nor edits how the line is wired and fed, but
    // keeps it with the job: opened, saved, counted as a change, reset.
    void wiringIsKeptWithTheJob()
    {
        // Row 1 ends before the last column and row 2 states 0 there; expected.Parent holds 0 for
        // both. "2;50;2,5" becomes the feeder {2, 50, 2.5}, its decimal read with a comma.
        const QByteArray fed = "S;12\r\nM;10\r\nC;2\r\nВид нагрузок;power\r\nПодпитка;2;50;2,5\r\n"
                               "N;L;I;;;;;От узла\r\n1;10;1\r\n2;10;1;;;;;0\r\n";
        QVERIFY(form->OpenJobFile(write("подпитка.csv", fed)));
        WiringPlan expected;
        expected.Kind = LoadKind::Power;
        expected.Feeders = {{2, 50, 2.5}};
        expected.Parent = {0, 0};
        QCOMPARE(form->Wiring, expected);
        QVERIFY(!form->HasUnsavedChanges());

        QVERIFY(form->SaveJob());
        const QByteArray saved = read(pathOf("подпитка.csv"));
        // The wiring lines come back between the count and the heading, in the order they were
        // read.
        QVERIFY2(saved.contains("Количество нагрузок питания;2\r\nВид нагрузок;power\r\nПодпитка;2;50;2,5\r\nN;"),
                 saved.constData());
        QVERIFY(saved.contains(";Диаметр (мм);От узла\r\n"));
        // The last row ends with its entry in the added column, behind the results.
        QVERIFY(saved.endsWith(";0\r\n"));
        QVERIFY(form->SaveJobFile(pathOf("копия.csv")));
        // The same job gives the same bytes under another name, as nothing of the path goes into
        // the file.
        QCOMPARE(read(pathOf("копия.csv")), saved);

        // Only the plan differs: the job is changed, and set back it is not.
        form->Wiring.Feeders.clear();
        // Wiring is a plain member, and setting it tells the form nothing. HasUnsavedChanges() is
        // therefore asked directly and the caption is left out of this check.
        QVERIFY(form->HasUnsavedChanges());
        form->Wiring = expected;
        QVERIFY(!form->HasUnsavedChanges());

        // An old file has the default plan, whatever was open before.
        QVERIFY(form->OpenJobFile(write("просто.csv", HeavyLoad)));
        QCOMPARE(form->Wiring, WiringPlan{});
        QVERIFY(form->OpenJobFile(pathOf("копия.csv")));
        QCOMPARE(form->Wiring, expected);
        // NewJob() is called directly here, so there is no question about changes to answer.
        form->NewJob();
        QCOMPARE(form->Wiring, WiringPlan{});
        QVERIFY(!form->HasUnsavedChanges());
    }

    void installationAndTitleChangesMarkTheJob()
    {
        QVERIFY(form->OpenJobFile(write("участок-3.csv", FiveRows)));
        const QSignalSpy changed(form.get(), &TForm1::InstallationChanged);
        form->SetInstallation(LaidHot());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shownTitle(), "участок-3.csv*");
        // The same value again is no change and sends no signal, so the count stays at 1.
        form->SetInstallation(LaidHot());
        QCOMPARE(changed.size(), 1);
        // Back to what the file holds: a second signal, and the mark goes.
        form->SetInstallation({});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(shownTitle(), "участок-3.csv");

        JobTitle title;
        title.Customer = "ООО";
        form->SetTitle(title);
        QCOMPARE(shownTitle(), "участок-3.csv*");
        // The question is cancelled, so the window stays open and the test can go on.
        QVERIFY(!form->close());
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в «участок-3.csv»?"});
        form->SetTitle({});
        QCOMPARE(shownTitle(), "участок-3.csv");
        // The title block was changed twice without a signal, since the installation was not
        // touched.
        QCOMPARE(changed.size(), 2);
        QVERIFY(form->close());
    }

    void cableCheckChartAndSheetLayTheCableAsStated()
    {
        QVERIFY(form->OpenJobFile(write("просто.csv", HeavyLoad)));
        // Both windows are opened before the installation changes, so the checks below show that
        // open windows follow it without being opened again.
        form->Actions.CableCheck->trigger();
        form->Actions.Chart->trigger();
        QCOMPARE(form->CableCheck->LineSelector->currentText(), "2,5 мм²");
        QCOMPARE(form->CurrentReport().Cable, "2,5 мм²");

        form->SetInstallation(LaidHot());
        // At 40 °C and with two circuits bunched, 2,5 mm² no longer carries the 20 A, so the next
        // size is chosen.
        QCOMPARE(form->CableCheck->LineSelector->currentText(), "4 мм²");
        // Taken anew: the report is a value made on request, and an older copy would still name
        // the first cable.
        const ReportContent report = form->CurrentReport();
        QCOMPARE(report.Cable, "4 мм²");
        QCOMPARE(report.Chart.Cable.Name, "Кабель 4 мм²");
        QCOMPARE(report.Installation, LaidHot());
        QCOMPARE(form->VoltageChartWindow()->isVisible(), true);

        JobTitle title;
        title.Object = "Склад";
        form->SetTitle(title);
        QCOMPARE(form->CurrentReport().Title.Object, "Склад");
    }

    void closingWithChangesAsksAndCancelKeepsTheWindow()
    {
        openAndChange();
        QVERIFY(!form->close());
        QCOMPARE(boxes->boxes.size(), 1);
        // A copy, because the list it comes from is cleared below.
        const ModalBoxWatcher::Box box = boxes->boxes.front();
        QCOMPARE(box.text, "Сохранить изменения в «участок-3.csv»?");
        QCOMPARE(box.caption, QCoreApplication::applicationName());
        // The three buttons lead to saving first, closing without saving, and staying; the default
        // answer of the tests is the last.
        QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        boxes->boxes.clear();
        QVERIFY(form->isVisible());
        QCOMPARE(form->StringGrid1->Cell(1, 2), "25");
        QCOMPARE(shownTitle(), "участок-3.csv*");
    }

    // A job without a file is changed once it differs from the window as it
    // starts; "Расчет" and "изменить" on the start-up texts change nothing.
    void newJobAsksOnceChanged_data()
    {
        // The text picks a branch of newJobAsksOnceChanged(). The empty one matches none and
        // leaves the form as it started; a misspelt one would do the same, so new rows need their
        // branch.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("Расчет and изменить") << "commands" << false;
        QTest::newRow("supply typed back") << "supply back" << false;
        QTest::newRow("supply") << "supply" << true;
        QTest::newRow("count applied") << "count" << true;
        QTest::newRow("length in an open editor") << "editor" << true;
        QTest::newRow("current of a hidden row") << "hidden row" << true;
        QTest::newRow("installation") << "installation" << true;
        QTest::newRow("title block") << "title" << true;
    }

    void newJobAsksOnceChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, asks);
        if (change == "commands") {
            form->Button2Click();
            form->Button1Click();
            // The commands did write into the table, a "0" for the empty length, and still the job
            // must not count as changed.
            QCOMPARE(form->StringGrid1->Cell(1, 1), "0");
        } else if (change == "supply back") {
            QTest::keyClicks(form->Edit1, "5");
            // The mark has to appear between typing and deleting, or the row would prove nothing.
            QCOMPARE(shownTitle(), "*");
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        } else if (change == "supply") {
            form->Edit1->setText("24");
        } else if (change == "count") {
            // Typed and applied, so both the field and the table's size differ from start-up.
            form->Edit3->setText("8");
            form->Button1Click();
        } else if (change == "editor") {
            form->StringGrid1->setFocus();
            form->StringGrid1->SetCurrentCell(1, 2);
            QTest::keyClicks(form->StringGrid1->Editor(), "25");
        } else if (change == "hidden row") {
            form->StringGrid1->SetCell(2, 40, "1");
        } else if (change == "installation") {
            form->SetInstallation(LaidHot());
        } else if (change == "title") {
            form->SetTitle(JobTitle{"", "ООО", "", "", ""});
        }
        // The question, the window's flag and the caption are checked together, since they must
        // agree on what a change is.
        QCOMPARE(form->HasUnsavedChanges(), asks);
        QCOMPARE(form->isWindowModified(), asks);
        QCOMPARE(shownTitle(), asks ? "*" : " ");
        // The box is cancelled: the window stays with what it holds.
        QCOMPARE(form->close(), !asks);
        QCOMPARE(takeBoxTexts(), asks ? QStringList{"Сохранить изменения в новом задании?"} : QStringList());
        QCOMPARE(form->JobPath(), QString());
    }

    // "Сохранить" for a job without a file asks for its name; cancelling that
    // keeps the window open with its texts.
    void savingANewJobOnClosingAsksForAName()
    {
        QList<QFileDialog::AcceptMode> modes;
        // The name dialog opens from inside close(), which does not return until the timer has
        // rejected the dialog.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                modes << dialog->acceptMode();
                dialog->reject();
            }
        });
        closer.start();
        form->Edit1->setText("24");
        // The watcher now answers the question with Save, and the form then needs a name because
        // the job has no file.
        boxes->answer = QMessageBox::Save;
        QVERIFY(!form->close());
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в новом задании?"});
        // Exactly one dialog: giving up the name must not lead to being asked again.
        QCOMPARE(modes, QList{QFileDialog::AcceptSave});
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit1->text(), "24");
    }

    // Ctrl+N asks about changes like closing, then brings back the window as
    // it started: texts, table, installation, title block, cable and file.
    void newJobReturnsToTheStartUpWindow()
    {
        // Taken before the first key, this snapshot is what Ctrl+N has to bring back, the caption
        // and the empty path included.
        const WindowTexts startUp = TextsOf(*form);
        const LineState startUpState = form->State;
        QTest::keyClicks(form->Edit2, "1");
        QTest::keyClick(form->Edit1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в новом задании?"});
        // The question was cancelled, so the typed digit is still there.
        QCOMPARE(form->Edit2->text(), "110");
        QVERIFY(ShowActive(*form));
        // Opening a job over typed data asks the same, before any dialog.
        form->Actions.Open->trigger();
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в новом задании?"});
        QVERIFY(ShowActive(*form));

        QVERIFY(form->OpenJobFile(write("горячо.csv", HeavyLoadLaidHot)));
        // A chosen cable belongs to what a new job resets, although the snapshot does not show it;
        // LineChosen() is checked for it below.
        form->ChosenCables.ChooseLine(CableSize{6, ""}, 2.5);
        form->Edit3->setText("7");
        form->Button1Click();
        // Seven rows with a text in the last make the table larger than at start-up, so the reset
        // must shrink it and empty it.
        form->StringGrid1->SetCell(1, 7, "15");
        const QSignalSpy installation(form.get(), &TForm1::InstallationChanged);
        QTest::keyClick(form->Edit1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в «горячо.csv»?"});
        // Cancelled once more: the table and the file's path must both be untouched.
        QCOMPARE(form->StringGrid1->Cell(1, 7), "15");
        QCOMPARE(form->JobPath(), pathOf("горячо.csv"));

        QVERIFY(ShowActive(*form));
        // The focus starts in the table, so that finding it in Edit1 at the end shows that the new
        // job moved it.
        form->StringGrid1->setFocus();
        // Stays set for the rest of the test; a later question would be answered with Discard as
        // well.
        boxes->answer = QMessageBox::Discard;
        QTest::keyClick(form->StringGrid1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(takeBoxTexts(), QStringList{"Сохранить изменения в «горячо.csv»?"});
        QCOMPARE(TextsOf(*form), startUp);
        QCOMPARE(form->State.LoadCount, startUpState.LoadCount);
        QCOMPARE(form->State.SupplyVoltage, startUpState.SupplyVoltage);
        QVERIFY(form->State.LoopLength == startUpState.LoopLength);
        QVERIFY(form->State.NodeVoltage == startUpState.NodeVoltage);
        QCOMPARE(form->CableInstallation, Installation{});
        // The spy saw both uses of Ctrl+N. The cancelled one must not have sent a signal.
        QCOMPARE(installation.size(), 1);
        QCOMPARE(form->Title, JobTitle{});
        QVERIFY(!form->ChosenCables.LineChosen());
        // A report made now must not carry the name of the job before.
        QCOMPARE(form->CurrentReport().JobFileName, std::string());
        QCOMPARE(form->focusWidget(), form->Edit1);

        // Unchanged, it asks nothing and the file it was saved to is left.
        QVERIFY(form->SaveJobFile(pathOf("пустое.csv")));
        QVERIFY(ShowActive(*form));
        QTest::keyClick(form->Edit1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(takeBoxTexts(), QStringList());
        // The snapshot has an empty path, so the new job is no longer tied to the file just saved.
        QCOMPARE(TextsOf(*form), startUp);
    }

    // Whatever is saved opens again: a job of exactly a job file's limit is
    // written, one byte more is not, with the reason, and the "*" stays; a
    // paste that would take the job past the limit is refused.
    void jobsAboveTheFileLimitAreNeverWritten()
    {
        // Sets the size of the job through its title: the letter takes one byte in UTF-8, so one
        // letter more makes the file one byte longer.
        const auto titled = [this](qsizetype length) {
            JobTitle title;
            title.Object = std::string(static_cast<std::size_t>(length), 'a');
            form->SetTitle(title);
        };
        // Measured with one letter and not with none, because an empty title member has no line in
        // the file, and that line's name would be left out of the size.
        titled(1);
        QVERIFY(form->SaveJobFile(pathOf("короткое.csv")));
        const auto limit = static_cast<qsizetype>(MaxJobFileBytes);
        // With one letter the file has S bytes, so with n letters it has S + n - 1. That equals
        // the limit for n = 1 + limit - S; if S were 304, n would be 4194304 - 303 = 4194001.
        const qsizetype atLimit = 1 + limit - read(pathOf("короткое.csv")).size();

        titled(atLimit);
        const QString path = pathOf("ровно.csv");
        QVERIFY(form->SaveJobFile(path));
        // Makes sure the sum above met the limit exactly; the steps after it depend on that.
        QCOMPARE(QFileInfo(path).size(), limit);
        TForm1 opened;
        // The limit itself still belongs to what opens, so the check on reading and the one on
        // writing must agree to the byte.
        QVERIFY(opened.OpenJobFile(path));
        QCOMPARE(opened.Title, form->Title);

        titled(atLimit + 1);
        QVERIFY(!form->SaveJob());
        QVERIFY(!form->SaveJobFile(pathOf("другое.csv")));
        // 4194305 is the limit of 4194304 and the one letter added.
        const QString why = "Файл задания был бы больше 4 МБ (4194305 байт) и не открылся бы.";
        QCOMPARE(takeBoxTexts(), QStringList({"Не удалось сохранить «ровно.csv».\n" + why,
                                              "Не удалось сохранить «другое.csv».\n" + why}));
        // The refused save left the file of the earlier one, and the next check shows that the new
        // name was not even created.
        QCOMPARE(QFileInfo(path).size(), limit);
        QVERIFY(!QFileInfo::exists(pathOf("другое.csv")));
        QCOMPARE(shownTitle(), "ровно.csv*");

        // One byte below the limit, a paste of one character fits, of two does not.
        titled(atLimit - 1);
        form->StringGrid1->setFocus();
        // The cell is empty and the file one byte short of the limit. "12" would give 4194303 + 2
        // = 4194305 bytes and is refused; "1" gives 4194304 and fits. The refused text goes first,
        // so its failure must leave room for the second.
        for (const QString& text : {QStringLiteral("12"), QStringLiteral("1")}) {
            QGuiApplication::clipboard()->setText(text);
            form->StringGrid1->SetCurrentCell(1, 1);
            form->PasteCells();
        }
        // One text in the list means that the second paste raised no box.
        QCOMPARE(takeBoxTexts(), QStringList{"После вставки файл задания был бы больше 4 МБ (4194305 байт) и не "
                                             "открылся бы: ничего не вставлено."});
        QCOMPARE(form->StringGrid1->Cell(1, 1), "1");
        QVERIFY(form->SaveJob());
        QCOMPARE(QFileInfo(path).size(), limit);
    }

    // Wherever it lands, a dropped job file opens after the question about
    // changes; other drops are left to the widget under them.
    void droppedFileOpens_data()
    {
        // The names are those of the widgets as objects, for findChild(); "editor" alone is
        // handled apart, because an editor exists just while a cell is edited.
        QTest::addColumn<QString>("target");
        QTest::newRow("supply field") << "Edit1";
        QTest::newRow("cell editor") << "editor";
        QTest::newRow("table") << "StringGrid1";
        QTest::newRow("diagram") << "Image2";
        QTest::newRow("bar") << "Edit9";
    }

    void droppedFileOpens()
    {
        QFETCH(QString, target);
        // Puts the focus into the table, so that there is a cell editor for the "editor" row.
        form->StringGrid1->setFocus();
        QWidget* over = target == "editor" ? form->StringGrid1->Editor() : form->findChild<QWidget*>(target);
        QVERIFY(over != nullptr);
        if (target == "StringGrid1")
            over = form->StringGrid1->viewport();
        // The widget that takes the drop, found as Qt finds it.
        QWidget* taker = over;
        // Climbs from the widget under the pointer to the first one that takes drops, and stops at
        // the window, which has no parent to go on to.
        while (!taker->acceptDrops() && !taker->isWindow())
            taker = taker->parentWidget();
        QVERIFY(taker->acceptDrops());

        const QPoint at = taker->rect().center();
        // Other files are no job: a field would take only text.
        QMimeData other;
        // The data has an address but no text, so neither the job's rule nor a text field has
        // something to accept.
        other.setUrls({QUrl::fromLocalFile(pathOf("заметки.txt"))});
        QDragEnterEvent otherEnter(at, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(taker, &otherEnter);
        QVERIFY(!otherEnter.isAccepted());

        // A job file's name is also text, which a field would take.
        const QString path = write("брошенный.csv", FiveRows);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        // The source offers to move as well, but the form must answer with a copy: after a move
        // the source may delete its file, which would be the job just opened.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(taker, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(taker, &drop);
        // The drop itself is answered at once. The job may open after the event has returned, so
        // the path below is waited for.
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(form->JobPath(), path);
        // A calculated voltage, since the dropped file has no results; the job was opened in full
        // and not just named.
        QCOMPARE(form->StringGrid1->Cell(3, 1), "11,92");
        QCOMPARE(form->Edit1->text(), "12");
        // The path also came as text, and the field must not have put it in.
        QVERIFY(form->Edit1->text() != path);
    }

    void droppedFileAsksAboutChangesFirst()
    {
        openAndChange();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(write("брошенный.csv", FiveRows))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent to the form itself, at a point near its corner, without looking for a widget under
        // it.
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        // The question comes up after the drop has returned, so it is waited for.
        QTRY_COMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, "Сохранить изменения в «участок-3.csv»?");
        boxes->boxes.clear();
        // Cancelled, the drop changes neither the job's file nor the text in the open editor.
        QCOMPARE(QFileInfo(form->JobPath()).fileName(), "участок-3.csv");
        QCOMPARE(form->StringGrid1->Cell(1, 2), "25");
    }

    void refusedFileAtStartLeavesTheStartUpWindow()
    {
        const WindowTexts before = TextsOf(*form);
        form->OpenJobAtStart(write("пустой.csv", ""));
        QCOMPARE(takeBoxTexts(), QStringList{"Не удалось открыть «пустой.csv».\nСтрока 1: меньше 4 строк; ожидается "
                                             "«Выходное напряжение источника питания (В);12»."});
        QCOMPARE(TextsOf(*form), before);

        // The same window still takes a good file after the refusal.
        form->OpenJobAtStart(write("пять.csv", FiveRows));
        QCOMPARE(shownTitle(), "пять.csv");
        // The diameter of the last load: a job given at start is calculated like one opened later.
        QCOMPARE(form->StringGrid1->Cell(6, 5), "0,627409");
    }

    // Without a job file the dialogs start in the folder last used, kept
    // between windows, and "Сохранить как" proposes the object's name made a
    // file's name, else the sheet's heading.
    void dialogsStartInTheLastFolderWithTheObjectsName()
    {
        QStringList seen;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // The name field of Qt's own file dialog, found by its object name. A dialog
                // without such a child would give "?" and fail the comparison.
                const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                seen << dialog->directory().absolutePath() + " | " + (name != nullptr ? name->text() : "?");
                dialog->reject();
            }
        });
        closer.start();

        QVERIFY(!form->SaveJobAs());
        // There is neither a job nor an object yet, so the home folder and the sheet's heading are
        // proposed.
        QCOMPARE(seen, QStringList{QDir::homePath() + " | Расчет линии питания.line.csv"});

        // Opening this file makes its folder the last one used; the new job below then has no path
        // of its own to start from.
        QVERIFY(form->OpenJobFile(write("пять.csv", FiveRows)));
        form->NewJob();
        // A new window must know the folder too, so it cannot be kept in the form. The old form is
        // deleted once the new one is made.
        form = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form));
        seen.clear();
        // The form has no changes at this point, so the dialog comes without a question before it.
        form->Actions.Open->trigger();
        form->SetTitle({"Склад, ул. Ленина, д. 5/2", "", "", "", ""});
        QVERIFY(!form->SaveJobAs());
        form->Actions.SavePdf->trigger();
        // The slash in the object's name cannot stand in a file's name and becomes "_": "5/2" is
        // proposed as "5_2". The dots and commas stay. The PDF gets the same name with its own
        // ending.
        QCOMPARE(seen, QStringList({folder->path() + " | ", folder->path() + " | Склад, ул. Ленина, д. 5_2.line.csv",
                                    folder->path() + " | Склад, ул. Ленина, д. 5_2.pdf"}));
        // Closed without the question.
        form->SetTitle({});
    }

    // "Недавние": the last eight jobs opened or saved, the newest first, kept
    // between windows; a job that is gone leaves the list with a message.
    void recentJobsListTheLastEight()
    {
        QCOMPARE(form->MenuActions().indexOf(form->Actions.Recent),
                 form->MenuActions().indexOf(form->Actions.Open) + 1);
        QCOMPARE(form->Actions.Recent->text(), "Недавние");
        // There is nothing to list yet, so the entry cannot be used.
        QVERIFY(!form->Actions.Recent->isEnabled());
        QStringList paths;
        // prepend() turns the order round: paths[0] is file 9 and paths[8] file 1.
        for (int n = 1; n <= 9; ++n)
            paths.prepend(write(QStringLiteral("участок %1.csv").arg(n), FiveRows));
        // Counts down, so file 1 is opened first and file 9 last, and paths then runs from the
        // newest to the oldest. The index is signed so that it can reach -1 and end the loop.
        for (qsizetype i = paths.size() - 1; i >= 0; --i)
            QVERIFY(form->OpenJobFile(paths[i]));
        // Opening one again moves it first; saving counts too.
        QVERIFY(form->OpenJobFile(paths[4]));
        QVERIFY(form->SaveJobFile(pathOf("сохраненный.line.csv")));
        // Two entries in front and paths[0] to paths[6] without paths[4], which has already moved
        // up, make 2 + 6 = 8. The oldest two, files 2 and 1, have dropped out.
        QStringList expected{pathOf("сохраненный.line.csv"), paths[4]};
        for (const QString& path : paths.mid(0, 7)) {
            if (path != paths[4])
                expected << path;
        }
        form = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form));
        // Reads the menu anew on each call, through the form's pointer, so it stays valid after
        // the form is replaced and the list has changed. Entries show the system's separators,
        // which are turned back for the comparison.
        const auto entries = [this] {
            QStringList texts;
            for (const QAction* entry : form->Actions.Recent->menu()->actions())
                texts << QDir::fromNativeSeparators(entry->text());
            return texts;
        };
        QCOMPARE(entries(), expected);

        QVERIFY(QFile::remove(paths[0]));
        // Entry 2 is paths[0], the file just deleted, behind the saved job and paths[4].
        form->Actions.Recent->menu()->actions().at(2)->trigger();
        QCOMPARE(takeBoxTexts(), QStringList{"Задание «" + QDir::toNativeSeparators(paths[0]) +
                                             "» не найдено и убрано из списка недавних."});
        // The new window had no job, and the failed entry must not give it one.
        QCOMPARE(form->JobPath(), QString());
        expected.removeAt(2);
        QCOMPARE(entries(), expected);

        form->Actions.Recent->menu()->actions().at(1)->trigger();
        QCOMPARE(form->JobPath(), paths[4]);
        // Opened from the list, the job moves from the second place to the first.
        QCOMPARE(entries().first(), paths[4]);
    }

    // "Сохранить как" proposes the job files' own extension; a name that
    // already ends in ".csv" is kept, so a plain CSV job stays where it is.
    void saveAsProposesTheJobExtension_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        // An empty start gives the folder alone, as for a job without a file.
        QTest::newRow("new job") << ""
                                 << "камеры"
                                 << "Задания (*.line.csv)"
                                 << "камеры.line.csv";
        // A dot in the name does not make an extension: ".3" is part of the name, and the whole
        // ending is added behind it.
        QTest::newRow("a suffix of its own") << ""
                                             << "участок.3"
                                             << "Задания (*.line.csv)"
                                             << "участок.3.line.csv";
        // ".csv" is kept although the filter for job files is the one selected.
        QTest::newRow("typed as CSV") << ""
                                      << "цены.csv"
                                      << "Задания (*.line.csv)"
                                      << "цены.csv";
        // The job's own name decides the filter, so a plain CSV job is not offered a second
        // extension.
        QTest::newRow("a plain CSV job") << "старое.csv"
                                         << "старое.csv"
                                         << "CSV (*.csv)"
                                         << "старое.csv";
    }

    void saveAsProposesTheJobExtension()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QString shownFilter;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog == nullptr ? nullptr : dialog->findChild<QLineEdit*>("fileNameEdit");
            // The dialog may still be opening at this tick; the timer goes on and tries again.
            if (name == nullptr || !dialog->isVisible())
                return;
            // Typed once, as a user types it, without the completer's list.
            answer.stop();
            shownFilter = dialog->selectedNameFilter();
            name->setText(typed);
            // accept() is protected in QFileDialog, so it is called by name. Queued, it runs after
            // this handler has returned, and the dialog does not close in the middle of it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        answer.start();
        // Blocks until the timer has answered. The function asks for a path and is tested without
        // saving, so the start file does not have to exist.
        const QString path = AskJobFileToSave(form.get(), pathOf(start));
        QCOMPARE(shownFilter, filter);
        QCOMPARE(path, pathOf(saved));
    }

    void qtTextsAreRussian()
    {
        // The button's text comes from Qt and not from the program, so it is Russian just if Qt's
        // own translation is loaded. The box is never shown.
        QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Отмена");
    }
};

LINE_WINDOW_TEST(JobFilesTest)
#include "job_files_test.moc"
