#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "line/cable/chosen_cable_check.h"
#include "line/network/wired_line.h"

// The rows of the cable check, one per load: its number, the node its
// segment starts from and its own kind of load, the one-way length of the
// segment leading to it, the section it is checked on, the load's voltage,
// the segment's drop and loss, its current (signed on a network) against the
// current its section may carry, and the row's notes; then, on a network,
// one row for the segment to the second supply ("ИП2") and one per feeder
// ("Ф K"). Numbers are written when the view asks for them, so a thousand
// rows cost only the rows shown; so are the notes.
//
// The section, the parent and the kind of a load's row are edited. The model
// keeps what it was shown: an edit is handed on as SectionEntered,
// ParentEntered or KindEntered, and the rows change through Show.
class CableCheckModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Parent, Length, Kind, Section, Voltage, Drop, Loss, Current, Capacity, Note, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // lengths[i]: the one-way length of row i + 1, one per row of the check;
    // plan: the rows' parents and kinds.
    void Show(ChosenCableCheck check, std::vector<double> lengths, const WiringPlan& plan);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The check shown.
    [[nodiscard]] const ChosenCableCheck& Check() const { return check_; }
    // The rows of loads, before those of the feeds.
    [[nodiscard]] int LoadRows() const { return static_cast<int>(check_.Check.Rows.size()); }

signals:
    // The user entered text as the section, the parent or the kind of row n.
    void SectionEntered(int n, const QString& text);
    void ParentEntered(int n, const QString& text);
    void KindEntered(int n, const QString& text);

private:
    [[nodiscard]] QString Text(std::size_t i, int column) const;
    [[nodiscard]] QString FeedText(const FeedSegment& feed, int column) const;
    [[nodiscard]] const std::vector<FeedSegment>& Feeds() const;
    [[nodiscard]] bool Failing(std::size_t i) const;

    ChosenCableCheck check_;
    std::vector<double> lengths_;
    WiringPlan plan_;
};
