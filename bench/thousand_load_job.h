#pragma once

#include <string>

#include "line/calc/line_state.h"
#include "line/jobs/job.h"
#include "line/jobs/job_file.h"

#include "thousand_loads.h"

// A job file of 1000 loads whose lengths and currents vary from row to row,
// with fractions, so that every row is computed.
inline std::string ThousandLoadJob(bool byteOrderMark = true)
{
    Job job{"48", "10", std::to_string(MaxLoads), {}, {}, {}, {}, {}};
    for (int n = 1; n <= MaxLoads; ++n) {
        job.Rows.push_back({LengthText(n), CurrentText(n), "", "", "", ""});
    }
    return WriteJob(job, byteOrderMark);
}
