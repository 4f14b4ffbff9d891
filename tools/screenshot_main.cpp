// Renders the main window into a PNG for the README.
//
//   window_screenshot start|calculated|cable|chart OUTPUT.png
//
// "start" shows the window as it opens; "calculated" fills the five rows
// with length 10 and current 1 and presses "Расчет" before the grab; "cable"
// does the same and grabs the cable check window, "chart" the voltage chart.

#include <QPixmap>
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
    QTextStream(stderr) << "usage: window_screenshot start|calculated|cable|chart OUTPUT.png\n";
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
    const QStringList modes = {QStringLiteral("start"), QStringLiteral("calculated"), QStringLiteral("cable"),
                               QStringLiteral("chart")};
    if (!modes.contains(mode))
        return Usage();

    TForm1 form;
    form.show();
    QApplication::processEvents();
    if (mode != QLatin1String("start"))
        FillAndCalculate(form);
    QWidget* shown = &form;
    if (mode == QLatin1String("cable")) {
        form.ShowCableCheck();
        // At the size it opens at on a screen with room beside the main
        // window, whatever the offscreen screen leaves.
        form.CableCheck->resize(CableCheckWindow::OpeningWidth, CableCheckWindow::OpeningHeight);
        shown = form.CableCheck;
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
