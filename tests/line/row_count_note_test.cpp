#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/jobs/rejection_notice.h"
#include "line/jobs/row_count_note.h"
#include "line/jobs/wiring_note.h"

namespace {

std::string Job(const std::string& count, int rows)
{
    std::string text = "S;24\nM;21,6\nC;" + count + "\nN;L;I\n";
    for (int n = 1; n <= rows; ++n)
        text += std::to_string(n) + ";25;0,5\n";
    return text;
}

std::string NoteFor(const std::string& bytes)
{
    const JobReadResult file = ReadJob(bytes);
    return RowCountNote(*RunJob(file.Job), file);
}

// The rows are set against the count in force after "изменить": the count
// made whole, or the start-up 5 when its text is rejected.
TEST(RowCountNote, TellsRowsLeftOutAndLoadsWithoutRows)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Job("8", 10), "строки 9–10 не входят в расчет: количество нагрузок 8"},
        {Job("8", 9), "строка 9 не входит в расчет: количество нагрузок 8"},
        {Job("8,7", 9), "строка 9 не входит в расчет: количество нагрузок 8"},
        {Job("abc", 7), "строки 6–7 не входят в расчет: количество нагрузок 5"},
        {Job("8", 1), "нагрузки 2–8 без строк: длина и ток 0"},
        {Job("8", 7), "нагрузка 8 без строки: длина и ток 0"},
        {Job("2", 0), "нагрузки 1–2 без строк: длина и ток 0"},
        {Job("8", 8), ""},
        {Job("1000", 1000), ""},
    };
    for (const auto& [bytes, note] : cases)
        EXPECT_EQ(NoteFor(bytes), note) << bytes.substr(0, 40);
}

// The window says the same once it has opened the file, after the texts it
// did not accept when there are any.
TEST(RowCountNote, IsPartOfTheWindowsNotice)
{
    const auto notice = [](const std::string& bytes) {
        const JobReadResult file = ReadJob(bytes);
        return RejectionNotice("камеры.line.csv", *RunJob(file.Job), file);
    };
    EXPECT_EQ(notice(Job("8", 10)), "В файле «камеры.line.csv» строки 9–10 не входят в расчет: количество нагрузок 8.");
    EXPECT_EQ(notice("S;24\nM;21,6\nC;3\nN;L;I\n1;x;1\n"),
              "В файле «камеры.line.csv» не принято значений: 1. Это не положительные числа; вместо них взяты "
              "действующие значения.\nГде они:\nстрока 5, столбец 2\n"
              "Кроме того, нагрузки 2–3 без строк: длина и ток 0.");
}

// A feeder past the count is left out and a row whose parent is not before
// it joins the row before it: both are told, as the count's own notes are.
TEST(WiringNote, TellsFeedersPastTheCountAndParentsNotBeforeTheirRow)
{
    WiringPlan plan;
    EXPECT_EQ(WiringNote(plan, 8), "");
    plan.Feeders = {{8, 10, std::nullopt}, {9, 20, std::nullopt}};
    EXPECT_EQ(WiringNote(plan, 8), "подпитка в узле 9 не входит в расчет: количество нагрузок 8");
    plan.Feeders.push_back({12, 5, 1.5});
    EXPECT_EQ(WiringNote(plan, 8), "подпитки в узлах 9, 12 не входят в расчет: количество нагрузок 8");
    // Rows past the count are not calculated: their parents say nothing.
    plan.Parent = {0, 0, 7, 2, 5, 5, 6, 8, 20};
    EXPECT_EQ(WiringNote(plan, 8), "строка 3 подключена к узлу 2: узла 7 перед ней нет; строка 5 подключена к узлу 4: "
                                   "узла 5 перед ней нет; строка 8 подключена к узлу 7: узла 8 перед ней нет; "
                                   "подпитки в узлах 9, 12 не входят в расчет: количество нагрузок 8");
    EXPECT_EQ(WiringNote(plan, 2), "подпитки в узлах 8, 9, 12 не входят в расчет: количество нагрузок 2");
}

// The command line and the window tell it after the count's note, of the
// plan the job file states.
TEST(WiringNote, IsPartOfTheWindowsNotice)
{
    const std::string file = "S;24\nM;21,6\nC;8\nПодпитка;9;50\nN;L;I\n1;25;0,5\n";
    const JobReadResult read = ReadJob(file);
    EXPECT_EQ(RejectionNotice("камеры.line.csv", *RunJob(read.Job), read),
              "В файле «камеры.line.csv» нагрузки 2–8 без строк: длина и ток 0; подпитка в узле 9 не входит в "
              "расчет: количество нагрузок 8.");
    const std::string fits = "S;24\nM;21,6\nC;1\nПодпитка;1;50\nN;L;I\n1;25;0,5\n";
    const JobReadResult fitting = ReadJob(fits);
    EXPECT_EQ(RejectionNotice("камеры.line.csv", *RunJob(fitting.Job), fitting), "");
}

}  // namespace
