#include "line/answer/answer_line.h"

#include <algorithm>

#include "line/cable/check_format.h"

namespace {

bool ChosenByHand(const ChosenCableCheck& check)
{
    return check.Reason == SizeReason::ByHand ||
           std::find(check.OwnRowCables.begin(), check.OwnRowCables.end(), true) != check.OwnRowCables.end();
}

// The answer itself, without the hint and the mark of changed data.
std::string Answer(const ChosenCableCheck& check, const Installation& installation)
{
    if (!check.Stop.empty()) {
        return "Кабель не проверен: " + check.Stop;
    }
    if (check.Required == 0) {
        return "Кабель не подобран: " + check.NoSection;
    }
    if (!check.Line) {
        return "Кабель не подобран: " + check.Default.Missing;
    }
    if (!check.Checked()) {
        return "Кабель: " + SizeText(*check.Line);
    }
    const std::string laid = LaidCableText(*check.Line, installation) + " — " + VerdictText(check.Verdict);
    if (ChosenByHand(check)) {
        return "Кабель выбран вручную: " + laid;
    }
    return check.Purchase ? "Кабель: " + PurchaseText(*check.Purchase) : "Кабель: " + laid;
}

}  // namespace

std::string AnswerLineText(const ChosenCableCheck& check, const Installation& installation,
                           bool changedAfterCalculation)
{
    std::string text = Answer(check, installation);
    if (changedAfterCalculation) {
        text += "; данные изменены после расчета";
    }
    return text + " — подробно: Ctrl+T";
}

std::string FaultAnswerLineText(std::string_view fault)
{
    return "Кабель не проверен: " + std::string(fault);
}
