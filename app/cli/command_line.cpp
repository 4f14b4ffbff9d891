#include "app/cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "line/cable/installation.h"
#include "line/cable/installation_table.h"
#include "line/cable/standard_sizes.h"
#include "line/cli/command_messages.h"
#include "line/cli/exit_status.h"
#include "line/cli/installation_overrides.h"
#include "line/cli/job_command.h"
#include "line/cli/wiring_overrides.h"
#include "line/jobs/job_file.h"
#include "line/jobs/wiring_table.h"
#include "line/report/report_content.h"
#include "line/text/decimal_separator.h"

#include "window/file_io.h"
#include "window/regional_separator.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// The command line's own options, long names (the installation's and the
// wiring's values come from their tables) and the single-letter ones.
constexpr std::array<std::string_view, 11> LongOptionNames = {"calculate", "check",      "report",   "cable",
                                                              "output",    "separator",  "help",     "version",
                                                              "feed",      "max-length", "max-loads"};
constexpr std::array<std::string_view, 3> ShortOptions = {"-h", "-?", "-v"};

// The parser's own texts (errors and the frame of the help) in Russian.
class ParserTexts : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                    int /*n*/) const override
    {
        static const std::map<std::string_view, const char*> texts = {
            {"Unknown option '%1'.", "неизвестный параметр «%1»"},
            {"Unknown options: %1.", "неизвестные параметры: %1"},
            {"Missing value after '%1'.", "нет значения после «%1»"},
            {"Unexpected value after '%1'.", "лишнее значение после «%1»"},
            {"Usage: %1", "Запуск: %1"},
            {"Options:", "Параметры:"},
            {"Arguments:", "Аргументы:"},
            {"[options]", "[параметры]"},
        };
        if (std::strcmp(context, "QCommandLineParser") != 0)
            return {};
        const auto found = texts.find(sourceText);
        return found == texts.end() ? QString() : QString::fromUtf8(found->second);
    }

    [[nodiscard]] bool isEmpty() const override { return false; }
};

void Write(std::FILE* stream, std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

void Tell(const std::string& message)
{
    Write(stderr, message + "\n");
}

ExitStatus Refuse(const std::string& message)
{
    Tell(message);
    return ExitStatus::BadInput;
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// At most one byte past the largest job file, which ReadJob refuses by size.
std::optional<std::string> ReadStandardInput()
{
    std::string bytes;
    std::array<char, 65536> block{};
    while (bytes.size() <= MaxJobFileBytes) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), stdin);
        bytes.append(block.data(), got);
        if (got < block.size())
            break;
    }
    if (std::ferror(stdin))
        return std::nullopt;
    return bytes;
}

// The bytes of the job file path ("-": standard input), or the reason they
// cannot be had.
std::optional<std::string> ReadInput(const QString& path, std::string& reason)
{
    if (path == QStringLiteral("-")) {
        reason = FileNotReadReason;
        return ReadStandardInput();
    }
    const JobFileBytes read = ReadJobFileBytes(path);
    if (!read.Error.isEmpty()) {
        reason = Utf8(read.Error);
        return std::nullopt;
    }
    return read.Bytes.toStdString();
}

// To standard output when path is empty; to a file through WriteOutputFile.
ExitStatus WriteOutput(const QString& path, std::string_view bytes)
{
    if (path.isEmpty()) {
        Write(stdout, bytes);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            Tell(FileMessage(StandardOutputName, FileNotWrittenReason));
            return ExitStatus::NotWritten;
        }
        return ExitStatus::Done;
    }
    const QString failure = WriteOutputFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!failure.isEmpty()) {
        Tell(FileMessage(Utf8(path), std::string(FileNotWrittenReason) + ": " + Utf8(failure)));
        return ExitStatus::NotWritten;
    }
    return ExitStatus::Done;
}

// Whether both paths name one file that exists, through links or other names
// too (the same device and inode).
bool SameFile(const QString& first, const QString& second)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(first).toStdString()),
                                       std::filesystem::path(QFile::encodeName(second).toStdString()), error);
}

// The installation's options, one for each field of its table.
QList<QCommandLineOption> InstallationOptions()
{
    QList<QCommandLineOption> options;
    for (const InstallationFieldRow& row : InstallationTable())
        options.append(QCommandLineOption(QString::fromUtf8(row.Option), QString::fromUtf8(row.OptionHelp),
                                          QString::fromUtf8(row.OptionValue)));
    return options;
}

// The installation options given, each in its field; a message in problem
// when a value is not one the option takes.
InstallationOverrides ReadInstallation(const QCommandLineParser& parser, std::string& problem)
{
    InstallationOverrides given;
    for (const InstallationFieldRow& row : InstallationTable()) {
        const QString name = QString::fromUtf8(row.Option);
        if (!parser.isSet(name))
            continue;
        std::string refused = GiveOption(given, row, Utf8(parser.value(name)));
        if (problem.empty())
            problem = std::move(refused);
    }
    return given;
}

// The wiring's value options, one for each field of its table.
QList<QCommandLineOption> WiringOptions()
{
    QList<QCommandLineOption> options;
    for (const WiringFieldRow& row : WiringTable())
        options.append(QCommandLineOption(QString::fromUtf8(row.Option), QString::fromUtf8(row.OptionHelp),
                                          QString::fromUtf8(row.OptionValue)));
    return options;
}

// The wiring options given: the table's values, every --feed in its order and
// the two flags; a message in problem when a value is not one the option takes.
WiringOverrides ReadWiring(const QCommandLineParser& parser, const QCommandLineOption& feed,
                           const QCommandLineOption& maxLength, const QCommandLineOption& maxLoads,
                           std::string& problem)
{
    WiringOverrides given;
    const auto keep = [&problem](std::string refused) {
        if (problem.empty())
            problem = std::move(refused);
    };
    for (const WiringFieldRow& row : WiringTable()) {
        const QString name = QString::fromUtf8(row.Option);
        if (parser.isSet(name))
            keep(GiveWiringOption(given, row, Utf8(parser.value(name))));
    }
    for (const QString& text : parser.values(feed))
        keep(GiveFeedOption(given, Utf8(text)));
    given.MaxLength = parser.isSet(maxLength);
    given.MaxLoads = parser.isSet(maxLoads);
    return given;
}

// The end of --help: the job file's form, from the labels and the heading it
// is written with, and an example.
QString JobFileHelp()
{
    const auto label = [](std::size_t index) { return QString::fromUtf8(JobInputLabels.at(index)); };
    QStringList heading;
    for (const std::string& field : JobHeading())
        heading << QString::fromStdString(field);
    return QStringLiteral("\n"
                          "Файл задания: CSV в UTF-8, поля через «;», запись в строке:\n"
                          "  %1;<В>\n"
                          "  %2;<В>\n"
                          "  %3;<число>\n"
                          "  [прокладка и сведения о задании, например «Способ прокладки;C», «Объект;Склад»]\n"
                          "  [нагрузки и питание линии: «Вид нагрузок;power» (current, power, resistance),\n"
                          "   «Номинальное напряжение нагрузок (В);12», «Второй источник (В);12»,\n"
                          "   «Длина до второго источника (м);20», «Подпитка;<узел>;<длина, м>[;<сечение, мм²>]»]\n"
                          "  %4\n"
                          "  <номер>;<длина участка, м>;<ток нагрузки, А>   (по строке на нагрузку)\n"
                          "После семи столбцов таблицы могут стоять «Свой кабель» (сечение строки),\n"
                          "«От узла» (0 … n−1; пусто: предыдущая нагрузка) и «Вид нагрузки» (пусто: вид задания).\n"
                          "Столбцы результатов при чтении не нужны. Читаются и «,» или табуляция между\n"
                          "полями, точка в числах, Windows-1251, UTF-16 с меткой порядка байтов.\n"
                          "Подробно: man line.\n"
                          "\n"
                          "Пример: две камеры по 0,5 А от 24 В, первая в 15 м от источника, вторая\n"
                          "еще через 25 м, не ниже 21,6 В. Файл камеры.line.csv:\n"
                          "  %1;24\n"
                          "  %2;21,6\n"
                          "  %3;2\n"
                          "  N;Длина Ln (м);Ток нагрузки (А)\n"
                          "  1;15;0,5\n"
                          "  2;25;0,5\n"
                          "Расчет, проверка кабеля и отчет:\n"
                          "  line --calculate камеры.line.csv --output камеры.line.csv\n"
                          "  line --check камеры.line.csv\n"
                          "  line --report камеры.line.csv --output камеры.pdf\n")
        .arg(label(0), label(1), label(2), heading.join(u';'));
}

// A sheet that --report has to print once the core application is gone.
struct PendingReport {
    ReportContent Content;
    QString Output;  // empty: standard output
    ExitStatus Status = ExitStatus::Done;
};

ExitStatus RunCommands(const QStringList& arguments, std::optional<PendingReport>& pending)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Расчет двухпроводной линии питания цепочки нагрузок.\n"
                       "Без параметров открывается окно; с одним файлом задания окно открывает его.\n"
                       "\n"
                       "Коды выхода:\n"
                       "  0  готово;\n"
                       "  1  ошибка вычисления, ничего не записано;\n"
                       "  2  файл или параметры неверны, ничего не записано;\n"
                       "  3  часть значений не принята, результаты записаны;\n"
                       "  4  результат не записан."));
    const QCommandLineOption calculate(
        QStringLiteral("calculate"),
        QStringLiteral("Рассчитать задание из файла CSV («-»: стандартный ввод) и вывести его с результатами."),
        QStringLiteral("файл"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Рассчитать задание из файла CSV и проверить один кабель для всей линии, проложенный, "
                       "как указано в задании; параметры прокладки заменяют указанное."),
        QStringLiteral("файл"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Рассчитать задание из файла CSV («-»: стандартный ввод) и записать отчет в PDF "
                       "(--output ОТЧЕТ.pdf); параметры прокладки заменяют указанное в задании."),
        QStringLiteral("файл"));
    const QCommandLineOption cable(
        QStringLiteral("cable"),
        QStringLiteral("Кабель линии для --check и --report: сечение в мм² («1,5», «1.5») или размер AWG («AWG14», "
                       "«AWG1/0»); заменяет кабели, выбранные в задании. Без него берется кабель задания или "
                       "наименьшее стандартное сечение не меньше требуемого."),
        QStringLiteral("сечение"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("Записать результат в файл (UTF-8 с меткой порядка байтов), а не на стандартный вывод "
                       "(«-»)."),
        QStringLiteral("файл"));
    const QCommandLineOption separator(
        QStringLiteral("separator"),
        QStringLiteral("Десятичный разделитель результатов, «,» или «.»; без него берется из региональных "
                       "настроек."),
        QStringLiteral("знак"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Показать эту справку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы."));
    const QCommandLineOption feed(
        QString::fromUtf8(FeederOption),
        QStringLiteral(
            "Подпитка для --check: отдельный кабель от источника к нагрузке с номером узла, его длина в м и, "
            "если указано, свое сечение в мм² (без него — кабель линии): «5:50», «5:50:2,5». Можно "
            "указать до 16 раз; указанные заменяют подпитки задания."),
        QStringLiteral("узел:м[:мм²]"));
    const QCommandLineOption maxLength(
        QStringLiteral("max-length"),
        QStringLiteral("Для --check: наибольшая длина последнего участка, при которой каждая нагрузка получает не "
                       "меньше минимального напряжения."));
    const QCommandLineOption maxLoads(
        QStringLiteral("max-loads"),
        QStringLiteral("Для --check: сколько всего нагрузок можно подключить, повторяя последнюю строку (участок и "
                       "нагрузку), чтобы каждая получала не меньше минимального напряжения."));
    const QList<QCommandLineOption> installationOptions = InstallationOptions();
    QList<QCommandLineOption> wiringOptions = WiringOptions();
    parser.addOptions({calculate, check, report, cable, output, separator, help, version});
    parser.addOptions(installationOptions);
    parser.addOptions(wiringOptions);
    parser.addOptions({feed, maxLength, maxLoads});
    parser.addPositionalArgument(QStringLiteral("файл"), QStringLiteral("Файл задания CSV, чтобы открыть его в окне."),
                                 QStringLiteral("[файл]"));

    if (!parser.parse(arguments))
        return Refuse(Utf8(parser.errorText()));
    if (parser.isSet(help)) {
        Write(stdout, Utf8(parser.helpText() + JobFileHelp()));
        return ExitStatus::Done;
    }
    if (parser.isSet(version)) {
        Write(stdout, Utf8(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()) + "\n");
        return ExitStatus::Done;
    }
    QList<QCommandLineOption> single = {calculate, check, report, cable, output, separator};
    single.append(installationOptions);
    single.append(wiringOptions);
    for (const QCommandLineOption& option : single) {
        if (parser.values(option).size() > 1)
            return Refuse(RepeatedOptionMessage("--" + Utf8(option.names().front())));
    }
    for (const QCommandLineOption& option : {calculate, check, report, output}) {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return Refuse(EmptyFileNameMessage("--" + Utf8(option.names().front())));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(ExtraArgumentMessage(Utf8(parser.positionalArguments().front())));
    const bool calculating = parser.isSet(calculate);
    const bool checking = parser.isSet(check);
    const bool reporting = parser.isSet(report);
    const int commands = int{calculating} + int{checking} + int{reporting};
    if (commands > 1)
        return Refuse(TwoCommandsMessage);
    if (commands == 0)
        return Refuse(NoCommandMessage);
    if (parser.isSet(cable) && calculating)
        return Refuse(CableWithoutCheckMessage);
    for (const QCommandLineOption& option : installationOptions) {
        if (parser.isSet(option) && calculating)
            return Refuse(OptionWithoutCheckMessage("--" + Utf8(option.names().front())));
    }
    wiringOptions << feed << maxLength << maxLoads;
    for (const QCommandLineOption& option : wiringOptions) {
        if (parser.isSet(option) && !checking)
            return Refuse(OptionOnlyWithCheckMessage("--" + Utf8(option.names().front())));
    }
    std::string installationProblem;
    const InstallationOverrides installation = ReadInstallation(parser, installationProblem);
    if (!installationProblem.empty())
        return Refuse(installationProblem);
    std::string wiringProblem;
    const WiringOverrides wiring = ReadWiring(parser, feed, maxLength, maxLoads, wiringProblem);
    if (!wiringProblem.empty())
        return Refuse(wiringProblem);
    if (reporting && !parser.isSet(output))
        return Refuse(ReportWithoutOutputMessage);

    std::optional<CableSize> size;
    if (parser.isSet(cable)) {
        size = ParseCableSize(Utf8(parser.value(cable)));
        if (!size)
            return Refuse(BadCableMessage(Utf8(parser.value(cable))));
    }
    if (parser.isSet(separator)) {
        const std::string chosen = Utf8(parser.value(separator));
        if (chosen != "," && chosen != ".")
            return Refuse(BadSeparatorMessage(chosen));
        SetRegionalDecimalSeparator(chosen);
    } else {
        ReadRegionalDecimalSeparator();
    }

    const QString input = parser.value(calculating ? calculate : checking ? check : report);
    const std::string inputName = input == QStringLiteral("-") ? StandardInputName : Utf8(input);
    const bool toFile = parser.isSet(output) && parser.value(output) != QStringLiteral("-");
    const QString outputPath = toFile ? parser.value(output) : QString();
    // A report never takes the place of the job it is made from; the job with
    // its results may, unless it would lose what the file holds besides.
    const bool overInput = toFile && input != QStringLiteral("-") && SameFile(input, outputPath);
    if (overInput && !calculating)
        return Refuse(OutputIsInputMessage(Utf8(outputPath)));

    std::string reason;
    const std::optional<std::string> bytes = ReadInput(input, reason);
    if (!bytes)
        return Refuse(FileMessage(inputName, reason));

    if (reporting) {
        const std::string jobFileName =
            input == QStringLiteral("-") ? std::string() : Utf8(QFileInfo(input).fileName());
        ReportCommandResult result = ReportJobCommand(inputName, *bytes, jobFileName, size, installation);
        for (const std::string& message : result.Report.Messages)
            Tell(message);
        if (result.Content)
            pending = PendingReport{std::move(*result.Content), outputPath, result.Report.Status};
        return result.Report.Status;
    }

    const CommandResult done =
        calculating ? CalculateJobCommand(inputName, *bytes, toFile, toFile ? Utf8(outputPath) : StandardOutputName)
                    : CheckJobCommand(inputName, *bytes, size, toFile, installation, wiring);
    if (overInput && done.InputHoldsMore && done.Output)
        return Refuse(OutputIsInputMessage(Utf8(outputPath), true));
    for (const std::string& message : done.Messages)
        Tell(message);
    if (done.Output) {
        const ExitStatus written = WriteOutput(outputPath, *done.Output);
        if (written != ExitStatus::Done)
            return written;
    }
    return done.Status;
}

// The sheet's PDF, drawn by print, to its output.
ExitStatus PrintReport(char* program, PendingReport& pending, ReportPrinter print)
{
    QByteArray pdf;
    try {
        pdf = print(program, std::move(pending.Content));
    } catch (const std::exception& error) {
        Tell(FileMessage(pending.Output.isEmpty() ? StandardOutputName : Utf8(pending.Output),
                         std::string(FileNotWrittenReason) + ": " + error.what()));
        return ExitStatus::NotWritten;
    }
    const ExitStatus written =
        WriteOutput(pending.Output, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    return written == ExitStatus::Done ? pending.Status : written;
}

}  // namespace

bool IsCommandLineRun(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (std::ranges::find(ShortOptions, argument) != ShortOptions.end())
            return true;
        if (!argument.starts_with("--"))
            continue;
        // "--name" or "--name=value"
        const std::string_view name = argument.substr(2, argument.find('=') - 2);
        if (std::ranges::find(LongOptionNames, name) != LongOptionNames.end())
            return true;
        for (const InstallationFieldRow& row : InstallationTable()) {
            if (name == row.Option)
                return true;
        }
        for (const WiringFieldRow& row : WiringTable()) {
            if (name == row.Option)
                return true;
        }
    }
    return false;
}

int RunCommandLine(int argc, char* argv[], ReportPrinter print)
{
#if defined(_WIN32)
    // The CSV's bytes pass through as they are, "\r\n" included, and the
    // console shows UTF-8.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    std::optional<PendingReport> pending;
    ExitStatus status = ExitStatus::Done;
    {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("line"));
        QCoreApplication::setApplicationVersion(QStringLiteral(LINE_VERSION));
        ParserTexts russian;
        QCoreApplication::installTranslator(&russian);
        status = RunCommands(QCoreApplication::arguments(), pending);
    }
    // Only a sheet to print needs Qt GUI, and it makes its own application.
    if (pending)
        status = PrintReport(argv[0], *pending, print);
    return ExitCode(status);
}

QString JobFileArgument(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        return {};
    return parser.positionalArguments().front();
}
