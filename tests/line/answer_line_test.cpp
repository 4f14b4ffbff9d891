#include <gtest/gtest.h>

#include <string>

#include "line/answer/answer_line.h"
#include "line/cable/chosen_cable_check.h"

#include "line_input.h"

namespace {

CableChoice LineOn(const LineState& line, double section)
{
    CableChoice choice;
    choice.ChooseLine({section, ""}, DefaultCableSection(line));
    return choice;
}

CableChoice RowOn(const LineState& line, int n, double section)
{
    CableChoice choice;
    choice.ChooseRow(n, {section, ""}, DefaultCableSection(line));
    return choice;
}

// Every kind of answer of one check, and the mark of data changed after it.
TEST(AnswerLineTest, SaysTheCableToBuyOrWhyThereIsNone)
{
    const CommaSeparator comma;
    const auto example = EnteredLine("12", "10", {{"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}, {"10", "1"}});
    const auto noCurrent = EnteredLine("12", "10", {{"10", ""}});
    const auto tooFar = EnteredLine("48", "46", {{"200", "300"}});
    Installation lowSupply;
    lowSupply.TolerancePercent = 20;
    struct Case {
        const char* name;
        const LineState& line;
        CableChoice choice;
        Installation installation;
        bool changed;
        std::string text;
    };
    const Case cases[] = {
        {"the default passes: what to buy",
         *example,
         {},
         {},
         false,
         "Кабель: 2×4 мм², медь, 50 м, автоматический выключатель 6 А — подробно: Ctrl+T"},
        {"changed after the calculation",
         *example,
         {},
         {},
         true,
         "Кабель: 2×4 мм², медь, 50 м, автоматический выключатель 6 А; данные изменены после расчета — подробно: "
         "Ctrl+T"},
        {"a line cable by hand that passes",
         *example,
         LineOn(*example, 6),
         {},
         false,
         "Кабель выбран вручную: 2×6 мм², медь, способ B2 — подходит — подробно: Ctrl+T"},
        {"a line cable by hand that fails",
         *example,
         LineOn(*example, 1.5),
         {},
         false,
         "Кабель выбран вручную: 2×1,5 мм², медь, способ B2 — не подходит: напряжение ниже минимума на нагрузках 2, "
         "3, 4, 5 (на последней 8,29 В при минимуме 10 В); подходит сечение 4 мм² — подробно: Ctrl+T"},
        {"a row's own section by hand",
         *example,
         RowOn(*example, 5, 1.5),
         {},
         false,
         "Кабель выбран вручную: 2×4 мм², медь, способ B2 — подходит — подробно: Ctrl+T"},
        {"no current", *noCurrent, {}, {}, false, "Кабель не подобран: нагрузок нет — подробно: Ctrl+T"},
        {"no size may be laid",
         *tooFar,
         {},
         {},
         false,
         "Кабель не подобран: нет сечения, при котором напряжение на каждой нагрузке не ниже минимума 46 В; "
         "наибольшее — 1000 мм²: разделите линию, повысьте напряжение или подайте питание в нескольких точках — "
         "подробно: Ctrl+T"},
        {"the check stops",
         *example,
         {},
         lowSupply,
         true,
         "Кабель не проверен: с допуском напряжение источника 9,6 В не выше минимального; данные изменены после "
         "расчета — подробно: Ctrl+T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnswerLineText(CheckChosenCables(c.line, c.choice, c.installation), c.installation, c.changed),
                  c.text);
    }
}

}  // namespace
