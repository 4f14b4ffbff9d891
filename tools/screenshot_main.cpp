// Renders the main window into a PNG for the README.
//
//   window_screenshot start|calculated|cable|chart|network|network-drawing OUTPUT.png
//
// "start" shows the window as it opens; "calculated" fills the five rows
// with length 10 and current 1 and presses "Расчет" before the grab; "cable"
// does the same and grabs the cable check window, "chart" the voltage chart.
// "network" grabs the cable check of the same line fed also from a second
// 12 V supply 10 m past load 5 and by a 30 m feeder to load 3, and
// "network-drawing" its drawing.

#include <QPixmap>
#include <QTabWidget>
#include <QTextStream>

#include "window/cable/cable_check_window.h"
#include "window/chart/chart_window.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"

#include "app/application.h"
#include "app/start_up.h"

namespace {

int Usage()
{
    QTextStream(stderr) << "usage: window_screenshot start|calculated|cable|chart|network|network-drawing OUTPUT.png\n";
    return 2;
}

void FillAndCalculate(TForm1& form)
{
    for (int row = 1; row <= 5; ++row) {
        form.StringGrid1->SetCell(1, row, QStringLiteral("10"));
        form.StringGrid1->SetCell(2, row, QStringLiteral("1"));
    }
    form.Button2Click();
}

}  // namespace

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    PrepareApplication();

    const QStringList args = QApplication::arguments();
    if (args.size() != 3)
        return Usage();
    const QString& mode = args.at(1);
    const QStringList modes = {QStringLiteral("start"),   QStringLiteral("calculated"),
                               QStringLiteral("cable"),   QStringLiteral("chart"),
                               QStringLiteral("network"), QStringLiteral("network-drawing")};
    if (!modes.contains(mode))
        return Usage();

    TForm1 form;
    form.show();
    QApplication::processEvents();
    const bool network = mode.startsWith(QLatin1String("network"));
    if (network) {
        WiringPlan plan;
        plan.SecondSupply = 12;
        plan.SecondLength = 10;
        plan.Feeders.push_back({3, 30, {}});
        form.SetWiring(plan);
    }
    if (mode != QLatin1String("start"))
        FillAndCalculate(form);
    QWidget* shown = &form;
    if (mode == QLatin1String("cable") || network) {
        form.ShowCableCheck();
        // At the size it opens at on a screen with room beside the main
        // window, whatever the offscreen screen leaves.
        form.CableCheck->resize(CableCheckWindow::OpeningWidth, CableCheckWindow::OpeningHeight);
        shown = form.CableCheck;
        if (mode == QLatin1String("network-drawing"))
            form.CableCheck->Views->setCurrentIndex(1);
    } else if (mode == QLatin1String("chart")) {
        form.Actions.Chart->trigger();
        shown = form.VoltageChartWindow();
    }
    QApplication::processEvents();

    if (!shown->grab().save(args.at(2))) {
        QTextStream(stderr) << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
