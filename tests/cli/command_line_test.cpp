// Which arguments start the command line rather than the window, and which
// file the window is handed.

#include <QTest>

#include <string>
#include <vector>

#include "app/cli/command_line.h"

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineOrWindow_data();
    void commandLineOrWindow();
    void jobFileForTheWindow_data();
    void jobFileForTheWindow();
};

void CommandLineTest::commandLineOrWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("a file") << QStringList{"участок.csv"} << false;
    QTest::newRow("the platform's options") << QStringList{"-platform", "offscreen", "-reverse"} << false;
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen", "a.csv"} << false;
    QTest::newRow("--calculate") << QStringList{"--calculate", "a.csv"} << true;
    QTest::newRow("--check=") << QStringList{"--check=a.csv"} << true;
    QTest::newRow("after a file") << QStringList{"a.csv", "--cable", "4"} << true;
    QTest::newRow("--output alone") << QStringList{"--output", "b.csv"} << true;
    QTest::newRow("--separator") << QStringList{"--separator=,"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("-?") << QStringList{"-?"} << true;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << true;
    // The wiring's options, so that a window never opens for a mistyped --check.
    QTest::newRow("--feed") << QStringList{"a.csv", "--feed", "5:50"} << true;
    QTest::newRow("--nominal-voltage=") << QStringList{"--nominal-voltage=12"} << true;
    QTest::newRow("--max-loads") << QStringList{"--max-loads", "a.csv"} << true;
    QTest::newRow("a name that begins like one") << QStringList{"--checked"} << false;
    QTest::newRow("after --") << QStringList{"--", "--check"} << false;
}

void CommandLineTest::commandLineOrWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    std::vector<std::string> texts = {"line"};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<const char*> argv;
    for (const std::string& text : texts)
        argv.push_back(text.c_str());
    QCOMPARE(IsCommandLineRun(static_cast<int>(argv.size()), argv.data()), commandLine);
}

void CommandLineTest::jobFileForTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("one file") << QStringList{"участок.csv"} << "участок.csv";
    QTest::newRow("two files") << QStringList{"a.csv", "b.csv"} << QString();
    QTest::newRow("an unknown option") << QStringList{"-x", "a.csv"} << QString();
    QTest::newRow("after --") << QStringList{"--", "-a.csv"} << "-a.csv";
}

void CommandLineTest::jobFileForTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    arguments.prepend("line");
    QCOMPARE(JobFileArgument(arguments), file);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
