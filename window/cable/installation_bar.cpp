#include "window/cable/installation_bar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <array>

#include "line/cable/installation_table.h"

namespace {

constexpr std::array Methods = {LayingMethod::A1, LayingMethod::A2, LayingMethod::B1,  LayingMethod::B2,
                                LayingMethod::C,  LayingMethod::E,  LayingMethod::Cord};
constexpr std::array Insulations = {Insulation::Pvc, Insulation::Xlpe};
constexpr std::array Protections = {ProtectionKind::Breaker, ProtectionKind::Fuse};

template <class Value, std::size_t N>
int IndexOf(const std::array<Value, N>& values, Value value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    return 0;
}

template <class Value, std::size_t N>
Value At(const std::array<Value, N>& values, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? values[static_cast<std::size_t>(index)] : values[0];
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The open list shows an item's ListTextRole in place of its text: the method
// in words beside its code, while the closed selector shows the code alone
// and the row of controls stays narrow.
constexpr int ListTextRole = Qt::UserRole;

class ListTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant words = index.data(ListTextRole);
        if (words.isValid())
            option->text = words.toString();
    }
};

// Room for "-50,5" and no more: the row stays one line.
constexpr int NumberWidth = 46;

}  // namespace

InstallationBar::InstallationBar(QWidget* parent) : QWidget(parent)
{
    MethodSelector = new QComboBox(this);
    for (const LayingMethod method : Methods) {
        MethodSelector->addItem(FromUtf8(MethodItemText(method)));
        MethodSelector->setItemData(MethodSelector->count() - 1, FromUtf8(MethodListText(method)), ListTextRole);
    }
    MethodSelector->setItemDelegate(new ListTextDelegate(MethodSelector));
    MethodSelector->view()->setMinimumWidth(MethodSelector->view()->sizeHintForColumn(0));
    InsulationSelector = new QComboBox(this);
    for (const Insulation insulation : Insulations)
        InsulationSelector->addItem(QString::fromUtf8(InsulationItemText(insulation)));
    ConductorSelector = new QComboBox(this);
    for (const ConductorItem& item : ConductorItems())
        ConductorSelector->addItem(FromUtf8(item.Text));
    ProtectionSelector = new QComboBox(this);
    for (const ProtectionKind kind : Protections)
        ProtectionSelector->addItem(QString::fromUtf8(ProtectionItemText(kind)));
    const auto number = [this] {
        auto* edit = new QLineEdit(this);
        edit->setFixedWidth(NumberWidth);
        return edit;
    };
    AmbientEdit = number();
    GroupedEdit = number();
    ConductorTemperatureEdit = number();
    ToleranceEdit = number();
    ReserveEdit = number();

    // The controls of the table's fields; the class is chosen with the material.
    const auto control = [this](InstallationField field) -> QWidget* {
        switch (field) {
        case InstallationField::Method:
            return MethodSelector;
        case InstallationField::Insulation:
            return InsulationSelector;
        case InstallationField::Ambient:
            return AmbientEdit;
        case InstallationField::Grouped:
            return GroupedEdit;
        case InstallationField::Material:
            return ConductorSelector;
        case InstallationField::Class:
            return nullptr;
        case InstallationField::ConductorTemperature:
            return ConductorTemperatureEdit;
        case InstallationField::Tolerance:
            return ToleranceEdit;
        case InstallationField::Reserve:
            return ReserveEdit;
        case InstallationField::Protection:
            return ProtectionSelector;
        }
        return nullptr;
    };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    int column = 0;
    QWidget* previous = nullptr;
    for (const InstallationFieldRow& row : InstallationTable()) {
        QWidget* each = control(row.Field);
        if (each == nullptr)
            continue;
        // Tab goes along the row, whatever order the controls were made in.
        if (previous != nullptr)
            setTabOrder(previous, each);
        previous = each;
        auto* label = new QLabel(QString::fromUtf8(row.WindowLabel), this);
        label->setBuddy(each);
        const QString tip = QString::fromUtf8(row.ToolTip);
        label->setToolTip(tip);
        each->setToolTip(tip);
        each->setAccessibleName(QString::fromUtf8(row.WindowLabel));
        grid->addWidget(label, 0, column);
        grid->addWidget(each, 1, column);
        ++column;
    }
    grid->setColumnStretch(column, 1);

    for (QComboBox* selector : {MethodSelector, InsulationSelector, ConductorSelector, ProtectionSelector})
        connect(selector, &QComboBox::activated, this, &InstallationBar::Edited);
    for (QLineEdit* edit : {AmbientEdit, GroupedEdit, ConductorTemperatureEdit, ToleranceEdit, ReserveEdit})
        connect(edit, &QLineEdit::editingFinished, this, &InstallationBar::Edited);
    for (QComboBox* selector : {MethodSelector, InsulationSelector, ConductorSelector})
        connect(selector, &QComboBox::currentIndexChanged, this, &InstallationBar::ShowConductorTemperature);
}

void InstallationBar::Show(const Installation& installation)
{
    const InstallationFields fields = FieldsOf(installation);
    MethodSelector->setCurrentIndex(IndexOf(Methods, fields.Method));
    InsulationSelector->setCurrentIndex(IndexOf(Insulations, fields.Insulation));
    AmbientEdit->setText(FromUtf8(fields.Ambient));
    GroupedEdit->setText(FromUtf8(fields.Grouped));
    ConductorSelector->setCurrentIndex(fields.ConductorItem);
    ConductorTemperatureEdit->setText(FromUtf8(fields.ConductorTemperature));
    ToleranceEdit->setText(FromUtf8(fields.Tolerance));
    ReserveEdit->setText(FromUtf8(fields.Reserve));
    ProtectionSelector->setCurrentIndex(IndexOf(Protections, fields.Protection));
    ShowConductorTemperature();
}

InstallationFields InstallationBar::Fields() const
{
    InstallationFields fields;
    fields.Method = At(Methods, MethodSelector->currentIndex());
    fields.Insulation = At(Insulations, InsulationSelector->currentIndex());
    fields.Ambient = AmbientEdit->text().toStdString();
    fields.Grouped = GroupedEdit->text().toStdString();
    fields.ConductorItem = ConductorSelector->currentIndex();
    fields.ConductorTemperature = ConductorTemperatureEdit->text().toStdString();
    fields.Tolerance = ToleranceEdit->text().toStdString();
    fields.Reserve = ReserveEdit->text().toStdString();
    fields.Protection = At(Protections, ProtectionSelector->currentIndex());
    return fields;
}

// The conductor temperature only counts with an IEC 60228 conductor; empty, it
// is the highest of the insulation or of a cord, which the field then shows
// greyed. A cord has its own conductor limit: the insulation does not apply.
void InstallationBar::ShowConductorTemperature()
{
    ConductorTemperatureEdit->setEnabled(ConductorSelector->currentIndex() > 0);
    Installation laid;
    laid.Method = At(Methods, MethodSelector->currentIndex());
    laid.Insulation = At(Insulations, InsulationSelector->currentIndex());
    InsulationSelector->setEnabled(laid.Method != LayingMethod::Cord);
    ConductorTemperatureEdit->setPlaceholderText(QString::number(ConductorLimit(laid)));
}
