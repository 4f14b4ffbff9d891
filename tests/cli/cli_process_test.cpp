// The command line run as a process, the way a script runs it: exit status,
// standard output and error, and the files it writes. Every run has no
// display and a platform that does not exist, which a window would die of.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <utility>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";
const QByteArray NoHeading = "; ожидается «N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное "
                             "сопротивление (Ом/м);Сечение (мм²);Диаметр (мм)»";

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

// The text of a PDF file as pdftotext reads it, white space made single.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The PDF's document information as pdfinfo prints it: "Title", "Pages", …
QString PdfInfo(const QString& path, const QString& key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

#if defined(Q_OS_UNIX)
// Runs the child with files limited to bytes: a write past it fails with
// EFBIG, as on a full disk, instead of killing the child.
void LimitFileSize(QProcess& process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
#endif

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
    void failedWritesKeepTheOldFile_data();
    void failedWritesKeepTheOldFile();
    void devicesAndFifosAreWrittenInto();
    void outputNeverReplacesItsInput_data();
    void outputNeverReplacesItsInput();
    void jobsAboveTheFileLimitAreNeverWritten();
    void reportWithAnUnreachableDisplay();
    void reportStatuses_data();
    void reportStatuses();
    void reportLaysTheCableAsTheJobStates_data();
    void reportLaysTheCableAsTheJobStates();
    void commandsIgnoreTheWindowsPlatform();
    void windowDiesWithoutADisplay();
    void manualPageListsEveryOptionAndStatus();

private:
    Run Start(const QStringList& arguments, const QByteArray& input = {}, const QString& locale = "C",
              const QString& outputFile = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        return StartIn(environment, arguments, input, outputFile);
    }

    // The report's printing needs a platform: it is started as a user with a
    // stale display and no runtime folder would start it, under Russian
    // settings; prepare may limit the child.
    Run StartReport(
        const QStringList& arguments, const std::function<void(QProcess&)>& prepare = [](QProcess&) {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral("unreachable.invalid:99"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        return StartIn(environment, arguments, {}, {}, prepare);
    }

    Run StartIn(
        const QProcessEnvironment& environment, const QStringList& arguments, const QByteArray& input,
        const QString& outputFile, const std::function<void(QProcess&)>& prepare = [](QProcess&) {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        prepare(process);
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

    // The job's own cables: 6 mm² for the line, 2,5 mm² of row 2's own; --cable drops both.
    const QString own = Fixture("five_loads_own_cables.csv");
    QTest::newRow("check on the job's cables")
        << QStringList{"--check", own, comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);6\r\n", "\r\n1;10;1;6;", "\r\n2;10;1;2,5;", "\r\n3;10;1;6;"}
        << QByteArray();
    QTest::newRow("check on a cable given over the job's")
        << QStringList{"--check", own, "--cable", "4", comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);4\r\n", "\r\n1;10;1;4;", "\r\n2;10;1;4;"} << QByteArray();
    QTest::newRow("calculate keeps the job's cables")
        << QStringList{"--calculate", own, comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель линии;6\r\n", ";Диаметр (мм);Свой кабель\r\n", "\r\n2;10;1;11,8;", ";2,5\r\n"}
        << QByteArray();

    const QString heavy = Fixture("one_heavy_load.csv");
    QTest::newRow("check by current")
        << QStringList{"--check", heavy, comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);2,5\r\nТребуемое сечение (мм²);2,5\r\n",
                          "\r\nСечение по падению напряжения (мм²);0,5\r\nСечение по допустимому току (мм²);2,5\r\n"
                          "Ток первого участка (А);20\r\nДопустимый ток кабеля (А);23\r\n"
                          "Номинальный ток защиты (А);20\r\nСопротивление петли до конца линии (Ом);",
                          "\r\nВердикт;подходит\r\nКупить;2×2,5 мм², медь, 1 м, автоматический выключатель 20 А\r\n",
                          ";Ток участка (А);Допустимый ток "
                          "(А);Примечание\r\n1;1;20;2,5;11,7032;0,2968;5,936;20;23;\r\n"}
        << QByteArray();
    QTest::newRow("check overloaded cable")
        << QStringList{"--check", heavy, "--cable", "1,5", comma} << QByteArray() << 0
        << QByteArrayList{";20;16,5;перегрузка\r\n",
                          "\r\nВердикт;\"не подходит: перегрузка участка 1: 20 А при "
                          "допустимом 16,5 А; подходит сечение 2,5 мм²\"\r\nВид нагрузок;current\r\n"
                          "Ток источника (А);20\r\nN;"}
        << QByteArray();
    QTest::newRow("check installation")
        << QStringList{"--check",      heavy,         "--method", "C",         "--insulation",
                       "XLPE",         "--ambient",   "45",       "--grouped", "3",
                       "--material",   "Cu",          "--class",  "5",         "--conductor-temperature",
                       "60",           "--tolerance", "5",        "--reserve", "10",
                       "--protection", "fuse",        comma}
        << QByteArray()
        << 0
        // 2,5 mm² carries 20,097 A there, but no gG fuse from 20 A protects it.
        << QByteArrayList{"\r\nКабель (мм²);4\r\n", "\r\nДопустимый ток кабеля (А);27,405\r\n",
                          "\r\nУсловия прокладки;способ C, сшитый полиэтилен, воздух 45 °C, цепей в пучке 3, медь, "
                          "класс 5, сопротивление по IEC 60228 при 60 °C, напряжение источника −5 %, запас кабеля 10 "
                          "%, "
                          "плавкий предохранитель gG\r\n",
                          "\r\nКупить;2×4 мм², медь, класс 5, 1,1 м (запас 10 %), плавкий предохранитель gG 20 А\r\n"}
        << QByteArray();
    QTest::newRow("check cord") << QStringList{"--check", five, "--method", "cord", comma} << QByteArray() << 0
                                << QByteArrayList{"\r\nКабель (мм²);4\r\n", "\r\nДопустимый ток кабеля (А);32\r\n",
                                                  "Условия прокладки;гибкий шнур,"}
                                << QByteArray();
    QTest::newRow("bad method") << QStringList{"--check", five, "--method", "D"} << QByteArray() << 2
                                << QByteArrayList()
                                << QByteArray("--method: «D» не подходит; можно A1, A2, B1, B2, C, E, cord\n");
    // One grammar with the job file and the window.
    QTest::newRow("whole circuits with a comma")
        << QStringList{"--check", five, "--grouped", "2,0"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--grouped: «2,0» не подходит; можно целое число 1–20\n");
    QTest::newRow("air with an exponent")
        << QStringList{"--check", five, "--ambient", "3e1"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--ambient: «3e1» не подходит; можно число\n");
    QTest::newRow("air below absolute zero")
        << QStringList{"--check", five, "--ambient", "-300", comma} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("температура воздуха -300 °C ниже абсолютного нуля (-273,15 °C)\n");
    QTest::newRow("air with spaces around") << QStringList{"--check", five, "--ambient", " 35 ", comma} << QByteArray()
                                            << 0 << QByteArrayList{"воздух 35 °C"} << QByteArray();
    QTest::newRow("installation without check")
        << QStringList{"--calculate", five, "--ambient", "40"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--ambient указывается только с --check или --report\n");
    QTest::newRow("conductor temperature alone")
        << QStringList{"--check", five, "--conductor-temperature", "40"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--conductor-temperature указывается только с --material или --class, если задание не указывает "
                      "жилу\n");
    QTest::newRow("aluminium class 5") << QStringList{"--check", five, "--material", "Al", "--class", "5"}
                                       << QByteArray() << 2 << QByteArrayList()
                                       << QByteArray("IEC 60228 не знает алюминиевых жил класса 5\n");
    QTest::newRow("too hot for PVC") << QStringList{"--check", five, "--ambient", "65", comma} << QByteArray() << 2
                                     << QByteArrayList()
                                     << QByteArray("температура воздуха 65 °C выше таблицы поправок (60 °C для PVC)\n");

    // How the line is wired and fed, over the job's plan.
    QTest::newRow("check fed at load 5, loads of fixed power")
        << QStringList{"--check", five, "--feed", "5:50", "--load", "power", comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);", "\r\nВид нагрузок;power\r\n", "\r\nТок подпитки в узле 5 (А);"}
        << QByteArray();
    QTest::newRow("feeders, flags and second supply")
        << QStringList{"--check",
                       five,
                       "--feed",
                       "5:50:6",
                       "--feed",
                       "3:20",
                       "--second-supply",
                       "12",
                       "--second-length",
                       "10",
                       "--nominal-voltage",
                       "11",
                       "--max-length",
                       "--max-loads",
                       comma}
        << QByteArray() << 0
        << QByteArrayList{"\r\nТок второго источника (А);", "\r\nНаибольшая длина последнего участка (м);",
                          "\r\nНаибольшее число нагрузок;"}
        << QByteArray();
    QTest::newRow("feeder past the count")
        << QStringList{"--check", five, "--feed", "9:50", comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);"}
        << (five.toUtf8() + ": подпитка в узле 9 не входит в расчет: количество нагрузок 5\n");
    QTest::newRow("bad feeder")
        << QStringList{"--check", five, "--feed", "0:50"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--feed: «0:50» не подходит; можно узел 1–1000:длина в м[:сечение в мм²], например «5:50» или "
                      "«5:50:2,5»\n");
    QTest::newRow("bad kind of load") << QStringList{"--check", five, "--load", "watts"} << QByteArray() << 2
                                      << QByteArrayList()
                                      << QByteArray("--load: «watts» не подходит; можно current, power, resistance\n");
    QTest::newRow("wiring without check")
        << QStringList{"--report", five, "--output", "x.pdf", "--max-loads"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--max-loads указывается только с --check\n");
    QTest::newRow("second supply twice") << QStringList{"--check",         five, "--second-supply", "12",
                                                        "--second-supply", "24"}
                                         << QByteArray() << 2 << QByteArrayList()
                                         << QByteArray("--second-supply указан больше одного раза\n");

    QTest::newRow("fault") << QStringList{"--calculate", Fixture("overflow.csv")} << QByteArray() << 1
                           << QByteArrayList() << QByteArray("Floating point overflow.\n");
    QTest::newRow("check fault") << QStringList{"--check", Fixture("overflow.csv")} << QByteArray() << 1
                                 << QByteArrayList() << QByteArray("Floating point overflow.\n");

    const auto fileError = [](const QString& path, const QByteArray& reason) { return path.toUtf8() + reason + '\n'; };
    // The job's own installation, each option given standing over its field.
    const QString laid = Fixture("heavy_load_laid.csv");
    QTest::newRow("check as the job lays it")
        << QStringList{"--check", laid, comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);4\r\n",
                          "Условия прокладки;способ B1, ПВХ, воздух 40 °C, цепей в пучке 2, медь, удельное "
                          "сопротивление 0,01855 Ом·мм²/м, автоматический выключатель\r\n"}
        << QByteArray();
    QTest::newRow("check with an option over the job")
        << QStringList{"--check", laid, "--grouped", "1", "--method", "C", comma} << QByteArray() << 0
        << QByteArrayList{"\r\nКабель (мм²);2,5\r\n",
                          "Условия прокладки;способ C, ПВХ, воздух 40 °C, цепей в пучке 1, медь, удельное "
                          "сопротивление 0,01855 Ом·мм²/м, автоматический выключатель\r\n"}
        << QByteArray();
    QTest::newRow("calculate keeps the installation and title")
        << QStringList{"--calculate", laid, comma} << QByteArray() << 0
        << QByteArrayList{"Количество нагрузок питания;1\r\nСпособ прокладки;B1\r\nТемпература воздуха (°C);40\r\n"
                          "Цепей в пучке;2\r\nОбъект;Склад №2\r\nN;"}
        << QByteArray();
    QTest::newRow("bad installation record")
        << QStringList{"--check", Fixture("bad_method.csv")} << QByteArray() << 2 << QByteArrayList()
        << fileError(Fixture("bad_method.csv"),
                     ": строка 4: Способ прокладки: «D» не подходит; можно A1, A2, B1, B2, C, E, cord");

    QTest::newRow("missing file") << QStringList{"--calculate", Fixture("missing.csv")} << QByteArray() << 2
                                  << QByteArrayList() << fileError(Fixture("missing.csv"), ": файл не найден");
    QTest::newRow("folder as file") << QStringList{"--check", LINE_CLI_FIXTURES} << QByteArray() << 2
                                    << QByteArrayList() << fileError(LINE_CLI_FIXTURES, ": это папка, а не файл");
    QTest::newRow("no heading") << QStringList{"--calculate", Fixture("no_heading.csv")} << QByteArray() << 2
                                << QByteArrayList()
                                << fileError(Fixture("no_heading.csv"),
                                             QByteArray(": строка 4: нет строки заголовка") + NoHeading);
    QTest::newRow("open quote") << QStringList{"--check", Fixture("open_quote.csv")} << QByteArray() << 2
                                << QByteArrayList()
                                << fileError(Fixture("open_quote.csv"), ": строка 5: кавычки не закрыты");
    QTest::newRow("not a job on standard input")
        << QStringList{"--calculate", "-"} << Contents(Fixture("no_heading.csv")) << 2 << QByteArrayList()
        << "стандартный ввод: строка 4: нет строки заголовка" + NoHeading + '\n';
    QTest::newRow("no standard size") << QStringList{"--check", Fixture("beyond_standard_sizes.csv"), comma}
                                      << QByteArray() << 2 << QByteArrayList()
                                      << QByteArray("нет сечения, при котором напряжение на каждой нагрузке не ниже "
                                                    "минимума 10 В; наибольшее — 1000 мм²: разделите линию, повысьте "
                                                    "напряжение или подайте питание в нескольких точках\n");

    const QByteArray rejected = Fixture("rejected.csv").toUtf8();
    QTest::newRow("rejected texts") << QStringList{"--calculate", Fixture("rejected.csv"), comma} << QByteArray() << 3
                                    << QByteArrayList{"источника питания (В);12\r\n", "\r\n1;10;0;"}
                                    << rejected + ": строка 1, столбец 2: значение «abc» не принято\n" + rejected +
                                           ": строка 5, столбец 3: значение «x» не принято\n";

    // The "add two cameras" edit without the count: run as the window runs it, and told.
    const QByteArray tenCameras = "S;24\nM;21,6\nC;8\nN;L;I\n1;15;0,5\n2;25;0,5\n3;25;0,5\n4;25;0,5\n5;25;0,5\n"
                                  "6;25;0,5\n7;25;0,5\n8;25;0,5\n9;25;0,5\n10;25;0,5\n";
    QTest::newRow("rows past the count")
        << QStringList{"--calculate", "-", comma} << tenCameras << 0
        << QByteArrayList{"Количество нагрузок питания;8\r\n", "\r\n8;25;0,5;21,6;"}
        << QByteArray("стандартный ввод: строки 9–10 не входят в расчет: количество нагрузок 8\n");
    QTest::newRow("loads without rows") << QStringList{"--check", "-", comma}
                                        << QByteArray("S;24\nM;21,6\nC;8\nN;L;I\n1;15;0,5\n") << 0
                                        << QByteArrayList{"\r\n8;0;0;"}
                                        << QByteArray("стандартный ввод: нагрузки 2–8 без строк: длина и ток 0\n");
    QTest::newRow("empty output name") << QStringList{"--calculate", five, "--output", ""} << QByteArray() << 2
                                       << QByteArrayList() << QByteArray("--output: пустое имя файла\n");
    QTest::newRow("empty output name after =") << QStringList{"--report", five, "--output="} << QByteArray() << 2
                                               << QByteArrayList() << QByteArray("--output: пустое имя файла\n");
    QTest::newRow("empty job name") << QStringList{"--check", ""} << QByteArray() << 2 << QByteArrayList()
                                    << QByteArray("--check: пустое имя файла\n");
    QTest::newRow("control characters in a file name")
        << QStringList{"--calculate", "нет\x1b]0;x\x07.csv"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("нет\\x1b]0;x\\x07.csv: файл не найден\n");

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
                                         << QByteArrayList()
                                         << QByteArray("--cable указывается только с --check или --report\n");
    QTest::newRow("both commands") << QStringList{"--calculate", five, "--check", five} << QByteArray() << 2
                                   << QByteArrayList()
                                   << QByteArray("укажите только одно из --calculate, --check, --report\n");
    QTest::newRow("no command") << QStringList{"--output", "out.csv"} << QByteArray() << 2 << QByteArrayList()
                                << QByteArray("укажите --calculate ФАЙЛ, --check ФАЙЛ или --report ФАЙЛ\n");
    QTest::newRow("extra argument") << QStringList{"--calculate", five, "second.csv"} << QByteArray() << 2
                                    << QByteArrayList() << QByteArray("лишний аргумент «second.csv»\n");
    QTest::newRow("repeated option") << QStringList{"--calculate", five, "--output", "a", "--output", "b"}
                                     << QByteArray() << 2 << QByteArrayList()
                                     << QByteArray("--output указан больше одного раза\n");

    // A text from the file never reaches the terminal as a control.
    QTest::newRow("control characters")
        << QStringList{"--calculate", "-", comma}
        << QByteArray("S;a\x1b[2Jb\nM;10\nC;1\nN;L;I\n1;10;\xC2\x9B"
                      "1\n")
        << 3 << QByteArrayList{"\r\n1;10;0;"}
        << QByteArray("стандартный ввод: строка 1, столбец 2: значение «a\\x1b[2Jb» не принято\n"
                      "стандартный ввод: строка 5, столбец 3: значение «\\x9b1» не принято\n");

    // --report on the same options and messages; none of these needs a platform.
    const QString pdf = "never-written.pdf";
    QTest::newRow("report with a bad option")
        << QStringList{"--report", five, "--output", pdf, "--method", "D"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("--method: «D» не подходит; можно A1, A2, B1, B2, C, E, cord\n");
    QTest::newRow("report of an installation that cannot be checked")
        << QStringList{"--report", five, "--output", pdf, "--ambient", "65"} << QByteArray() << 2 << QByteArrayList()
        << QByteArray("температура воздуха 65 °C выше таблицы поправок (60 °C для PVC)\n");
    QTest::newRow("report without output") << QStringList{"--report", five} << QByteArray() << 2 << QByteArrayList()
                                           << QByteArray("для --report укажите --output ОТЧЕТ.pdf\n");
    QTest::newRow("report of a missing file")
        << QStringList{"--report", Fixture("missing.csv"), "--output", pdf} << QByteArray() << 2 << QByteArrayList()
        << fileError(Fixture("missing.csv"), ": файл не найден");
    QTest::newRow("report of no job on standard input")
        << QStringList{"--report", "-", "--output", pdf} << Contents(Fixture("no_heading.csv")) << 2 << QByteArrayList()
        << "стандартный ввод: строка 4: нет строки заголовка" + NoHeading + '\n';
    QTest::newRow("report fault") << QStringList{"--report", Fixture("overflow.csv"), "--output", pdf} << QByteArray()
                                  << 1 << QByteArrayList() << QByteArray("Floating point overflow.\n");
    QTest::newRow("report unknown option") << QStringList{"--report", five, "--output", pdf, "-x"} << QByteArray() << 2
                                           << QByteArrayList() << QByteArray("неизвестный параметр «x»\n");
    QTest::newRow("report twice") << QStringList{"--report", five, "--report", five, "--output", pdf} << QByteArray()
                                  << 2 << QByteArrayList() << QByteArray("--report указан больше одного раза\n");
    QTest::newRow("report without a file name") << QStringList{"--report", five, "--output"} << QByteArray() << 2
                                                << QByteArrayList() << QByteArray("нет значения после «--output»\n");

    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0
                          << QByteArrayList{"--calculate <файл>", "--check <файл>", "--report <файл>", "Коды выхода"}
                          << QByteArray();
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

    for (const char* command : {"--calculate", "--check", "--report"}) {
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
    QTest::addColumn<QByteArray>("reason");    // after "не удалось записать файл"
    QTest::newRow("folder") << QString(LINE_CLI_FIXTURES) << QString() << QByteArray(": это папка, а не файл");
    QTest::newRow("missing folder") << Fixture("missing/out.csv") << QString()
                                    << QByteArray(": нет такого файла или папки");
#if defined(Q_OS_LINUX)
    QTest::newRow("/proc") << "/proc/version" << QString() << QByteArray(": ");
    QTest::newRow("full device") << QString() << "/dev/full" << QByteArray();
    QTest::newRow("full device named") << "/dev/full" << QString() << QByteArray(": нет места на диске");
#endif
    QTest::newRow("read-only folder") << "read-only" << QString() << QByteArray(": нет доступа");
}

void CliProcessTest::unwritableOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, redirection);
    QFETCH(QByteArray, reason);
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
    // The rejections are still told, before the output's failure, with its reason.
    const QByteArray told = "не принято\n" + written + ": не удалось записать файл" + reason;
    QVERIFY2(run.err.contains(told) && run.err.endsWith('\n') && run.err.count('\n') == 3, run.err.constData());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CliProcessTest::failedWritesKeepTheOldFile_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command : {"--calculate", "--check", "--report"})
        QTest::newRow(command) << command;
}

// A write past the file size limit fails as on a full disk. A short output
// still sits in the save file's buffer when it is committed: that last flush
// must be checked, or the old file is emptied and the run reports success.
void CliProcessTest::failedWritesKeepTheOldFile()
{
#if defined(Q_OS_UNIX)
    QFETCH(QString, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("old.out");
    const QByteArray old(4096, 'o');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();

    const Run run = StartReport({command, Fixture("five_loads.csv"), "--output", path},
                                [](QProcess& process) { LimitFileSize(process, 200); });
    QCOMPARE(run.err, path.toUtf8() + ": не удалось записать файл: файл слишком большой\n");
    QCOMPARE(run.status, 4);
    QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.out"});
#else
    QSKIP("needs a file size limit");
#endif
}

// An output that is no regular file is written into, never replaced by one; a
// symbolic link to a file stays a link.
void CliProcessTest::devicesAndFifosAreWrittenInto()
{
#if defined(Q_OS_LINUX)
    const QStringList calculate = {"--calculate", Fixture("five_loads.csv"), "--separator=,", "--output"};
    const QByteArray lastRow = "\r\n5;10;1;10;";

    struct stat before {};
    QCOMPARE(::stat("/dev/null", &before), 0);
    QCOMPARE(Start(calculate + QStringList{"/dev/null"}).status, 0);
    struct stat after {};
    QCOMPARE(::stat("/dev/null", &after), 0);
    QVERIFY(S_ISCHR(after.st_mode));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    reader.start("cat", {fifo});
    QVERIFY(reader.waitForStarted());
    QCOMPARE(Start(calculate + QStringList{fifo}).status, 0);
    QVERIFY(reader.waitForFinished(30000));
    const QByteArray read = reader.readAllStandardOutput();
    QVERIFY2(read.startsWith(ByteOrderMark) && read.contains(lastRow), read.constData());
    struct stat node {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &node), 0);
    QVERIFY(S_ISFIFO(node.st_mode));

    const Run piped = Start(calculate + QStringList{"/dev/stdout"});
    QCOMPARE(piped.status, 0);
    QVERIFY(piped.out.contains(lastRow));

    const QString target = folder.filePath("target.csv");
    const QString link = folder.filePath("link.csv");
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, link));
    QCOMPARE(Start(calculate + QStringList{link}).status, 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(Contents(target).contains(lastRow));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList({"fifo", "link.csv", "target.csv"}));
#else
    QSKIP("needs /dev/null and FIFOs");
#endif
}

void CliProcessTest::outputNeverReplacesItsInput_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output");  // a name in the folder of job.csv
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<int>("status");
    const QByteArray five = Contents(Fixture("five_loads.csv"));
    const QByteArray spreadsheet = "S,12\nM,10\nC,1\nN,L,I\n1,10,1\n";
    for (const char* command : {"--check", "--report"}) {
        for (const char* output : {"job.csv", "link.csv", "hard.csv", "sub/../job.csv"})
            QTest::addRow("%s onto %s", command, output) << command << output << five << 2;
    }
    // The job with its results is the same job: it may take its file's place,
    // unless the file holds more than the program writes.
    QTest::newRow("--calculate onto its job") << "--calculate"
                                              << "link.csv" << five << 0;
    QTest::newRow("--calculate onto a spreadsheet") << "--calculate"
                                                    << "job.csv" << spreadsheet << 2;
}

void CliProcessTest::outputNeverReplacesItsInput()
{
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(QByteArray, job);
    QFETCH(int, status);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("job.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(job) == job.size());
    file.close();
    QVERIFY(QFile::link(path, folder.filePath("link.csv")));
#if defined(Q_OS_UNIX)
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder.filePath("hard.csv")).constData()),
             0);
#endif
    QVERIFY(QDir(folder.path()).mkdir("sub"));

    const Run run = StartReport({command, path, "--output", folder.filePath(output)});
    QCOMPARE(run.status, status);
    if (status == 0) {
        QVERIFY(Contents(path).contains("\r\n5;10;1;10;"));
        return;
    }
    QVERIFY2(run.err.startsWith("--output: «" + folder.filePath(output).toUtf8() + "» — файл задания"),
             run.err.constData());
    QCOMPARE(Contents(path), job);
}

// Whatever --calculate writes opens again: a job of exactly a job file's limit
// is written over its own file and read back, one byte more is written
// nowhere, with status 4 and the reason.
void CliProcessTest::jobsAboveTheFileLimitAreNeverWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("job.csv");
    const auto writeJob = [&path](qsizetype objectLength) {
        QFile file(path);
        const QByteArray job =
            "S;12\r\nM;10\r\nC;1\r\nОбъект;" + QByteArray(objectLength, 'a') + "\r\nN;L;I\r\n1;10;1\r\n";
        return file.open(QIODevice::WriteOnly) && file.write(job) == job.size();
    };
    const auto limit = static_cast<qsizetype>(4 * 1024 * 1024);
    QVERIFY(writeJob(1));
    QCOMPARE(Start({"--calculate", path, "--output", path}).status, 0);
    const qsizetype atLimit = 1 + limit - QFileInfo(path).size();

    QVERIFY(writeJob(atLimit));
    QCOMPARE(Start({"--calculate", path, "--output", path}).status, 0);
    QCOMPARE(QFileInfo(path).size(), limit);
    QCOMPARE(Start({"--calculate", path, "--output", path}).status, 0);

    QVERIFY(writeJob(atLimit + 1));
    const QByteArray job = Contents(path);
    const QString output = folder.filePath("итог.csv");
    const Run toFile = Start({"--calculate", path, "--output", output});
    QCOMPARE(toFile.status, 4);
    QCOMPARE(QString::fromUtf8(toFile.err), output + ": не удалось записать файл: файл задания был бы больше 4 МБ "
                                                     "(4194305 байт) и не открылся бы\n");
    QVERIFY(!QFileInfo::exists(output));
    QCOMPARE(Start({"--calculate", path, "--output", path}).status, 4);
    QCOMPARE(Contents(path), job);

    QVERIFY(writeJob(atLimit + 4));
    const Run toStandardOutput = Start({"--calculate", path});
    QCOMPARE(toStandardOutput.status, 4);
    QCOMPARE(toStandardOutput.out, QByteArray());
    QVERIFY2(toStandardOutput.err.startsWith("стандартный вывод: не удалось записать файл: "),
             toStandardOutput.err.constData());
}

void CliProcessTest::reportWithAnUnreachableDisplay()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString job = folder.filePath("пять нагрузок.csv");
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(QFile::copy(Fixture("five_loads.csv"), job));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older report") > 0);
    old.close();

    // The options in either order; no warning of the platform on stderr.
    const Run run = StartReport({"--output", pdf, "--report", job});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains("Файл задания: пять нагрузок.csv"), qPrintable(text));
    QVERIFY(text.contains("Требуемое сечение: 2,79 мм²"));
    QVERIFY(text.contains("Кабель: 4 мм²"));
    QVERIFY(text.contains("ПОДХОДИТ 2×4 мм², медь, способ B2 — подходит"));
    // Without a date of its own the sheet gives the day it is printed.
    QVERIFY(QRegularExpression(R"(Дата печати: \d\d\.\d\d\.\d{4})").match(text).hasMatch());
    QVERIFY(QRegularExpression(R"(напечатано \d\d\.\d\d\.\d{4} \d\d:\d\d — страница 1 из 1)").match(text).hasMatch());
    QCOMPARE(PdfInfo(pdf, "Pages"), "1");
    QCOMPARE(PdfInfo(pdf, "Title"), "пять нагрузок.csv");
    QCOMPARE(PdfInfo(pdf, "Creator"), "line " LINE_VERSION);
}

void CliProcessTest::reportLaysTheCableAsTheJobStates_data()
{
    QTest::addColumn<QStringList>("arguments");  // the job and the options
    QTest::addColumn<QStringList>("sheetHolds");
    QTest::addColumn<QStringList>("sheetLacks");
    const QString heavy = Fixture("heavy_load_laid.csv");
    const QString own = Fixture("five_loads_own_cables.csv");
    // 2,5 mm² as laid by default; 4 mm² at 40 °C bunched with another circuit.
    QTest::newRow("the job's installation") << QStringList{heavy} << QStringList{"Кабель: 4 мм²"} << QStringList{};
    QTest::newRow("an option over it") << QStringList{heavy, "--grouped", "1", "--ambient", "30"}
                                       << QStringList{"Кабель: 2,5 мм²"} << QStringList{};
    // Each row's section in the check's table: row 2 on its own 2,5 mm².
    QTest::newRow("the job's own cables")
        << QStringList{own} << QStringList{"Кабель: 6 мм²", " 6 мм² 2,5 мм² 6 мм² 6 мм² 6 мм² "} << QStringList{};
    // A row's own section holds on its line cable whatever else is laid otherwise.
    QTest::newRow("the job's cables laid otherwise")
        << QStringList{own, "--method", "C"} << QStringList{"Кабель: 6 мм²", " 6 мм² 2,5 мм² 6 мм² 6 мм² 6 мм² "}
        << QStringList{};
    QTest::newRow("a cable given") << QStringList{own, "--cable", "AWG10"} << QStringList{"Кабель: AWG10"}
                                   << QStringList{" 2,5 ", "Кабель: 6 мм²"};
    // The line fed from both ends and by a feeder of its own, on one page.
    QTest::newRow("the job's wiring")
        << QStringList{Fixture("five_loads_fed_both_ends.csv")}
        << QStringList{"Второй источник: 12 В, в 10 м от нагрузки 5", "Подпитка: узел 3, 20 м, сечение 2,5 мм²",
                       "ИП2 10 1,86 2,5 мм² 23", "Ф 3 20 1,29 2,5 мм² 23", "Ток второго источника 1,86 А",
                       "подпитка в узле 3: 2×2,5 мм², 20 м", "страница 1 из 1"}
        << QStringList{"страница 1 из 2"};
}

void CliProcessTest::reportLaysTheCableAsTheJobStates()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, sheetHolds);
    QFETCH(QStringList, sheetLacks);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("report.pdf");
    const Run run = StartReport(QStringList{"--report"} + arguments + QStringList{"--output", pdf});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QString text = PdfText(pdf).simplified();
    for (const QString& holds : sheetHolds)
        QVERIFY2(text.contains(holds), qPrintable(holds + "\n" + text));
    for (const QString& lacks : sheetLacks)
        QVERIFY2(!text.contains(lacks), qPrintable(lacks + "\n" + text));
}

// A platform named for windows, with no display to reach it by, is no matter
// to the commands: none of them draws on a screen.
void CliProcessTest::commandsIgnoreTheWindowsPlatform()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString job = Fixture("five_loads.csv");
    const QString pdf = folder.filePath("report.pdf");
    for (const QStringList& arguments : {QStringList{"--report", job, "--output", pdf}, QStringList{"--calculate", job},
                                         QStringList{"--check", job}}) {
        const Run run = StartIn(environment, arguments, {}, {});
        QVERIFY2(run.status == 0, qPrintable(arguments.front() + ": " + QString::fromUtf8(run.err)));
        QCOMPARE(run.err, QByteArray());
    }
    QVERIFY(Contents(pdf).startsWith("%PDF-"));
}

void CliProcessTest::reportStatuses_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("output");  // in a fresh folder that holds an older report.pdf
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("error");  // OUT stands for the output's path
    QTest::addColumn<bool>("written");
    const QByteArray rejected = Fixture("rejected.csv").toUtf8();
    QTest::newRow("rejected texts") << Fixture("rejected.csv") << "report.pdf" << 3
                                    << rejected + ": строка 1, столбец 2: значение «abc» не принято\n" + rejected +
                                           ": строка 5, столбец 3: значение «x» не принято\n"
                                    << true;
    QTest::newRow("fault") << Fixture("overflow.csv") << "report.pdf" << 1 << QByteArray("Floating point overflow.\n")
                           << false;
    QTest::newRow("missing folder") << Fixture("five_loads.csv") << "нет/report.pdf" << 4
                                    << QByteArray("OUT: не удалось записать файл: нет такого файла или папки\n")
                                    << false;
}

void CliProcessTest::reportStatuses()
{
    QFETCH(QString, job);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QByteArray, error);
    QFETCH(bool, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("report.pdf");
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older report") > 0);
    old.close();

    const Run run = StartReport({"--report", job, "--output", folder.filePath(output)});
    QCOMPARE(run.err, error.replace("OUT", folder.filePath(output).toUtf8()));
    QCOMPARE(run.status, status);
    if (written)
        QVERIFY(Contents(pdf).startsWith("%PDF-"));
    else
        QCOMPARE(Contents(pdf), QByteArray("an older report"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

// The premise of the runs above: in their environment a window cannot start.
void CliProcessTest::windowDiesWithoutADisplay()
{
    const Run run = Start({Fixture("five_loads.csv")});
    QVERIFY(run.status != 0);
}

// The manual page is written by hand: every option --help shows and every exit
// status it lists must be in it.
void CliProcessTest::manualPageListsEveryOptionAndStatus()
{
    const Run help = Start({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    const QString manual = QString::fromUtf8(Contents(QStringLiteral(LINE_MANUAL_PAGE)));
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z?][a-z-]*"));
    QStringList options;
    for (const QRegularExpressionMatch& match : option.globalMatch(QString::fromUtf8(help.out)))
        options << match.captured();
    QVERIFY(options.size() > 20);
    for (QString name : options) {
        // Written "\-\-name", not inside a longer option.
        name.replace(u'-', QStringLiteral("\\-"));
        const QRegularExpression written(QStringLiteral("(?<!\\\\-)") + QRegularExpression::escape(name) +
                                         QStringLiteral("(?![a-z]|\\\\-)"));
        QVERIFY2(manual.contains(written), qPrintable(name));
    }
    const QRegularExpression status(QStringLiteral("^  ([0-9])  "), QRegularExpression::MultilineOption);
    int statuses = 0;
    for (const QRegularExpressionMatch& match : status.globalMatch(QString::fromUtf8(help.out))) {
        QVERIFY2(manual.contains(QStringLiteral(".TP\n.B ") + match.captured(1) + u'\n'), qPrintable(match.captured()));
        ++statuses;
    }
    QCOMPARE(statuses, 5);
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
