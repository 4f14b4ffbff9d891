/*
 * Checks that WriteJob turns a Job into semicolon-separated text and that ReadJob turns such text,
 * and the variants a spreadsheet may save, back into the same Job. Most cases are table rows: a
 * struct holds the input bytes and the expected outcome, a TEST_P body runs ReadJob on them, and
 * INSTANTIATE_TEST_SUITE_P supplies the rows. Round trips go Job to bytes to Job, while refusals
 * pass through Refusal, which turns the thrown JobFileError into a value. Small builders make the
 * inputs, and several expected line numbers depend on exactly how many lines those builders put
 * out. The tests share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "line/jobs/job_file.h"
#include "line/jobs/job_records.h"
#include "line/jobs/windows_1251.h"

#include "case_name.h"

namespace {

// The UTF-8 encoding of U+FEFF, three bytes long. Tests prepend it to make a marked file, or use
// its size to cut it off an expected text.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Records joined by "\r\n", the last one ended too.
std::string Lines(const std::vector<std::string>& records, std::string_view end = "\r\n")
{
    std::string text;
    // An empty string in the list becomes a bare line break, which is how the cases place blank
    // lines. It still counts as a line in the expected numbers.
    for (const std::string& record : records) {
        text += record;
        text += end;
    }
    return text;
}

// UTF-8 text as UTF-16 (characters of the Basic Multilingual Plane), with its
// byte-order mark unless told otherwise.
std::string Utf16(std::string_view utf8, bool littleEndian, bool byteOrderMark = true)
{
    std::string bytes;
    // Splits one 16-bit unit with shifts instead of copying memory, so the result does not depend
    // on the byte order of the machine running the tests.
    const auto append = [&](unsigned unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    if (byteOrderMark) {
        // The mark goes through the same helper as the text, so it comes out as FF FE for
        // little-endian and FE FF for big-endian.
        append(0xFEFF);
    }
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone decides the length, so the input must be well-formed UTF-8 of at
        // most three bytes a character. A four-byte lead would be taken for a three-byte one, and
        // surrogate pairs are not produced.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        unsigned c = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (std::size_t k = 1; k < length; ++k) {
            // Each continuation byte adds six bits. For "«", bytes C2 AB, the lead leaves 0x02,
            // and (0x02 << 6) | 0x2B gives 0xAB, its code point.
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        append(c);
        i += length;
    }
    return bytes;
}

// Returns the error as a value so that a test can check several of its members. An empty result
// means ReadJob accepted the bytes, so callers assert has_value() before they look inside.
// Exceptions of other types are not caught and fail the test.
std::optional<JobFileError> Refusal(std::string_view bytes)
{
    try {
        ReadJob(bytes);
    } catch (const JobFileError& error) {
        return error;
    }
    return std::nullopt;
}

// What ReadJob should return for a written job: it brings back length and current but leaves the
// four calculated columns empty. Working on a by-value copy keeps the case's own job intact for
// the next pass.
Job WithoutResults(Job job)
{
    for (JobRow& row : job.Rows) {
        row.NodeVoltage = row.MetreResistance = row.Section = row.Diameter = "";
    }
    return job;
}

TEST(WriteJob, WritesTheRecordsOfAJob)
{
    // The trailing empty braces leave the remaining members at their defaults, so no extra records
    // are expected. The second row has a length containing the separator, which must come out
    // quoted, and empty texts, which must still keep their semicolons.
    const Job job{"12", "10", "2", {{"10", "1", "11,5", "0,1", "0,2", "0,5"}, {"a;b", "", "", "", "", ""}},
                  {},   {},   {},  {}};
    const std::string expected =
        "\xEF\xBB\xBF"
        "Выходное напряжение источника питания (В);12\r\n"
        "Минимальное напряжение питания последней нагрузки (В);10\r\n"
        "Количество нагрузок питания;2\r\n"
        "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);Сечение (мм²);"
        "Диаметр (мм)\r\n"
        "1;10;1;11,5;0,1;0,2;0,5\r\n"
        "2;\"a;b\";;;;;\r\n";
    EXPECT_EQ(WriteJob(job), expected);
    // The second argument switches the byte-order mark off. Cutting three bytes from the expected
    // text shows that nothing else changes with it.
    EXPECT_EQ(WriteJob(job, false), expected.substr(Bom.size()));
}

// A job to write and read back, with the 1-based file line on which the record of each row is
// expected to start.
struct RoundTripCase {
    std::string name;
    Job job;
    std::vector<int> rowLines;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as a dump of raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class JobRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(JobRoundTrip, ReadsBackWhatWasWritten)
{
    const RoundTripCase& c = GetParam();
    // Both forms must read back alike: the mark may neither become part of the first label nor
    // shift a place.
    for (const bool bom : {true, false}) {
        const std::string bytes = WriteJob(c.job, bom);
        const JobReadResult read = ReadJob(bytes);
        EXPECT_EQ(read.Job, WithoutResults(c.job));
        // The results were dropped by the read, yet this stays false: calculated columns do not
        // count as content that would be lost.
        EXPECT_FALSE(read.HoldsMore);
        // Compares the bytes as well as the Job, so a second save of an opened file changes
        // nothing.
        EXPECT_EQ(WriteJob(read.Job, bom), WriteJob(WithoutResults(c.job), bom));
        // A TextPlace is a line and a field, both counted from 1. The value of an input is field 2
        // because field 1 is its label.
        EXPECT_EQ(read.InputPlaces.Supply, (TextPlace{1, 2}));
        EXPECT_EQ(read.InputPlaces.Count, (TextPlace{3, 2}));
        // Must stop the test on a mismatch, since the loop below indexes RowPlaces by the size of
        // rowLines.
        ASSERT_EQ(read.RowPlaces.size(), c.rowLines.size());
        for (std::size_t i = 0; i < c.rowLines.size(); ++i) {
            // Field 1 of a row is its number, which puts the length in field 2 and the current in
            // field 3.
            EXPECT_EQ(read.RowPlaces[i].Length, (TextPlace{c.rowLines[i], 2}));
            EXPECT_EQ(read.RowPlaces[i].Current, (TextPlace{c.rowLines[i], 3}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, JobRoundTrip,
                         testing::ValuesIn(std::vector<RoundTripCase>{
                             {"Awkward",
                              {"12",
                               "10",
                               "4",
                               {
                                   {"10", "1", "11,5", "0,1", "0,2", "0,5"},
                                   {"a;b", "say \"hi\"", "", "", "", ""},
                                   // A result with a line break moves the next row a line down.
                                   {"десять", "\"", "x\r\ny", "", "\t", " "},
                                   {"", "", "", "", "", ""},
                                   {" 1,5 ", "\"1;2\"", "", "", "", "строка\nдва"},
                               },
                               {},
                               {},
                               {},
                               {}},
                              {5, 6, 7, 9, 10}},
                             // A tab or semicolon in the first record must not be taken for the separator.
                             {"AwkwardInputs", {"1;2\tб", "\"", "", {}, {}, {}, {}, {}}, {}},
                             {"EmptyTexts", {"", "", "", {{"", "", "", "", "", ""}}, {}, {}, {}, {}}, {5}},
                         }),
                         CaseName<RoundTripCase>);

// The texts of a job without installation or title block, as the table cases
// spell them.
struct JobTexts {
    std::string Supply, Minimum, Count;
    std::vector<JobRow> Rows;

    // Implicit on purpose: a braced JobTexts can be passed or returned where a Job is wanted.
    // Members not listed here keep their defaults, so the tables need not spell them out.
    operator Job() const  // NOLINT(google-explicit-constructor)
    {
        Job job;
        job.Supply = Supply;
        job.Minimum = Minimum;
        job.Count = Count;
        job.Rows = Rows;
        return job;
    }
};

// A file and what reading it should give. The line numbers count physical lines from 1, including
// blank ones, a leading "sep=" line and breaks inside quotes.
struct ReadCase {
    std::string name;
    std::string bytes;
    JobTexts job;
    // True when saving the job over the file would lose or alter something the file holds.
    bool holdsMore;
    std::vector<int> inputLines;  // supply, minimum, count
    std::vector<int> rowLines;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadJobTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadJobTable, ReadsTheJob)
{
    const ReadCase& c = GetParam();
    const JobReadResult read = ReadJob(c.bytes);
    EXPECT_EQ(read.Job, Job(c.job));
    EXPECT_EQ(read.HoldsMore, c.holdsMore);
    // at() makes a case with fewer than three input lines fail with an exception instead of
    // reading past the vector.
    EXPECT_EQ(read.InputPlaces.Supply, (TextPlace{c.inputLines.at(0), 2}));
    EXPECT_EQ(read.InputPlaces.Minimum, (TextPlace{c.inputLines.at(1), 2}));
    EXPECT_EQ(read.InputPlaces.Count, (TextPlace{c.inputLines.at(2), 2}));
    // The lines are gathered first and compared as a whole, so a missing or surplus row shows up
    // as well as a misplaced one.
    std::vector<int> rowLines;
    for (const JobRowPlaces& places : read.RowPlaces) {
        rowLines.push_back(places.Length.Line);
        EXPECT_EQ(places.Current.Line, places.Length.Line);
    }
    EXPECT_EQ(rowLines, c.rowLines);
}

// A row as ReadJob returns it, with the four result columns empty whatever the file had in them.
JobRow Row(std::string length, std::string current)
{
    return {std::move(length), std::move(current), "", "", "", ""};
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadJobTable,
    testing::ValuesIn(std::vector<ReadCase>{
        {"CommaSeparatedWithDotDecimals",
         Lines({"Supply (V),12.5", "\"Minimum, V\",\"10\"", "Count,3", "N,\"Length, m\",Current,U,R,S,D",
                "1,10.5,\"1,5\",11.9,0.1,0.2,0.3", "2,\"2.25\",0.5", ",,,,,,", "3,1 000.5,1.2.3"}),
         {"12,5", "10", "3", {Row("10,5", "1,5"), Row("2,25", "0,5"), Row("1 000.5", "1.2.3")}},
         true,
         {1, 2, 3},
         {5, 6, 8}},
        {"SemicolonWithByteOrderMarkAndLineFeeds",
         std::string(Bom) + Lines({"Выходное напряжение источника питания (В);24", "Минимальное;20", "Количество;2",
                                   "N;Длина Ln (м);Ток нагрузки (А)", "1;5;0,5;23,5;0,1;1;1,1", "2;5;0,5;23;0,1;1;1,1"},
                                  "\n"),
         {"24", "20", "2", {Row("5", "0,5"), Row("5", "0,5")}},
         false,
         {1, 2, 3},
         {5, 6}},
        // Windows-1251 labels and heading, as a spreadsheet saves plain CSV under Russian settings.
        {"Windows1251Labels",
         Lines({"\xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8\xE5"
                ";24",
                "\xCC\xE8\xED\xE8\xEC\xF3\xEC"
                ";20",
                "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE"
                ";1",
                "N;\xC4\xEB\xE8\xED\xE0"
                ";\xD2\xEE\xEA",
                "1;7;0,25"}),
         {"24", "20", "1", {Row("7", "0,25")}},
         false,
         {1, 2, 3},
         {5}},
        {"TabSeparated",
         Lines({"Supply; V\t12", "Minimum\t10", "Count\t2", "N\tLength\tCurrent", "1\t3.5\t2", "2\t4\t1"}, "\n"),
         {"12", "10", "2", {Row("3,5", "2"), Row("4", "1")}},
         true,
         {1, 2, 3},
         {5, 6}},
        {"SepLine",
         Lines({"sep=;", "a;12", "b;10", "c;1", "N", "1;2;3"}),
         {"12", "10", "1", {Row("2", "3")}},
         true,
         {2, 3, 4},
         {6}},
        {"SepLineNamingAnotherSeparator",
         Lines({"sep=|", "a;b|12", "c|10", "d|1", "N|L", "1|2;5|3"}),
         {"12", "10", "1", {Row("2;5", "3")}},
         true,
         {2, 3, 4},
         {6}},
        {"BlankRecordsAnywhere",
         Lines({"", "", "a;12", "", "b;10", ";;", "c;5", "", "N", "", "1;1;1", ";;;;;;", ""}, "\n"),
         {"12", "10", "5", {Row("1", "1")}},
         false,
         {3, 5, 7},
         {11}},
        {"LineBreakInsideALabel",
         Lines({"\"Выходное\r\nнапряжение\";12", "b;10", "c;0", "N", "1;;"}),
         {"12", "10", "0", {Row("", "")}},
         false,
         {2, 3, 4},
         {6}},
        // A spreadsheet's "Unicode text": UTF-16 with its mark, tab-separated.
        {"Utf16LittleEndianTabSeparated",
         Utf16(Lines({"Выходное напряжение\t24", "Минимальное\t20", "Количество\t2", "N\tДлина\tТок", "1\t5,5\t0,5",
                      "2\t«5»\t0,25"}),
               true),
         {"24", "20", "2", {Row("5,5", "0,5"), Row("«5»", "0,25")}},
         true,
         {1, 2, 3},
         {5, 6}},
        // Written back it would be UTF-8: the spreadsheet's own file is kept.
        {"Utf16BigEndianSemicolons",
         Utf16(Lines({"a;12", "b;10", "c;1", "N", "1;7;0,25"}, "\n"), false),
         {"12", "10", "1", {Row("7", "0,25")}},
         true,
         {1, 2, 3},
         {5}},
        {"CarriageReturnsOnly",
         Lines({"a;12", "b;10", "", "c;2", "N", "1;7;0,25;\"x\ry\"", "2;3;1"}, "\r"),
         {"12", "10", "2", {Row("7", "0,25"), Row("3", "1")}},
         false,
         {1, 2, 4},
         {6, 8}},
        {"NoRowsAndNoFinalLineBreak", "a;12\r\nb;10\r\nc;1000\r\nN", {"12", "10", "1000", {}}, false, {1, 2, 3}, {}},
        {"TextsThatAreNoNumbersGoInAsRead",
         Lines({"a; 12 ", "b;-1", "c;abc", "N", "1;1e3;x.y", "2;,;0.0.1"}),
         {" 12 ", "-1", "abc", {Row("1e3", "x,y"), Row(",", "0.0.1")}},
         true,
         {1, 2, 3},
         {5, 6}},
    }),
    CaseName<ReadCase>);

struct HoldsMoreCase {
    std::string name;
    std::string bytes;
    bool holdsMore;
};

void PrintTo(const HoldsMoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class HoldsMoreTable : public testing::TestWithParam<HoldsMoreCase> {};

TEST_P(HoldsMoreTable, SaysWhetherWritingBackLosesAnything)
{
    EXPECT_EQ(ReadJob(GetParam().bytes).HoldsMore, GetParam().holdsMore);
}

// Most cases change one thing in an otherwise plain file. Labels, heading texts, results, needless
// quotes and empty surplus fields may be replaced without loss. The border lies after field 7, the
// last result: "1;1;1;;;;note" has its note there and gives false, while one more semicolon moves
// it to field 8 and gives true. Row numbers must be exactly 1, 2 and so on, because writing
// numbers the rows anew and "01", an empty number or a gap would not come back.
INSTANTIATE_TEST_SUITE_P(
    Files, HoldsMoreTable,
    testing::ValuesIn(std::vector<HoldsMoreCase>{
        {"OwnFile", WriteJob(JobTexts{"12", "10", "1", {{"1", "2", "3", "4", "5", "6"}}}), false},
        {"OtherLabelsHeadingAndResults", Lines({"x;12", "y;10", "z;1", "Head;h", "1;1;1;9;9;9;9"}), false},
        {"NeedlessQuotes", Lines({"a;\"12\"", "b;10", "c;1", "N", "\"1\";\"1\";1"}), false},
        {"EmptyExtraFields", Lines({"a;12;;", "b;10", "c;1", "N;;;;;;;;", "1;1;1;;;;;;;"}), false},
        {"ExtraFieldInAnInput", Lines({"a;12;note", "b;10", "c;1", "N", "1;1;1"}), true},
        {"ExtraFieldInTheHeading", Lines({"a;12", "b;10", "c;1", "N;2;3;4;5;6;7;8", "1;1;1"}), true},
        {"ExtraFieldInARow", Lines({"a;12", "b;10", "c;1", "N", "1;1;1;;;;;note"}), true},
        {"SeventhFieldIsAResult", Lines({"a;12", "b;10", "c;1", "N", "1;1;1;;;;note"}), false},
        {"RowNumberOutOfStep", Lines({"a;12", "b;10", "c;2", "N", "1;1;1", "3;1;1"}), true},
        {"RowNumberEmpty", Lines({"a;12", "b;10", "c;1", "N", ";1;1"}), true},
        {"RowNumberWithLeadingZero", Lines({"a;12", "b;10", "c;1", "N", "01;1;1"}), true},
        {"DotInAnInput", Lines({"a;12.5", "b;10", "c;1", "N", "1;1;1"}), true},
        {"DotInALength", Lines({"a;12", "b;10", "c;1", "N", "1;1.5;1"}), true},
        {"DotInAResult", Lines({"a;12", "b;10", "c;1", "N", "1;1;1;0.5"}), false},
        {"CommaSeparator", Lines({"a,12", "b,10", "c,1", "N", "1,1,1"}), true},
        {"SepLine", Lines({"sep=;", "a;12", "b;10", "c;1", "N", "1;1;1"}), true},
    }),
    CaseName<HoldsMoreCase>);

// Bytes that ReadJob must refuse, the line it must name, and the reason without the line prefix or
// the hint about what was expected.
struct RefusalCase {
    std::string name;
    std::string bytes;
    int line;
    std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadJobRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ReadJobRefusals, NamesTheLineAndReason)
{
    const RefusalCase& c = GetParam();
    const std::optional<JobFileError> error = Refusal(c.bytes);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Line, c.line);
    EXPECT_EQ(error->Reason, c.reason);
    // Compares only the beginning because Message() may go on with the expected record after the
    // reason.
    EXPECT_TRUE(error->Message().starts_with("строка " + std::to_string(c.line) + ": " + c.reason));
    // what() must carry the same full text, so code that catches a plain std::exception shows the
    // same message.
    EXPECT_STREQ(error->what(), error->Message().c_str());
}

// The seven columns of a job without hand-picked cables. Other tests spell the same text out, so a
// change to the written heading has to be made there too.
const std::string ExpectedHeading = "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление "
                                    "(Ом/м);Сечение (мм²);Диаметр (мм)";

// A refusal names the record that belongs where it stopped, as the program
// writes it, wherever one can be named.
TEST(ReadJob, RefusalsSayWhatWasExpected)
{
    // The first record has a single field. The 12 in the hint is not an echo of that field: the
    // empty file below gets the same 12, so it is a sample value, just as the count is shown with
    // 5.
    const std::optional<JobFileError> supply = Refusal(Lines({"12", "b;10", "c;1", "N"}));
    ASSERT_TRUE(supply.has_value());
    EXPECT_EQ(supply->Message(), "строка 1: меньше 2 полей; ожидается «Выходное напряжение источника питания (В);12»");

    // Pairs a file with the text of its Expected member. The hint depends on where reading
    // stopped: a missing or unusable heading names the heading, and a short second row names
    // "2;длина;ток" with its own number. An unclosed quote, an installation or title record with
    // one field, and too large a count give no hint.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Выходное напряжение источника питания (В);12"},
        {Lines({"a;12", "", "b", "c;1", "N"}), "Минимальное напряжение питания последней нагрузки (В);10"},
        {Lines({"a;12", "b;10", "c", "N"}), "Количество нагрузок питания;5"},
        {Lines({"a;12", "b;10", "c;1"}), ExpectedHeading},
        {Lines({"a;12", "b;10", "c;1", "Объект;x"}), ExpectedHeading},
        {Lines({"a;12", "b;10", "c;1", "1;10;1"}), ExpectedHeading},
        {Lines({"a;12", "b;10", "c;2", "N", "1;1;1", "2;1"}), "2;длина;ток"},
        // Nothing to name: the reason says it all.
        {Lines({"a;12", "b;\"10", "c;1", "N"}), ""},
        {Lines({"a;12", "b;10", "c;1", "Объект", "N"}), ""},
        {Lines({"a;12", "b;10", "c;1001", "N"}), ""},
    };
    for (const auto& [bytes, expected] : cases) {
        const std::optional<JobFileError> error = Refusal(bytes);
        ASSERT_TRUE(error.has_value()) << bytes;
        EXPECT_EQ(error->Expected, expected) << bytes;
        // Holds in both directions: the suffix must be there when a record is named, and an empty
        // «» must not be appended when none is.
        EXPECT_EQ(error->Message().ends_with("; ожидается «" + expected + "»"), !expected.empty()) << bytes;
    }
}

std::string WithRows(int rows)
{
    std::string text = Lines({"a;12", "b;10", "c;1", "N"});
    for (int n = 1; n <= rows; ++n) {
        text += std::to_string(n) + ";1;1\r\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadJobRefusals,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"EmptyFile", "", 1, "меньше 4 строк"},
        {"ByteOrderMarkOnly", std::string(Bom), 1, "меньше 4 строк"},
        {"ThreeRecords", Lines({"a;12", "b;10", "c;1"}), 4, "меньше 4 строк"},
        {"ThreeRecordsThenBlankLines", Lines({"a;12", "b;10", "c;1", "", ";;"}), 4, "меньше 4 строк"},
        {"ThreeRecordsWithoutFinalLineBreak", "a;12\nb;10\nc;1", 4, "меньше 4 строк"},
        {"SepLineAlone", "sep=;", 2, "меньше 4 строк"},
        {"LastRecordOnTwoLines", Lines({"a;12", "b;\"10\r\n\""}), 4, "меньше 4 строк"},
        {"InputWithOneField", Lines({"a;12", "", "b", "c;1", "N"}), 3, "меньше 2 полей"},
        {"HeadingIsARow", Lines({"a;12", "b;10", "c;1", "1;10;1", "2;10;1"}), 4, "нет строки заголовка"},
        {"HeadingIsARowAfterASepLine", Lines({"sep=;", "a;12", "b;10", "c;1", "7"}), 5, "нет строки заголовка"},
        {"RowWithTwoFields", Lines({"a;12", "b;10", "c;1", "N", "1;1;1", "2;1"}), 6, "меньше 3 полей"},
        {"OpenQuote", Lines({"a;12", "b;\"10", "c;1", "N"}), 2, "кавычки не закрыты"},
        {"OpenQuoteInALaterRow", Lines({"a;12", "b;10", "c;1", "N", "1;1;1", "2;\"1;1"}), 6, "кавычки не закрыты"},
        {"QuotedLineBreaksMoveTheLine", Lines({"\"a\r\n\r\nb\";12", "c", "d;1", "N"}), 4, "меньше 2 полей"},
        {"CountAbove1000", Lines({"a;12", "b;10", "c;1001", "N"}), 3, "число нагрузок больше 1000"},
        {"CountJustAbove1000", Lines({"a;12", "b;10", "c;1000,5", "N"}), 3, "число нагрузок больше 1000"},
        {"CountWithDotAbove1000", Lines({"a;12", "b;10", "c;1000.5", "N"}), 3, "число нагрузок больше 1000"},
        {"CountBeyondDoubles", Lines({"a;12", "b;10", "c;" + std::string(400, '9'), "N"}), 3,
         "число нагрузок больше 1000"},
        {"CountOnAQuotedLine", Lines({"a;12", "b;10", "\"c\n\";1001", "N"}), 4, "число нагрузок больше 1000"},
        {"Rows1001", WithRows(1001), 1005, "больше 1000 строк таблицы"},
        {"RowWithTwoFieldsInUtf16", Utf16(Lines({"a;12", "b;10", "c;1", "N", "1;1;1", "2;1"}), true), 6,
         "меньше 3 полей"},
        {"RowWithTwoFieldsAfterCarriageReturns", Lines({"a;12", "b;10", "c;1", "N", "1;1;1", "2;1"}, "\r"), 6,
         "меньше 3 полей"},
        {"Utf16WithoutItsMark", Utf16(Lines({"a;12", "b;10", "c;1", "N", "1;1;1"}), true, false), 1,
         "нулевой байт: кодировка файла не UTF-8 и не UTF-16 с меткой порядка байтов"},
        {"Utf32",
         std::string("\xFF\xFE\0\0a\0\0\0;\0\0\0"
                     "1\0\0\0\r\0\0\0\n\0\0\0",
                     24),
         1, "нулевой байт: кодировка файла не UTF-8 и не UTF-16 с меткой порядка байтов"},
    }),
    CaseName<RefusalCase>);

// The installation and title block of a job, and the job of every table case.
Job WithInstallation(Installation installation, JobTitle title = {})
{
    // The row has no results, so a job built here can be compared directly with what ReadJob
    // returns, without WithoutResults.
    Job job = JobTexts{"12", "10", "1", {Row("10", "1")}};
    job.Installation = std::move(installation);
    job.Title = std::move(title);
    return job;
}

TEST(WriteJob, WritesTheInstallationAndTitleBetweenTheCountAndTheHeading)
{
    Installation installation;
    // The values set here differ from the defaults, because a default would be left out of the
    // file and its record would go unchecked. Numbers are written with a decimal comma and no
    // padding: 35.5 becomes "35,5" and 10 stays "10".
    installation.Method = LayingMethod::C;
    installation.Insulation = Insulation::Xlpe;
    installation.Ambient = 35.5;
    installation.Grouped = 3;
    installation.Conductor = Conductor{Material::Aluminium, 1, -5};
    installation.TolerancePercent = 10;
    installation.ReservePercent = 0.25;
    installation.Protection = ProtectionKind::Fuse;
    // The object needs quotes for its semicolon, and the customer needs them for its own quotes,
    // which are doubled inside the field.
    const JobTitle title{"Склад; корпус 2", "ООО \"Заказчик\"", "Монтаж", "Иванов", "15.12.2026"};
    const std::string expected = Lines({
        "Выходное напряжение источника питания (В);12",
        "Минимальное напряжение питания последней нагрузки (В);10",
        "Количество нагрузок питания;1",
        "Способ прокладки;C",
        "Изоляция;XLPE",
        "Температура воздуха (°C);35,5",
        "Цепей в пучке;3",
        "Материал;Al",
        "Класс проводника;1",
        "Температура проводника (°C);-5",
        "Допуск источника (%);10",
        "Запас кабеля (%);0,25",
        "Защита;fuse",
        "Объект;\"Склад; корпус 2\"",
        "Заказчик;\"ООО \"\"Заказчик\"\"\"",
        "Монтажная организация;Монтаж",
        "Составил;Иванов",
        "Дата расчета;15.12.2026",
        "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);Сечение (мм²);"
        "Диаметр (мм)",
        "1;10;1;;;;",
    });
    EXPECT_EQ(WriteJob(WithInstallation(installation, title), false), expected);
}

TEST(WriteJob, LeavesOffTheDefaultsAndEmptyTexts)
{
    const std::string before = WriteJob(WithInstallation({}));
    EXPECT_EQ(before, std::string(Bom) + Lines({
                                             "Выходное напряжение источника питания (В);12",
                                             "Минимальное напряжение питания последней нагрузки (В);10",
                                             "Количество нагрузок питания;1",
                                             "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное "
                                             "сопротивление (Ом/м);Сечение (мм²);Диаметр (мм)",
                                             "1;10;1;;;;",
                                         }));
    // A stated conductor is written even when it is copper of class 2, which
    // still differs from the table's resistivity.
    Installation copper;
    // The conductor is optional, and its presence alone causes the material and class records. Its
    // temperature is not set here and so gets no record.
    copper.Conductor = Conductor{};
    EXPECT_EQ(JobRecords(copper, {"", "", "", "", "1.1.2027"}),
              (std::vector<JobRecord>{{"Материал", "Cu"}, {"Класс проводника", "2"}, {"Дата расчета", "1.1.2027"}}));
}

struct InstallationCase {
    std::string name;
    Installation installation;
    JobTitle title;
};

void PrintTo(const InstallationCase& c, std::ostream* os)
{
    *os << c.name;
}

class InstallationRoundTrip : public testing::TestWithParam<InstallationCase> {};

// Compares the whole Job, installation and title included, and requires that saving the file again
// would lose nothing.
TEST_P(InstallationRoundTrip, ReadsBackWhatWasWritten)
{
    const Job job = WithInstallation(GetParam().installation, GetParam().title);
    const JobReadResult read = ReadJob(WriteJob(job));
    EXPECT_EQ(read.Job, job);
    EXPECT_FALSE(read.HoldsMore);
}

// Starts from the defaults and applies one change, so a table case names just the members it is
// about and does not depend on their order.
Installation With(const std::function<void(Installation&)>& change)
{
    Installation installation;
    change(installation);
    return installation;
}

// Defaults writes no installation records at all, so it checks that their absence reads back as
// the same values. TwentyCircuits sits on the upper bound of the allowed 1–20.
INSTANTIATE_TEST_SUITE_P(
    Jobs, InstallationRoundTrip,
    testing::ValuesIn(std::vector<InstallationCase>{
        {"Defaults", {}, {}},
        {"Cord", With([](Installation& i) { i.Method = LayingMethod::Cord; }), {}},
        {"CoolAir", With([](Installation& i) { i.Ambient = 10.1; }), {}},
        {"TwentyCircuits", With([](Installation& i) { i.Grouped = 20; }), {}},
        {"CopperOfClass2", With([](Installation& i) { i.Conductor = Conductor{}; }), {}},
        {"FlexibleCopperAt20",
         With([](Installation& i) {
             // Keeps the air below the conductor's 20 °C, since ReadJob refuses a conductor colder
             // than the air.
             i.Ambient = 15;
             i.Conductor = Conductor{Material::Copper, 5, 20};
         }),
         {}},
        {"OddFractions",
         With([](Installation& i) {
             i.TolerancePercent = 0.1;
             // One third has no finite decimal form, so this passes only if enough digits are
             // written to get the identical double back.
             i.ReservePercent = 1.0 / 3;
         }),
         {}},
        {"TitleWithLineBreaksAndQuotes", {}, {"Дом\r\nподъезд 1", "\"", "a;b", "\t", "2026-12-15"}},
    }),
    CaseName<InstallationCase>);

TEST(ReadJob, OldFilesReadWithTheDefaultsAfterAJobThatHadThem)
{
    const Job stated =
        WithInstallation(With([](Installation& i) { i.Method = LayingMethod::E; }), {"Объект", "", "", "", ""});
    // Makes sure the first read really produced values other than the defaults; otherwise the
    // check on the second file would prove nothing.
    ASSERT_EQ(ReadJob(WriteJob(stated)).Job, stated);
    const JobReadResult old = ReadJob(Lines({"a;12", "b;10", "c;1", "N", "1;10;1"}));
    // Each read starts from fresh defaults: the laying method and object of the file read before
    // must not carry over.
    EXPECT_EQ(old.Job.Installation, Installation{});
    EXPECT_EQ(old.Job.Title, JobTitle{});
}

TEST(ReadJob, ReadsTheRecordsInAnyOrderAndAsASpreadsheetSavesThem)
{
    // Windows-1251 labels, a title in it, a dot, padded fields, a record of a
    // default value, the conductor stated by its temperature alone.
    const JobReadResult read = ReadJob(Lines({
        "a;12;;;;;",
        "b;10;;;;;",
        "c;1;;;;;",
        Windows1251FromUtf8("Объект;Склад №2;;;;;"),
        "Защита;fuse;;;;;",
        "",
        "Температура воздуха (°C);40.5;;;;;",
        "Способ прокладки;B2;;;;;",
        "Температура проводника (°C);50;;;;;",
        "N;L;I;;;;",
        "1;10;1;;;;",
    }));
    // The laying method is not set although the file states B2, because B2 is the default.
    Installation expected;
    expected.Protection = ProtectionKind::Fuse;
    expected.Ambient = 40.5;
    // Stating the temperature alone creates a conductor, with copper and class 2 filled in for the
    // missing records.
    expected.Conductor = Conductor{Material::Copper, 2, 50};
    EXPECT_EQ(read.Job.Installation, expected);
    // The title record is in Windows-1251 while the other Cyrillic labels of the same file are
    // UTF-8, so both encodings have to be understood within one file.
    EXPECT_EQ(read.Job.Title, (JobTitle{"Склад №2", "", "", "", ""}));
    EXPECT_EQ(read.Job.Rows, (std::vector<JobRow>{Row("10", "1")}));
    EXPECT_EQ(read.RowPlaces[0].Length.Line, 11);
    // The dot alone is enough for this: 40.5 would be written back as "40,5".
    EXPECT_TRUE(read.HoldsMore);
}

TEST(ReadJob, HoldsMoreWhenARecordWouldBeWrittenBackOtherwise)
{
    // Puts a single record between the count and the heading of an otherwise plain file, so the
    // answer depends on that record alone.
    const auto holdsMore = [](const std::string& record) {
        return ReadJob(Lines({"a;12", "b;10", "c;1", record, "N", "1;1;1"})).HoldsMore;
    };
    EXPECT_FALSE(holdsMore("Температура воздуха (°C);35"));
    // A stated default would be left out when written, but the value read back is the same, so it
    // does not count as a loss.
    EXPECT_FALSE(holdsMore("Способ прокладки;B2"));
    EXPECT_FALSE(holdsMore("Объект;Дом 1;;"));
    // The number survives but its spelling does not: "35,0" would come back as "35", and likewise
    // "02" below as "2".
    EXPECT_TRUE(holdsMore("Температура воздуха (°C);35,0"));
    EXPECT_TRUE(holdsMore("Температура воздуха (°C);35.5"));
    EXPECT_TRUE(holdsMore("Цепей в пучке;02"));
    EXPECT_TRUE(holdsMore("Температура воздуха (°C); 35 "));
    EXPECT_TRUE(holdsMore("Объект;Дом 1;примечание"));
    EXPECT_TRUE(holdsMore(Windows1251FromUtf8("Объект;Дом")));
    // Only the label has letters outside ASCII here. Labels are replaced by the program's own, so
    // their encoding does not matter, whereas the title text in the line above would change its
    // bytes.
    EXPECT_FALSE(holdsMore(Windows1251FromUtf8("Объект;Dom")));
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReadJobRefusals,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"UnknownMethod", Lines({"a;12", "b;10", "c;1", "Способ прокладки;D", "N"}), 4,
         "Способ прокладки: «D» не подходит; можно A1, A2, B1, B2, C, E, cord"},
        {"LowercaseInsulation", Lines({"a;12", "b;10", "c;1", "Изоляция;pvc", "N"}), 4,
         "Изоляция: «pvc» не подходит; можно PVC, XLPE"},
        {"AmbientNoNumber", Lines({"a;12", "b;10", "c;1", "Температура воздуха (°C);тепло", "N"}), 4,
         "Температура воздуха (°C): «тепло» не подходит; можно число"},
        {"EmptyReserve", Lines({"a;12", "b;10", "c;1", "Запас кабеля (%);", "N"}), 4,
         "Запас кабеля (%): «» не подходит; можно число"},
        {"InfiniteTolerance", Lines({"a;12", "b;10", "c;1", "Допуск источника (%);inf", "N"}), 4,
         "Допуск источника (%): «inf» не подходит; можно число"},
        {"GroupedFraction", Lines({"a;12", "b;10", "c;1", "Цепей в пучке;2,5", "N"}), 4,
         "Цепей в пучке: «2,5» не подходит; можно целое число 1–20"},
        {"GroupedTooMany", Lines({"a;12", "b;10", "c;1", "", "Цепей в пучке;21", "N"}), 5,
         "число цепей в пучке должно быть от 1 до 20"},
        {"ReserveTooLarge", Lines({"a;12", "b;10", "c;1", "Объект;Склад", "Запас кабеля (%);1000,5", "N"}), 5,
         "запас кабеля должен быть от 0 до 1000 %"},
        {"ClassThree", Lines({"a;12", "b;10", "c;1", "Класс проводника;3", "N"}), 4,
         "Класс проводника: «3» не подходит; можно 1, 2, 5"},
        {"MaterialUnknown", Lines({"a;12", "b;10", "c;1", "Материал;Fe", "N"}), 4,
         "Материал: «Fe» не подходит; можно Cu, Al"},
        {"ProtectionUnknown", Lines({"a;12", "b;10", "c;1", "Защита;none", "N"}), 4,
         "Защита: «none» не подходит; можно breaker, fuse"},
        {"ConductorTooHot", Lines({"a;12", "b;10", "c;1", "Температура проводника (°C);300", "N"}), 4,
         "температура жилы 300 °C выше допустимой для изоляции PVC (70 °C)"},
        // One grammar with the window and the command line: no exponent, whole numbers digits only.
        {"AmbientWithExponent", Lines({"a;12", "b;10", "c;1", "Температура воздуха (°C);3e1", "N"}), 4,
         "Температура воздуха (°C): «3e1» не подходит; можно число"},
        {"GroupedWholeWithAComma", Lines({"a;12", "b;10", "c;1", "Цепей в пучке;2,0", "N"}), 4,
         "Цепей в пучке: «2,0» не подходит; можно целое число 1–20"},
        // Checked with the air the file states, wherever it stands.
        {"ConductorColderThanTheAir",
         Lines({"a;12", "b;10", "c;1", "Температура проводника (°C);20", "Температура воздуха (°C);40", "N"}), 5,
         "температура жилы 20 °C ниже температуры воздуха 40 °C"},
        {"ToleranceAbove99", Lines({"a;12", "b;10", "c;1", "Допуск источника (%);99,5", "N"}), 4,
         "допуск напряжения источника должен быть от 0 до 99 %"},
        // Checked together once all are read, at the last record of the installation.
        {"AmbientAbovePvc",
         Lines({"a;12", "b;10", "c;1", "Температура воздуха (°C);70", "Объект;x", "Защита;fuse", "N"}), 6,
         "температура воздуха 70 °C выше таблицы поправок (60 °C для PVC)"},
        {"AluminiumOfClass5", Lines({"a;12", "b;10", "c;1", "Класс проводника;5", "Материал;Al", "N"}), 5,
         "IEC 60228 не знает алюминиевых жил класса 5"},
        {"RepeatedRecord", Lines({"a;12", "b;10", "c;1", "Объект;x", "Объект;y", "N"}), 5,
         "запись «Объект» повторяется"},
        {"RecordWithOneField", Lines({"a;12", "b;10", "c;1", "Объект", "N"}), 4, "меньше 2 полей"},
        {"RecordsWithoutHeading", Lines({"a;12", "b;10", "c;1", "Объект;x"}), 5, "меньше 4 строк"},
    }),
    CaseName<RefusalCase>);

TEST(ReadJob, TakesUpTo1000Rows)
{
    // The largest number of rows accepted; the refusal table covers 1001.
    EXPECT_EQ(ReadJob(WithRows(1000)).Job.Rows.size(), 1000U);
    // Blank records are no rows.
    std::string text = WithRows(1000) + ";;\r\n\r\n";
    EXPECT_EQ(ReadJob(text).Job.Rows.size(), 1000U);
}

// A job file of exactly size bytes: the first label takes up the rest.
std::string JobFileOfSize(std::size_t size)
{
    const std::string tail = ";12\r\n" + Lines({"b;10", "c;1", "N", "1;2;3"});
    // The size must not be smaller than the tail, which is 26 bytes, or the unsigned subtraction
    // would wrap to a huge count. For 4194304 bytes the label gets 4194278 letters, all ASCII, so
    // characters and bytes agree.
    return std::string(size - tail.size(), 'a') + tail;
}

TEST(ReadJob, RefusesFilesAbove4MiB)
{
    // A file of exactly the limit is still read, and read correctly to its last row.
    const JobReadResult read = ReadJob(JobFileOfSize(MaxJobFileBytes));
    EXPECT_EQ(read.Job.Supply, "12");
    EXPECT_EQ(read.Job.Rows.size(), 1U);

    for (const std::size_t size : {MaxJobFileBytes + 1, std::size_t{10'000'000}}) {
        const std::optional<JobFileError> error = Refusal(JobFileOfSize(size));
        ASSERT_TRUE(error.has_value()) << size;
        EXPECT_EQ(error->Line, 0);
        EXPECT_EQ(error->Message(), "файл больше 4 МБ");
    }
}

// What ReadJob refuses is never written.
TEST(JobFileSizeProblem, RefusesWhatReadJobWouldRefuse)
{
    // An empty text means the size is acceptable, up to and including the limit.
    EXPECT_EQ(JobFileSizeProblem(0), "");
    EXPECT_EQ(JobFileSizeProblem(MaxJobFileBytes), "");
    // The message quotes the size that was asked about: 4194304 + 1.
    EXPECT_EQ(JobFileSizeProblem(MaxJobFileBytes + 1),
              "файл задания был бы больше 4 МБ (4194305 байт) и не открылся бы");
}

}  // namespace

namespace {

// Two rows with the cables chosen by hand.
Job WithCables(KeptCables cables)
{
    // Two rows, so that a cable can be given to one of them and the other shows what a row without
    // its own cable looks like.
    Job job = JobTexts{"12", "10", "2", {Row("10", "1"), Row("5", "1")}};
    job.Cables = std::move(cables);
    return job;
}

// The area is taken from the parser instead of a rounded literal, so that expected cables can
// match the ones read from "AWG10".
const CableSize Awg10{ParseCableSize("AWG10")->Area, "AWG10"};

}  // namespace

TEST(WriteJob, WritesTheChosenCablesOnlyWhenChosen)
{
    const std::string heading =
        "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);Сечение (мм²);"
        "Диаметр (мм)";
    EXPECT_EQ(WriteJob(WithCables({}), false),
              Lines({"Выходное напряжение источника питания (В);12",
                     "Минимальное напряжение питания последней нагрузки (В);10", "Количество нагрузок питания;2",
                     heading, "1;10;1;;;;", "2;5;1;;;;"}));
    KeptCables chosen;
    chosen.Line = CableSize{4, ""};
    // The key is the row number counted from 1, so this cable belongs to the second row and its
    // text ends that row's record.
    chosen.Rows = {{2, CableSize{1.5, ""}}};
    JobTitle title;
    title.Object = "Дом";
    Job job = WithCables(chosen);
    job.Title = title;
    // One row with its own cable adds the eighth column for all rows: the first row gets a seventh
    // semicolon with nothing after it. The line's cable has a record of its own, after the title.
    EXPECT_EQ(WriteJob(job, false),
              Lines({"Выходное напряжение источника питания (В);12",
                     "Минимальное напряжение питания последней нагрузки (В);10", "Количество нагрузок питания;2",
                     "Объект;Дом", "Кабель линии;4", heading + ";Свой кабель", "1;10;1;;;;;", "2;5;1;;;;;1,5"}));
    // Only the line's cable: no column.
    EXPECT_EQ(WriteJob(WithCables({Awg10, {}}), false),
              Lines({"Выходное напряжение источника питания (В);12",
                     "Минимальное напряжение питания последней нагрузки (В);10", "Количество нагрузок питания;2",
                     "Кабель линии;AWG10", heading, "1;10;1;;;;", "2;5;1;;;;"}));
}

struct CablesCase {
    std::string name;
    KeptCables cables;
};

void PrintTo(const CablesCase& c, std::ostream* os)
{
    *os << c.name;
}

class CablesRoundTrip : public testing::TestWithParam<CablesCase> {};

// Covers the line's cable and the rows' cables alone and together, in mm² and AWG, since either
// part may be absent without the other.
TEST_P(CablesRoundTrip, ReadsBackWhatWasWritten)
{
    const Job job = WithCables(GetParam().cables);
    const JobReadResult read = ReadJob(WriteJob(job));
    EXPECT_EQ(read.Job, job);
    EXPECT_FALSE(read.HoldsMore);
}

// RowsOnTheDefault has no cable for the line, so the rows' cables must be kept even when no
// "Кабель линии" record is written.
INSTANTIATE_TEST_SUITE_P(Cables, CablesRoundTrip,
                         testing::ValuesIn(std::vector<CablesCase>{
                             {"None", {}},
                             {"LineIec", {CableSize{2.5, ""}, {}}},
                             {"LineOffTheSeries", {CableSize{0.35, ""}, {}}},
                             {"LineAwg", {Awg10, {}}},
                             {"RowsOnTheDefault", {std::nullopt, {{1, Awg10}, {2, CableSize{0.75, ""}}}}},
                             {"LineAndRow", {CableSize{16, ""}, {{2, CableSize{10, ""}}}}},
                         }),
                         CaseName<CablesCase>);

TEST(ReadJob, ReadsTheCablesAsASpreadsheetMayHoldThem)
{
    const auto read = [](const std::vector<std::string>& records) { return ReadJob(Lines(records)); };
    // The column found by its heading, also in Windows-1251; a dot is read too.
    const JobReadResult moved = read({"a;12", "b;10", "c;2", "N;;;;;;;x;Свой кабель", "1;1;1;;;;;;2.5", "2;1;1"});
    // The column stands ninth here, after an unrelated "x", and is still found. The second row has
    // no such field and gets no entry in the map.
    EXPECT_EQ(moved.Job.Cables.Rows, (std::map<int, CableSize>{{1, CableSize{2.5, ""}}}));
    EXPECT_TRUE(moved.HoldsMore);
    const JobReadResult windows = read({"a;12", "b;10", "c;2", Windows1251FromUtf8("Кабель линии;awg10"),
                                        Windows1251FromUtf8("N;;;;;;;Свой кабель"), "1;1;1", "2;1;1;;;;;4"});
    // The size is recognised in lower case and kept under its upper-case name, which makes it
    // equal to Awg10.
    EXPECT_EQ(windows.Job.Cables.Line, Awg10);
    EXPECT_EQ(windows.Job.Cables.Rows, (std::map<int, CableSize>{{2, CableSize{4, ""}}}));
    EXPECT_TRUE(windows.HoldsMore);  // "awg10" is written back as "AWG10"
    // Without the heading the eighth field is no cable, and kept only by not overwriting it.
    const JobReadResult unnamed = read({"a;12", "b;10", "c;1", "N", "1;1;1;;;;;4"});
    // The heading decides whether there is a cable column: a 4 in the usual eighth place is not
    // taken for one.
    EXPECT_TRUE(unnamed.Job.Cables.Rows.empty());
    EXPECT_TRUE(unnamed.HoldsMore);
}

INSTANTIATE_TEST_SUITE_P(
    Cables, ReadJobRefusals,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"LineCableNoSize", Lines({"a;12", "b;10", "c;1", "Кабель линии;толстый", "N"}), 4,
         "Кабель линии: «толстый» не подходит; можно сечение в мм² («4», «1,5») или размер AWG («AWG10»)"},
        {"LineCableZero", Lines({"a;12", "b;10", "c;1", "Кабель линии;0", "N"}), 4,
         "Кабель линии: «0» не подходит; можно сечение в мм² («4», «1,5») или размер AWG («AWG10»)"},
        {"LineCableTwice", Lines({"a;12", "b;10", "c;1", "Кабель линии;4", "Кабель линии;6", "N"}), 5,
         "запись «Кабель линии» повторяется"},
        {"OwnCableNoSize", Lines({"a;12", "b;10", "c;2", "N;;;;;;;Свой кабель", "1;1;1;;;;;4", "2;1;1;;;;;AWG99"}), 6,
         "Свой кабель: «AWG99» не подходит; можно сечение в мм² («4», «1,5») или размер AWG («AWG10»)"},
    }),
    CaseName<RefusalCase>);
