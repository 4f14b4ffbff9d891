// The window's commands besides its buttons: shortcuts, the context menus,
// tooltips that name them, the guide, and a job file dropped on the window.
// Each runs in the handler guard.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <functional>

#include "window/chart/chart_window.h"
#include "window/controls/command_menu.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"
#include "window/help/about_box.h"
#include "window/help/help_window.h"
#include "window/jobs/job_drop.h"

namespace {

// The context menu in groups, which separators part; an entry not made (still
// null) is left out.
QList<QList<QAction*>> MenuGroups(const TForm1::FormActions& actions)
{
    return {
        {actions.Calculate},  // the button's command first
        {actions.New, actions.Open, actions.Recent, actions.Save, actions.SaveAs, actions.SavePdf, actions.Preview,
         actions.Print},
        {actions.Copy, actions.Paste},
        {actions.CableCheck, actions.Chart, actions.TitleBlock},
        {actions.Help, actions.About},
    };
}

}  // namespace

void TForm1::BuildActions()
{
    const auto command = [this](const char* name, const QString& text, const QList<QKeySequence>& keys,
                                const std::function<void()>& handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, [handler] { RunHandler(handler); });
        return action;
    };
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
    // As the button; Ctrl+Enter on either Enter key, also from a field or a cell.
    Actions.Calculate = command(
        "CalculateAction", QStringLiteral("Расчет"),
        {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        [this] { Button2Click(); });
    Actions.New =
        command("NewAction", QStringLiteral("Новое задание"), key(Qt::CTRL | Qt::Key_N), [this] { NewJob(); });
    Actions.Open = command("OpenAction", QStringLiteral("Открыть…"), key(Qt::CTRL | Qt::Key_O), [this] { OpenJob(); });
    Actions.Save = command("SaveAction", QStringLiteral("Сохранить"), key(Qt::CTRL | Qt::Key_S), [this] { SaveJob(); });
    Actions.SaveAs = command("SaveAsAction", QStringLiteral("Сохранить как…"), key(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                             [this] { SaveJobAs(); });
    Actions.SavePdf = command("SavePdfAction", QStringLiteral("Сохранить PDF…"), {}, [this] { SaveReportPdf(); });
    Actions.Preview =
        command("PreviewAction", QStringLiteral("Предварительный просмотр…"), {}, [this] { PreviewReport(); });
    Actions.Print = command("PrintAction", QStringLiteral("Печать…"), key(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    Actions.Copy = command("CopyAction", QStringLiteral("Копировать"), QKeySequence::keyBindings(QKeySequence::Copy),
                           [this] { CopyCells(); });
    Actions.Paste = command("PasteAction", QStringLiteral("Вставить"), QKeySequence::keyBindings(QKeySequence::Paste),
                            [this] { PasteCells(); });
    Actions.CableCheck = command("CableCheckAction", QStringLiteral("Проверка кабеля"), key(Qt::CTRL | Qt::Key_T),
                                 [this] { ShowCableCheck(); });
    Actions.Chart =
        command("ChartAction", QStringLiteral("График напряжения"), key(Qt::CTRL | Qt::Key_G), [this] { ShowChart(); });
    Actions.Help = command("HelpAction", QStringLiteral("Справка"), key(Qt::Key_F1), [this] { ShowHelp(); });
    Actions.About = command("AboutAction", QStringLiteral("О программе"), {}, [this] { ShowAboutBox(this); });
    Actions.TitleBlock = command("TitleBlockAction", QStringLiteral("Сведения о задании…"), key(Qt::CTRL | Qt::Key_I),
                                 [this] { EditTitle(); });

    for (QAction* action : {Actions.Calculate, Actions.New, Actions.Open, Actions.Save, Actions.SaveAs, Actions.Print,
                            Actions.CableCheck, Actions.Chart, Actions.TitleBlock, Actions.Help, Actions.About})
        addAction(action);
    // The clipboard keys belong to the table; in the fields they stay the
    // fields' own.
    for (QAction* action : {Actions.Copy, Actions.Paste}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        StringGrid1->addAction(action);
    }
    BuildRecentMenu();
    for (qsizetype i = 1; i < MenuGroups(Actions).size(); ++i) {
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        menuSeparators_ << separator;
    }
}

QList<QAction*> TForm1::MenuActions() const
{
    QList<QAction*> menu;
    qsizetype separators = 0;
    for (const QList<QAction*>& group : MenuGroups(Actions)) {
        const qsizetype before = menu.size();
        for (QAction* entry : group) {
            if (entry != nullptr)
                menu << entry;
        }
        if (menu.size() > before && separators < menuSeparators_.size())
            menu << menuSeparators_[separators++];
    }
    if (!menu.isEmpty() && menu.back()->isSeparator())
        menu.removeLast();
    return menu;
}

void TForm1::BuildMenus()
{
    // Built as each opens, so start-up makes no menu.
    StringGrid1->SetMenuActions([this] { return MenuActions(); });
    auto* edits = new EditMenuWatcher([this] { return MenuActions(); }, this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edits->Watch(edit);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // Whatever is under the pointer and has no menu of its own: the buttons,
    // the pictures, the group boxes and the background.
    ExecCommandMenu(this, MenuActions(), event->globalPos());
}

void TForm1::BuildToolTips()
{
    const QString rightButton = QStringLiteral("правая кнопка — все команды");
    Button2->setToolTip(QStringLiteral("Расчет по таблице\n"
                                       "F9, Ctrl+Enter — расчет\n"
                                       "Ctrl+T — проверка кабеля\n"
                                       "Ctrl+G — график напряжения\n"
                                       "Ctrl+P — печать отчета\n") +
                        rightButton);
    StringGrid1->setToolTip(QStringLiteral("Ctrl+C, Ctrl+V — копирование и вставка ячеек\n"
                                           "Ctrl+T — проверка кабеля\n") +
                            rightButton);
    Edit1->setToolTip(QStringLiteral("Выходное напряжение источника питания, В"));
    Edit2->setToolTip(QStringLiteral("Минимальное напряжение питания последней нагрузки, В"));
    Edit3->setToolTip(QStringLiteral("Количество нагрузок питания, шт.: целое число, не больше 1000"));
    for (PictureBox* picture : {Image1, Image2})
        picture->setToolTip(QStringLiteral("F1 — справка\n") + rightButton);
}

void TForm1::ShowHelp()
{
    if (helpWindow_ == nullptr) {
        helpWindow_ = new HelpWindow(this);
        helpWindow_->addAction(Actions.Help);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TForm1::BuildDropCatcher()
{
    // A job file dropped anywhere on the window, the text boxes included.
    dropCatcher_ = new JobDropCatcher(this);
    dropCatcher_->Watch(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        dropCatcher_->Watch(edit);
    connect(StringGrid1, &TextGrid::EditorOpened, dropCatcher_, &JobDropCatcher::Watch);
    connect(
        dropCatcher_, &JobDropCatcher::JobDropped, this,
        [this](const QString& path) { RunHandler([this, &path] { OpenDroppedJob(path); }); }, Qt::QueuedConnection);
}

void TForm1::FollowCommands()
{
    // The "*" of unsaved changes follows every text entered.
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        connect(field, &QLineEdit::textChanged, this, &TForm1::ShowChanges);
    connect(StringGrid1, &TextGrid::CellsChanged, this, &TForm1::ShowChanges);
    connect(StringGrid1, &TextGrid::EditorTextChanged, this, &TForm1::ShowChanges);
    // The cables chosen are part of the job.
    connect(this, &TForm1::CableChosen, this, &TForm1::ShowChanges);

    // The chart follows every command, every cable chosen and every change of
    // the installation or the wiring while it is open.
    for (const auto signal :
         {&TForm1::CommandDone, &TForm1::CableChosen, &TForm1::InstallationChanged, &TForm1::WiringChanged}) {
        connect(this, signal, this, [this] {
            if (chartWindow_ != nullptr && chartWindow_->isVisible())
                RunHandler([this] { RefreshChart(); });
        });
    }
}
