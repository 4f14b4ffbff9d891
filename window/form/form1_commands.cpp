// The window's commands: start-up numbering, "изменить" and "Расчет". The rules
// live in line/form_commands; here texts only travel between the controls and
// those rules. A fault ends the command after the writes made before it and
// goes on as an exception to the handler guard, which shows the error box.
#include <QLineEdit>

#include "line/calc/float_fault.h"
#include "line/form/form_commands.h"

#include "window/controls/text_grid.h"
#include "window/form/form1.h"

namespace {

// The texts the commands read: the three input fields and the grid's cells.
class WindowTexts : public FormTextSource {
public:
    explicit WindowTexts(const TForm1& form) : form_(form) {}

    [[nodiscard]] std::string FieldText(FormField field) const override
    {
        return form_.Field(field)->text().toStdString();
    }

    [[nodiscard]] std::string CellText(int column, int row) const override
    {
        return form_.StringGrid1->CellUtf8(column, row);
    }

private:
    const TForm1& form_;
};

}  // namespace

QLineEdit* TForm1::Field(FormField field) const
{
    switch (field) {
    case FormField::Supply:
        return Edit1;
    case FormField::Minimum:
        return Edit2;
    case FormField::Count:
        return Edit3;
    }
    return Edit1;
}

void TForm1::ApplyWrites(const CommandOutcome& outcome)
{
    document_.FollowCommandWrites(outcome.Writes);
    const TextGrid::UpdateBlock writing(*StringGrid1);
    for (const FormWrite& write : outcome.Writes) {
        switch (write.What) {
        case FormWrite::Kind::Field:
            Field(write.Field)->setText(QString::fromStdString(write.Text));
            break;
        case FormWrite::Kind::Cell:
            StringGrid1->SetCellUtf8(write.Column, write.Row, write.Text);
            break;
        case FormWrite::Kind::RowCount:
            StringGrid1->SetRowCount(write.Row);
            SizeTable(write.Row);
            break;
        }
    }
}

void TForm1::RunCommand(CommandOutcome (*command)(LineState&, const FormTextSource&))
{
    // What is typed into an open cell editor counts as entered.
    StringGrid1->CommitEditor();
    const CommandOutcome outcome = command(State, WindowTexts(*this));
    const bool calculating = command == CalculateCommand;
    const bool calculated = calculating && !outcome.Faulted();
    // The texts kept from the last calculation share the grid's; let go of
    // them first, so that writing the new results copies nothing.
    if (calculated)
        ReleaseCalculation();
    ApplyWrites(outcome);
    if (calculated)
        KeepCalculation();
    else if (calculating)
        KeepFault(outcome.Fault);
    answered_ = answered_ || calculating;
    emit CommandDone();
    if (outcome.Faulted())
        throw FloatFault(outcome.Fault);
}

void TForm1::FormCreate()
{
    RunCommand(FormCreateCommand);
}

void TForm1::Button1Click()
{
    RunCommand(ChangeCommand);
}

void TForm1::Button2Click()
{
    RunCommand(CalculateCommand);
}

void TForm1::SizeTable(int rows)
{
    // Up to 11 rows the grid shows every row (28 pixels each, less the last
    // line); from 12 rows on it keeps its largest height and scrolls.
    const int height = rows <= 11 ? 28 * rows - 1 : 308;
    StringGrid1->resize(StringGrid1->width(), height);
}
