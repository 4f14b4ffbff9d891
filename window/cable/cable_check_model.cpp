#include "window/cable/cable_check_model.h"

#include <QColor>
#include <QFont>

#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/jobs/wiring_fields.h"
#include "line/jobs/wiring_table.h"
#include "line/text/result_text.h"

namespace {

// A section of its own is shown in bold; others in the view's font.
QVariant SectionFont(bool own)
{
    if (!own)
        return {};
    QFont bold;
    bold.setBold(true);
    return bold;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

const std::vector<FeedSegment> NoFeeds;

}  // namespace

void CableCheckModel::Show(ChosenCableCheck check, std::vector<double> lengths, const WiringPlan& plan)
{
    // The same rows keep the view's place and current cell; only other rows
    // reset it.
    const int before = rowCount();
    const std::size_t feeds = check.Network && !check.NoOperatingPoint() ? check.Network->Feeds.size() : 0;
    if (static_cast<int>(check.Check.Rows.size() + feeds) == before) {
        check_ = std::move(check);
        lengths_ = std::move(lengths);
        plan_ = plan;
        if (before > 0)
            emit dataChanged(index(0, 0), index(before - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    check_ = std::move(check);
    lengths_ = std::move(lengths);
    plan_ = plan;
    endResetModel();
}

const std::vector<FeedSegment>& CableCheckModel::Feeds() const
{
    // Without an operating point there are no figures to show.
    return check_.Network && !check_.NoOperatingPoint() ? check_.Network->Feeds : NoFeeds;
}

int CableCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LoadRows() + static_cast<int>(Feeds().size());
}

int CableCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool CableCheckModel::Failing(std::size_t i) const
{
    const ChainRow& row = check_.Check.Rows[i];
    const RowCurrent& current = check_.Installed.Rows[i];
    return current.Overloaded || row.BelowMinimum || (!current.Capacity && row.SegmentCurrent != 0);
}

QString CableCheckModel::Text(std::size_t i, int column) const
{
    const ChainRow& row = check_.Check.Rows[i];
    const int n = static_cast<int>(i) + 1;
    switch (column) {
    case Number:
        return FromUtf8(RowNumberText(n));
    case Parent:
        return QString::number(ParentOf(plan_, n));
    case Kind:
        return FromUtf8(RowKindCellText(plan_, n));
    case Length:
        return FromUtf8(LengthFigure(lengths_[i]));
    case Current:
        return FromUtf8(CurrentFigure(row.SegmentCurrent));
    case Section:
        return FromUtf8(SizeText(check_.RowCables[i]));
    case Voltage:
        return FromUtf8(LoadVoltageFigure(row.NodeVoltage));
    case Drop:
        return FromUtf8(DropFigure(row.Drop));
    case Loss:
        return FromUtf8(LossFigure(row.Loss));
    case Capacity: {
        const std::optional<double>& capacity = check_.Installed.Rows[i].Capacity;
        return capacity ? FromUtf8(CapacityFigure(*capacity)) : QStringLiteral("—");
    }
    case Note:
        return FromUtf8(RowNote(row, check_.Installed.Rows[i]));
    default:
        return {};
    }
}

QString CableCheckModel::FeedText(const FeedSegment& feed, int column) const
{
    switch (column) {
    case Number:
        return FromUtf8(FeedLabel(feed));
    case Length:
        return FromUtf8(LengthFigure(feed.Length));
    case Current:
        return FromUtf8(CurrentFigure(feed.Current));
    case Section:
        return FromUtf8(SizeText(feed.Cable));
    case Drop:
        return FromUtf8(DropFigure(feed.Drop));
    case Loss:
        return FromUtf8(LossFigure(feed.Loss));
    case Capacity:
        return feed.Capacity ? FromUtf8(CapacityFigure(*feed.Capacity)) : QStringLiteral("—");
    case Note:
        return FromUtf8(FeedNote(feed));
    default:
        return {};
    }
}

QVariant CableCheckModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    if (index.row() >= LoadRows()) {
        const FeedSegment& feed = Feeds()[static_cast<std::size_t>(index.row() - LoadRows())];
        const bool failing = feed.Overloaded || feed.Reverse || !feed.Capacity;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return FeedText(feed, column);
        case Qt::ForegroundRole:
            if ((failing && column == Note) || (feed.Overloaded && (column == Current || column == Capacity)))
                return QColor(Qt::red);
            return {};
        case Qt::FontRole:
            return SectionFont(column == Section && feed.OwnCable);
        default:
            return {};
        }
    }
    const auto i = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Text(i, column);
    case Qt::EditRole:
        // The editor starts from the whole section, not the cut one, and from
        // the parent as the job writes it.
        if (column == Section)
            return FromUtf8(CableText(check_.RowCables[i]));
        if (column == Parent)
            return FromUtf8(ParentText(plan_, index.row() + 1));
        return Text(i, column);
    case Qt::ForegroundRole:
        if ((check_.Check.Rows[i].BelowMinimum && column == Voltage) || (column == Note && Failing(i)) ||
            (check_.Installed.Rows[i].Overloaded && (column == Current || column == Capacity)))
            return QColor(Qt::red);
        return {};
    case Qt::FontRole:
        return SectionFont(column == Section && check_.OwnRowCables[i]);
    default:
        return {};
    }
}

QVariant CableCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return QStringLiteral("N");
    case Parent:
        return QString::fromUtf8(ParentHeading);
    case Kind:
        return QString::fromUtf8(RowKindHeading);
    case Length:
        return QStringLiteral("Длина, м");
    case Current:
        return QStringLiteral("Ток участка (А)");
    case Capacity:
        return QStringLiteral("Допустимый ток (А)");
    case Section:
        return QStringLiteral("Сечение");
    case Voltage:
        return QStringLiteral("Напряжение, В");
    case Drop:
        return QStringLiteral("Падение, В");
    case Loss:
        return QStringLiteral("Потери, Вт");
    case Note:
        return QStringLiteral("Примечание");
    default:
        return {};
    }
}

Qt::ItemFlags CableCheckModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() < LoadRows() &&
        (index.column() == Section || index.column() == Parent || index.column() == Kind))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CableCheckModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.row() >= LoadRows())
        return false;
    const int n = index.row() + 1;
    switch (index.column()) {
    case Section:
        emit SectionEntered(n, value.toString());
        return true;
    case Parent:
        emit ParentEntered(n, value.toString());
        return true;
    case Kind:
        emit KindEntered(n, value.toString());
        return true;
    default:
        return false;
    }
}
