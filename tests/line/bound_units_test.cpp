#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line/text/bound_units.h"

#include "case_name.h"

namespace {

struct UnitCase {
    std::string name;
    std::string text;
    std::string bound;
};

class WithUnitsBoundTable : public testing::TestWithParam<UnitCase> {};

TEST_P(WithUnitsBoundTable, BindsTheUnitToItsFigure)
{
    EXPECT_EQ(WithUnitsBound(GetParam().text), GetParam().bound);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WithUnitsBoundTable,
    testing::ValuesIn(std::vector<UnitCase>{
        {"Volts", "нагрузки: 10 В", "нагрузки: 10\u00A0В"},
        {"EveryUnit", "2,79 мм², 0,5 мм, 3 Вт, 0,371 Ом, 30 °C, 1 А, 52,5 м, 10,0 %",
         "2,79\u00A0мм², 0,5\u00A0мм, 3\u00A0Вт, 0,371\u00A0Ом, 30\u00A0°C, 1\u00A0А, 52,5\u00A0м, 10,0\u00A0%"},
        {"UnitWithMore", "0,01855 Ом·мм²/м, как в таблице", "0,01855\u00A0Ом·мм²/м, как в таблице"},
        {"InParentheses", "AWG12 (3,31 мм²)", "AWG12 (3,31\u00A0мм²)"},
        {"WordsLeftAlone", "12 метров, 5 Вариантов, 3 А1, в 2 мА", "12 метров, 5 Вариантов, 3 А1, в 2 мА"},
        {"NoFigureBefore", "способ В2, ток А", "способ В2, ток А"},
        {"AtTheEnd", "10 ", "10 "},
    }),
    CaseName<UnitCase>);

}  // namespace
