// The main window's cable check window: made when first opened, handed the
// line state, the cable choice, the installation and the wiring plan, and
// following every command and every change of the installation or the plan
// while open.
#include <QScreen>

#include "window/cable/cable_check_window.h"
#include "window/cable/check_window_place.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"
#include "window/handler_guard.h"

namespace {

// The node voltage, the first of the table's result columns.
constexpr int FirstResultColumn = 3;

}  // namespace

void TForm1::ShowCableCheck()
{
    if (CableCheck == nullptr) {
        CableCheck = new CableCheckWindow(*this, State, ChosenCables, CableInstallation, Wiring, checks_);
        connect(CableCheck, &CableCheckWindow::CableChosen, this, &TForm1::CableChosen);
        connect(CableCheck, &CableCheckWindow::InstallationEdited, this, &TForm1::SetInstallation);
        connect(CableCheck, &CableCheckWindow::WiringEdited, this, &TForm1::SetWiring);
        for (const auto signal : {&TForm1::CommandDone, &TForm1::InstallationChanged, &TForm1::WiringChanged}) {
            connect(this, signal, CableCheck, [this] {
                if (CableCheck->isVisible())
                    RunHandler([this] { CableCheck->Follow(); });
            });
        }
    }
    CableCheck->Follow();
    if (!CableCheck->isVisible())
        PlaceCableCheck();
    CableCheck->show();
    CableCheck->raise();
    CableCheck->activateWindow();
}

void TForm1::PlaceCableCheck()
{
    // Its frame is taken to be as wide as the main window's, which is shown.
    const QSize frame = frameGeometry().size() - geometry().size();
    const int resultsLeft =
        StringGrid1->viewport()->mapToGlobal(QPoint(StringGrid1->ColumnViewportLeft(FirstResultColumn), 0)).x();
    const QRect place = CheckWindowPlace(screen()->availableGeometry(), frameGeometry(), resultsLeft,
                                         QSize(CableCheckWindow::OpeningWidth, CableCheckWindow::OpeningHeight) + frame,
                                         CableCheck->minimumSizeHint() + frame);
    CableCheck->resize(place.size() - frame);
    CableCheck->move(place.topLeft());
}
