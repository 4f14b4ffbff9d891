#include "window/jobs/job_places.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString LastFolderKey = QStringLiteral("files/lastFolder");
const QString RecentJobsKey = QStringLiteral("files/recentJobs");

// The program's settings, whatever name the application is shown under.
QSettings Settings()
{
    return QSettings(QStringLiteral("line"), QStringLiteral("line"));
}

void SetRecentJobs(const QStringList& paths)
{
    Settings().setValue(RecentJobsKey, paths);
}

}  // namespace

QString StartFolder(const QString& jobPath)
{
    if (!jobPath.isEmpty())
        return QFileInfo(jobPath).absolutePath();
    const QString last = Settings().value(LastFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

void KeepLastFolder(const QString& path)
{
    Settings().setValue(LastFolderKey, QFileInfo(path).absolutePath());
}

QStringList RecentJobs()
{
    return Settings().value(RecentJobsKey).toStringList().mid(0, MaxRecentJobs);
}

void AddRecentJob(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentJobs();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    SetRecentJobs(paths.mid(0, MaxRecentJobs));
    KeepLastFolder(absolute);
}

void RemoveRecentJob(const QString& path)
{
    QStringList paths = RecentJobs();
    paths.removeAll(path);
    SetRecentJobs(paths);
}
