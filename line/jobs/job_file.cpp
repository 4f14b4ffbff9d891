#include "line/jobs/job_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "line/calc/float_fault.h"
#include "line/form/form_texts.h"
#include "line/jobs/csv_reader.h"
#include "line/jobs/csv_record.h"
#include "line/jobs/job_records.h"
#include "line/jobs/windows_1251.h"
#include "line/jobs/wiring_records.h"
#include "line/jobs/wiring_table.h"
#include "line/text/dot_to_comma.h"
#include "line/text/parse_number.h"
#include "line/text/result_text.h"

const std::vector<std::string>& JobHeading()
{
    static const std::vector<std::string> heading = {
        "N",
        "Длина Ln (м)",
        "Ток нагрузки (А)",
        "Напряжение в узле (В)",
        "Удельное сопротивление (Ом/м)",
        "Сечение (мм²)",
        "Диаметр (мм)",
    };
    return heading;
}

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::size_t InputFields = 2;
constexpr std::size_t RowFields = 7;

// The optional columns after the seven, in the order they are written, each
// only when a row holds a value of it.
constexpr const char* OwnCableHeading = "Свой кабель";
constexpr std::array<const char*, 3> OptionalHeadings = {OwnCableHeading, ParentHeading, RowKindHeading};
enum OptionalColumn : std::size_t { OwnCableColumn, ParentColumn, RowKindColumn };

// The field of each optional column in the heading, where it has one.
using OptionalFields = std::array<std::optional<std::size_t>, OptionalHeadings.size()>;

bool NamesColumn(std::string_view heading, OptionalColumn column)
{
    static const std::array<std::string, OptionalHeadings.size()> windows1251 = {
        Windows1251FromUtf8(OptionalHeadings[0]), Windows1251FromUtf8(OptionalHeadings[1]),
        Windows1251FromUtf8(OptionalHeadings[2])};
    return heading == OptionalHeadings.at(column) || heading == windows1251.at(column);
}

bool IsWholeNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Content past the first written fields, the fields read (the columns this
// program writes) aside.
bool HasContentPast(const CsvRecordRead& record, std::size_t written, const OptionalFields& read = {})
{
    for (std::size_t i = written; i < record.Fields.size(); ++i) {
        if (std::find(read.begin(), read.end(), i) == read.end() && !record.Fields[i].Text.empty()) {
            return true;
        }
    }
    return false;
}

// A count beyond what the table holds; one too large for a double is too.
bool CountTooLarge(const std::string& count)
{
    try {
        return ParseNumber(count) > MaxJobFileRows;
    } catch (const FloatFault&) {
        return true;
    }
}

// The record that belongs at the index-th place (1 to 3 the inputs with their
// start-up values, 4 the heading, then the rows), without its line end.
std::string ExpectedRecord(int index)
{
    std::string record;
    if (index <= 3) {
        const FormTexts startUp;
        const FormField field = FormFields[index - 1];
        record = CsvRecord({JobInputLabels[static_cast<std::size_t>(index) - 1], startUp.FieldText(field)});
    } else if (index == 4) {
        record = CsvRecord(JobHeading());
    } else {
        record = CsvRecord({RowNumberText(index - 4), "длина", "ток"});
    }
    record.resize(record.size() - 2);
    return record;
}

class JobFileReader {
public:
    explicit JobFileReader(JobReadResult& result) : result_(result) {}

    // Takes the next record that is not blank. Returns false for a record of
    // the installation or the title block, which holds no place in the order
    // of the others.
    bool Take(const CsvRecordRead& record, int index)
    {
        if (index == 4 &&
            (JobRecordReader::Names(record.Fields[0].Text) || WiringRecordReader::Names(record.Fields[0].Text))) {
            TakeJobRecord(record);
            return false;
        }
        switch (index) {
        case 1:
            result_.InputPlaces.Supply = TakeInput(record, index, result_.Job.Supply);
            break;
        case 2:
            result_.InputPlaces.Minimum = TakeInput(record, index, result_.Job.Minimum);
            break;
        case 3:
            result_.InputPlaces.Count = TakeInput(record, index, result_.Job.Count);
            if (CountTooLarge(result_.Job.Count)) {
                throw JobFileError(record.Fields[1].Line, "число нагрузок больше 1000");
            }
            break;
        case 4:
            TakeHeading(record);
            break;
        default:
            TakeRow(record);
        }
        return true;
    }

    // Once every record is read.
    void Finish()
    {
        records_.Finish();
        result_.Job.Installation = records_.Installation();
        result_.Job.Title = records_.Title();
        result_.Job.Cables.Line = records_.LineCable();
        result_.Job.Wiring = wiring_.Plan();
        result_.HoldsMore = result_.HoldsMore || records_.Rewritten() || wiring_.Rewritten();
    }

private:
    void NoteExtraFields(const CsvRecordRead& record, std::size_t written, const OptionalFields& read = {})
    {
        result_.HoldsMore = result_.HoldsMore || HasContentPast(record, written, read);
    }

    std::string NumberField(const CsvFieldRead& field)
    {
        std::string text = DotToComma(field.Text);
        result_.HoldsMore = result_.HoldsMore || text != field.Text;
        return text;
    }

    TextPlace TakeInput(const CsvRecordRead& record, int index, std::string& text)
    {
        if (record.Fields.size() < InputFields) {
            throw JobFileError(record.Line, "меньше 2 полей", ExpectedRecord(index));
        }
        NoteExtraFields(record, InputFields);
        text = NumberField(record.Fields[1]);
        return {record.Fields[1].Line, 2};
    }

    void TakeJobRecord(const CsvRecordRead& record)
    {
        if (record.Fields.size() < InputFields) {
            throw JobFileError(record.Line, "меньше 2 полей");
        }
        const std::string& label = record.Fields[0].Text;
        if (WiringRecordReader::Names(label)) {
            NoteExtraFields(record, WiringRecordReader::WrittenFields(label));
            wiring_.Take(record);
            return;
        }
        NoteExtraFields(record, InputFields);
        records_.Take(label, record.Fields[1].Text, record.Fields[1].Line);
    }

    void TakeHeading(const CsvRecordRead& record)
    {
        // A table row in its place: the file lacks the heading, and taking the
        // row as one would silently drop it.
        if (IsWholeNumber(record.Fields[0].Text)) {
            throw JobFileError(record.Line, "нет строки заголовка", ExpectedRecord(4));
        }
        for (std::size_t i = RowFields; i < record.Fields.size(); ++i) {
            for (std::size_t column = 0; column < OptionalHeadings.size(); ++column) {
                if (!columns_.at(column) && NamesColumn(record.Fields[i].Text, static_cast<OptionalColumn>(column))) {
                    columns_.at(column) = i;
                }
            }
        }
        NoteExtraFields(record, RowFields, columns_);
        // Written back, the columns follow the seven in their own order.
        std::size_t next = RowFields;
        for (const std::optional<std::size_t>& field : columns_) {
            if (field) {
                result_.HoldsMore = result_.HoldsMore || *field != next;
                ++next;
            }
        }
    }

    // The row's field of an optional column, if the heading and the row have one.
    const CsvFieldRead* Cell(const CsvRecordRead& record, OptionalColumn column) const
    {
        const std::optional<std::size_t> field = columns_.at(column);
        return field && *field < record.Fields.size() ? &record.Fields[*field] : nullptr;
    }

    void TakeOwnCable(const CsvRecordRead& record, int rowNumber)
    {
        const CsvFieldRead* cell = Cell(record, OwnCableColumn);
        if (cell == nullptr || cell->Text.empty()) {
            return;
        }
        const CsvFieldRead& field = *cell;
        const std::optional<CableSize> cable = ReadJobCable(field.Text);
        if (!cable) {
            throw JobFileError(field.Line, BadJobCable(OwnCableHeading, field.Text));
        }
        result_.HoldsMore = result_.HoldsMore || JobCableText(*cable) != field.Text;
        result_.Job.Cables.Rows.emplace(rowNumber, *cable);
    }

    void TakeRow(const CsvRecordRead& record)
    {
        const int rowNumber = static_cast<int>(result_.Job.Rows.size()) + 1;
        if (rowNumber > MaxJobFileRows) {
            throw JobFileError(record.Line, "больше 1000 строк таблицы");
        }
        if (record.Fields.size() < 3) {
            throw JobFileError(record.Line, "меньше 3 полей", ExpectedRecord(rowNumber + 4));
        }
        NoteExtraFields(record, RowFields, columns_);
        result_.HoldsMore = result_.HoldsMore || record.Fields[0].Text != RowNumberText(rowNumber);
        TakeOwnCable(record, rowNumber);
        wiring_.TakeRow(rowNumber, Cell(record, ParentColumn), Cell(record, RowKindColumn));
        JobRow& row = result_.Job.Rows.emplace_back();
        row.Length = NumberField(record.Fields[1]);
        row.Current = NumberField(record.Fields[2]);
        result_.RowPlaces.push_back({{record.Fields[1].Line, 2}, {record.Fields[2].Line, 3}});
    }

    JobReadResult& result_;
    JobRecordReader records_;
    WiringRecordReader wiring_;
    OptionalFields columns_;
};

}  // namespace

std::string WriteJob(const Job& job, bool byteOrderMark)
{
    std::string text = byteOrderMark ? std::string(ByteOrderMark) : std::string();
    text += CsvRecord({JobInputLabels[0], job.Supply});
    text += CsvRecord({JobInputLabels[1], job.Minimum});
    text += CsvRecord({JobInputLabels[2], job.Count});
    for (const JobRecord& record : JobRecords(job.Installation, job.Title, job.Cables.Line)) {
        text += CsvRecord({record.Label, record.Value});
    }
    for (const std::vector<std::string>& record : WiringRecords(job.Wiring)) {
        text += CsvRecord(record);
    }
    const auto& ownCables = job.Cables.Rows;
    const int rows = static_cast<int>(job.Rows.size());
    const bool ownCableColumn = std::any_of(ownCables.begin(), ownCables.end(),
                                            [rows](const auto& own) { return own.first >= 1 && own.first <= rows; });
    const bool parentColumn = WritesParentColumn(job.Wiring, rows);
    const bool kindColumn = WritesRowKindColumn(job.Wiring, rows);
    std::vector<std::string> heading = JobHeading();
    if (ownCableColumn) {
        heading.emplace_back(OwnCableHeading);
    }
    if (parentColumn) {
        heading.emplace_back(ParentHeading);
    }
    if (kindColumn) {
        heading.emplace_back(RowKindHeading);
    }
    text += CsvRecord(heading);
    int n = 0;
    for (const JobRow& row : job.Rows) {
        std::vector<std::string> fields = {RowNumberText(++n),  row.Length,  row.Current, row.NodeVoltage,
                                           row.MetreResistance, row.Section, row.Diameter};
        if (ownCableColumn) {
            const auto own = ownCables.find(n);
            fields.push_back(own == ownCables.end() ? std::string() : JobCableText(own->second));
        }
        if (parentColumn) {
            fields.push_back(ParentText(job.Wiring, n));
        }
        if (kindColumn) {
            fields.push_back(RowKindText(job.Wiring, n));
        }
        text += CsvRecord(fields);
    }
    return text;
}

namespace {

// The line of the first NUL byte of text, 0 when there is none. Lines end as
// CsvReader ends them, quotes aside.
int FirstNulLine(std::string_view text)
{
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return 0;
    }
    int line = 1;
    for (std::size_t pos = 0; pos < nul; ++pos) {
        if (text[pos] == '\n' || (text[pos] == '\r' && text[pos + 1] != '\n')) {
            ++line;
        }
    }
    return line;
}

JobReadResult ReadJobText(std::string_view text)
{
    const CsvLayout layout = FindCsvLayout(text);
    JobReadResult result;
    result.HoldsMore = layout.SepLine || layout.Separator != ';';
    JobFileReader reader(result);
    CsvReader records(text, layout);
    CsvRecordRead record;
    int taken = 0;
    int nextLine = layout.FirstLine;  // where a missing record would begin
    while (records.Next(record)) {
        if (record.Blank()) {
            continue;
        }
        if (reader.Take(record, taken + 1)) {
            ++taken;
        }
        nextLine = record.LastLine + 1;
    }
    if (records.OpenQuoteLine() != 0) {
        throw JobFileError(records.OpenQuoteLine(), "кавычки не закрыты");
    }
    if (taken < 4) {
        throw JobFileError(nextLine, "меньше 4 строк", ExpectedRecord(taken + 1));
    }
    reader.Finish();
    return result;
}

}  // namespace

std::string JobFileSizeProblem(std::size_t bytes)
{
    if (bytes <= MaxJobFileBytes)
        return {};
    return "файл задания был бы больше " + std::to_string(MaxJobFileBytes / (std::size_t{1024} * 1024)) + " МБ (" +
           std::to_string(bytes) + " байт) и не открылся бы";
}

JobReadResult ReadJob(std::string_view bytes)
{
    if (bytes.size() > MaxJobFileBytes) {
        throw JobFileError(0, "файл больше 4 МБ");
    }
    const std::optional<std::string> utf16 = Utf16AsUtf8(bytes);
    const std::string_view text = utf16 ? std::string_view(*utf16) : bytes;
    try {
        JobReadResult result = ReadJobText(text);
        // Written back it would be UTF-8: the spreadsheet's own file is kept.
        result.HoldsMore = result.HoldsMore || utf16.has_value();
        return result;
    } catch (const JobFileError&) {
        // Text in an encoding read byte by byte only looks malformed: say why.
        if (const int line = FirstNulLine(text)) {
            throw JobFileError(line, "нулевой байт: кодировка файла не UTF-8 и не UTF-16 с меткой порядка байтов");
        }
        throw;
    }
}
