#pragma once

#include <string>

#include "line/network/wired_line.h"

// What the calculation does with a plan that does not fit the count of loads
// in force, in Russian, UTF-8, the parts joined by "; "; empty when it fits.
// A feeder to a load past the count is left out, and a row whose parent is
// not before it is joined to the row before it (ParentOf):
//   "подпитка в узле 9 не входит в расчет: количество нагрузок 8"
//   "подпитки в узлах 9, 12 не входят в расчет: количество нагрузок 8"
//   "строка 5 подключена к узлу 4: узла 7 перед ней нет"
// Told as RowCountNote is, never refused.
std::string WiringNote(const WiringPlan& plan, int count);
