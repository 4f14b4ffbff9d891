// The wiring options of --check: each option's text read or refused, and the
// job's plan with the options over it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "line/cli/job_command.h"
#include "line/cli/wiring_overrides.h"

#include "line_input.h"

namespace {

struct OptionCase {
    WiringField field;
    std::string text;
    std::string refusal;  // empty: taken
};

TEST(GiveWiringOption, TakesWhatTheJobFileTakesAndRefusesTheRest)
{
    const std::vector<OptionCase> cases = {
        {WiringField::Kind, "current", ""},
        {WiringField::Kind, "power", ""},
        {WiringField::Kind, "resistance", ""},
        {WiringField::Kind, "Power", "--load: «Power» не подходит; можно current, power, resistance"},
        {WiringField::Kind, "", "--load: «» не подходит; можно current, power, resistance"},
        {WiringField::NominalVoltage, "11,5", ""},
        {WiringField::NominalVoltage, "11.5", ""},
        {WiringField::NominalVoltage, "0", "--nominal-voltage: «0» не подходит; можно число больше 0"},
        {WiringField::NominalVoltage, "1e1", "--nominal-voltage: «1e1» не подходит; можно число больше 0"},
        {WiringField::SecondSupply, "24", ""},
        {WiringField::SecondSupply, "-24", "--second-supply: «-24» не подходит; можно число больше 0"},
        {WiringField::SecondLength, "0", ""},
        {WiringField::SecondLength, " 20,5 ", ""},
        {WiringField::SecondLength, "-1", "--second-length: «-1» не подходит; можно число не меньше 0"},
        {WiringField::SecondLength, "20м", "--second-length: «20м» не подходит; можно число не меньше 0"},
    };
    for (const OptionCase& c : cases) {
        WiringOverrides given;
        EXPECT_EQ(GiveWiringOption(given, FieldRow(c.field), c.text), c.refusal) << c.text;
    }

    WiringOverrides given;
    EXPECT_EQ(GiveWiringOption(given, FieldRow(WiringField::Kind), "power"), "");
    EXPECT_EQ(GiveWiringOption(given, FieldRow(WiringField::NominalVoltage), "11.5"), "");
    EXPECT_EQ(GiveWiringOption(given, FieldRow(WiringField::SecondSupply), "24"), "");
    EXPECT_EQ(GiveWiringOption(given, FieldRow(WiringField::SecondLength), "0"), "");
    EXPECT_EQ(given.Kind, LoadKind::Power);
    EXPECT_EQ(given.NominalVoltage, 11.5);
    EXPECT_EQ(given.SecondSupply, 24);
    EXPECT_EQ(given.SecondLength, 0);
}

TEST(GiveFeedOption, TakesNodeLengthAndSection)
{
    const std::vector<std::pair<std::string, std::optional<Feeder>>> cases = {
        {"5:50", Feeder{5, 50, std::nullopt}},
        {"1000:0", Feeder{1000, 0, std::nullopt}},
        {"5:12,5:2.5", Feeder{5, 12.5, 2.5}},
        {" 3 : 7 ", Feeder{3, 7, std::nullopt}},
        {"5", std::nullopt},
        {"5:", std::nullopt},
        {":50", std::nullopt},
        {"0:50", std::nullopt},
        {"1001:50", std::nullopt},
        {"2,5:50", std::nullopt},
        {"5:-50", std::nullopt},
        {"5:50:0", std::nullopt},
        {"5:50:", std::nullopt},
        {"5:50:2,5:1", std::nullopt},
        {"5;50", std::nullopt},
    };
    for (const auto& [text, feeder] : cases) {
        WiringOverrides given;
        const std::string refusal = GiveFeedOption(given, text);
        if (feeder) {
            EXPECT_EQ(refusal, "") << text;
            EXPECT_EQ(given.Feeders, std::vector<Feeder>{*feeder}) << text;
        } else {
            EXPECT_EQ(refusal, "--feed: «" + text +
                                   "» не подходит; можно узел 1–1000:длина в м[:сечение в мм²], например «5:50» или "
                                   "«5:50:2,5»")
                << text;
            EXPECT_TRUE(given.Feeders.empty()) << text;
        }
    }

    // Repeated, in order, up to MaxFeeders.
    WiringOverrides given;
    for (int n = 1; n <= MaxFeeders; ++n)
        ASSERT_EQ(GiveFeedOption(given, std::to_string(n) + ":10"), "");
    EXPECT_EQ(GiveFeedOption(given, "17:10"), "--feed: подпиток больше 16");
    ASSERT_EQ(given.Feeders.size(), static_cast<std::size_t>(MaxFeeders));
    EXPECT_EQ(given.Feeders.front().Node, 1);
    EXPECT_EQ(given.Feeders.back().Node, MaxFeeders);
}

TEST(Overridden, OptionsStandOverThePlanValueByValue)
{
    WiringPlan job;
    job.Kind = LoadKind::Resistance;
    job.NominalVoltage = 12;
    job.SecondSupply = 24;
    job.SecondLength = 30;
    job.Feeders = {{2, 10, std::nullopt}, {4, 20, 1.5}};
    job.Parent = {0, 0};
    job.RowKind = {LoadKind::Current};
    EXPECT_EQ(Overridden(job, {}), job);

    WiringOverrides kind;
    kind.Kind = LoadKind::Power;
    kind.MaxLength = kind.MaxLoads = true;
    WiringPlan expected = job;
    expected.Kind = LoadKind::Power;
    EXPECT_EQ(Overridden(job, kind), expected) << "the rows' own kinds stay";

    WiringOverrides all;
    all.NominalVoltage = 11;
    all.SecondSupply = 12;
    all.SecondLength = 0;
    all.Feeders = {{5, 50, std::nullopt}};
    expected = job;
    expected.NominalVoltage = 11;
    expected.SecondSupply = 12;
    expected.SecondLength = 0;
    expected.Feeders = {{5, 50, std::nullopt}};
    EXPECT_EQ(Overridden(job, all), expected) << "the feeders given replace the job's";
}

const std::string FiveLoads = "S;12\r\nM;10\r\nC;5\r\nN;L;I\r\n1;10;1\r\n2;10;1\r\n3;10;1\r\n4;10;1\r\n5;10;1\r\n";

// The plan in force is told where it does not fit the count, the job's own
// or the one the options make; --calculate writes the job's plan back.
TEST(JobCommands, TellTheWiringNoteAndKeepTheJobsPlan)
{
    const CommaSeparator comma;
    const std::string fedPastTheEnd =
        "S;12\r\nM;10\r\nC;5\r\nПодпитка;7;50\r\nN;L;I\r\n1;10;1\r\n2;10;1\r\n3;10;1\r\n4;10;1\r\n5;10;1\r\n";
    const std::vector<std::string> note = {"участок.csv: подпитка в узле 7 не входит в расчет: количество нагрузок 5"};

    const CommandResult calculated = CalculateJobCommand("участок.csv", fedPastTheEnd, false);
    EXPECT_EQ(calculated.Status, ExitStatus::Done);
    EXPECT_EQ(calculated.Messages, note);
    ASSERT_TRUE(calculated.Output.has_value());
    EXPECT_NE(calculated.Output->find("Количество нагрузок питания;5\r\nПодпитка;7;50\r\nN;"), std::string::npos)
        << *calculated.Output;

    const CommandResult checked = CheckJobCommand("участок.csv", fedPastTheEnd, std::nullopt, false);
    EXPECT_EQ(checked.Status, ExitStatus::Done);
    EXPECT_EQ(checked.Messages, note);

    WiringOverrides feed;
    feed.Feeders = {{5, 50, std::nullopt}};
    const CommandResult replaced = CheckJobCommand("участок.csv", fedPastTheEnd, std::nullopt, false, {}, feed);
    EXPECT_EQ(replaced.Status, ExitStatus::Done);
    EXPECT_EQ(replaced.Messages, std::vector<std::string>{}) << "the job's feeder is replaced";

    feed.Feeders = {{9, 50, std::nullopt}};
    const CommandResult given = CheckJobCommand("участок.csv", FiveLoads, std::nullopt, false, {}, feed);
    EXPECT_EQ(given.Messages,
              std::vector<std::string>{"участок.csv: подпитка в узле 9 не входит в расчет: количество нагрузок 5"});
    EXPECT_TRUE(given.Output.has_value());

    const ReportCommandResult report = ReportJobCommand("участок.csv", FiveLoads, "участок.csv", {}, {}, feed);
    EXPECT_EQ(report.Report.Messages, given.Messages);
    EXPECT_TRUE(report.Content.has_value());
}

// Five loads of 10 m and 1 A from 12 V need 2,7825 mm² fed at one end, and
// 1,484 mm² with a 50 m feeder to load 5: the check runs on the job's plan
// with the options over it, and the CSV says what it ran on and was asked.
TEST(CheckJobCommand, ChecksTheLineAsThePlanWiresIt)
{
    const CommaSeparator comma;
    const std::string fed =
        "S;12\r\nM;10\r\nC;5\r\nПодпитка;5;50\r\nN;L;I\r\n1;10;1\r\n2;10;1\r\n3;10;1\r\n4;10;1\r\n5;10;1\r\n";
    const auto output = [](const std::string& file, const WiringOverrides& wiring) {
        const CommandResult report = CheckJobCommand("участок.csv", file, std::nullopt, false, {}, wiring);
        EXPECT_EQ(report.Status, ExitStatus::Done) << (report.Messages.empty() ? "" : report.Messages.front());
        return report.Output.value_or("");
    };
    EXPECT_NE(output(FiveLoads, {}).find("\r\nКабель (мм²);4\r\n"), std::string::npos);
    EXPECT_NE(output(fed, {}).find("\r\nКабель (мм²);1,5\r\n"), std::string::npos) << output(fed, {});
    WiringOverrides feed;
    feed.Feeders = {{5, 50, std::nullopt}};
    EXPECT_NE(output(FiveLoads, feed).find("\r\nКабель (мм²);1,5\r\n"), std::string::npos);

    WiringOverrides asked;
    asked.Kind = LoadKind::Power;
    asked.MaxLength = true;
    asked.MaxLoads = true;
    const std::string powered = output(fed, asked);
    EXPECT_NE(powered.find("\r\nВид нагрузок;power\r\n"), std::string::npos) << powered;
    EXPECT_NE(powered.find("\r\nНаибольшая длина последнего участка (м);"), std::string::npos) << powered;
    EXPECT_NE(powered.find("\r\nНаибольшее число нагрузок;"), std::string::npos) << powered;
    const std::string plain = output(fed, {});
    EXPECT_EQ(plain.find("Наибольш"), std::string::npos) << "asked only by the flags";
}

}  // namespace
