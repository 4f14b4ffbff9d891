#include "window/cable/wiring_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "line/jobs/wiring_table.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// As the installation's number fields.
constexpr int NumberWidth = 46;
constexpr int FeederRowHeight = 18;
constexpr int FeederRowsShown = 2;

int IndexOf(LoadKind kind)
{
    const auto found = std::find(LoadKinds.begin(), LoadKinds.end(), kind);
    return found == LoadKinds.end() ? 0 : static_cast<int>(found - LoadKinds.begin());
}

}  // namespace

WiringBar::WiringBar(QWidget* parent) : QWidget(parent)
{
    KindSelector = new QComboBox(this);
    for (const LoadKind kind : LoadKinds)
        KindSelector->addItem(QString::fromUtf8(LoadKindText(kind)));
    KindSelector->setToolTip(QStringLiteral(
        "Как нагрузки берут ток: постоянный ток, постоянная мощность (импульсные источники, камеры) или постоянное "
        "сопротивление; ток в таблице — ток при номинальном напряжении."));
    const auto number = [this](WiringField field) {
        auto* edit = new QLineEdit(this);
        edit->setFixedWidth(NumberWidth);
        edit->setToolTip(QString::fromUtf8(FieldRow(field).OptionHelp));
        return edit;
    };
    NominalEdit = number(WiringField::NominalVoltage);
    SecondSupplyEdit = number(WiringField::SecondSupply);
    SecondLengthEdit = number(WiringField::SecondLength);

    Feeders = new QTableWidget(0, 3, this);
    Feeders->setHorizontalHeaderLabels(
        {QStringLiteral("Узел"), QStringLiteral("Длина, м"), QStringLiteral("Сечение, мм²")});
    Feeders->verticalHeader()->hide();
    Feeders->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Feeders->verticalHeader()->setDefaultSectionSize(FeederRowHeight);
    Feeders->horizontalHeader()->setFixedHeight(FeederRowHeight);
    Feeders->horizontalHeader()->setStretchLastSection(true);
    Feeders->setColumnWidth(NodeColumn, 44);
    Feeders->setColumnWidth(LengthColumn, 64);
    Feeders->setSelectionMode(QAbstractItemView::SingleSelection);
    Feeders->setFixedSize(230, FeederRowHeight * (FeederRowsShown + 1) + 2 * Feeders->frameWidth());
    Feeders->setToolTip(
        QStringLiteral("Подпитка — свой кабель от источника к нагрузке: ее узел, длина в одну сторону и "
                       "свое сечение (пусто — кабель линии); не больше 16."));
    Feeders->setAccessibleName(QStringLiteral("Подпитки"));
    AddFeeder = new QPushButton(QStringLiteral("Добавить"), this);
    RemoveFeeder = new QPushButton(QStringLiteral("Удалить"), this);
    for (QPushButton* button : {AddFeeder, RemoveFeeder})
        button->setAutoDefault(false);
    Growth = new QCheckBox(QStringLiteral("Пределы линии"), this);
    Growth->setToolTip(QStringLiteral("Наибольшая длина последнего участка и наибольшее число нагрузок (последняя "
                                      "строка повторяется), при которых на выбранном кабеле все нагрузки получают "
                                      "не меньше минимума."));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Вид нагрузок", KindSelector},
        {"U ном, В", NominalEdit},
        {"ИП2, В", SecondSupplyEdit},
        {"До ИП2, м", SecondLengthEdit},
    };
    int column = 0;
    for (const auto& [text, control] : fields) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(control);
        label->setToolTip(control->toolTip());
        control->setAccessibleName(label->text());
        grid->addWidget(label, 0, column);
        grid->addWidget(control, 1, column, Qt::AlignTop);
        ++column;
    }
    grid->addWidget(Growth, 2, 0, 1, column, Qt::AlignTop);
    auto* feedersLabel = new QLabel(QStringLiteral("Подпитки"), this);
    feedersLabel->setBuddy(Feeders);
    grid->addWidget(feedersLabel, 0, column);
    grid->addWidget(Feeders, 1, column, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(1);
    buttons->addWidget(AddFeeder);
    buttons->addWidget(RemoveFeeder);
    buttons->addStretch();
    grid->addLayout(buttons, 1, column + 1, 2, 1);
    grid->setColumnStretch(column + 2, 1);

    connect(KindSelector, &QComboBox::activated, this, &WiringBar::Edited);
    for (QLineEdit* edit : {NominalEdit, SecondSupplyEdit, SecondLengthEdit})
        connect(edit, &QLineEdit::editingFinished, this, &WiringBar::Edited);
    connect(Feeders, &QTableWidget::itemChanged, this, &WiringBar::Edited);
    connect(AddFeeder, &QPushButton::clicked, this, &WiringBar::FeederAsked);
    connect(RemoveFeeder, &QPushButton::clicked, this, &WiringBar::RemoveCurrentFeeder);
    ShowFeederButtons();
}

void WiringBar::Show(const WiringFields& fields)
{
    KindSelector->setCurrentIndex(IndexOf(fields.Kind));
    NominalEdit->setText(FromUtf8(fields.NominalVoltage));
    SecondSupplyEdit->setText(FromUtf8(fields.SecondSupply));
    SecondLengthEdit->setText(FromUtf8(fields.SecondLength));
    {
        const QSignalBlocker quiet(Feeders);
        Feeders->setRowCount(0);
    }
    for (const FeederFields& feeder : fields.Feeders)
        AppendFeeder(feeder);
}

WiringFields WiringBar::Fields() const
{
    WiringFields fields;
    fields.Kind = LoadKinds.at(static_cast<std::size_t>(std::max(0, KindSelector->currentIndex())));
    fields.NominalVoltage = NominalEdit->text().toStdString();
    fields.SecondSupply = SecondSupplyEdit->text().toStdString();
    fields.SecondLength = SecondLengthEdit->text().toStdString();
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = Feeders->item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    };
    for (int row = 0; row < Feeders->rowCount(); ++row)
        fields.Feeders.push_back({cell(row, NodeColumn), cell(row, LengthColumn), cell(row, SectionColumn)});
    return fields;
}

void WiringBar::AppendFeeder(const FeederFields& feeder)
{
    const QSignalBlocker quiet(Feeders);
    const int row = Feeders->rowCount();
    Feeders->insertRow(row);
    Feeders->setItem(row, NodeColumn, new QTableWidgetItem(FromUtf8(feeder.Node)));
    Feeders->setItem(row, LengthColumn, new QTableWidgetItem(FromUtf8(feeder.Length)));
    Feeders->setItem(row, SectionColumn, new QTableWidgetItem(FromUtf8(feeder.Section)));
    ShowFeederButtons();
}

void WiringBar::ShowSupplyVoltage(const QString& volts)
{
    NominalEdit->setPlaceholderText(volts);
}

void WiringBar::RemoveCurrentFeeder()
{
    const int rows = Feeders->rowCount();
    if (rows == 0)
        return;
    const int current = Feeders->currentRow();
    {
        const QSignalBlocker quiet(Feeders);
        Feeders->removeRow(current >= 0 && current < rows ? current : rows - 1);
    }
    ShowFeederButtons();
    emit Edited();
}

void WiringBar::ShowFeederButtons()
{
    AddFeeder->setEnabled(Feeders->rowCount() < MaxFeeders);
    RemoveFeeder->setEnabled(Feeders->rowCount() > 0);
}
