#include "window/cable/cable_check_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation_fields.h"
#include "line/cable/installation_table.h"
#include "line/calc/float_fault.h"
#include "line/text/decimal_separator.h"

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_section_delegate.h"
#include "window/cable/cable_selector.h"
#include "window/cable/installation_bar.h"
#include "window/controls/form_font.h"
#include "window/error_box.h"
#include "window/handler_guard.h"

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
                                   const Installation& installation)
    : QWidget(&owner, Qt::Window),
      owner_(owner),
      state_(state),
      choice_(choice),
      installation_(installation),
      shownInstallation_(installation),
      separator_(RegionalDecimalSeparator())
{
    setWindowTitle(QStringLiteral("Проверка кабеля"));
    setObjectName(QStringLiteral("CableCheck"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));

    Conditions = new InstallationBar;
    Conditions->Show(installation_);
    // The row of controls scrolls sideways in a window narrower than it, which
    // opens over the main window where the screen has no room beside it.
    ConditionsArea = new QScrollArea(this);
    ConditionsArea->setWidget(Conditions);
    ConditionsArea->setWidgetResizable(true);
    ConditionsArea->setFrameShape(QFrame::NoFrame);
    ConditionsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConditionsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ConditionsArea->setFixedHeight(Conditions->sizeHint().height());
    ConditionsArea->installEventFilter(this);
    Problem = Value(this);
    MarkRed(*Problem);
    Problem->hide();

    RequiredValue = Value(this);
    IecValue = Value(this);
    AwgValue = Value(this);
    LineSelector = new QComboBox(this);
    MakeCableSelector(*LineSelector);
    LineSelector->setAccessibleName(QStringLiteral("Кабель для всей линии"));

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Требуемое сечение:"), RequiredValue);
    top->addRow(QStringLiteral("Наименьшее сечение IEC:"), IecValue);
    top->addRow(QStringLiteral("Размер AWG:"), AwgValue);
    top->addRow(QStringLiteral("Кабель для всей линии:"), LineSelector);

    Rows = new CableCheckModel(this);
    Table = new QTableView(this);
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

    LastVoltageValue = Value(this);
    LossValue = Value(this);
    ProtectionValue = Value(this);
    PurchaseValue = Value(this);
    PurchaseValue->setWordWrap(true);
    ShortCircuitValue = Value(this);
    ShortCircuitValue->setWordWrap(true);
    InstallationValue = Value(this);
    InstallationValue->setWordWrap(true);
    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Напряжение на последней нагрузке:"), LastVoltageValue);
    totals->addRow(QStringLiteral("Потери в линии:"), LossValue);
    totals->addRow(QStringLiteral("Защита:"), ProtectionValue);
    totals->addRow(QStringLiteral("Купить:"), PurchaseValue);
    totals->addRow(QStringLiteral("КЗ в конце линии:"), ShortCircuitValue);
    totals->addRow(QStringLiteral("Условия:"), InstallationValue);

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
    layout->addLayout(top);
    layout->addWidget(Table, 1);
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
    connect(Conditions, &InstallationBar::Edited, this, &CableCheckWindow::EditInstallation);
    owner.installEventFilter(this);
}

bool CableCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    // It closes with the main window (which ends the program), never stays alone.
    if (watched == &owner_ && event->type() == QEvent::Close)
        close();
    // As tall as the row, and its scroll bar while that shows.
    if (watched == ConditionsArea && event->type() == QEvent::Resize) {
        const bool scrolls = Conditions->minimumSizeHint().width() > ConditionsArea->width();
        ConditionsArea->setFixedHeight(Conditions->sizeHint().height() +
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
    }
    if (!(shownInstallation_ == installation_)) {
        // Stated elsewhere (a job opened): what was refused here is gone.
        shownInstallation_ = installation_;
        Conditions->Show(installation_);
        ShowProblem({});
    }
    try {
        const ChosenCableCheck check = CheckChosenCables(state_, choice_, installation_);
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
        ShowProblem(problem);
        if (problem.empty() && !(*reading.Installation == installation_))
            emit InstallationEdited(*reading.Installation);
    });
}

std::string CableCheckWindow::FieldsProblem(const FieldsReading& reading) const
{
    return reading.Installation ? CheckProblem(state_, choice_, *reading.Installation) : reading.Problem;
}

void CableCheckWindow::ChooseLineCable(int item)
{
    RunHandler([this, item] {
        const auto& cables = OfferedCables();
        if (item < 0 || item >= static_cast<int>(cables.size()))
            return;
        try {
            CableChoice candidate = choice_;
            candidate.ChooseLine(cables[static_cast<std::size_t>(item)], DefaultCableSection(state_, installation_));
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
                candidate.ChooseLine(*cable, DefaultCableSection(state_, installation_));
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
    if (n < 1 || n > Rows->rowCount() ||
        text == Rows->index(n - 1, CableCheckModel::Section).data(Qt::EditRole).toString())
        return;
    RunHandler([this, n, &text] {
        const std::optional<CableSize> cable = ParseCableText(text.toStdString());
        if (!cable)
            return;
        const double required = DefaultCableSection(state_, installation_);
        const std::optional<CableSize> before = choice_.RowCable(n, required);
        if (before && SameCable(*before, *cable))
            return;
        CableChoice candidate = choice_;
        candidate.ChooseRow(n, *cable, required);
        Apply(candidate);
    });
}

void CableCheckWindow::Apply(const CableChoice& candidate)
{
    const ChosenCableCheck check = CheckChosenCables(state_, candidate, installation_);
    if (!check.Stop.empty()) {
        ShowProblem(check.Stop);
        ShowLineCable();
        return;
    }
    choice_ = candidate;
    // A refused cable is no longer the problem; a refused field still is.
    ShowProblem(FieldsProblem(ReadFields(Conditions->Fields())));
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
    std::vector<double> lengths;
    lengths.reserve(check.Check.Rows.size());
    for (int n = 1; n <= static_cast<int>(check.Check.Rows.size()); ++n)
        lengths.push_back(state_.StoredLength(n));
    Rows->Show(check, std::move(lengths));
    // No size may be installed and none is chosen: the sentence says why.
    const bool noCable = loads && !check.Line;
    Fault->setText(noCable ? FromUtf8(check.Default.Missing) : QString());
    Fault->setVisible(noCable);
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
    LastVoltageValue->setText(FromUtf8(LoadVoltageText(check.LastVoltage)));
    LossValue->setText(FromUtf8(LossText(check.TotalLoss)) + QStringLiteral(", ") +
                       FromUtf8(PercentText(chosen.LossPercent)) + QStringLiteral(" мощности источника"));
    if (check.LoadsBelowMinimum.empty()) {
        BelowMinimum->setText(QString::fromUtf8(NoneBelowMinimumText));
        BelowMinimum->setPalette(palette());
    } else {
        BelowMinimum->setText(FromUtf8(LoadsBelowMinimumText(check.LoadsBelowMinimum)));
        MarkRed(*BelowMinimum);
    }
    const InstalledCheck& installed = chosen.Installed;
    ProtectionValue->setText(
        installed.Protection ? FromUtf8(ProtectionText(installation_.Protection, *installed.Protection))
                             : FromUtf8(ProtectionKindText(installation_.Protection)) + QStringLiteral(" не подобран"));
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

void CableCheckWindow::ShowProblem(const std::string& problem)
{
    Problem->setText(FromUtf8(problem));
    Problem->setVisible(!problem.empty());
}
