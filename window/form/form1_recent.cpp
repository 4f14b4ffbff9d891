// "Недавние": the jobs opened or saved last, kept between runs.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "window/form/form1.h"
#include "window/handler_guard.h"
#include "window/jobs/job_places.h"
#include "window/message_boxes.h"

void TForm1::BuildRecentMenu()
{
    recentMenu_ = new QMenu(QStringLiteral("Недавние"), this);
    Actions.Recent = recentMenu_->menuAction();
    Actions.Recent->setObjectName(QStringLiteral("RecentAction"));
    ShowRecentJobs();
}

void TForm1::ShowRecentJobs()
{
    // Later, since an entry may be the one triggered now.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList paths = RecentJobs();
    for (const QString& path : paths) {
        QAction* entry = recentMenu_->addAction(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { RunHandler([this, &path] { OpenRecentJob(path); }); });
    }
    Actions.Recent->setEnabled(!paths.isEmpty());
}

void TForm1::OpenRecentJob(const QString& path)
{
    if (!MayDiscardChanges())
        return;
    if (!QFileInfo::exists(path)) {
        RemoveRecentJob(path);
        ShowRecentJobs();
        ShowWarningBox(
            this,
            QStringLiteral("Задание «%1» не найдено и убрано из списка недавних.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    OpenJobFile(path);
}
