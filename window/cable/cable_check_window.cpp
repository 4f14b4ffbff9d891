#include "window/cable/cable_check_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/check_memo.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation_fields.h"
#include "line/cable/installation_table.h"
#include "line/calc/float_fault.h"
#include "line/diagram/network_diagram.h"
#include "line/jobs/wiring_note.h"
#include "line/jobs/wiring_table.h"
#include "line/text/decimal_separator.h"
#include "line/text/number_to_text.h"

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_section_delegate.h"
#include "window/cable/cable_selector.h"
#include "window/cable/installation_bar.h"
#include "window/cable/wiring_bar.h"
#include "window/controls/form_font.h"
#include "window/error_box.h"
#include "window/handler_guard.h"
#include "window/pictures/network_diagram.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* Value(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void MarkColour(QLabel& label, const QColor& colour)
{
    QPalette marked = label.palette();
    marked.setColor(QPalette::WindowText, colour);
    label.setPalette(marked);
}

void MarkRed(QLabel& label)
{
    MarkColour(label, Qt::red);
}

// Dark enough to read on a light window.
const QColor PassGreen(0, 128, 0);

}  // namespace

CableCheckWindow::CableCheckWindow(QWidget& owner, const LineState& state, CableChoice& choice,
                                   const Installation& installation, const WiringPlan& plan, CheckMemo& checks)
    : QWidget(&owner, Qt::Window),
      owner_(owner),
      state_(state),
      choice_(choice),
      installation_(installation),
      plan_(plan),
      checks_(checks),
      shownInstallation_(installation),
      shownPlan_(plan),
      separator_(RegionalDecimalSeparator())
{
    setWindowTitle(QStringLiteral("Проверка кабеля"));
    setObjectName(QStringLiteral("CableCheck"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));

    auto* conditions = new QWidget;
    Conditions = new InstallationBar(conditions);
    Conditions->Show(installation_);
    Network = new WiringBar(conditions);
    Network->Show(WiringFieldsOf(plan_));
    auto* stacked = new QVBoxLayout(conditions);
    stacked->setContentsMargins(0, 0, 0, 0);
    stacked->setSpacing(4);
    stacked->addWidget(Conditions);
    stacked->addWidget(Network);
    // The rows of controls scroll sideways in a window narrower than them,
    // which opens over the main window where the screen has no room beside it.
    ConditionsArea = new QScrollArea(this);
    ConditionsArea->setWidget(conditions);
    ConditionsArea->setWidgetResizable(true);
    ConditionsArea->setFrameShape(QFrame::NoFrame);
    ConditionsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConditionsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ConditionsArea->setFixedHeight(conditions->sizeHint().height());
    ConditionsArea->installEventFilter(this);
    Problem = Value(this);
    MarkRed(*Problem);
    Problem->hide();
    LeftOut = Value(this);
    LeftOut->setWordWrap(true);
    LeftOut->hide();

    RequiredValue = Value(this);
    IecValue = Value(this);
    AwgValue = Value(this);
    LineSelector = new QComboBox(this);
    MakeCableSelector(*LineSelector);
    LineSelector->setAccessibleName(QStringLiteral("Кабель для всей линии"));

    // Two columns of two rows: the table keeps the height the network's
    // controls take.
    auto* top = new QGridLayout;
    top->setVerticalSpacing(2);
    const std::pair<const char*, QWidget*> answers[] = {
        {"Требуемое сечение:", RequiredValue},
        {"Кабель для всей линии:", LineSelector},
        {"Наименьшее сечение IEC:", IecValue},
        {"Размер AWG:", AwgValue},
    };
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(answers[i].first), this);
        label->setBuddy(answers[i].second);
        top->addWidget(label, i / 2, 3 * (i % 2));
        top->addWidget(answers[i].second, i / 2, 3 * (i % 2) + 1);
    }
    top->setColumnMinimumWidth(2, 12);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(4, 1);

    Rows = new CableCheckModel(this);
    Views = new QTabWidget(this);
    Table = new QTableView(Views);
    Table->setModel(Rows);
    Table->setItemDelegate(new CableSectionDelegate(Table));
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();
    // Rows of one fixed height: a thousand of them cost no measuring.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(22);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < CableCheckModel::ColumnCount; ++column)
        Table->setColumnWidth(column,
                              std::max(ColumnWidths[column], Table->horizontalHeader()->sectionSizeHint(column)));
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setAccessibleName(QStringLiteral("Нагрузки"));
    Diagram = new NetworkDiagramView(Views);
    Diagram->setAccessibleName(QStringLiteral("Схема"));
    // The tabs share the table's place: the drawing never makes the window taller.
    Views->addTab(Table, QStringLiteral("Нагрузки"));
    DiagramArea = new QScrollArea(Views);
    DiagramArea->setWidgetResizable(true);
    DiagramArea->setWidget(Diagram);
    Views->addTab(DiagramArea, QStringLiteral("Схема"));

    LastVoltageValue = Value(this);
    LossValue = Value(this);
    ProtectionValue = Value(this);
    PurchaseValue = Value(this);
    PurchaseValue->setWordWrap(true);
    ShortCircuitValue = Value(this);
    ShortCircuitValue->setWordWrap(true);
    InstallationValue = Value(this);
    InstallationValue->setWordWrap(true);
    SuppliesValue = Value(this);
    SuppliesValue->setWordWrap(true);
    GrowthValue = Value(this);
    GrowthValue->setWordWrap(true);
    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Напряжение на последней нагрузке:"), LastVoltageValue);
    totals->addRow(QStringLiteral("Потери в линии:"), LossValue);
    totals->addRow(QStringLiteral("Защита:"), ProtectionValue);
    totals->addRow(QStringLiteral("Источники:"), SuppliesValue);
    totals->addRow(QStringLiteral("Пределы:"), GrowthValue);
    totals->addRow(QStringLiteral("Купить:"), PurchaseValue);
    totals->addRow(QStringLiteral("КЗ в конце линии:"), ShortCircuitValue);
    totals->addRow(QStringLiteral("Условия:"), InstallationValue);
    totals->setRowVisible(SuppliesValue, false);
    totals->setRowVisible(GrowthValue, false);
    totals_ = totals;

    BelowMinimum = Value(this);
    BelowMinimum->setWordWrap(true);
    Fault = Value(this);
    Fault->setWordWrap(true);
    MarkRed(*Fault);
    Fault->hide();
    Note = new QLabel(QString::fromUtf8(ChoiceNoteText), this);
    Note->setWordWrap(true);
    Verdict = Value(this);
    Verdict->setWordWrap(true);
    QFont bold = Verdict->font();
    bold.setBold(true);
    Verdict->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ConditionsArea);
    layout->addWidget(Problem);
    layout->addWidget(LeftOut);
    layout->addLayout(top);
    layout->addWidget(Views, 1);
    layout->addLayout(totals);
    layout->addWidget(BelowMinimum);
    layout->addWidget(Fault);
    layout->addWidget(Note);
    layout->addWidget(Verdict);
    resize(OpeningWidth, OpeningHeight);

    connect(LineSelector, &QComboBox::activated, this, &CableCheckWindow::ChooseLineCable);
    connect(LineSelector->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { EnterLineCable(LineSelector->currentText()); });
    // Queued, so that the row is checked after the editor has closed and any
    // error box opens outside the view's editing.
    connect(Rows, &CableCheckModel::SectionEntered, this, &CableCheckWindow::EnterRowCable, Qt::QueuedConnection);
    connect(Rows, &CableCheckModel::ParentEntered, this, &CableCheckWindow::EnterParent, Qt::QueuedConnection);
    connect(Rows, &CableCheckModel::KindEntered, this, &CableCheckWindow::EnterKind, Qt::QueuedConnection);
    connect(Conditions, &InstallationBar::Edited, this, &CableCheckWindow::EditInstallation);
    connect(Network, &WiringBar::Edited, this, &CableCheckWindow::EditWiring);
    connect(Network, &WiringBar::FeederAsked, this, &CableCheckWindow::AddFeeder);
    connect(Network->Growth, &QCheckBox::toggled, this, [this] { RunHandler([this] { Follow(); }); });
    connect(Views, &QTabWidget::currentChanged, this, [this] { RunHandler([this] { ShowDiagram(); }); });
    owner.installEventFilter(this);
}

bool CableCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    // It closes with the main window (which ends the program), never stays alone.
    if (watched == &owner_ && event->type() == QEvent::Close)
        close();
    // As tall as the row, and its scroll bar while that shows.
    if (watched == ConditionsArea && event->type() == QEvent::Resize) {
        const QWidget& conditions = *ConditionsArea->widget();
        const bool scrolls = conditions.minimumSizeHint().width() > ConditionsArea->width();
        ConditionsArea->setFixedHeight(conditions.sizeHint().height() +
                                       (scrolls ? ConditionsArea->horizontalScrollBar()->sizeHint().height() : 0));
    }
    return QWidget::eventFilter(watched, event);
}

void CableCheckWindow::Follow()
{
    if (separator_ != RegionalDecimalSeparator()) {
        separator_ = RegionalDecimalSeparator();
        WriteCableSelectorItems(*LineSelector);
        Conditions->Show(installation_);
        Network->Show(WiringFieldsOf(plan_));
    }
    if (!(shownInstallation_ == installation_)) {
        // Stated elsewhere (a job opened): what was refused here is gone.
        shownInstallation_ = installation_;
        Conditions->Show(installation_);
        ClearProblems();
    }
    if (!(shownPlan_ == plan_)) {
        shownPlan_ = plan_;
        Network->Show(WiringFieldsOf(plan_));
        ShowProblem(WiringProblem, {});
        ShowProblem(CellProblem, {});
    }
    const std::string leftOut = WiringNote(plan_, state_.RowCount());
    LeftOut->setText(FromUtf8(leftOut));
    LeftOut->setVisible(!leftOut.empty());
    // The nominal voltage an empty field stands for.
    Network->ShowSupplyVoltage(FromUtf8(NumberToText(state_.SupplyVoltage)));
    try {
        const ChosenCableCheck& check = checks_.Check(state_, choice_, installation_, plan_);
        if (!check.Stop.empty()) {
            ShowFault(QString::fromStdString(check.Stop));
            return;
        }
        // Rows whose line cable is no longer in force were not checked on
        // their own sections; now they are forgotten.
        choice_.Settle(check.DefaultSection);
        Show(check);
    } catch (const FloatFault& fault) {
        ShowFault(ErrorBoxText(QString::fromUtf8(fault.what())));
    }
}

void CableCheckWindow::EditInstallation()
{
    RunHandler([this] {
        const FieldsReading reading = ReadFields(Conditions->Fields());
        const std::string problem = FieldsProblem(reading);
        ShowProblem(InstallationProblem, problem);
        if (problem.empty() && !(*reading.Installation == installation_))
            emit InstallationEdited(*reading.Installation);
    });
}

std::string CableCheckWindow::FieldsProblem(const FieldsReading& reading) const
{
    return reading.Installation ? CheckProblem(state_, choice_, *reading.Installation) : reading.Problem;
}

void CableCheckWindow::EditWiring()
{
    RunHandler([this] { HandOnWiring(ReadWiringFields(Network->Fields(), plan_), WiringProblem); });
}

void CableCheckWindow::AddFeeder()
{
    RunHandler([this] {
        std::vector<double> lengths;
        for (int n = 1; n <= state_.RowCount(); ++n)
            lengths.push_back(state_.StoredLength(n));
        WiringPlan added;
        added.Feeders = {NewFeeder(plan_, lengths)};
        Network->AppendFeeder(WiringFieldsOf(added).Feeders.front());
        HandOnWiring(ReadWiringFields(Network->Fields(), plan_), WiringProblem);
    });
}

void CableCheckWindow::EnterParent(int n, const QString& text)
{
    if (n < 1 || n > Rows->LoadRows() || text == FromUtf8(ParentText(plan_, n)))
        return;
    RunHandler([this, n, &text] { HandOnWiring(ReadParentCell(plan_, n, text.trimmed().toStdString()), CellProblem); });
}

void CableCheckWindow::EnterKind(int n, const QString& text)
{
    if (n < 1 || n > Rows->LoadRows() || text == FromUtf8(RowKindCellText(plan_, n)))
        return;
    RunHandler(
        [this, n, &text] { HandOnWiring(ReadRowKindCell(plan_, n, text.trimmed().toStdString()), CellProblem); });
}

void CableCheckWindow::HandOnWiring(const WiringReading& reading, ProblemSource source)
{
    ShowProblem(source, reading.Problem);
    // A cell's refused text is not kept in it: its reason goes with the next edit.
    if (source != CellProblem)
        ShowProblem(CellProblem, {});
    if (!reading.Plan || *reading.Plan == plan_)
        return;
    // The fields already show it: they are not written again when it comes back.
    shownPlan_ = *reading.Plan;
    emit WiringEdited(*reading.Plan);
}

void CableCheckWindow::ChooseLineCable(int item)
{
    RunHandler([this, item] {
        const auto& cables = OfferedCables();
        if (item < 0 || item >= static_cast<int>(cables.size()))
            return;
        try {
            CableChoice candidate = choice_;
            candidate.ChooseLine(cables[static_cast<std::size_t>(item)], defaultSection_);
            Apply(candidate);
        } catch (...) {
            ShowLineCable();
            throw;
        }
    });
}

void CableCheckWindow::EnterLineCable(const QString& text)
{
    // Leaving the selector as it was shown is no choice (focus leaves it when
    // any box opens).
    if (text == shownLineCable_)
        return;
    RunHandler([this, &text] {
        try {
            if (const std::optional<CableSize> cable = ParseCableText(text.toStdString())) {
                CableChoice candidate = choice_;
                candidate.ChooseLine(*cable, defaultSection_);
                Apply(candidate);
            }
        } catch (...) {
            ShowLineCable();
            throw;
        }
        ShowLineCable();
    });
}

void CableCheckWindow::EnterRowCable(int n, const QString& text)
{
    if (n < 1 || n > Rows->LoadRows() ||
        text == Rows->index(n - 1, CableCheckModel::Section).data(Qt::EditRole).toString())
        return;
    RunHandler([this, n, &text] {
        const std::optional<CableSize> cable = ParseCableText(text.toStdString());
        if (!cable)
            return;
        const std::optional<CableSize> before = choice_.RowCable(n, defaultSection_);
        if (before && SameCable(*before, *cable))
            return;
        CableChoice candidate = choice_;
        candidate.ChooseRow(n, *cable, defaultSection_);
        Apply(candidate);
    });
}

void CableCheckWindow::Apply(const CableChoice& candidate)
{
    const ChosenCableCheck& check = checks_.Check(state_, candidate, installation_, plan_);
    if (!check.Stop.empty()) {
        ShowProblem(CableProblem, check.Stop);
        ShowLineCable();
        return;
    }
    choice_ = candidate;
    // A refused cable is no longer the problem; a refused field still is.
    ShowProblem(CableProblem, {});
    Show(check);
    emit CableChosen();
}

void CableCheckWindow::Show(const ChosenCableCheck& check)
{
    defaultSection_ = check.DefaultSection;
    const bool loads = check.Required > 0;
    RequiredValue->setText(loads ? FromUtf8(RequiredSectionText(check.Required)) : FromUtf8(check.NoSection));
    QString iec;
    QString awg;
    if (loads) {
        iec = check.SmallestIec ? FromUtf8(SizeText({*check.SmallestIec, ""})) : QString::fromUtf8(NoIecSizeText);
        awg = check.SmallestAwg ? FromUtf8(SizeText(*check.SmallestAwg)) : QString::fromUtf8(NoAwgSizeText);
    }
    IecValue->setText(iec);
    AwgValue->setText(awg);
    ShowLineCable();

    ShowTotals(check);
    ShowNetwork(check);
    std::vector<double> lengths;
    lengths.reserve(check.Check.Rows.size());
    for (int n = 1; n <= static_cast<int>(check.Check.Rows.size()); ++n)
        lengths.push_back(state_.StoredLength(n));
    Rows->Show(check, std::move(lengths), plan_);
    diagramShown_ = false;
    ShowDiagram();
    // No size may be installed and none is chosen: the sentence says why.
    const bool noCable = loads && !check.Line;
    Fault->setText(noCable ? FromUtf8(check.Default.Missing) : QString());
    Fault->setVisible(noCable);
}

void CableCheckWindow::ShowDiagram()
{
    // Drawn when in sight: a change of a setting costs no drawing of a
    // thousand loads behind the table.
    if (diagramShown_ || Views->currentWidget() != DiagramArea)
        return;
    Diagram->SetDiagram(DiagramOf(state_, plan_, Rows->Check().Checked() ? &Rows->Check() : nullptr));
    diagramShown_ = true;
}

void CableCheckWindow::ShowNetwork(const ChosenCableCheck& check)
{
    // Without an operating point there are no currents to show.
    const bool network = check.Network && check.Checked() && !check.NoOperatingPoint();
    SuppliesValue->setText(network ? FromUtf8(SuppliesText(*check.Network, installation_.Protection)) : QString());
    totals_->setRowVisible(SuppliesValue, network);
    // The supply's device is listed there with the others.
    totals_->setRowVisible(ProtectionValue, !network);
    const bool asked = Network->Growth->isChecked() && check.Line && check.Checked();
    if (asked) {
        const GrowthAnswers answers = AnswerGrowth(state_, installation_, plan_, check.Line->Area, true, true);
        GrowthValue->setText(QString::fromUtf8(LongestLastLengthLabel) + QStringLiteral(": ") +
                             FromUtf8(LongestLastLengthText(answers)) + QStringLiteral("; ") +
                             QString::fromUtf8(MostLoadsLabel) + QStringLiteral(": ") +
                             FromUtf8(MostLoadsText(answers)));
    } else {
        GrowthValue->clear();
    }
    totals_->setRowVisible(GrowthValue, asked);
}

void CableCheckWindow::ShowTotals(const ChosenCableCheck& chosen)
{
    const ChainCheck& check = chosen.Check;
    InstallationValue->setText(FromUtf8(InstallationText(installation_)));
    if (!chosen.Checked()) {
        LastVoltageValue->clear();
        LossValue->clear();
        ProtectionValue->clear();
        PurchaseValue->clear();
        ShortCircuitValue->clear();
        BelowMinimum->clear();
        Verdict->clear();
        return;
    }
    const bool figures = !chosen.NoOperatingPoint();
    LastVoltageValue->setText(figures ? FromUtf8(LoadVoltageText(check.LastVoltage)) : QString());
    LossValue->setText(figures ? FromUtf8(LossText(check.TotalLoss)) + QStringLiteral(", ") +
                                     FromUtf8(PercentText(chosen.LossPercent)) + QStringLiteral(" мощности источника")
                               : QString());
    if (!figures) {
        BelowMinimum->setText(QString::fromUtf8(NoOperatingPointText));
        MarkRed(*BelowMinimum);
    } else if (check.LoadsBelowMinimum.empty()) {
        BelowMinimum->setText(QString::fromUtf8(NoneBelowMinimumText));
        BelowMinimum->setPalette(palette());
    } else {
        BelowMinimum->setText(FromUtf8(LoadsBelowMinimumText(check.LoadsBelowMinimum)));
        MarkRed(*BelowMinimum);
    }
    const InstalledCheck& installed = chosen.Installed;
    ProtectionValue->setText(
        installed.Protection ? FromUtf8(ProtectionText(installation_.Protection, *installed.Protection))
        : figures ? FromUtf8(ProtectionKindText(installation_.Protection)) + QStringLiteral(" не подобран")
                  : QString());
    PurchaseValue->setText(chosen.Purchase ? FromUtf8(PurchaseText(*chosen.Purchase)) : QString());
    if (chosen.Fault) {
        QString fault = FromUtf8(CurrentText(chosen.Fault->FaultCurrent)) +
                        QStringLiteral(" при сопротивлении петли ") +
                        FromUtf8(ResistanceText(chosen.Fault->LoopResistance));
        if (chosen.Fault->NotCleared)
            fault += QStringLiteral(": ") + QString::fromUtf8(FaultNotClearedText);
        ShortCircuitValue->setText(fault);
        if (chosen.Fault->NotCleared)
            MarkRed(*ShortCircuitValue);
        else
            ShortCircuitValue->setPalette(palette());
    } else {
        ShortCircuitValue->clear();
    }
    Verdict->setText(FromUtf8(LaidCableText(*chosen.Line, installation_) + " — " + VerdictText(chosen.Verdict)));
    MarkColour(*Verdict, chosen.Verdict.Passes ? PassGreen : QColor(Qt::red));
}

void CableCheckWindow::ShowLineCable()
{
    const std::optional<CableSize> line = choice_.LineCable(defaultSection_);
    shownLineCable_ = line ? FromUtf8(CableText(*line)) : QString();
    LineSelector->setCurrentIndex(LineSelector->findText(shownLineCable_));
    LineSelector->setEditText(shownLineCable_);
}

void CableCheckWindow::ShowFault(const QString& message)
{
    Show(ChosenCableCheck{});
    RequiredValue->clear();
    Fault->setText(message);
    Fault->show();
}

void CableCheckWindow::ShowProblem(ProblemSource source, const std::string& problem)
{
    problems_.at(source) = problem;
    QStringList shown;
    for (const std::string& each : problems_) {
        if (!each.empty())
            shown << FromUtf8(each);
    }
    Problem->setText(shown.join(QLatin1Char('\n')));
    Problem->setVisible(!shown.isEmpty());
}

void CableCheckWindow::ClearProblems()
{
    for (int source = 0; source < ProblemSources; ++source)
        ShowProblem(static_cast<ProblemSource>(source), {});
}
