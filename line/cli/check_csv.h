#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/chosen_cable_check.h"
#include "line/jobs/job.h"

// The report of a cable check (CheckChosenCables) as CSV in the dialect of
// job files (see WriteJob): the job's three input records, the check's
// records, a heading and one record per checked row.
//
//   <the job's supply, minimum and count records>
//   Кабель (мм²);<the line's section>
//   Требуемое сечение (мм²);<the larger of the two requirements>
//   Требуемое сечение по падению напряжения (мм²);<ExactByDrop>
//   Напряжение на последней нагрузке (В);<voltage>
//   Потери в линии (Вт);<loss>
//   Сечение по падению напряжения (мм²);<smallest IEC size by voltage drop>
//   Сечение по допустимому току (мм²);<smallest IEC size by current>
//   Ток первого участка (А);<I_1>
//   Допустимый ток кабеля (А);<I_z of the cable>
//   Номинальный ток защиты (А);<I_n>
//   Сопротивление петли до конца линии (Ом);<R_loop>
//   Ток КЗ в конце линии (А);<U / R_loop>
//   Отключение КЗ в конце линии;<FaultNotClearedText when the breaker does not trip at once>
//   Условия прокладки;<InstallationText>
//   Вердикт;<VerdictText: "подходит", or "не подходит: " and the first failing requirement>
//   Купить;<PurchaseText>                      (only when the verdict is "подходит")
//   Вид нагрузок;<current | power | resistance>
//   Ток источника (А);<from the supply into the line, feeders apart>
//   Ток второго источника (А);<signed, positive while it supplies>   (with a second supply)
//   Ток подпитки в узле K (А);<signed>                               (one per feeder)
//   Наибольшая длина последнего участка (м);<m or "не ограничено">    (when asked)
//   Наибольшее число нагрузок;<loads or "не ограничено">              (when asked)
//   N;Длина Ln (м);Ток нагрузки (А);Сечение (мм²);Напряжение в узле (В);Падение (В);Потери (Вт);
//     Ток участка (А);Допустимый ток (А);Примечание
//   <n>;<length>;<current>;<section>;<node voltage>;<drop>;<loss>;<I_k>;<I_z>;<RowNote>
//   ИП2;<length>;;<section>;;<drop>;<loss>;<current>;<I_z>;<note>   (the second supply's segment)
//   Ф K;<length>;;<section>;;<drop>;<loss>;<current>;<I_z>;<note>   (each feeder)
//
// Currents of segments carry their sign: positive away from the supply.
// With no operating point on the cables the verdict says so and no figure
// of the line is written.
//
// Numbers are NumberToText, never cut; a value that does not exist (no size
// large enough, no rating, no protection that fits, nothing checked) is an
// empty field, and without rows checked neither verdict nor purchase is written.

struct CheckCsv {
    // The texts of the inputs and of each row's length and current; the
    // result texts are not written.
    ::Job Job;
    ChosenCableCheck Check;  // ran (no Stop)
    std::string Conditions;  // InstallationText
    WiringPlan Plan;         // as the check ran it
    GrowthAnswers Growth;    // the questions asked, answered
};

std::string WriteCheckCsv(const CheckCsv& report, bool byteOrderMark = true);
