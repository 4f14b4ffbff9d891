#pragma once

#include <QString>
#include <QStringList>

// Where the user's files are, kept between runs with QSettings: the folder a
// file was last opened or saved in, and the jobs opened or saved last.

// At most this many jobs are kept in the recent list.
inline constexpr int MaxRecentJobs = 8;

// The folder the file dialogs start in: the current job's (jobPath, empty
// without a file), else the last folder used while it exists, else home.
QString StartFolder(const QString& jobPath);

// The folder of path is the last one used.
void KeepLastFolder(const QString& path);

// The jobs opened or saved last, the newest first, at most MaxRecentJobs.
QStringList RecentJobs();

// path first in the recent list, once; its folder the last one used.
void AddRecentJob(const QString& path);

void RemoveRecentJob(const QString& path);
