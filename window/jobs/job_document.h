#pragma once

#include <QString>

#include <vector>

#include "line/cable/cable_choice.h"
#include "line/cable/installation.h"
#include "line/form/form_commands.h"
#include "line/jobs/job.h"
#include "line/jobs/job_file.h"
#include "line/network/wired_line.h"

#include "window/jobs/entered_texts.h"

// The job file the window shows: its path, whether the file holds more than
// saving writes, the texts, installation, title block, cables chosen and
// wiring plan last opened or saved (for a job without a file, those of the window as it
// starts), and whether the window's differ from them now (the "*" and the
// question before closing).
class JobDocument {
public:
    // installation, title, cables and wiring are the window's own, compared
    // while the document lives; without them only the texts are.
    explicit JobDocument(const TextWindow& window, const Installation* installation = nullptr,
                         const JobTitle* title = nullptr, const CableChoice* cables = nullptr,
                         const WiringPlan* wiring = nullptr)
        : window_(window), installation_(installation), title_(title), cables_(cables), wiring_(wiring)
    {
        saved_.TakeStartUp();
    }

    // The job's file since it was opened or saved, else empty.
    [[nodiscard]] const QString& Path() const { return path_; }
    // The file opened holds more than saving writes (a spreadsheet's own
    // content), so saving asks for a name.
    [[nodiscard]] bool HoldsMore() const { return holdsMore_; }

    // The window now shows the file at path as it opened, with the texts it
    // did not accept.
    void Opened(const QString& path, bool holdsMore, std::vector<ReportRejection> rejections);
    // The window's texts were written to path.
    void Saved(const QString& path);
    // The window is back at its start-up state, without a file.
    void Started();

    // A command is about to carry out these writes: a text it rewrites that
    // the user left as it was opened or saved stays unchanged, so a file
    // opens to the same rewrite.
    void FollowCommandWrites(const std::vector<FormWrite>& writes);

    // A field, length or current, the installation, the title block, the
    // cables chosen or the wiring plan differ from what was last opened or
    // saved; without a file, from the start-up texts (12, 10, 5 and an empty
    // table), the default installation, an empty title block, no cable chosen
    // and the default plan.
    [[nodiscard]] bool Modified() const;
    // The file's rejected texts while the window holds the texts it opened to.
    [[nodiscard]] std::vector<ReportRejection> RejectionsInForce() const;
    // The caption: the file's name with Qt's "[*]" mark for unsaved changes;
    // without a file, the mark alone while modified, else empty (a single
    // space, since Qt puts the application's name into an empty caption).
    [[nodiscard]] QString Caption() const;

private:
    // The length and current columns: what a job file keeps of the table.
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 2;

    TextWindow window_;
    const Installation* installation_ = nullptr;
    const JobTitle* title_ = nullptr;
    const CableChoice* cables_ = nullptr;
    const WiringPlan* wiring_ = nullptr;
    QString path_;
    bool holdsMore_ = false;
    EnteredTexts saved_;
    Installation savedInstallation_;
    JobTitle savedTitle_;
    CableChoice savedCables_;
    WiringPlan savedWiring_;
    std::vector<ReportRejection> rejections_;
};
