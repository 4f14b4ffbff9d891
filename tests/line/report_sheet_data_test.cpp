// The parts of the printed sheet beyond the calculation: the title block, the
// assumptions, the verdict on the cable and its rows' marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "line/cable/check_format.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/report/report_content.h"
#include "line/report/report_title.h"
#include "line/report/report_verdict.h"

#include "line_input.h"

namespace {

const char* const FiveRows = "S;12\nM;10\nC;5\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n";
// 30 A on the first segment: more than 1,5 mm² carries laid by default.
const char* const TwoHeavyLoads = "S;48\nM;24\nC;2\nN;L;I\n1;1;15\n2;1;15\n";

ReportContent Report(const char* job, const std::optional<CableSize>& cable = {}, const Installation& installation = {})
{
    const std::unique_ptr<JobRun> run = RunJob(ReadJob(job).Job);
    ReportChoices choices;
    choices.Cable = cable;
    choices.Installation = installation;
    return BuildReport(run->State, run->Texts, choices);
}

class ReportSheetDataTest : public testing::Test {
protected:
    CommaSeparator comma;
};

TEST_F(ReportSheetDataTest, TitleFieldsLeaveEmptyOnesOutAndGiveThePrintDateWhenTheJobHasNoDate)
{
    const std::vector<ReportField> blank = TitleFields({}, "01.02.2025 09:05");
    EXPECT_EQ(blank, (std::vector<ReportField>{{"Дата печати", "01.02.2025"}}));
    EXPECT_TRUE(TitleFields({}, "").empty());

    const JobTitle title{"Склад", "  ", "ИП Петров", "Иванов", "15.12.2026"};
    EXPECT_EQ(TitleFields(title, "01.02.2025 09:05"), (std::vector<ReportField>{{"Объект", "Склад"},
                                                                                {"Монтажная организация", "ИП Петров"},
                                                                                {"Составил", "Иванов"},
                                                                                {"Дата расчета", "15.12.2026"}}));
}

TEST_F(ReportSheetDataTest, DocumentTitleIsTheObjectElseTheFileElseTheHeading)
{
    ReportContent content;
    EXPECT_EQ(DocumentTitle(content), SheetHeading);
    content.JobFileName = "участок.csv";
    EXPECT_EQ(DocumentTitle(content), "участок.csv");
    content.Title.Object = "Склад";
    EXPECT_EQ(DocumentTitle(content), "Склад");
}

TEST_F(ReportSheetDataTest, ProposedFileNameIsTheObjectMadeSafeElseTheHeading)
{
    const auto object = [](const std::string& text) { return JobTitle{text, "Заказчик", "", "", ""}; };
    EXPECT_EQ(ProposedFileName({}), SheetHeading);
    EXPECT_EQ(ProposedFileName(object(" / ")), "_");
    EXPECT_EQ(ProposedFileName(object(" ... ")), SheetHeading);
    EXPECT_EQ(ProposedFileName(object("  Склад, ул. Ленина, д. 5/2 ")), "Склад, ул. Ленина, д. 5_2");
}

TEST_F(ReportSheetDataTest, AssumptionsNameEveryChoiceOfTheCheck)
{
    EXPECT_EQ(Report(FiveRows).Assumptions,
              (std::vector<ReportField>{{"Допуск напряжения источника", "0 %"},
                                        {"Допустимое падение напряжения", "2 В (16,7 %)"},
                                        {"Способ прокладки", "способ B2 по IEC 60364-5-52"},
                                        {"Изоляция", "ПВХ, до 70 °C"},
                                        {"Температура воздуха", "30 °C"},
                                        {"Цепей в пучке", "1"},
                                        {"Материал жил", "медь"},
                                        {"Сопротивление жил", "0,01855 Ом·мм²/м, как в таблице"},
                                        {"Защита", "автоматический выключатель"}}));

    Installation laid;
    laid.Method = LayingMethod::Cord;
    laid.Conductor = Conductor{Material::Copper, 5, 40.0};
    laid.TolerancePercent = 10;
    laid.ReservePercent = 15;
    const std::vector<ReportField> fields = Report(FiveRows, {}, laid).Assumptions;
    EXPECT_EQ(fields[0].Value, "−10 %, расчет от 10,8 В");
    EXPECT_EQ(fields[1].Value, "0,8 В (6,7 %)");
    EXPECT_EQ(fields[2].Value, "гибкий шнур");
    EXPECT_EQ(fields[7].Value, "по IEC 60228, класс 5, при 40 °C");
    EXPECT_EQ(fields.back(), (ReportField{"Запас кабеля", "15 %"}));
}

struct VerdictCase {
    const char* name;
    const char* job;
    CableSize cable;
    bool fits;
    const char* headline;
    const char* firstLine;  // its start
};

class Verdict : public ReportSheetDataTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdict, SaysWhatFailsFirst)
{
    const VerdictCase& c = GetParam();
    const ReportContent report = Report(c.job, c.cable);
    ASSERT_TRUE(report.Verdict);
    EXPECT_EQ(report.Verdict->Fits, c.fits);
    EXPECT_EQ(report.Verdict->Headline, c.headline);
    ASSERT_EQ(report.Verdict->Lines.size(), 3u);  // voltage, current and protection, the fault at the far end
    EXPECT_EQ(report.Verdict->Lines[0].rfind(c.firstLine, 0), 0u) << report.Verdict->Lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    ReportSheetData, Verdict,
    testing::Values(VerdictCase{"Fits",
                                FiveRows,
                                {4, ""},
                                true,
                                "2×4 мм², медь, способ B2 — подходит",
                                "Напряжение на последней нагрузке 10,60 В при минимуме 10 В"},
                    VerdictCase{"BelowMinimum",
                                FiveRows,
                                {2.5, ""},
                                false,
                                "2×2,5 мм², медь, способ B2 — не подходит: напряжение ниже минимума на нагрузках 4, 5 "
                                "(на последней 9,77 В при минимуме 10 В); подходит сечение 4 мм²",
                                "Напряжение на последней нагрузке 9,77 В при минимуме 10 В"},
                    VerdictCase{"Overloaded",
                                TwoHeavyLoads,
                                {1.5, ""},
                                false,
                                "2×1,5 мм², медь, способ B2 — не подходит: перегрузка участка 1: 30 А при допустимом "
                                "16,5 А; подходит сечение 6 мм²",
                                "Ток первого участка I1 = 30 А, допустимый ток Iz = 16,5 А; автоматический "
                                "выключатель не подобран"},
                    VerdictCase{
                        "ThinAndNotRated",
                        FiveRows,
                        {1, ""},
                        false,
                        "2×1 мм², медь, способ B2 — не подходит: напряжение ниже минимума на нагрузках 2, 3, 4, "
                        "5 (на последней 6,43 В при минимуме 10 В); подходит сечение 4 мм²",
                        "Напряжение на последней нагрузке 6,43 В"}),
    [](const testing::TestParamInfo<VerdictCase>& param) { return std::string(param.param.name); });

TEST_F(ReportSheetDataTest, VerdictOfACableThatFitsNamesTheCurrentsAndTheProtection)
{
    const ReportContent report = Report(FiveRows);
    ASSERT_TRUE(report.Verdict);
    EXPECT_EQ(report.Verdict->Lines[1],
              "Ток первого участка I1 = 5 А, допустимый ток Iz = 30 А; защита автоматический выключатель 6 А "
              "(I1 ≤ In ≤ Iz)");
    EXPECT_EQ(report.Verdict->Lines[2],
              "Ток КЗ в конце линии не больше 25,88 А (петля 0,464 Ом), автомат отключает сразу от 30 А: автомат "
              "не отключит КЗ в конце линии: нужен источник с ограничением тока; защита от КЗ тогда держится на "
              "ограничении тока самого источника (IEC 60364-4-43, 434)");
    EXPECT_EQ(report.CableFacts,
              (std::vector<ReportField>{{"Купить", "2×4 мм², медь, 50 м, автоматический выключатель 6 А"}}));

    Installation cord;
    cord.Method = LayingMethod::Cord;
    cord.Conductor = Conductor{Material::Aluminium, 2, std::nullopt};
    EXPECT_EQ(LaidCableText({3.308772, "AWG12"}, cord), "2×AWG12 (3,31 мм²), алюминий, гибкий шнур");
}

TEST_F(ReportSheetDataTest, RowsAreThoseOfTheCableCheckWithTheirMarks)
{
    const ReportContent heavy = Report(TwoHeavyLoads, CableSize{1.5, ""});
    ASSERT_EQ(heavy.Loads.size(), 2u);
    const ReportLoad& first = heavy.Loads[0];
    EXPECT_EQ(first.Length, "1");
    EXPECT_EQ(first.SegmentCurrent, "30");
    EXPECT_EQ(first.Section, "1,5 мм²");
    EXPECT_EQ(first.Capacity, "16,5");
    EXPECT_EQ(first.Note, "перегрузка");
    EXPECT_EQ(heavy.Loads[1].SegmentCurrent, "15");
    EXPECT_EQ(heavy.Loads[1].Note, "");

    const ReportContent thin = Report(FiveRows, CableSize{2.5, ""});
    EXPECT_EQ(thin.Loads[4].Note, "ниже минимума");
    EXPECT_TRUE(thin.Loads[4].BelowMinimum);

    // Below the smallest rated size no capacity is known.
    const ReportContent unrated = Report(FiveRows, CableSize{1, ""});
    EXPECT_EQ(unrated.Loads[0].Capacity, NotComputedText);
    EXPECT_EQ(unrated.Loads[0].Note.rfind("нет допустимого тока для способа прокладки", 0), 0u);
}

// A row given a section of its own in the cable check is checked and printed on it.
TEST_F(ReportSheetDataTest, RowsKeepTheirOwnSections)
{
    const std::unique_ptr<JobRun> run = RunJob(ReadJob(FiveRows).Job);
    ReportChoices choices;
    choices.Cable = CableSize{4, ""};
    choices.RowCables = {{5, CableSize{1.5, ""}}, {9, CableSize{1, ""}}};
    const ReportContent report = BuildReport(run->State, run->Texts, choices);
    ASSERT_EQ(report.Loads.size(), 5u);
    EXPECT_EQ(report.Loads[3].Section, "4 мм²");
    EXPECT_EQ(report.Loads[4].Section, "1,5 мм²");
    EXPECT_EQ(report.Loads[4].Note, "нужна своя защита");
    EXPECT_EQ(report.Loads[4].Capacity, "16,5");
    EXPECT_NE(report.Loads[4].NodeVoltage, Report(FiveRows, CableSize{4, ""}).Loads[4].NodeVoltage);

    // On the default cable of an installation that is not the default one.
    choices.Cable.reset();
    choices.Installation.Method = LayingMethod::C;
    const ReportContent laid = BuildReport(run->State, run->Texts, choices);
    ASSERT_EQ(laid.Loads.size(), 5u);
    EXPECT_EQ(laid.Loads[3].Section, "4 мм²");
    EXPECT_EQ(laid.Loads[4].Section, "1,5 мм²");
}

TEST_F(ReportSheetDataTest, ARowReadsWithOneDecimalSeparator)
{
    const ShownSeparator dot('.');
    const ReportContent report = Report("S;12\nM;10\nC;2\nN;L;I\n1;2,5;1,5\n2;1;1\n");
    EXPECT_EQ(report.Rows[0].Cells[0], "2.5");
    EXPECT_EQ(report.Rows[0].Cells[1], "1.5");
    for (const std::string& cell : report.Rows[0].Cells) {
        EXPECT_EQ(cell.find(','), std::string::npos) << cell;
    }
}

TEST_F(ReportSheetDataTest, AnInstallationThatCannotBeCheckedLeavesTheCableUnchecked)
{
    Installation hot;
    hot.Ambient = 75;
    const ReportContent report = Report(FiveRows, {}, hot);
    EXPECT_FALSE(report.Verdict);
    EXPECT_TRUE(report.Loads.empty());
    EXPECT_EQ(report.CableNote.rfind("Кабель не проверен: ", 0), 0u) << report.CableNote;
}

}  // namespace
