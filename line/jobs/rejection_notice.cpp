#include "line/jobs/rejection_notice.h"

#include <optional>

#include "line/jobs/job_run.h"
#include "line/jobs/row_count_note.h"
#include "line/jobs/wiring_note.h"

namespace {

std::string RejectedTextsNotice(std::string_view fileName, const std::vector<RejectedText>& rejected,
                                const JobReadResult& file)
{
    std::size_t count = 0;
    std::string places;
    std::size_t named = 0;
    for (const RejectedText& text : rejected) {
        if (!IsReportedRejection(text))
            continue;
        ++count;
        const std::optional<TextPlace> place = PlaceInFile(text, file);
        if (place && named < NoticePlaces) {
            ++named;
            places += "\nстрока " + std::to_string(place->Line) + ", столбец " + std::to_string(place->Column);
        }
    }
    if (count == 0)
        return {};
    std::string notice = "В файле «" + std::string(fileName) + "» не принято значений: " + std::to_string(count) +
                         ". Это не положительные числа; вместо них взяты действующие значения.";
    if (named > 0)
        notice += (count > named ? "\nПервые из них:" : "\nГде они:") + places;
    return notice;
}

}  // namespace

std::string RejectionNotice(std::string_view fileName, const JobRun& run, const JobReadResult& file)
{
    std::string notice = RejectedTextsNotice(fileName, run.Rejected, file);
    std::string note = RowCountNote(run, file);
    if (const std::string wiring = WiringNote(file.Job.Wiring, run.State.RowCount()); !wiring.empty())
        note += (note.empty() ? "" : "; ") + wiring;
    if (note.empty())
        return notice;
    if (notice.empty())
        return "В файле «" + std::string(fileName) + "» " + note + ".";
    return notice + "\nКроме того, " + note + ".";
}

std::vector<ReportRejection> ReportedRejections(const JobRun& run, const JobReadResult& file)
{
    std::vector<ReportRejection> reported;
    for (const RejectedText& text : run.Rejected) {
        if (!IsReportedRejection(text))
            continue;
        // What stands in its place when the run ends is the value the run used:
        // the one kept, or after it the supply raised above the minimum or the
        // count made whole.
        const std::string used =
            text.InField ? run.Texts.FieldText(text.Field) : run.Texts.CellText(text.Column, text.Row);
        reported.push_back({PlaceInFile(text, file), text.Text, used});
    }
    return reported;
}
