// The command line run as a process, the way a script runs it: exit status,
// standard output and error, and the files it writes. Every run has no
// display and a platform that does not exist, which a window would die of.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

QString Fixture(const QString& name)
{
    return QStringLiteral(LINE_CLI_FIXTURES "/") + name;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct Run {
    int status = -1;
    QByteArray out, err;
};

}  // namespace

class CliProcessTest : public QObject {
    Q_OBJECT

public:
    explicit CliProcessTest(QString program) : program_(std::move(program)) {}

private slots:
    void runs_data();
    void runs();
    void separatorFollowsTheLocale_data();
    void separatorFollowsTheLocale();
    void outputFileHasTheByteOrderMarkAndOutlivesAFault();
    void unwritableOutput_data();
    void unwritableOutput();
    void windowDiesWithoutADisplay();

private:
    Run Start(const QStringList& arguments, const QByteArray& input = {}, const QString& locale = "C",
              const QString& outputFile = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        process.start(program_, arguments);
        process.write(input);
        process.closeWriteChannel();
        Run run;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.status = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    QString program_;
};

void CliProcessTest::runs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    // Each must be in standard output; none means standard output stays empty.
    QTest::addColumn<QByteArrayList>("outputHolds");
    QTest::addColumn<QByteArray>("error");

    const QString five = Fixture("five_loads.csv");
    const QString comma = "--separator=,";
    const QByteArrayList fiveResults = {"\r\n1;10;1;11,92;", "\r\n2;10;1;11,8;", "\r\n3;10;1;11,6;", "\r\n4;10;1;11,2;",
                                        "\r\n5;10;1;10;"};

    QTest::newRow("calculate") << QStringList{"--calculate", five, comma} << QByteArray() << 0 << fiveResults
                               << QByteArray();
    QTest::newRow("calculate 24 V") << QStringList{"--calculate", Fixture("three_loads_24v.csv"), comma} << QByteArray()
                                    << 0
                                    << QByteArrayList{"\r\n1;50;0,5;22,82352;", "\r\n2;30;0,25;21,61344;",
                                                      "\r\n3;20;0,1;20;"}
                                    << QByteArray();
    QTest::newRow("dot separator") << QStringList{"--calculate", five, "--separator", "."} << QByteArray() << 0
                                   << QByteArrayList{"\r\n1;10;1;11.92;"} << QByteArray();
    QTest::newRow("standard input") << QStringList{"--calculate", "-", comma} << Contents(five) << 0 << fiveResults
                                    << QByteArray();
    QTest::newRow("output -") << QStringList{"--calculate", five, comma, "--output", "-"} << QByteArray() << 0
                              << fiveResults << QByteArray();
    QTest::newRow("check") << QStringList{"--check", five, comma} << QByteArray() << 0
                           << QByteArrayList{"\r\nКабель (мм²);4\r\nТребуемое сечение (мм²);2,7825\r\n",
                                             "\r\n1;10;1;4;11,53625;", "\r\n5;10;1;4;10,60875;"}
                           << QByteArray();
    QTest::newRow("check on 1.5") << QStringList{"--check", five, "--cable", "1.5", comma} << QByteArray() << 0
                                  << QByteArrayList{"\r\nКабель (мм²);1,5\r\n", ";ниже минимума\r\n"} << QByteArray();
    QTest::newRow("check on AWG1/0") << QStringList{"--check", five, "--cable", "AWG1/0", comma} << QByteArray() << 0
                                     << QByteArrayList{"\r\nКабель (мм²);53,4751207321176\r\n"} << QByteArray();
    QTest::newRow("check without current")
        << QStringList{"--check", Fixture("no_current.csv"), comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);\r\nТребуемое сечение (мм²);0\r\n"} << QByteArray("нагрузок нет\n");

    QTest::newRow("fault") << QStringList{"--calculate", Fixture("overflow.csv")} << QByteArray() << 1
                           << QByteArrayList() << QByteArray("Floating point overflow.\n");
    QTest::newRow("check fault") << QStringList{"--check", Fixture("overflow.csv")} << QByteArray() << 1
                                 << QByteArrayList() << QByteArray("Floating point overflow.\n");

    const auto fileError = [](const QString& path, const char* reason) { return path.toUtf8() + reason + '\n'; };
    QTest::newRow("missing file") << QStringList{"--calculate", Fixture("missing.csv")} << QByteArray() << 2
                                  << QByteArrayList() << fileError(Fixture("missing.csv"), ": файл не найден");
    QTest::newRow("folder as file") << QStringList{"--check", LINE_CLI_FIXTURES} << QByteArray() << 2
                                    << QByteArrayList() << fileError(LINE_CLI_FIXTURES, ": не удалось прочитать файл");
    QTest::newRow("no heading") << QStringList{"--calculate", Fixture("no_heading.csv")} << QByteArray() << 2
                                << QByteArrayList()
                                << fileError(Fixture("no_heading.csv"), ": строка 4: нет строки заголовка");
    QTest::newRow("open quote") << QStringList{"--check", Fixture("open_quote.csv")} << QByteArray() << 2
                                << QByteArrayList()
                                << fileError(Fixture("open_quote.csv"), ": строка 5: кавычки не закрыты");
    QTest::newRow("not a job on standard input")
        << QStringList{"--calculate", "-"} << Contents(Fixture("no_heading.csv")) << 2 << QByteArrayList()
        << QByteArray("стандартный ввод: строка 4: нет строки заголовка\n");
    QTest::newRow("no standard size") << QStringList{"--check", Fixture("beyond_standard_sizes.csv"), comma}
                                      << QByteArray() << 2 << QByteArrayList()
                                      << QByteArray("требуемое сечение 1855 мм²: нет стандартного сечения\n");

    const QByteArray rejected = Fixture("rejected.csv").toUtf8();
    QTest::newRow("rejected texts") << QStringList{"--calculate", Fixture("rejected.csv"), comma} << QByteArray() << 3
                                    << QByteArrayList{"источника питания (В);12\r\n", "\r\n1;10;0;"}
                                    << rejected + ": строка 1, столбец 2: значение «abc» не принято\n" + rejected +
                                           ": строка 5, столбец 3: значение «x» не принято\n";

    QTest::newRow("no value") << QStringList{"--calculate"} << QByteArray() << 2 << QByteArrayList()
                              << QByteArray("нет значения после «--calculate»\n");
    QTest::newRow("unknown option") << QStringList{"--calculate", five, "--bogus"} << QByteArray() << 2
                                    << QByteArrayList() << QByteArray("неизвестный параметр «bogus»\n");
    QTest::newRow("bad separator") << QStringList{"--calculate", five, "--separator", ";"} << QByteArray() << 2
                                   << QByteArrayList() << QByteArray("--separator: «;» не «,» и не «.»\n");
    QTest::newRow("bad cable") << QStringList{"--check", five, "--cable", "1,5 мм"} << QByteArray() << 2
                               << QByteArrayList()
                               << QByteArray("--cable: «1,5 мм» не сечение в мм² и не размер AWG\n");
    QTest::newRow("cable without check") << QStringList{"--calculate", five, "--cable", "4"} << QByteArray() << 2
                                         << QByteArrayList() << QByteArray("--cable указывается только с --check\n");
    QTest::newRow("both commands") << QStringList{"--calculate", five, "--check", five} << QByteArray() << 2
                                   << QByteArrayList() << QByteArray("--calculate и --check вместе не указываются\n");
    QTest::newRow("no command") << QStringList{"--output", "out.csv"} << QByteArray() << 2 << QByteArrayList()
                                << QByteArray("укажите --calculate ФАЙЛ или --check ФАЙЛ\n");
    QTest::newRow("extra argument") << QStringList{"--calculate", five, "second.csv"} << QByteArray() << 2
                                    << QByteArrayList() << QByteArray("лишний аргумент «second.csv»\n");
    QTest::newRow("repeated option") << QStringList{"--calculate", five, "--output", "a", "--output", "b"}
                                     << QByteArray() << 2 << QByteArrayList()
                                     << QByteArray("--output указан больше одного раза\n");

    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0
                          << QByteArrayList{"--calculate <файл>", "--check <файл>", "Коды выхода"} << QByteArray();
    QTest::newRow("version") << QStringList{"-v"} << QByteArray() << 0 << QByteArrayList{"line " LINE_VERSION "\n"}
                             << QByteArray();
}

void CliProcessTest::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArrayList, outputHolds);
    QFETCH(QByteArray, error);

    const Run run = Start(arguments, input);
    QCOMPARE(run.err, error);
    QCOMPARE(run.status, status);
    if (outputHolds.isEmpty())
        QCOMPARE(run.out, QByteArray());
    for (const QByteArray& part : outputHolds)
        QVERIFY2(run.out.contains(part), part.constData());
    QVERIFY(!run.out.startsWith(ByteOrderMark));
}

void CliProcessTest::separatorFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("firstVoltage");
    QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QByteArray(";11,92;");
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QByteArray(";11,92;");
    QTest::newRow("en_US") << "en_US.UTF-8" << QByteArray(";11.92;");
    QTest::newRow("C") << "C" << QByteArray(";11.92;");
}

void CliProcessTest::separatorFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, firstVoltage);
    const Run run = Start({"--calculate", Fixture("five_loads.csv")}, {}, locale);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(firstVoltage), run.out.constData());
}

void CliProcessTest::outputFileHasTheByteOrderMarkAndOutlivesAFault()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("результат.csv");

    const Run shown = Start({"--check", Fixture("five_loads.csv"), "--separator=,"});
    QCOMPARE(shown.status, 0);
    const Run saved = Start({"--check", Fixture("five_loads.csv"), "--separator=,", "--output", path});
    QCOMPARE(saved.status, 0);
    QCOMPARE(saved.out, QByteArray());
    QCOMPARE(Contents(path), ByteOrderMark + shown.out);

    for (const char* command : {"--calculate", "--check"}) {
        const Run fault = Start({command, Fixture("overflow.csv"), "--output", path});
        QCOMPARE(fault.status, 1);
        QCOMPARE(Contents(path), ByteOrderMark + shown.out);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"результат.csv"});
}

void CliProcessTest::unwritableOutput_data()
{
    QTest::addColumn<QString>("output");       // --output
    QTest::addColumn<QString>("redirection");  // standard output into this file
    QTest::newRow("folder") << QString(LINE_CLI_FIXTURES) << QString();
    QTest::newRow("missing folder") << Fixture("missing/out.csv") << QString();
#if defined(Q_OS_LINUX)
    QTest::newRow("/proc") << "/proc/version" << QString();
    QTest::newRow("full device") << QString() << "/dev/full";
#endif
    QTest::newRow("read-only folder") << "read-only" << QString();
}

void CliProcessTest::unwritableOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, redirection);
    QTemporaryDir folder;
    if (output == "read-only") {
        QVERIFY(folder.isValid());
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        output = folder.filePath("out.csv");
        QFile probe(folder.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders");
    }
    QStringList arguments = {"--calculate", Fixture("rejected.csv")};
    if (!output.isEmpty())
        arguments << "--output" << output;
    const Run run = Start(arguments, {}, "C", redirection);
    QCOMPARE(run.status, 4);
    const QByteArray written = (output.isEmpty() ? QStringLiteral("стандартный вывод") : output).toUtf8();
    // The rejections are still told, before the output's failure.
    QVERIFY2(run.err.endsWith("не принято\n" + written + ": не удалось записать файл\n"), run.err.constData());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The premise of the runs above: in their environment a window cannot start.
void CliProcessTest::windowDiesWithoutADisplay()
{
    const Run run = Start({Fixture("five_loads.csv")});
    QVERIFY(run.status != 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: cli_process_test PROGRAM [Qt Test options]\n", stderr);
        return 2;
    }
    CliProcessTest test(arguments.takeAt(1));
    return QTest::qExec(&test, arguments);
}

#include "cli_process_test.moc"
