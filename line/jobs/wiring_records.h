#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "line/jobs/csv_reader.h"
#include "line/jobs/wiring_table.h"
#include "line/network/wired_line.h"

// How the line is wired and fed, in a job file: records after those of
// job_records.h, and two optional columns of the rows after "Свой кабель".
// Only what differs from the default plan (a chain of constant currents fed
// from its start) is written, so a job without it is written as before.
//
//   Вид нагрузок;<current, power or resistance>
//   Номинальное напряжение нагрузок (В);<number>
//   Второй источник (В);<number>
//   Длина до второго источника (м);<number>
//   Подпитка;<node>;<length>[;<section>]   one per feeder, at most 16
//
//   N;…;Диаметр (мм)[;Свой кабель][;От узла][;Вид нагрузки]
//   <n>;…[;<own cable>][;<parent node>][;<row's kind of load>]
//
// "От узла" is empty for the chain's n - 1, "Вид нагрузки" empty for the
// job's kind; each column is written only when a row has a value in it.

// The records written, in order, each as its fields, the label first.
std::vector<std::vector<std::string>> WiringRecords(const WiringPlan& plan);

// Whether rows 1 to rows hold a value of the column.
bool WritesParentColumn(const WiringPlan& plan, int rows);
bool WritesRowKindColumn(const WiringPlan& plan, int rows);

// Reads the records in any order, and the rows' columns. Throws JobFileError.
class WiringRecordReader {
public:
    // Whether label (the record's first field, in UTF-8 or Windows-1251)
    // names one of the records.
    [[nodiscard]] static bool Names(std::string_view label);
    // The fields a record with label is written with, the label included;
    // content past them is more than writing the job back keeps.
    [[nodiscard]] static std::size_t WrittenFields(std::string_view label);

    // Takes a record whose label Names. Throws JobFileError for a value the
    // record does not take, a record given twice but "Подпитка", and a
    // feeder past MaxFeeders.
    void Take(const CsvRecordRead& record);

    // Takes row's cells of the columns (null where the row or the heading
    // has none). Throws JobFileError for a parent that is not 0 … row - 1 and
    // a kind that is not one of LoadKindsAllowed.
    void TakeRow(int row, const CsvFieldRead* parent, const CsvFieldRead* kind);

    // The plan read; its per-row entries end at the last row that has one.
    [[nodiscard]] WiringPlan Plan() const;
    // A value that would be written back as another text.
    [[nodiscard]] bool Rewritten() const { return rewritten_; }

private:
    WiringPlan plan_;
    std::array<bool, WiringFieldCount> taken_{};  // the table's records read
    bool rewritten_ = false;
};
