// "line --report FILE --output PDF" as a process: its exit statuses, what it
// tells on stderr, and that it writes a PDF only when it has one whole.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_pages.h"

namespace {

const QByteArray FiveRows = "S;12\nM;10\nC;5\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n";
const QByteArray OldContent = "an older report";

struct Result {
    int Status = -1;
    QString Errors;
};

// Runs the command without a display, under Russian regional settings.
Result RunCommand(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(REPORT_COMMAND_TOOL), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void writesTheReportWithoutADisplay()
    {
        const QString job = dir_.filePath(QStringLiteral("пять нагрузок.csv"));
        const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
        WriteFile(job, FiveRows);
        WriteFile(pdf, OldContent);

        const Result result = RunCommand({QStringLiteral("--report"), job, QStringLiteral("--output"), pdf});
        QCOMPARE(result.Status, 0);
        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("Файл задания: пять нагрузок.csv")));
        QVERIFY(text.contains(QStringLiteral("Требуемое сечение: 2,7825 мм²")));
        QVERIFY(text.contains(QStringLiteral("Кабель: 4 мм²")));
        QVERIFY(QRegularExpression(QStringLiteral(R"(Дата: \d\d\.\d\d\.\d{4} \d\d:\d\d)")).match(text).hasMatch());
    }

    void statuses_data()
    {
        QTest::addColumn<QByteArray>("job");         // empty: no job file at all
        QTest::addColumn<QStringList>("arguments");  // JOB and PDF stand for the files
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");

        const QStringList usual{"--report", "JOB", "--output", "PDF"};
        const QString usage = QStringLiteral("использование: line --report ФАЙЛ.csv --output ОТЧЕТ.pdf");
        QTest::newRow("options in either order")
            << FiveRows << QStringList{"--output", "PDF", "--report", "JOB"} << 0 << QStringList() << true;
        QTest::newRow("overflow") << "S;12\nM;10\nC;1\nN;L;I\n1;" + QByteArray(400, '9') + ";1\n"
                                  << usual << 1 << QStringList{"Floating point overflow."} << false;
        QTest::newRow("no job file") << QByteArray() << usual << 2 << QStringList{"JOB: "} << false;
        QTest::newRow("not a job") << QByteArray("S;12\nM;10\n") << usual << 2
                                   << QStringList{"JOB: строка 3: меньше 4 строк"} << false;
        QTest::newRow("no output") << FiveRows << QStringList{"--report", "JOB"} << 2
                                   << QStringList{"нужны --report и --output", usage} << false;
        QTest::newRow("no file name") << FiveRows << QStringList{"--report", "JOB", "--output"} << 2
                                      << QStringList{"после --output нужно имя файла"} << false;
        QTest::newRow("unknown option") << FiveRows << QStringList{"--report", "JOB", "--output", "PDF", "-x"} << 2
                                        << QStringList{"неизвестный параметр \"-x\""} << false;
        QTest::newRow("option twice") << FiveRows
                                      << QStringList{"--report", "JOB", "--report", "JOB", "--output", "PDF"} << 2
                                      << QStringList{"--report задан дважды"} << false;
        QTest::newRow("rejected texts") << QByteArray("S;abc\nM;10\nC;2\nN;L;I\n1;10;x\n2;10;1\n") << usual << 3
                                        << QStringList{"JOB: строка 1, поле 2: \"abc\" не принято",
                                                       "JOB: строка 5, поле 3: \"x\" не принято"}
                                        << true;
        QTest::newRow("output not writable")
            << FiveRows << QStringList{"--report", "JOB", "--output", "DIR/нет/report.pdf"} << 4
            << QStringList{"DIR/нет/report.pdf: "} << false;
    }

    void statuses()
    {
        QFETCH(QByteArray, job);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, messages);
        QFETCH(bool, written);

        QTemporaryDir dir;
        const QString jobPath = dir.filePath(QStringLiteral("job.csv"));
        const QString pdfPath = dir.filePath(QStringLiteral("report.pdf"));
        if (!job.isEmpty())
            WriteFile(jobPath, job);
        WriteFile(pdfPath, OldContent);
        const auto place = [&](QString text) {
            return text.replace(QLatin1String("JOB"), jobPath)
                .replace(QLatin1String("PDF"), pdfPath)
                .replace(QLatin1String("DIR"), dir.path());
        };
        QStringList placed;
        for (const QString& argument : arguments)
            placed << place(argument);

        const Result result = RunCommand(placed);
        QCOMPARE(result.Status, status);
        for (const QString& message : messages)
            QVERIFY2(result.Errors.contains(place(message)), qPrintable(result.Errors));
        if (written)
            QVERIFY(ReadFile(pdfPath).startsWith("%PDF-"));
        else
            QCOMPARE(ReadFile(pdfPath), OldContent);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), job.isEmpty() ? 1 : 2);
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(ReportCommandTest)

#include "report_command_test.moc"
