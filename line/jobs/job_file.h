#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/calc/line_state.h"
#include "line/jobs/job.h"
#include "line/jobs/job_file_error.h"

// Job files: CSV that a spreadsheet opens, one record per line.
//
//   Выходное напряжение источника питания (В);<supply>
//   Минимальное напряжение питания последней нагрузки (В);<minimum>
//   Количество нагрузок питания;<count>
//   <label>;<value>   (how the cable is installed and the title block, see job_records.h)
//   <label>;<value>   (the line's cable chosen by hand, "Кабель линии", see job_records.h)
//   <label>;<value>…  (how the line is wired and fed, see wiring_records.h)
//   N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);Сечение (мм²);Диаметр
//   (мм)[;Свой кабель][;От узла][;Вид нагрузки]
//   <n>;<length>;<current>;<node voltage>;<metre resistance>;<section>;<diameter>[;<own cable>][;<parent>][;<kind>]
//   (one per row)
//
// The optional column "Свой кабель" holds the rows' own sections chosen in the
// cable check (JobCableText), "От узла" and "Вид нагрузки" a row's parent node
// and kind of load (see wiring_records.h); each is written only when a row has
// a value in it.

inline constexpr std::size_t MaxJobFileBytes = std::size_t{4} * 1024 * 1024;
inline constexpr int MaxJobFileRows = MaxLoads;

// The labels of the supply, minimum and count records.
inline constexpr std::array<const char*, 3> JobInputLabels = {
    "Выходное напряжение источника питания (В)",
    "Минимальное напряжение питания последней нагрузки (В)",
    "Количество нагрузок питания",
};

// The heading record's seven fields, as WriteJob writes them before any
// optional column.
const std::vector<std::string>& JobHeading();

// UTF-8, with a byte-order mark unless told otherwise, fields separated by ";",
// records ended by "\r\n", each text as it stands (quoted where it must be).
std::string WriteJob(const Job& job, bool byteOrderMark = true);

// A job file the program writes is always one it reads back: why a job that
// WriteJob gave bytes bytes for is not to be written ("файл задания был бы
// больше 4 МБ (4194305 байт) и не открылся бы"), or empty when it is within
// MaxJobFileBytes. Every writer of job files asks it before writing.
std::string JobFileSizeProblem(std::size_t bytes);

// Where a text was found in a job file: 1-based line, and 1-based field number
// within its record (the spreadsheet's column).
struct TextPlace {
    int Line = 0;
    int Column = 0;

    friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

struct JobInputPlaces {
    TextPlace Supply, Minimum, Count;
};

struct JobRowPlaces {
    TextPlace Length, Current;
};

struct JobReadResult {
    ::Job Job;  // the result texts of every row are empty
    JobInputPlaces InputPlaces;
    std::vector<JobRowPlaces> RowPlaces;  // one per row of Job.Rows
    // Writing the job back would lose or change something the file holds; see ReadJob.
    bool HoldsMore = false;
};

// A text of the job file that the input rule rejected, and the text of the
// value used in its place.
struct ReportRejection {
    std::optional<TextPlace> Place;  // where the file holds it
    std::string Text;
    std::string UsedInstead;
};

// The records of the installation, the title block and the wiring stand
// between the count and the heading, only those that differ from the default
// installation and plan or hold a text: a job without them is written as
// before they existed, and a file without them reads with the default
// installation and plan and an empty title.

// Reads a job file written by WriteJob or by a spreadsheet. Throws JobFileError.
//
// A file that begins with a UTF-16 byte-order mark (a spreadsheet's "Unicode
// text") is read as the same text in UTF-8; the size limit is on its bytes.
// Other bytes are never decoded, so a file in another encoding (a spreadsheet's
// plain CSV under Russian settings is Windows-1251) reads the same: labels and
// headings are not looked at and number fields are ASCII. Lines end with "\n",
// "\r\n" or a lone "\r". The separator and a leading byte-order mark are
// found by FindCsvLayout. A refused file that holds a NUL byte (UTF-16 without
// its mark, UTF-32) is refused for its encoding, at the line of that byte. Blank records are skipped
// wherever they are, the rest are taken by position: records 1 to 3 give the
// supply, minimum and count in their second field; after them, the records
// whose first field is a label of JobRecordLabels or of WiringRecordReader
// (in UTF-8 or Windows-1251) are read by JobRecordReader and
// WiringRecordReader, wherever they stand before the heading; the next record
// is the heading,
// every later record is a row whose second and third fields are its length and
// current (its number and results are not read), and whose field under a
// heading "Свой кабель" past the seventh, when not empty, is its own cable
// (ReadJobCable; a text that is none is refused at its line); the fields
// under "От узла" and "Вид нагрузки" are read by WiringRecordReader::TakeRow. DotToComma is applied to the
// inputs, lengths and currents; every other text goes in exactly as read,
// but a title text after a label in Windows-1251, which is read as such.
//
// HoldsMore is set when writing the job back would lose or change anything but
// the labels, the heading texts, the result columns, the byte-order mark, the
// line ends and quoting, and blank records. That is when the file has
//  - UTF-16, a "sep=" line, or a separator other than ";";
//  - a non-empty field past the second of records 1 to 3 and of the
//    installation, title block and wiring (past the fourth of "Подпитка"), or
//    past the seventh of the heading or a row but for the optional columns;
//  - the optional columns elsewhere than right after the seventh, in the
//    order "Свой кабель", "От узла", "Вид нагрузки";
//  - an input, length or current that DotToComma changed;
//  - a row whose first field is not its row number ("1" for the first row);
//  - a value of the installation, title block or wiring that would be written
//    back as another text (JobRecordReader::Rewritten,
//    WiringRecordReader::Rewritten).
JobReadResult ReadJob(std::string_view bytes);
