#pragma once

#include <QWidget>

#include "line/jobs/wiring_fields.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The controls that state how the line is wired and fed, beside the
// installation's: the kind of loads, their nominal voltage, the second
// supply and its length, and the feeders in a small list with buttons to add
// and remove one. It only shows and reads texts; whether they are a plan is
// for ReadWiringFields to say.
class WiringBar : public QWidget {
    Q_OBJECT

public:
    explicit WiringBar(QWidget* parent = nullptr);

    QComboBox* KindSelector = nullptr;
    QLineEdit* NominalEdit = nullptr;  // empty: the supply's voltage, shown greyed
    QLineEdit* SecondSupplyEdit = nullptr;
    QLineEdit* SecondLengthEdit = nullptr;
    QTableWidget* Feeders = nullptr;  // node, length, own section
    QPushButton* AddFeeder = nullptr;
    QPushButton* RemoveFeeder = nullptr;
    // Asks how far the line can grow on its cable.
    QCheckBox* Growth = nullptr;

    enum FeederColumn { NodeColumn, LengthColumn, SectionColumn };

    // Writes every control as the fields state them.
    void Show(const WiringFields& fields);
    [[nodiscard]] WiringFields Fields() const;
    // Appends a feeder's row, as AddFeeder does with the window's new feeder.
    void AppendFeeder(const FeederFields& feeder);
    // The voltage the nominal field stands for while empty.
    void ShowSupplyVoltage(const QString& volts);

signals:
    // The user picked a kind, finished typing into a field or a feeder's
    // cell, or removed a feeder.
    void Edited();
    // The user asked for a feeder more.
    void FeederAsked();

private:
    void RemoveCurrentFeeder();
    void ShowFeederButtons();
};
