// The window's commands: start-up numbering, "изменить" and "Расчет".
// A FloatFault raised by a conversion or the calculation is not caught here: it
// ends the command where it arose and the application shows it in the error box.
#include <QLineEdit>

#include "new.h"
#include "number_text.h"
#include "string_grid.h"

namespace {

double ParseText(const QString& text)
{
    return ParseNumber(text.toStdString());
}

QString ShownText(double value)
{
    return QString::fromStdString(NumberToText(value));
}

// Takes a positive number from an input field; a rejected text is replaced by
// the text of the value kept.
void AcceptField(QLineEdit* field, double& target)
{
    if (!LineState::AcceptPositive(ParseText(field->text()), target))
        field->setText(ShownText(target));
}

// Supply, minimum, budget and count: the first steps of both buttons.
void AcceptInputs(TForm1& form)
{
    AcceptField(form.Edit1, form.State.SupplyVoltage);
    AcceptField(form.Edit2, form.State.MinVoltage);
    if (form.State.SettleBudget())
        form.Edit1->setText(ShownText(form.State.SupplyVoltage));
    AcceptField(form.Edit3, form.State.LoadCount);
}

} // namespace

void TForm1::FormCreate()
{
    State.SupplyVoltage = 12;
    State.MinVoltage = 10;
    State.LoadCount = 5;
    State.LoadCount = ParseText(Edit3->text());
    const TStringGrid::UpdateBlock numbering(*StringGrid1);
    const int count = State.WholeLoadCount([this](int k) {
        StringGrid1->SetCell(0, k, QString::fromStdString(RowNumberText(k)));
    });
    StringGrid1->SetRowCount(count + 1);
    SizeTable(count + 1);
}

void TForm1::Button1Click()
{
    StringGrid1->CommitEditor();
    AcceptInputs(*this);
    const TStringGrid::UpdateBlock numbering(*StringGrid1);
    const int count = State.WholeLoadCount([this](int k) {
        StringGrid1->SetCell(0, k, QString::fromStdString(RowNumberText(k)));
    });
    StringGrid1->SetRowCount(count + 1);
    Edit3->setText(ShownText(count));
    SizeTable(count + 1);
}

void TForm1::Button2Click()
{
    // What is typed into an open cell editor counts as entered.
    StringGrid1->CommitEditor();
    ReadTable();
    AcceptInputs(*this);
    State.WholeLoadCount();
    State.CalculateLine();
    ShowResults();
}

void TForm1::ReadTable()
{
    const TStringGrid::UpdateBlock rewriting(*StringGrid1);
    const int count = static_cast<int>(State.LoadCount);
    for (int n = 1; n <= count; ++n) {
        if (!State.AcceptLength(ParseText(StringGrid1->Cell(1, n)), n))
            StringGrid1->SetCell(1, n, ShownText(State.StoredLength(n)));
        auto& current = State.LoadCurrent[static_cast<std::size_t>(n)];
        if (!LineState::AcceptPositive(ParseText(StringGrid1->Cell(2, n)), current))
            StringGrid1->SetCell(2, n, ShownText(current));
    }
}

void TForm1::ShowResults()
{
    const auto result = [](double value) { return QString::fromStdString(ResultText(value)); };
    const TStringGrid::UpdateBlock results(*StringGrid1);
    const int count = static_cast<int>(State.LoadCount);
    for (int n = 1; n <= count; ++n) {
        const auto row = static_cast<std::size_t>(n);
        StringGrid1->SetCell(4, n, result(State.MetreResistance[row]));
        StringGrid1->SetCell(5, n, result(State.Section[row]));
        StringGrid1->SetCell(6, n, result(State.Diameter[row]));
        StringGrid1->SetCell(3, n, result(State.NodeVoltage[row]));
    }
}

void TForm1::SizeTable(int rows)
{
    // Up to 11 rows the grid shows every row (28 pixels each, less the last
    // line); from 12 rows on it keeps its largest height and scrolls.
    const int height = rows <= 11 ? 28 * rows - 1 : 308;
    StringGrid1->resize(StringGrid1->width(), height);
}
