#pragma once

#include <functional>
#include <string>
#include <vector>

#include "line/cable/installation.h"
#include "line/cable/kept_cables.h"
#include "line/network/wired_line.h"

// One table row of a job as its texts stand: length and current as typed, and
// the four result texts.
struct JobRow {
    std::string Length, Current, NodeVoltage, MetreResistance, Section, Diameter;

    friend bool operator==(const JobRow&, const JobRow&) = default;
};

// Who and what the job is for, as the printed sheet's title block names them.
// Every field is optional; an empty one is left off the sheet.
struct JobTitle {
    std::string Object, Customer, Installer, DrawnUpBy, Date;

    friend bool operator==(const JobTitle&, const JobTitle&) = default;
};

// What a job file holds: the texts of the three inputs and the table rows,
// how the cable is installed, the title block, the cables chosen by hand and
// how the line is wired and fed. Rows[0] is table row 1.
struct Job {
    std::string Supply, Minimum, Count;
    std::vector<JobRow> Rows;
    ::Installation Installation;
    JobTitle Title;
    KeptCables Cables;
    WiringPlan Wiring;

    friend bool operator==(const Job&, const Job&) = default;
};

// The table rows a job is saved with: rows 1 to the larger of countInForce and
// the last row (up to MaxLoads) whose length or current holds any text.
// cell(column, row) gives the text of a table cell, columns 1 to 6.
std::vector<JobRow> CollectJobRows(int countInForce, const std::function<std::string(int column, int row)>& cell);
