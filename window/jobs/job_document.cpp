#include "window/jobs/job_document.h"

#include <QFileInfo>

void JobDocument::Opened(const QString& path, bool holdsMore, std::vector<ReportRejection> rejections)
{
    Saved(path);
    holdsMore_ = holdsMore;
    rejections_ = std::move(rejections);
}

void JobDocument::Saved(const QString& path)
{
    path_ = QFileInfo(path).absoluteFilePath();
    holdsMore_ = false;
    // The file now holds the texts in force.
    rejections_.clear();
    saved_.Take(window_);
    if (installation_ != nullptr)
        savedInstallation_ = *installation_;
    if (title_ != nullptr)
        savedTitle_ = *title_;
    if (cables_ != nullptr)
        savedCables_ = *cables_;
    if (wiring_ != nullptr)
        savedWiring_ = *wiring_;
}

void JobDocument::Started()
{
    path_.clear();
    holdsMore_ = false;
    rejections_.clear();
    saved_.TakeStartUp();
    savedInstallation_ = {};
    savedTitle_ = {};
    savedCables_ = {};
    savedWiring_ = {};
}

void JobDocument::FollowCommandWrites(const std::vector<FormWrite>& writes)
{
    for (const FormWrite& write : writes)
        saved_.FollowUnchangedWrite(window_, write, FirstColumn, LastColumn);
}

bool JobDocument::Modified() const
{
    return (installation_ != nullptr && *installation_ != savedInstallation_) ||
           (title_ != nullptr && *title_ != savedTitle_) || (cables_ != nullptr && *cables_ != savedCables_) ||
           (wiring_ != nullptr && *wiring_ != savedWiring_) || saved_.DiffersFrom(window_, FirstColumn, LastColumn);
}

std::vector<ReportRejection> JobDocument::RejectionsInForce() const
{
    return Modified() ? std::vector<ReportRejection>() : rejections_;
}

QString JobDocument::Caption() const
{
    if (path_.isEmpty())
        return Modified() ? QStringLiteral("[*]") : QStringLiteral(" ");
    // "[*]" is Qt's mark for where the "*" of unsaved changes goes; one in the
    // name itself is written twice.
    QString name = QFileInfo(path_).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return name + QStringLiteral("[*]");
}
