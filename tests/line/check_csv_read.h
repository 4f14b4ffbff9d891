#pragma once

#include <map>
#include <string>
#include <vector>

#include "line/jobs/csv_reader.h"

// What `line --check` wrote, read back: its "label;value" records, and its
// rows ("1" …, "ИП2", "Ф 3") with their fields.
struct CheckCsvRead {
    std::map<std::string, std::string> Values;
    std::map<std::string, std::vector<std::string>> Rows;
};

inline CheckCsvRead ReadCheckCsv(const std::string& text)
{
    CheckCsvRead read;
    CsvReader reader(text, FindCsvLayout(text));
    CsvRecordRead record;
    bool rows = false;
    while (reader.Next(record)) {
        std::vector<std::string> fields;
        for (const CsvFieldRead& field : record.Fields)
            fields.push_back(field.Text);
        if (fields.front() == "N")
            rows = true;
        else if (rows)
            read.Rows[fields.front()] = fields;
        else
            read.Values[fields.front()] = fields.size() > 1 ? fields[1] : std::string();
    }
    return read;
}
