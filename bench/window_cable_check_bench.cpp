// The cable check window with 1000 loads: a change of the line selector, of
// an installation list or of a wiring setting on power loads (the check, the
// totals and every row's texts), and the window following a command, each
// with and without the repaint it causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdint>

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_check_window.h"
#include "window/cable/installation_bar.h"
#include "window/cable/wiring_bar.h"
#include "window/form/form1.h"

#include "window_bench.h"

namespace {

// The main window after "Расчет" with 1000 loads, and its cable check open.
void OpenCheckOfThousandLoads(TForm1& form)
{
    EnterThousandLoads(form);
    form.Edit1->setText("48");
    form.Edit2->setText("10");
    form.Button2Click();
    form.ShowCableCheck();
    QApplication::processEvents();
}

// No size is rated for the line's current on the methods used here: a cable
// chosen by hand keeps every row checked.
void ChooseLargeCable(TForm1& form)
{
    QComboBox& line = *form.CableCheck->LineSelector;
    const int large = line.findText("300 мм²");
    line.setCurrentIndex(large);
    emit line.activated(large);
}

// Picks 4 and 6 mm^2 in turn from the line selector's list, so every row's
// section, voltage, drop and loss change each time.
void ChangeLineCable(benchmark::State& state, bool repaint)
{
    TForm1 form;
    OpenCheckOfThousandLoads(form);
    CableCheckWindow& check = *form.CableCheck;
    const int items[] = {check.LineSelector->findText("4 мм²"), check.LineSelector->findText("6 мм²")};
    if (items[0] < 0 || items[1] < 0) {
        state.SkipWithError("the selector lacks 4 or 6 mm²");
        return;
    }
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const int item = items[iteration++ % 2];
        check.LineSelector->setCurrentIndex(item);
        emit check.LineSelector->activated(item);
        Repaint(state, repaint);
    }
    state.counters["rows"] = check.Rows->rowCount();
}
BENCHMARK_CAPTURE(ChangeLineCable, with_repaint, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeLineCable, change_only, false)->Unit(benchmark::kMillisecond);

// Picks the methods B2 and C in turn from the installation's list: the form
// takes the installation and the window checks every row on it again.
void ChangeMethod(benchmark::State& state, bool repaint)
{
    TForm1 form;
    OpenCheckOfThousandLoads(form);
    ChooseLargeCable(form);
    QComboBox& selector = *form.CableCheck->Conditions->MethodSelector;
    const int items[] = {selector.findText("C"), selector.findText("B2")};
    std::int64_t changes = 0;
    QObject::connect(&form, &TForm1::InstallationChanged, [&changes] { ++changes; });
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const int item = items[iteration++ % 2];
        selector.setCurrentIndex(item);
        emit selector.activated(item);
        Repaint(state, repaint);
    }
    if (changes != iteration)
        state.SkipWithError("a pick did not change the installation");
    state.counters["rows"] = form.CableCheck->Rows->rowCount();
}
BENCHMARK_CAPTURE(ChangeMethod, with_repaint, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeMethod, change_only, false)->Unit(benchmark::kMillisecond);

// 1000 devices of 0,5 … 2,4 W (0,01 … 0,05 A at 48 V) 0,5 … 2 m apart, on
// 48 V down to 36 V, as a line of cameras or sensors is, its check open and
// its loads of constant power: a network with an operating point on every
// standard size from 16 mm² on.
void OpenCheckOfThousandDevices(TForm1& form)
{
    form.show();
    form.Edit3->setText(QString::number(MaxLoads));
    form.Button1Click();
    for (int n = 1; n <= MaxLoads; ++n) {
        form.StringGrid1->SetCell(1, n, QStringLiteral("%1,%2").arg(n % 2 == 0 ? 0 : 1).arg(5 + n % 5));
        form.StringGrid1->SetCell(2, n, QStringLiteral("0,0%1").arg(1 + n % 5));
    }
    form.Edit1->setText("48");
    form.Edit2->setText("36");
    form.Button2Click();
    form.ShowCableCheck();
    QApplication::processEvents();
}

// Loads of constant power, a network: enters 48 and 47 V in turn as their
// nominal voltage, so the form takes the plan, the answer line and the window
// check every row on it again. The thousand loads draw more power than any
// cable can deliver ("нет рабочей точки" on every size); the thousand devices
// are a line that holds.
void ChangeNominalOfPowerLoads(benchmark::State& state, bool repaint, void (*open)(TForm1&))
{
    TForm1 form;
    open(form);
    WiringBar& wiring = *form.CableCheck->Network;
    const int power = wiring.KindSelector->findText("постоянная мощность");
    wiring.KindSelector->setCurrentIndex(power);
    emit wiring.KindSelector->activated(power);
    if (form.Wiring.Kind != LoadKind::Power) {
        state.SkipWithError("the loads are not of constant power");
        return;
    }
    std::int64_t changes = 0;
    QObject::connect(&form, &TForm1::WiringChanged, [&changes] { ++changes; });
    const QString volts[] = {QStringLiteral("48"), QStringLiteral("47")};
    std::int64_t iteration = 0;
    for (auto _ : state) {
        wiring.NominalEdit->setText(volts[iteration++ % 2]);
        emit wiring.NominalEdit->editingFinished();
        Repaint(state, repaint);
    }
    if (changes != iteration)
        state.SkipWithError("an entry did not change the plan");
    state.counters["rows"] = form.CableCheck->Rows->rowCount();
}
BENCHMARK_CAPTURE(ChangeNominalOfPowerLoads, with_repaint, true, OpenCheckOfThousandDevices)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeNominalOfPowerLoads, change_only, false, OpenCheckOfThousandDevices)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeNominalOfPowerLoads, beyond_the_line_with_repaint, true, OpenCheckOfThousandLoads)
    ->Unit(benchmark::kMillisecond);

// What the window does after each command: read the line again and show it.
void FollowCommand(benchmark::State& state)
{
    TForm1 form;
    OpenCheckOfThousandLoads(form);
    ChooseLargeCable(form);
    for (auto _ : state) {
        form.CableCheck->Follow();
        Repaint(state, true);
    }
}
BENCHMARK(FollowCommand)->Unit(benchmark::kMillisecond);

}  // namespace
