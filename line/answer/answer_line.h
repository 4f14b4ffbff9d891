#pragma once

#include <string>
#include <string_view>

#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation.h"

// The one line under the main window's table after a calculation: the cable
// to buy as the cable check answers it, or why there is none, so that the
// table's sections are never taken for the answer. Each line ends with where
// the details are, Ctrl+T.

// "Кабель: 2×4 мм², медь, 50 м, автоматический выключатель 6 А — подробно: Ctrl+T";
// a cable chosen by hand with its verdict ("Кабель выбран вручную: 2×1,5 мм²,
// медь, способ B2 — не подходит: …"); "Кабель не проверен: " and what stops
// the check; "Кабель не подобран: " and why no size is. With
// changedAfterCalculation, "; данные изменены после расчета" before the hint.
std::string AnswerLineText(const ChosenCableCheck& check, const Installation& installation,
                           bool changedAfterCalculation);

// After a fault that stopped the calculation or the check: "Кабель не
// проверен: " and the fault's message.
std::string FaultAnswerLineText(std::string_view fault);
