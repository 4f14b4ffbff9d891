#pragma once

#include <string>

#include "line/job.h"
#include "line/job_file.h"
#include "line/line_state.h"

// A job file of 1000 loads whose lengths and currents vary from row to row,
// with fractions, so that every row is computed.
inline std::string ThousandLoadJob(bool byteOrderMark = true)
{
    Job job{"48", "10", std::to_string(MaxLoads), {}};
    for (int n = 1; n <= MaxLoads; ++n) {
        job.Rows.push_back({std::to_string(5 + n % 17) + "," + std::to_string(n % 10), "0," + std::to_string(1 + n % 9),
                            "", "", "", ""});
    }
    return WriteJob(job, byteOrderMark);
}
