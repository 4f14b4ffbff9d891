#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "line/form/form_commands.h"
#include "line/jobs/job_file.h"

struct JobRun;

// How many places of rejected texts a notice names.
inline constexpr std::size_t NoticePlaces = 5;

// What the window tells after opening a job file run from file: the texts
// the input rule rejected (IsReportedRejection), how many there were and the
// line and column (PlaceInFile) of the first NoticePlaces of them; then where
// the rows and the count disagree, the RowCountNote in a sentence ("В файле
// «x.csv» строки 9–10 не входят в расчет: количество нагрузок 8."), and with
// it the WiringNote of the file's plan. In Russian, UTF-8. Empty when there
// is nothing to tell.
std::string RejectionNotice(std::string_view fileName, const JobRun& run, const JobReadResult& file);

// The rejected texts worth telling (IsReportedRejection) of a job run from
// file, for the printed report: each with its place in the file and the text
// of the value the run used in its place.
std::vector<ReportRejection> ReportedRejections(const JobRun& run, const JobReadResult& file);
