// The answer line below the main window's controls: the cable the check of
// the last calculation says to buy, or why there is none, with a mark while
// the texts or the installation differ from that calculation's. The text is
// the core's (AnswerLineText); a click opens the cable check.
#include <QLineEdit>

#include "line/answer/answer_line.h"
#include "line/cable/chosen_cable_check.h"
#include "line/calc/float_fault.h"

#include "window/controls/text_grid.h"
#include "window/error_box.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"

void TForm1::BuildAnswer()
{
    connect(Answer, &ClickableLabel::Clicked, this, [this] { RunHandler([this] { ShowCableCheck(); }); });
    for (const auto signal :
         {&TForm1::CommandDone, &TForm1::CableChosen, &TForm1::InstallationChanged, &TForm1::WiringChanged})
        connect(this, signal, this, &TForm1::CheckAnswer);
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        connect(field, &QLineEdit::textChanged, this, &TForm1::ShowAnswer);
    connect(StringGrid1, &TextGrid::CellsChanged, this, &TForm1::ShowAnswer);
    connect(StringGrid1, &TextGrid::EditorTextChanged, this, &TForm1::ShowAnswer);
}

void TForm1::CheckAnswer()
{
    answerCheck_.reset();
    answerFault_.clear();
    if (!answered_)
        return;
    if (!calculated_.Fault.empty()) {
        answerFault_ = calculated_.Fault;
    } else {
        try {
            answerCheck_ = std::make_unique<ChosenCableCheck>(
                checks_.Check(*calculated_.State, ChosenCables, CableInstallation, Wiring));
        } catch (const FloatFault& fault) {
            answerFault_ = ErrorBoxText(QString::fromUtf8(fault.what())).toStdString();
        }
    }
    ShowAnswer();
}

void TForm1::ShowAnswer()
{
    if (!answered_) {
        Answer->SetLine({});
        return;
    }
    if (!answerFault_.empty()) {
        Answer->SetLine(QString::fromStdString(FaultAnswerLineText(answerFault_)));
        return;
    }
    if (answerCheck_ == nullptr)
        return;
    const bool changed =
        ChangedAfterCalculation() || CableInstallation != calculated_.CableInstallation || Wiring != calculated_.Wiring;
    Answer->SetLine(QString::fromStdString(AnswerLineText(*answerCheck_, CableInstallation, changed)));
}
