#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "line/cable/installation.h"
#include "line/cli/command_messages.h"
#include "line/cli/job_command.h"
#include "line/jobs/job_file.h"

#include "case_name.h"
#include "line_input.h"

namespace {

const std::string FiveLoads = "S;12\r\nM;10\r\nC;5\r\nN;L;I\r\n1;10;1\r\n2;10;1\r\n3;10;1\r\n4;10;1\r\n5;10;1\r\n";

std::string Overflowing()
{
    return "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;" + std::string(400, '9') + ";1\r\n";
}

struct CommandCase {
    std::string name;
    std::string file;
    ExitStatus status;
    std::vector<std::string> messages;
};

class CommandTable : public testing::TestWithParam<CommandCase> {};

// Both commands open the job the same way, so both end the same way.
TEST_P(CommandTable, BothCommandsEndAlike)
{
    const CommaSeparator comma;
    const CommandCase& c = GetParam();
    const bool writes = c.status == ExitStatus::Done || c.status == ExitStatus::TextsRejected;
    for (const CommandResult& report : {CalculateJobCommand("участок.csv", c.file, false),
                                        CheckJobCommand("участок.csv", c.file, CableSize{4, ""}, false)}) {
        EXPECT_EQ(report.Status, c.status);
        EXPECT_EQ(report.Messages, c.messages);
        EXPECT_EQ(report.Output.has_value(), writes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CommandTable,
    testing::Values(CommandCase{"Job", FiveLoads, ExitStatus::Done, {}},
                    CommandCase{"NoHeading",
                                "S;12\r\nM;10\r\nC;2\r\n1;10;1\r\n2;10;1\r\n",
                                ExitStatus::BadInput,
                                {"участок.csv: строка 4: нет строки заголовка; ожидается «N;Длина Ln (м);Ток "
                                 "нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);Сечение "
                                 "(мм²);Диаметр (мм)»"}},
                    CommandCase{"OpenQuote",
                                "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;\"10;1\r\n",
                                ExitStatus::BadInput,
                                {"участок.csv: строка 5: кавычки не закрыты"}},
                    CommandCase{"Overflow", Overflowing(), ExitStatus::Fault, {"Floating point overflow."}},
                    // Empty texts fall back without a word, as in the window.
                    CommandCase{"Rejected",
                                "S;abc\r\nM;\r\nC;2\r\nN;L;I\r\n1;10;x\r\n\r\n2;1.5;\r\n",
                                ExitStatus::TextsRejected,
                                {"участок.csv: строка 1, столбец 2: значение «abc» не принято",
                                 "участок.csv: строка 5, столбец 3: значение «x» не принято"}},
                    // Rows and a count that disagree are told, the status left as it is.
                    CommandCase{"RowsPastTheCount",
                                "S;24\r\nM;21,6\r\nC;2\r\nN;L;I\r\n1;15;0,5\r\n2;25;0,5\r\n3;25;0,5\r\n",
                                ExitStatus::Done,
                                {"участок.csv: строка 3 не входит в расчет: количество нагрузок 2"}},
                    CommandCase{"RejectedAndLoadsWithoutRows",
                                "S;24\r\nM;21,6\r\nC;4\r\nN;L;I\r\n1;15;x\r\n",
                                ExitStatus::TextsRejected,
                                {"участок.csv: строка 5, столбец 3: значение «x» не принято",
                                 "участок.csv: нагрузки 2–4 без строк: длина и ток 0"}},
                    // "изменить" rejects the supply before "Расчет" faults.
                    CommandCase{
                        "RejectedThenFault",
                        "S;-1\r\nM;10\r\nC;1\r\nN;L;I\r\n1;" + std::string(400, '9') + ";1\r\n",
                        ExitStatus::Fault,
                        {"участок.csv: строка 1, столбец 2: значение «-1» не принято", "Floating point overflow."}}),
    CaseName<CommandCase>);

// A file's name reaches the terminal as its texts do, controls escaped.
TEST(CalculateJobCommand, EscapesControlsInTheFilesName)
{
    const CommandResult report = CalculateJobCommand("a\x1b[2J\n.csv", "S;abc\nM;10\nC;1\nN\n1;1;1\n", false);
    EXPECT_EQ(report.Messages,
              std::vector<std::string>{"a\\x1b[2J\\x0a.csv: строка 1, столбец 2: значение «abc» не принято"});
    const CommandResult refused = CalculateJobCommand("b\x9b.csv", "", false);
    ASSERT_EQ(refused.Messages.size(), 1U);
    EXPECT_TRUE(refused.Messages.front().starts_with("b\\x9b.csv: строка 1: меньше 4 строк"))
        << refused.Messages.front();
}

TEST(CalculateJobCommand, WritesTheJobWithTheWindowsResults)
{
    const CommaSeparator comma;
    const CommandResult report = CalculateJobCommand("участок.csv", FiveLoads, true);
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_TRUE(report.Output->starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(report.Output->find("\r\n1;10;1;11,92;0,004;4,6375;2,429948\r\n"), std::string::npos);
    EXPECT_TRUE(report.Output->ends_with("\r\n5;10;1;10;0,06;0,309166;0,627409\r\n"));
    EXPECT_FALSE(CalculateJobCommand("участок.csv", FiveLoads, false).Output->starts_with("\xEF"));
}

// The job with its results is written only when it opens again: exactly a
// job file's limit is written, one byte more is not, with the output's name.
TEST(CalculateJobCommand, WritesNoJobAboveTheFileLimit)
{
    const CommaSeparator comma;
    const auto titled = [](std::size_t length) {
        return "S;12\r\nM;10\r\nC;1\r\nОбъект;" + std::string(length, 'a') + "\r\nN;L;I\r\n1;10;1\r\n";
    };
    const std::size_t atLimit =
        1 + MaxJobFileBytes - CalculateJobCommand("участок.csv", titled(1), true).Output->size();

    const CommandResult fits = CalculateJobCommand("участок.csv", titled(atLimit), true, "итог.csv");
    EXPECT_EQ(fits.Status, ExitStatus::Done);
    ASSERT_TRUE(fits.Output.has_value());
    EXPECT_EQ(fits.Output->size(), MaxJobFileBytes);
    EXPECT_EQ(ReadJob(*fits.Output).Job.Title.Object.size(), atLimit);

    for (const bool toFile : {true, false}) {
        const CommandResult over = toFile ? CalculateJobCommand("участок.csv", titled(atLimit + 1), true, "итог.csv")
                                          : CalculateJobCommand("участок.csv", titled(atLimit + 4), false);
        EXPECT_EQ(over.Status, ExitStatus::NotWritten);
        EXPECT_FALSE(over.Output.has_value());
        EXPECT_EQ(over.Messages, std::vector<std::string>{std::string(toFile ? "итог.csv" : "стандартный вывод") +
                                                          ": не удалось записать файл: файл задания был бы больше "
                                                          "4 МБ (4194305 байт) и не открылся бы"});
    }
}

TEST(CheckJobCommand, TakesTheSmallestStandardSizeAndWritesTheReport)
{
    const CommaSeparator comma;
    const CommandResult report = CheckJobCommand("участок.csv", FiveLoads, std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    EXPECT_TRUE(report.Messages.empty());
    EXPECT_EQ(report.Output,
              "Выходное напряжение источника питания (В);12\r\n"
              "Минимальное напряжение питания последней нагрузки (В);10\r\n"
              "Количество нагрузок питания;5\r\n"
              "Кабель (мм²);4\r\n"
              "Требуемое сечение (мм²);2,7825\r\n"
              "Требуемое сечение по падению напряжения (мм²);2,7825\r\n"
              "Напряжение на последней нагрузке (В);10,60875\r\n"
              "Потери в линии (Вт);5,10125\r\n"
              "Сечение по падению напряжения (мм²);4\r\n"
              "Сечение по допустимому току (мм²);1,5\r\n"
              "Ток первого участка (А);5\r\n"
              "Допустимый ток кабеля (А);30\r\n"
              "Номинальный ток защиты (А);6\r\n"
              "Сопротивление петли до конца линии (Ом);0,46375\r\n"
              "Ток КЗ в конце линии (А);25,8760107816712\r\n"
              "Отключение КЗ в конце линии;автомат не отключит КЗ в конце линии: нужен источник с ограничением "
              "тока\r\n"
              "Условия прокладки;способ B2, ПВХ, воздух 30 °C, цепей в пучке 1, медь, удельное сопротивление "
              "0,01855 Ом·мм²/м, автоматический выключатель\r\n"
              "Вердикт;подходит\r\n"
              "Купить;2×4 мм², медь, 50 м, автоматический выключатель 6 А\r\n"
              "Вид нагрузок;current\r\n"
              "Ток источника (А);5\r\n"
              "N;Длина Ln (м);Ток нагрузки (А);Сечение (мм²);Напряжение в узле (В);Падение (В);Потери (Вт);"
              "Ток участка (А);Допустимый ток (А);Примечание\r\n"
              "1;10;1;4;11,53625;0,46375;2,31875;5;30;\r\n"
              "2;10;1;4;11,16525;0,371;1,484;4;30;\r\n"
              "3;10;1;4;10,887;0,27825;0,83475;3;30;\r\n"
              "4;10;1;4;10,7015;0,1855;0,371;2;30;\r\n"
              "5;10;1;4;10,60875;0,09275;0,09275;1;30;\r\n");
}

TEST(CheckJobCommand, MarksTheLoadsBelowTheMinimumOnAThinCable)
{
    const CommaSeparator comma;
    const CommandResult report = CheckJobCommand("участок.csv", FiveLoads, CableSize{2.5, ""}, true);
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_TRUE(report.Output->starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(report.Output->find("\r\nКабель (мм²);2,5\r\n"), std::string::npos);
    EXPECT_NE(report.Output->find("\r\n3;10;1;2,5;10,2192;0,4452;1,3356;3;23;\r\n"), std::string::npos);
    EXPECT_NE(report.Output->find("\r\n4;10;1;2,5;9,9224;0,2968;0,5936;2;23;ниже минимума\r\n"), std::string::npos);
    EXPECT_TRUE(report.Output->ends_with("\r\n5;10;1;2,5;9,774;0,1484;0,1484;1;23;ниже минимума\r\n"));
}

TEST(CheckJobCommand, WithoutCurrentTellsThereAreNoLoadsAndChecksNoRows)
{
    const CommaSeparator comma;
    const CommandResult report =
        CheckJobCommand("участок.csv", "S;12\r\nM;10\r\nC;2\r\nN;L;I\r\n1;10;\r\n2;;\r\n", std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    EXPECT_EQ(report.Messages, std::vector<std::string>{"нагрузок нет"});
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_TRUE(report.Output->ends_with("Количество нагрузок питания;2\r\n"
                                         "Кабель (мм²);\r\n"
                                         "Требуемое сечение (мм²);0\r\n"
                                         "Требуемое сечение по падению напряжения (мм²);0\r\n"
                                         "Напряжение на последней нагрузке (В);\r\n"
                                         "Потери в линии (Вт);\r\n"
                                         "Сечение по падению напряжения (мм²);\r\n"
                                         "Сечение по допустимому току (мм²);\r\n"
                                         "Ток первого участка (А);\r\n"
                                         "Допустимый ток кабеля (А);\r\n"
                                         "Номинальный ток защиты (А);\r\n"
                                         "Сопротивление петли до конца линии (Ом);\r\n"
                                         "Ток КЗ в конце линии (А);\r\n"
                                         "Отключение КЗ в конце линии;\r\n"
                                         "Условия прокладки;способ B2, ПВХ, воздух 30 °C, цепей в пучке 1, медь, "
                                         "удельное сопротивление 0,01855 Ом·мм²/м, автоматический выключатель\r\n"
                                         "Вид нагрузок;current\r\n"
                                         "Ток источника (А);\r\n"
                                         "N;Длина Ln (м);Ток нагрузки (А);Сечение (мм²);Напряжение в узле (В);"
                                         "Падение (В);Потери (Вт);Ток участка (А);Допустимый ток (А);Примечание\r\n"));
}

// Currents without lengths: the job has loads but no line; said so, and the
// exit is the same as without loads.
TEST(CheckJobCommand, WithoutLengthsTellsThereIsNoLine)
{
    const CommandResult report =
        CheckJobCommand("участок.csv", "S;12\r\nM;10\r\nC;2\r\nN;L;I\r\n1;;1\r\n2;;2\r\n", std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    EXPECT_EQ(report.Messages, std::vector<std::string>{"линии нет: длины участков не заданы"});
    EXPECT_TRUE(report.Output.has_value());
}

// The exact size a job needs is chosen even when the required section comes
// out a few ulps above it, and its check passes (on a cord, which may be laid
// from 0,75 mm²: 15 m of loop at 1 A on 0,371 V needs 0,75 mm²).
TEST(CheckJobCommand, ChoosesTheExactStandardSize)
{
    const CommaSeparator comma;
    InstallationOverrides cord;
    cord.Method = LayingMethod::Cord;
    const CommandResult report =
        CheckJobCommand("участок.csv", "S;48\r\nM;47,629\r\nC;1\r\nN;L;I\r\n1;7,5;1\r\n", std::nullopt, false, cord);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_NE(report.Output->find("\r\nКабель (мм²);0,75\r\n"), std::string::npos) << *report.Output;
    EXPECT_TRUE(report.Output->ends_with(";\r\n")) << "no load below the minimum: " << *report.Output;
}

TEST(CheckJobCommand, RefusesAJobNoStandardSizeCarries)
{
    const CommaSeparator comma;
    // 2000 m of loop at 100 A on a 2 V budget needs 1855 mm².
    const std::string file = "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;1000;100\r\n";
    const CommandResult report = CheckJobCommand("участок.csv", file, std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::BadInput);
    EXPECT_EQ(report.Messages,
              std::vector<std::string>{"нет сечения, при котором напряжение на каждой нагрузке не ниже минимума "
                                       "10 В; наибольшее — 1000 мм²: разделите линию, повысьте напряжение или "
                                       "подайте питание в нескольких точках"});
    EXPECT_FALSE(report.Output.has_value());
    // A cable named by the user is checked all the same, and fails with exit 0.
    const CommandResult given = CheckJobCommand("участок.csv", file, CableSize{2000, ""}, false);
    EXPECT_EQ(given.Status, ExitStatus::Done);
    ASSERT_TRUE(given.Output.has_value());
    EXPECT_NE(given.Output->find("\r\nВердикт;\"не подходит: для способа B2 нет допустимого тока сечения 2000 мм² "
                                 "(участок 1); подходящего сечения нет\"\r\n"),
              std::string::npos)
        << *given.Output;
    EXPECT_EQ(given.Output->find("Купить"), std::string::npos);
}

// One load of 20 A at 1 m from 12 V: the voltage needs 0,5 mm², the current
// 2,5 mm² (B2: 1,5 mm² carries 16,5 A, 2,5 mm² 23 A).
const std::string HeavyLoad = "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;1;20\r\n";

TEST(CheckJobCommand, CurrentDecidesTheSizeAndTheProtection)
{
    const CommaSeparator comma;
    const CommandResult report = CheckJobCommand("участок.csv", HeavyLoad, std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    ASSERT_TRUE(report.Output.has_value());
    for (const char* record : {"\r\nКабель (мм²);2,5\r\n", "\r\nТребуемое сечение (мм²);2,5\r\n",
                               "\r\nСечение по падению напряжения (мм²);0,5\r\n",
                               "\r\nСечение по допустимому току (мм²);2,5\r\n", "\r\nТок первого участка (А);20\r\n",
                               "\r\nДопустимый ток кабеля (А);23\r\n", "\r\nНоминальный ток защиты (А);20\r\n"}) {
        EXPECT_NE(report.Output->find(record), std::string::npos) << record;
    }
}

TEST(CheckJobCommand, GivenCableThatOverloadsIsMarkedAndNoProtectionFits)
{
    const CommaSeparator comma;
    const CommandResult report = CheckJobCommand("участок.csv", HeavyLoad, CableSize{1.5, ""}, false);
    EXPECT_EQ(report.Status, ExitStatus::Done);
    EXPECT_TRUE(report.Messages.empty());
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_NE(report.Output->find("\r\nВердикт;\"не подходит: перегрузка участка 1: 20 А при допустимом 16,5 А; "
                                  "подходит сечение 2,5 мм²\"\r\nВид нагрузок;current\r\nТок источника (А);20\r\nN;"),
              std::string::npos)
        << *report.Output;
    EXPECT_NE(report.Output->find("\r\nНоминальный ток защиты (А);\r\n"), std::string::npos);
    EXPECT_TRUE(report.Output->ends_with(";20;16,5;перегрузка\r\n")) << *report.Output;
}

TEST(CheckJobCommand, InstallationChangesTheChoice)
{
    const CommaSeparator comma;
    InstallationOverrides hot;
    hot.Ambient = 40;
    hot.Grouped = 2;  // 2,5 mm² carries 23 x 0,87 x 0,8 = 16,008 A
    const CommandResult report = CheckJobCommand("участок.csv", HeavyLoad, std::nullopt, false, hot);
    ASSERT_TRUE(report.Output.has_value());
    EXPECT_NE(report.Output->find("\r\nКабель (мм²);4\r\n"), std::string::npos) << *report.Output;
    EXPECT_NE(report.Output->find("воздух 40 °C, цепей в пучке 2"), std::string::npos);
}

TEST(CheckJobCommand, RefusesWhatCannotBeChecked)
{
    const CommaSeparator comma;
    InstallationOverrides aluminium;
    aluminium.Material = Material::Aluminium;
    const CommandResult notListed = CheckJobCommand("участок.csv", HeavyLoad, CableSize{4, ""}, false, aluminium);
    EXPECT_EQ(notListed.Status, ExitStatus::BadInput);
    EXPECT_EQ(notListed.Messages, std::vector<std::string>{"кабель 4 мм² не входит в IEC 60228 для выбранной жилы"});

    InstallationOverrides tolerance;
    tolerance.TolerancePercent = 20;
    const CommandResult low = CheckJobCommand("участок.csv", HeavyLoad, std::nullopt, false, tolerance);
    EXPECT_EQ(low.Status, ExitStatus::BadInput);
    EXPECT_EQ(low.Messages, std::vector<std::string>{"с допуском напряжение источника 9,6 В не выше минимального"});

    InstallationOverrides crowded;
    crowded.Grouped = 21;
    EXPECT_EQ(CheckJobCommand("участок.csv", HeavyLoad, std::nullopt, false, crowded).Status, ExitStatus::BadInput);
}

// HeavyLoad laid in air at 40 °C, bunched with another circuit, by a fuse.
const std::string HeavyLoadLaidHot = "S;12\r\nM;10\r\nC;1\r\nТемпература воздуха (°C);40\r\nЦепей в пучке;2\r\n"
                                     "Защита;fuse\r\nОбъект;Склад\r\nN;L;I\r\n1;1;20\r\n";

TEST(CheckJobCommand, OptionsStandOverTheJobsInstallationFieldByField)
{
    const CommaSeparator comma;
    const CommandResult asTheJobStates = CheckJobCommand("участок.csv", HeavyLoadLaidHot, std::nullopt, false);
    ASSERT_TRUE(asTheJobStates.Output.has_value()) << asTheJobStates.Messages.front();
    // 4 mm² carries 20,88 A there, but no gG fuse from 20 A protects it.
    EXPECT_NE(asTheJobStates.Output->find("\r\nКабель (мм²);6\r\n"), std::string::npos) << *asTheJobStates.Output;
    EXPECT_NE(asTheJobStates.Output->find("воздух 40 °C, цепей в пучке 2"), std::string::npos);

    InstallationOverrides alone;
    alone.Grouped = 1;  // 4 mm² carries 30 x 0,87 = 26,1 A, and a 20 A fuse protects it
    const CommandResult overridden = CheckJobCommand("участок.csv", HeavyLoadLaidHot, std::nullopt, false, alone);
    ASSERT_TRUE(overridden.Output.has_value());
    EXPECT_NE(overridden.Output->find("\r\nКабель (мм²);4\r\n"), std::string::npos) << *overridden.Output;
    EXPECT_NE(overridden.Output->find("воздух 40 °C, цепей в пучке 1"), std::string::npos);
    EXPECT_NE(overridden.Output->find("предохранитель"), std::string::npos) << "the job's protection stays";
}

TEST(CheckJobCommand, AConductorTemperatureNeedsAConductorStated)
{
    const CommaSeparator comma;
    InstallationOverrides cold;
    cold.ConductorTemperature = 40;
    const CommandResult refused = CheckJobCommand("участок.csv", HeavyLoad, std::nullopt, false, cold);
    EXPECT_EQ(refused.Status, ExitStatus::BadInput);
    EXPECT_EQ(refused.Messages, std::vector<std::string>{TemperatureWithoutConductorMessage});

    const std::string aluminiumJob = "S;12\r\nM;10\r\nC;1\r\nМатериал;Al\r\nN;L;I\r\n1;1;20\r\n";
    const CommandResult checked = CheckJobCommand("участок.csv", aluminiumJob, std::nullopt, false, cold);
    ASSERT_TRUE(checked.Output.has_value()) << checked.Messages.front();
    EXPECT_NE(checked.Output->find("алюмин"), std::string::npos) << *checked.Output;
    EXPECT_NE(checked.Output->find("при 40 °C"), std::string::npos) << *checked.Output;
}

TEST(JobCommands, KeepTheJobsInstallationAndTitle)
{
    const CommaSeparator comma;
    const CommandResult calculated = CalculateJobCommand("участок.csv", HeavyLoadLaidHot, false);
    ASSERT_TRUE(calculated.Output.has_value());
    EXPECT_NE(calculated.Output->find("Количество нагрузок питания;1\r\nТемпература воздуха (°C);40\r\nЦепей в "
                                      "пучке;2\r\nЗащита;fuse\r\nОбъект;Склад\r\nN;"),
              std::string::npos)
        << *calculated.Output;

    const ReportCommandResult report = ReportJobCommand("участок.csv", HeavyLoadLaidHot, "участок.csv");
    ASSERT_TRUE(report.Content.has_value());
    EXPECT_EQ(report.Content->Installation.Ambient, 40);
    EXPECT_EQ(report.Content->Installation.Grouped, 2);
    EXPECT_EQ(report.Content->Installation.Protection, ProtectionKind::Fuse);
    EXPECT_EQ(report.Content->Title.Object, "Склад");
    // 4 mm² carries 20,88 A there, but a 20 A gG fuse (I_2 = 32 A) protects
    // no less than 22,1 A: the default is the next size.
    EXPECT_EQ(report.Content->Cable, "6 мм²") << "the sheet's cable is laid as the job states";
}

TEST(JobCommands, ABadRecordIsToldWithItsLine)
{
    const std::string file = "S;12\r\nM;10\r\nC;1\r\nСпособ прокладки;\x1b\r\nN;L;I\r\n1;1;20\r\n";
    const CommandResult report = CheckJobCommand("участок.csv", file, std::nullopt, false);
    EXPECT_EQ(report.Status, ExitStatus::BadInput);
    EXPECT_EQ(report.Messages, std::vector<std::string>{"участок.csv: строка 4: Способ прокладки: «\\x1b» не "
                                                        "подходит; можно A1, A2, B1, B2, C, E, cord"});
}

TEST(CheckJobCommand, AFaultOfTheCheckWritesNothing)
{
    const CommaSeparator comma;
    // A drop beyond the range of doubles on a section next to nothing.
    const CommandResult report =
        CheckJobCommand("участок.csv", "S;12\r\nM;10\r\nC;1\r\nN;L;I\r\n1;10;100\r\n", CableSize{1e-307, ""}, false);
    EXPECT_EQ(report.Status, ExitStatus::Fault);
    EXPECT_EQ(report.Messages, std::vector<std::string>{"Floating point overflow."});
    EXPECT_FALSE(report.Output.has_value());
}

TEST(FaultText, AddsTheStopWhereTheErrorBoxDoes)
{
    EXPECT_EQ(FaultText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(FaultText("ошибка"), "ошибка.");
    EXPECT_EQ(FaultText("done."), "done.");
    EXPECT_EQ(FaultText("(1)"), "(1)");  // ")" is below "."
    EXPECT_EQ(FaultText(""), "");
}

// A quoted text shows control characters as "\x1b", UTF-8 ones (U+0080 to
// U+009F) and stray bytes an 8-bit terminal would take as controls included;
// other characters, Cyrillic among them, stay as they are.
TEST(ShownText, EscapesControlCharacters)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abc", "abc"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
        {"x\xC2\x9B"
         "1",
         "x\\x9b1"},
        {"\xC2\xA0", "\xC2\xA0"},
        {"шесть", "шесть"},
        {"\x9b\xC0", "\\x9b\xC0"},
        {"\xC2", "\xC2"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ShownText(text), shown) << text;
    EXPECT_EQ(RejectionMessage("f.csv", TextPlace{1, 2}, "a\x1b"),
              "f.csv: строка 1, столбец 2: значение «a\\x1b» не принято");
}

// The sheet of a job no standard size may be laid for, and of one whose
// tolerance takes the supply to the minimum: printed, with the reason, nothing
// to buy, exit 0.
TEST(ReportJobCommand, SaysWhyNoCableIsToBuy)
{
    const CommaSeparator comma;
    const ReportCommandResult heavy =
        ReportJobCommand("участок.csv", "S;48\r\nM;10\r\nC;1\r\nN;L;I\r\n1;1;412\r\n", "участок.csv");
    EXPECT_EQ(heavy.Report.Status, ExitStatus::Done);
    ASSERT_TRUE(heavy.Content.has_value());
    EXPECT_EQ(heavy.Content->CableNote,
              "Кабель не подобран: для способа B2 нет сечения с допустимым током 412 А; наибольшее в таблице — "
              "300 мм²: разделите линию, повысьте напряжение или подайте питание в нескольких точках.");
    EXPECT_TRUE(heavy.Content->CableFacts.empty());
    EXPECT_FALSE(heavy.Content->Verdict.has_value());

    const ReportCommandResult low = ReportJobCommand(
        "участок.csv", "S;12\r\nM;10\r\nC;1\r\nДопуск источника (%);20\r\nN;L;I\r\n1;10;1\r\n", "участок.csv");
    EXPECT_EQ(low.Report.Status, ExitStatus::Done);
    ASSERT_TRUE(low.Content.has_value());
    EXPECT_EQ(low.Content->CableNote,
              "Кабель не проверен: с допуском напряжение источника 9,6 В не выше минимального.");
    EXPECT_EQ(low.Content->RequiredSection, NotComputedText);
    EXPECT_EQ(low.Content->Assumptions[1].Value, "нет: с допуском напряжение источника 9,6 В не выше минимального");
    EXPECT_TRUE(low.Content->CableFacts.empty());

    // "--check" of the same jobs: the reason on standard error, nothing written, exit 2.
    const CommandResult check =
        CheckJobCommand("участок.csv", "S;48\r\nM;10\r\nC;1\r\nN;L;I\r\n1;1;412\r\n", std::nullopt, false);
    EXPECT_EQ(check.Status, ExitStatus::BadInput);
    EXPECT_FALSE(check.Output.has_value());
    EXPECT_EQ(check.Messages, std::vector<std::string>{heavy.Content->CableNote.substr(
                                  std::string("Кабель не подобран: ").size(),
                                  heavy.Content->CableNote.size() - std::string("Кабель не подобран: .").size())});
}

}  // namespace
