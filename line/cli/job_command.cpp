#include "line/cli/job_command.h"

#include <memory>
#include <utility>

#include "line/cable/cable_choice.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation_problem.h"
#include "line/cable/installation_table.h"
#include "line/cable/network_cable_check.h"
#include "line/calc/float_fault.h"
#include "line/cli/check_csv.h"
#include "line/cli/command_messages.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/jobs/rejection_notice.h"
#include "line/jobs/row_count_note.h"
#include "line/jobs/wiring_note.h"

namespace {

// A job file read and run; Report holds the outcome so far.
struct OpenedJob {
    CommandResult Report;
    std::unique_ptr<JobRun> Run;  // null when the command ended before it
    // The rejected texts with their places in the file, for the sheet.
    std::vector<ReportRejection> Rejected;
    // What the file states besides the texts.
    ::Installation Installation;
    JobTitle Title;
    KeptCables Cables;
    WiringPlan Wiring;  // the file's own plan
    WiringPlan Plan;    // the file's with the options over it
};

// The rejections told so far stay: a failure is told after them.
void Fail(CommandResult& report, ExitStatus status, std::string message)
{
    report.Status = status;
    report.Output.reset();
    report.Messages.push_back(std::move(message));
}

// The file read and run as the window runs it, the notes on its rows and its
// plan with the options over it told.
OpenedJob OpenJob(std::string_view fileName, std::string_view bytes, const WiringOverrides& wiring = {})
{
    OpenedJob opened;
    CommandResult& report = opened.Report;
    JobReadResult file;
    try {
        file = ReadJob(bytes);
    } catch (const JobFileError& error) {
        Fail(report, ExitStatus::BadInput, FileMessage(fileName, error));
        return opened;
    }
    report.InputHoldsMore = file.HoldsMore;
    opened.Installation = file.Job.Installation;
    opened.Title = file.Job.Title;
    auto run = RunJob(file.Job);
    for (const RejectedText& rejected : run->Rejected) {
        if (IsReportedRejection(rejected)) {
            report.Status = ExitStatus::TextsRejected;
            report.Messages.push_back(RejectionMessage(fileName, PlaceInFile(rejected, file), rejected.Text));
        }
    }
    // Told, not refused: the job runs as the window runs it.
    if (const std::string note = RowCountNote(*run, file); !note.empty())
        report.Messages.push_back(FileMessage(fileName, note));
    const WiringPlan plan = Overridden(file.Job.Wiring, wiring);
    if (const std::string note = WiringNote(plan, run->State.RowCount()); !note.empty())
        report.Messages.push_back(FileMessage(fileName, note));
    if (!run->Fault.empty()) {
        Fail(report, ExitStatus::Fault, FaultText(run->Fault));
        return opened;
    }
    opened.Rejected = ReportedRejections(*run, file);
    opened.Installation = file.Job.Installation;
    opened.Title = file.Job.Title;
    opened.Cables = file.Job.Cables;
    opened.Wiring = file.Job.Wiring;
    opened.Plan = plan;
    opened.Run = std::move(run);
    return opened;
}

Job SavedJob(const OpenedJob& opened)
{
    Job job = JobOf(opened.Run->Texts, opened.Run->State.RowCount());
    job.Installation = opened.Installation;
    job.Title = opened.Title;
    job.Cables = opened.Cables;
    job.Wiring = opened.Wiring;
    return job;
}

// The job's installation with the options over it, or the reason it cannot
// be checked, told as BadInput.
std::optional<Installation> CommandInstallation(OpenedJob& opened, const InstallationOverrides& options)
{
    std::string problem = OverridesProblem(opened.Installation, options);
    const Installation installation = Overridden(opened.Installation, options);
    if (problem.empty()) {
        problem = InstallationProblem(installation);
    }
    if (!problem.empty()) {
        Fail(opened.Report, ExitStatus::BadInput, problem);
        return std::nullopt;
    }
    return installation;
}

// The cables the job's file chose by hand; a line's cable given on the
// command line takes the place of its own and drops its rows' sections.
CableChoice CommandCables(const KeptCables& saved, const std::optional<CableSize>& cable, double required)
{
    if (!cable) {
        return CableChoice::FromKept(saved, required);
    }
    CableChoice choice;
    choice.ChooseLine(*cable, required);
    return choice;
}

}  // namespace

CommandResult CalculateJobCommand(std::string_view fileName, std::string_view bytes, bool byteOrderMark,
                                  std::string_view outputName)
{
    OpenedJob opened = OpenJob(fileName, bytes);
    if (opened.Run) {
        std::string written = WriteJob(SavedJob(opened), byteOrderMark);
        if (const std::string problem = JobFileSizeProblem(written.size()); !problem.empty()) {
            Fail(opened.Report, ExitStatus::NotWritten,
                 FileMessage(outputName, std::string(FileNotWrittenReason) + ": " + problem));
        } else {
            opened.Report.Output = std::move(written);
        }
    }
    return std::move(opened.Report);
}

CommandResult CheckJobCommand(std::string_view fileName, std::string_view bytes, const std::optional<CableSize>& cable,
                              bool byteOrderMark, const InstallationOverrides& options, const WiringOverrides& wiring)
{
    OpenedJob opened = OpenJob(fileName, bytes, wiring);
    CommandResult& report = opened.Report;
    if (!opened.Run) {
        return std::move(report);
    }
    const std::optional<Installation> given = CommandInstallation(opened, options);
    if (!given) {
        return std::move(report);
    }
    const Installation& installation = *given;
    CheckCsv check;
    check.Job = SavedJob(opened);
    check.Conditions = InstallationText(installation);
    const WiringPlan& plan = opened.Plan;
    check.Plan = plan;
    try {
        const LineState& line = opened.Run->State;
        const CableChoice choice = CommandCables(opened.Cables, cable, DefaultCableSection(line, installation, plan));
        check.Check = CheckChosenCables(line, choice, installation, plan);
        const ChosenCableCheck& result = check.Check;
        if (!result.Stop.empty()) {
            Fail(report, ExitStatus::BadInput, result.Stop);
            return std::move(report);
        }
        if (result.Required == 0 && !result.Line) {
            report.Messages.push_back(result.NoSection);
        } else if (!result.Line) {
            Fail(report, ExitStatus::BadInput, result.Default.Missing);
            return std::move(report);
        }
        // Asked of the line's cable, the one checked.
        if (result.Line && (wiring.MaxLength || wiring.MaxLoads))
            check.Growth = AnswerGrowth(line, installation, plan, result.Line->Area, wiring.MaxLength, wiring.MaxLoads);
    } catch (const FloatFault& fault) {
        Fail(report, ExitStatus::Fault, FaultText(fault.what()));
        return std::move(report);
    }
    report.Output = WriteCheckCsv(check, byteOrderMark);
    return std::move(report);
}

ReportCommandResult ReportJobCommand(std::string_view fileName, std::string_view bytes, std::string_view jobFileName,
                                     const std::optional<CableSize>& cable, const InstallationOverrides& options,
                                     const WiringOverrides& wiring)
{
    OpenedJob opened = OpenJob(fileName, bytes, wiring);
    const std::optional<Installation> installation =
        opened.Run ? CommandInstallation(opened, options) : std::optional<Installation>();
    ReportCommandResult result{std::move(opened.Report), std::nullopt};
    if (!installation) {
        return result;
    }
    try {
        const LineState& line = opened.Run->State;
        ReportChoices choices;
        choices.JobFileName = jobFileName;
        choices.Rejected = std::move(opened.Rejected);
        choices.Installation = *installation;
        choices.Title = opened.Title;
        choices.Wiring = opened.Plan;
        const CableChoice choice =
            CommandCables(opened.Cables, cable, DefaultCableSection(line, *installation, opened.Plan));
        KeptCables inForce = CablesInForce(line, choice, *installation, opened.Plan);
        choices.Cable = inForce.Line;
        choices.RowCables = std::move(inForce.Rows);
        result.Content = BuildReport(line, opened.Run->Texts, choices);
    } catch (const FloatFault& fault) {
        Fail(result.Report, ExitStatus::Fault, FaultText(fault.what()));
    }
    return result;
}
