#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"
#include "line/cli/command_messages.h"
#include "line/cli/exit_status.h"
#include "line/cli/installation_overrides.h"
#include "line/cli/wiring_overrides.h"
#include "line/report/report_content.h"

// The command line's two commands on the bytes of a job file, apart from
// files and streams: what to write, what to tell and the exit status. The job
// is opened and calculated as the window does it (RunJob).

struct CommandResult {
    ExitStatus Status = ExitStatus::Done;
    // The CSV to write; empty when nothing is to be written.
    std::optional<std::string> Output;
    // For standard error, in order, one a line (without line ends).
    std::vector<std::string> Messages;
    // The file read holds more than the job written back (JobReadResult::HoldsMore).
    bool InputHoldsMore = false;
};

// --report: the commands' report, and the sheet to print unless it failed.
struct ReportCommandResult {
    CommandResult Report;  // Output stays empty: the sheet is printed from Content
    std::optional<ReportContent> Content;
};

// --calculate: the job with its results, as WriteJob writes it (its
// installation and title block as the file states them). Every rejected
// text is told; a failure is told after them, and then there is nothing to write.
//  - a file that is not a job: BadInput, its name, line and reason;
//  - a fault: Fault and the error box's text, nothing to write;
//  - texts the input rule rejected (empty ones aside, as in the window):
//    TextsRejected, one message per text with its place in the file, and the
//    results all the same;
//  - rows and a count that disagree: RowCountNote after the file's name, the
//    status as it is; so is the WiringNote of the file's plan (the plan with
//    the options over it for --check and --report);
//  - a job too large to be read back (JobFileSizeProblem): NotWritten, the
//    output's name and why, nothing to write.
CommandResult CalculateJobCommand(std::string_view fileName, std::string_view bytes, bool byteOrderMark,
                                  std::string_view outputName = StandardOutputName);

// --check: the job calculated as by --calculate, then the cable check of the
// job (CheckChosenCables) laid as the job's installation states, each option
// given standing over its field (Overridden; WriteCheckCsv): cable as the
// line's cable, or else the job's own line cable ("Кабель линии"), or else the
// default size. The rows' own sections of the job hold on it as in the cable
// check (CableChoice::FromKept); a cable given drops them. BadInput, once the
// file is read, for an installation that cannot be checked (OverridesProblem)
// and for whatever stops the check (CheckProblem: the installation, a
// tolerance that leaves the supply at or below the minimum, a cable IEC 60228
// does not list when its resistance is chosen); BadInput too when no cable is
// chosen and no standard size may be installed, with the sentence that says
// why: nothing is written then. When no current flows over a length and no
// cable was chosen, NoSectionText is told and the report has no rows. A cable
// that fails is written with its verdict, Done. A fault of the check is a
// Fault too. The line is wired and fed as the job's plan says, each wiring
// option given standing over it (Overridden); the CSV states that plan, and
// the flags MaxLength and MaxLoads ask how far the line can grow on the
// line's cable checked (AnswerGrowth).
CommandResult CheckJobCommand(std::string_view fileName, std::string_view bytes, const std::optional<CableSize>& cable,
                              bool byteOrderMark, const InstallationOverrides& options = {},
                              const WiringOverrides& wiring = {});

// --report: the job calculated as by --calculate, then the printed sheet of it
// (BuildReport) with the cables --check takes: cable, else the job's own, and
// the rows' own sections that hold on it (CablesInForce), the window's sheet
// of the same job; the installation as --check takes it, refused the same way,
// and the job's title block. jobFileName is the name the sheet gives the
// file. A fault of the sheet is a Fault too. The time it was printed is left
// to the printer. The wiring options are taken as by --check, and the sheet
// checks the line on the plan they give.
ReportCommandResult ReportJobCommand(std::string_view fileName, std::string_view bytes, std::string_view jobFileName,
                                     const std::optional<CableSize>& cable = {},
                                     const InstallationOverrides& options = {}, const WiringOverrides& wiring = {});
