// The cable check window driven as a user drives it: Ctrl+T on the main
// window, its installation controls, its line selector and the section cells,
// and "Расчет" and "изменить" on the main window while it is open.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_check_texts.h"
#include "line/calc/float_fault.h"
#include "line/text/decimal_separator.h"

#include "window/cable/cable_check_model.h"
#include "window/cable/cable_check_window.h"
#include "window/cable/installation_bar.h"
#include "window/controls/text_grid.h"
#include "window/form/form1.h"

#include "form_fixture.h"

namespace {

const QString Overflow = QStringLiteral("Floating point overflow.");
const QString Below = QString::fromUtf8(BelowMinimumText);

// 1 followed by zeros, typed as digits.
QString PowerOfTen(int zeros)
{
    return QLatin1Char('1') + QString(zeros, u'0');
}

}  // namespace

class CableCheckWindowTest : public FormFixture {
    Q_OBJECT

    CableCheckWindow* check() const { return form->CableCheck; }

    static void typeInto(QLineEdit* edit, const QString& text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // Fills the main window's table and presses "Расчет".
    void calculate(const QStringList& lengths, const QStringList& currents)
    {
        for (int n = 1; n <= lengths.size(); ++n) {
            form->StringGrid1->SetCell(1, n, lengths[n - 1]);
            form->StringGrid1->SetCell(2, n, currents[n - 1]);
        }
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    }

    void calculateWorkedExample() { calculate({"10", "10", "10", "10", "10"}, {"1", "1", "1", "1", "1"}); }

    void change(const QString& count)
    {
        typeInto(form->Edit3, count);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    void openCheck()
    {
        QVERIFY(ShowActive(*form));
        QTest::keyClick(form->Edit1, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(check() != nullptr);
        QVERIFY(check()->isVisible());
    }

    void chooseLineCable(const QString& typed)
    {
        QLineEdit* edit = check()->LineSelector->lineEdit();
        typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Types into the section cell of row n and enters it with Enter.
    void editRowCable(int n, const QString& typed)
    {
        QTableView* table = check()->Table;
        const QModelIndex cell = check()->Rows->index(n - 1, CableCheckModel::Section);
        table->setCurrentIndex(cell);
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = table->viewport()->findChild<QComboBox*>();
        QVERIFY2(editor != nullptr, "the section's editor is open");
        typeInto(editor->lineEdit(), typed);
        QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
        // The editor closes, then the row is checked.
        QTRY_VERIFY(table->viewport()->findChild<QComboBox*>() == nullptr);
        QCoreApplication::processEvents();
    }

    QStringList column(int col, int role = Qt::DisplayRole) const
    {
        QStringList texts;
        for (int row = 0; row < check()->Rows->rowCount(); ++row)
            texts << check()->Rows->index(row, col).data(role).toString();
        return texts;
    }

    // Picks an item of one of the installation's lists, as a click does.
    void pick(QComboBox* selector, const QString& item)
    {
        const int index = selector->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        selector->setCurrentIndex(index);
        emit selector->activated(index);
    }

    // Types into one of the installation's fields and presses Enter.
    void enter(QLineEdit* field, const QString& text)
    {
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    InstallationBar& bar() const { return *check()->Conditions; }

    static bool isRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == Qt::red; }

    QList<bool> redRows() const
    {
        QList<bool> red;
        for (int row = 0; row < check()->Rows->rowCount(); ++row) {
            const QVariant voltage = check()->Rows->index(row, CableCheckModel::Voltage).data(Qt::ForegroundRole);
            const QVariant mark = check()->Rows->index(row, CableCheckModel::Note).data(Qt::ForegroundRole);
            red << (voltage.value<QColor>() == Qt::red && mark.value<QColor>() == Qt::red);
        }
        return red;
    }

    QList<bool> ownSections() const
    {
        QList<bool> own;
        for (int row = 0; row < check()->Rows->rowCount(); ++row)
            own << check()->Rows->index(row, CableCheckModel::Section).data(Qt::FontRole).value<QFont>().bold();
        return own;
    }

private slots:
    void ctrlTOpensTheWindowFromTheFieldsAndTheTable()
    {
        QAction* action = form->Actions.CableCheck;
        QCOMPARE(action->text(), "Проверка кабеля");
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(form->actions().contains(action));
        // Nothing shows on the main window, and nothing opens before asked.
        QCOMPARE(form->findChild<QMenuBar*>(), nullptr);
        QCOMPARE(check(), nullptr);

        openCheck();
        QVERIFY(check()->isWindow());
        QCOMPARE(check()->parentWidget(), form.get());
        QCOMPARE(check()->windowTitle(), "Проверка кабеля");
        QVERIFY(!check()->isModal());
        QVERIFY(!check()->testAttribute(Qt::WA_DeleteOnClose));
        CableCheckWindow* first = check();
        check()->close();
        QVERIFY(!check()->isVisible());

        // From the grid's in-place editor: the same window again.
        QVERIFY(ShowActive(*form));
        form->StringGrid1->setFocus();
        form->StringGrid1->SetCurrentCell(1, 1);
        QLineEdit* editor = form->StringGrid1->Editor();
        QVERIFY(editor != nullptr && editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(check(), first);
        QVERIFY(check()->isVisible());
        QCOMPARE(editor->text(), QString());
    }

    void calculatedEndsEveryCommandAlsoAFaultedOne()
    {
        QSignalSpy calculated(form.get(), &TForm1::CommandDone);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(calculated.size(), 2);
        typeInto(form->Edit3, PowerOfTen(400));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(calculated.size(), 3);
        QCOMPARE(takeBoxTexts(), QStringList{Overflow});
    }

    void workedExampleOnTheDefaultCable()
    {
        calculateWorkedExample();
        openCheck();
        CableCheckWindow& w = *check();
        QCOMPARE(w.RequiredValue->text(), "2,79 мм²");  // 2,7825 rounded up
        QCOMPARE(w.IecValue->text(), "4 мм²");
        QCOMPARE(w.AwgValue->text(), "AWG12 (3,31 мм²)");
        QCOMPARE(w.LineSelector->currentText(), "4 мм²");
        QCOMPARE(column(CableCheckModel::Number), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(column(CableCheckModel::Length), QStringList(5, "10"));
        QCOMPARE(column(CableCheckModel::Current), QStringList({"5", "4", "3", "2", "1"}));
        QCOMPARE(column(CableCheckModel::Section), QStringList(5, "4 мм²"));
        // A load's voltage rounded down, drops and losses rounded up.
        QCOMPARE(column(CableCheckModel::Voltage), QStringList({"11,53", "11,16", "10,88", "10,70", "10,60"}));
        QCOMPARE(column(CableCheckModel::Drop), QStringList({"0,47", "0,38", "0,28", "0,19", "0,10"}));
        QCOMPARE(column(CableCheckModel::Loss), QStringList({"2,32", "1,49", "0,84", "0,38", "0,10"}));
        QCOMPARE(column(CableCheckModel::Note), QStringList(5, ""));
        QCOMPARE(w.LastVoltageValue->text(), "10,60 В");
        QCOMPARE(w.LossValue->text(), "5,11 Вт, 8,5 % мощности источника");
        QCOMPARE(w.BelowMinimum->text(), QString::fromUtf8(NoneBelowMinimumText));
        // I_1 = 5 A on 4 mm^2 laid by default, which carries 30 A: a 6 A breaker.
        QCOMPARE(column(CableCheckModel::Capacity), QStringList(5, "30"));
        QCOMPARE(w.ProtectionValue->text(), "автоматический выключатель 6 А");
        QCOMPARE(w.PurchaseValue->text(), "2×4 мм², медь, 50 м, автоматический выключатель 6 А");
        QCOMPARE(w.Verdict->text(), "2×4 мм², медь, способ B2 — подходит");
        QVERIFY(!isRed(w.Verdict));
        QCOMPARE(w.Verdict->palette().color(QPalette::WindowText).green(), 128);
        // 12 V over 0,464 Ohm: 25,88 A, below the 30 A that trips a 6 A breaker at once.
        QCOMPARE(w.ShortCircuitValue->text(), "25,88 А при сопротивлении петли 0,464 Ом: автомат не отключит КЗ в "
                                              "конце линии: нужен источник с ограничением тока");
        QVERIFY(isRed(w.ShortCircuitValue));
        // The note says the current was checked too; the installation and the
        // resistance are stated in words.
        QVERIFY(w.Note->text().contains(QStringLiteral("по допустимому току")));
        QVERIFY(w.Note->isVisible());
        QCOMPARE(w.InstallationValue->text(), "способ B2, ПВХ, воздух 30 °C, цепей в пучке 1, медь, удельное "
                                              "сопротивление 0,01855 Ом·мм²/м, автоматический выключатель");
        QVERIFY(!w.Fault->isVisible());
        QVERIFY(!w.Problem->isVisible());
    }

    void controlsStartAtTheDefaultsWithTips()
    {
        openCheck();
        InstallationBar& b = bar();
        QCOMPARE(b.MethodSelector->currentText(), "B2");
        QCOMPARE(b.MethodSelector->count(), 7);
        QCOMPARE(b.MethodSelector->itemText(6), "гибкий шнур");
        // The open list says each method in words beside its code, all of it in sight.
        QCOMPARE(b.MethodSelector->itemData(3, Qt::UserRole).toString(), "B2 — многожильный кабель в трубе на стене");
        QCOMPARE(b.MethodSelector->itemData(6, Qt::UserRole).toString(), "гибкий шнур");
        b.MethodSelector->showPopup();
        QAbstractItemView* list = b.MethodSelector->view();
        const int longest = list->fontMetrics().horizontalAdvance(
            QStringLiteral("A2 — многожильный кабель в трубе в теплоизолированной стене"));
        QVERIFY(list->sizeHintForColumn(0) > longest);
        QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
        b.MethodSelector->hidePopup();
        QCOMPARE(b.InsulationSelector->currentText(), "ПВХ");
        QCOMPARE(b.AmbientEdit->text(), "30");
        QCOMPARE(b.GroupedEdit->text(), "1");
        QCOMPARE(b.ConductorSelector->currentText(), "медь, 0,01855 (как в таблице)");
        QCOMPARE(b.ConductorSelector->count(), 6);
        QCOMPARE(b.ConductorTemperatureEdit->text(), QString());
        QVERIFY(!b.ConductorTemperatureEdit->isEnabled());
        QCOMPARE(b.ProtectionSelector->currentText(), "автоматический выключатель");
        const std::initializer_list<QWidget*> controls = {
            b.MethodSelector,           b.InsulationSelector, b.AmbientEdit, b.GroupedEdit,       b.ConductorSelector,
            b.ConductorTemperatureEdit, b.ToleranceEdit,      b.ReserveEdit, b.ProtectionSelector};
        for (QWidget* control : controls)
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->accessibleName()));
        // One row: every control level with the first.
        for (QWidget* control :
             std::initializer_list<QWidget*>{b.ConductorSelector, b.ProtectionSelector, b.ReserveEdit})
            QCOMPARE(control->geometry().center().y(), b.MethodSelector->geometry().center().y());
        QVERIFY(b.ProtectionSelector->geometry().right() <= b.width());
        QVERIFY(check()->width() < 1000);
    }

    void controlsChangeTheCheck()
    {
        calculateWorkedExample();
        openCheck();
        QSignalSpy changed(form.get(), &TForm1::InstallationChanged);

        // 50 °C around a PVC cable: 30 A times 0,71.
        enter(bar().AmbientEdit, "50");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(form->CableInstallation.Ambient, 50);
        QCOMPARE(column(CableCheckModel::Capacity), QStringList(5, "21,3"));
        QVERIFY(check()->InstallationValue->text().contains(QStringLiteral("воздух 50 °C")));

        pick(bar().ProtectionSelector, "предохранитель gG");
        QCOMPARE(check()->ProtectionValue->text(), "плавкий предохранитель gG 6 А");

        enter(bar().ReserveEdit, "10");
        QCOMPARE(check()->PurchaseValue->text(), "2×4 мм², медь, 55 м (запас 10 %), плавкий предохранитель gG 6 А");

        // A cord is rated for other sizes; 4 mm^2 stays enough by voltage drop.
        // Its insulation is its own: the selector does not apply.
        QVERIFY(bar().InsulationSelector->isEnabled());
        pick(bar().MethodSelector, "гибкий шнур");
        QCOMPARE(form->CableInstallation.Method, LayingMethod::Cord);
        QVERIFY(check()->InstallationValue->text().startsWith(QStringLiteral("гибкий шнур, воздух 50 °C")));
        QVERIFY(!bar().InsulationSelector->isEnabled());

        // IEC 60228 copper, class 5: by default at the cord's own 60 °C, then
        // at 55 °C, which changes the last load's voltage.
        pick(bar().ConductorSelector, "медь, класс 5");
        QVERIFY(bar().ConductorTemperatureEdit->isEnabled());
        QCOMPARE(bar().ConductorTemperatureEdit->placeholderText(), "60");
        const QString hot = column(CableCheckModel::Voltage).last();
        enter(bar().ConductorTemperatureEdit, "55");
        QCOMPARE(form->CableInstallation.Conductor, (Conductor{Material::Copper, 5, 55.0}));
        QVERIFY(check()->InstallationValue->text().contains(QStringLiteral("IEC 60228 при 55 °C")));
        QVERIFY(column(CableCheckModel::Voltage).last() != hot);
        // Colder than the air around it, or above the cord's limit: refused.
        enter(bar().ConductorTemperatureEdit, "20");
        QCOMPARE(check()->Problem->text(), "температура жилы 20 °C ниже температуры воздуха 50 °C");
        enter(bar().ConductorTemperatureEdit, "65");
        QCOMPARE(check()->Problem->text(), "температура жилы 65 °C выше допустимой для гибкого шнура (60 °C)");
        enter(bar().ConductorTemperatureEdit, "55");
        QVERIFY(!check()->Problem->isVisible());

        // Back to the table's resistance: the conductor temperature no longer counts.
        pick(bar().ConductorSelector, "медь, 0,01855 (как в таблице)");
        QVERIFY(!bar().ConductorTemperatureEdit->isEnabled());
        QCOMPARE(form->CableInstallation.Conductor, std::nullopt);
        QCOMPARE(changed.size(), 7);
        QVERIFY(!check()->Problem->isVisible());
    }

    // One load of 20 A at 1 m: 2,5 mm^2 by current; 1,5 mm^2 carries only 16,5 A.
    void heavyLoadOverloadsAThinnerCable()
    {
        change("1");
        calculate({"1"}, {"20"});
        openCheck();
        QCOMPARE(check()->LineSelector->currentText(), "2,5 мм²");
        QCOMPARE(column(CableCheckModel::Current), QStringList{"20"});
        QCOMPARE(column(CableCheckModel::Capacity), QStringList{"23"});
        QCOMPARE(column(CableCheckModel::Note), QStringList{QString()});
        QCOMPARE(check()->Verdict->text(), "2×2,5 мм², медь, способ B2 — подходит");

        // Bunched with two more circuits 2,5 mm^2 carries 0,7 x 23 A: the
        // default moves to 4 mm^2, for the chart and the report too.
        enter(bar().GroupedEdit, "3");
        QCOMPARE(check()->LineSelector->currentText(), "4 мм²");
        QCOMPARE(form->ChosenCableSection(), 4);
        enter(bar().GroupedEdit, "1");
        QCOMPARE(form->ChosenCableSection(), 2.5);

        chooseLineCable("1,5");
        QCOMPARE(column(CableCheckModel::Capacity), QStringList{"16,5"});
        QCOMPARE(column(CableCheckModel::Note), QStringList{QString::fromUtf8(OverloadNote)});
        const QModelIndex note = check()->Rows->index(0, CableCheckModel::Note);
        QCOMPARE(note.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(check()->Rows->index(0, CableCheckModel::Capacity).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QCOMPARE(check()->Verdict->text(), "2×1,5 мм², медь, способ B2 — не подходит: перегрузка участка 1: 20 А "
                                           "при допустимом 16,5 А; подходит сечение 2,5 мм²");
        QVERIFY(isRed(check()->Verdict));
        QCOMPARE(check()->ProtectionValue->text(), "автоматический выключатель не подобран");
        // Nothing to buy for a cable that does not pass.
        QCOMPARE(check()->PurchaseValue->text(), QString());
    }

    void refusedValuesAreShownAndNotApplied()
    {
        calculateWorkedExample();
        openCheck();
        QSignalSpy changed(form.get(), &TForm1::InstallationChanged);

        enter(bar().AmbientEdit, "61");
        QVERIFY(check()->Problem->isVisible());
        QCOMPARE(check()->Problem->text(), "температура воздуха 61 °C выше таблицы поправок (60 °C для PVC)");
        QVERIFY(isRed(check()->Problem));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(form->CableInstallation, Installation{});
        QCOMPARE(bar().AmbientEdit->text(), "61");
        QCOMPARE(column(CableCheckModel::Capacity), QStringList(5, "30"));

        // The grammar of the job file and the command line: no exponent, and
        // whole circuits written as digits only.
        enter(bar().AmbientEdit, "3e1");
        QCOMPARE(check()->Problem->text(), "температура воздуха должна быть числом, °C");
        enter(bar().AmbientEdit, "30");
        enter(bar().GroupedEdit, "2,0");
        QCOMPARE(check()->Problem->text(), "число цепей в пучке должно быть от 1 до 20");
        enter(bar().GroupedEdit, "1");
        QCOMPARE(changed.size(), 0);

        // Corrected, it is applied and the problem goes.
        enter(bar().AmbientEdit, "35");
        QVERIFY(!check()->Problem->isVisible());
        QCOMPARE(form->CableInstallation.Ambient, 35);

        // A tolerance that takes 12 V down to the minimum.
        enter(bar().ToleranceEdit, "20");
        QCOMPARE(check()->Problem->text(), "с допуском напряжение источника 9,6 В не выше минимального");
        QCOMPARE(form->CableInstallation.TolerancePercent, 0);
        // 15 % leaves 10,2 V: taken. A supply of 11 V then leaves too little,
        // which the window says in place of the check.
        enter(bar().ToleranceEdit, "15");
        QVERIFY(!check()->Problem->isVisible());
        typeInto(form->Edit1, "11");
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(check()->Fault->isVisible());
        QCOMPARE(check()->Fault->text(), "с допуском напряжение источника 9,35 В не выше минимального");
        QCOMPARE(check()->Rows->rowCount(), 0);
        QCOMPARE(check()->Verdict->text(), QString());
        enter(bar().ToleranceEdit, "0");
        QVERIFY(!check()->Fault->isVisible());
        QCOMPARE(check()->Rows->rowCount(), 5);
        typeInto(form->Edit1, "12");
        QTest::mouseClick(form->Button2, Qt::LeftButton);

        // An AWG size has no IEC 60228 resistance.
        pick(bar().ConductorSelector, "медь, класс 2");
        chooseLineCable("AWG14");
        QCOMPARE(check()->Problem->text(), "кабель AWG14 (2,08 мм²) не входит в IEC 60228 для выбранной жилы");
        QCOMPARE(check()->LineSelector->currentText(), "4 мм²");
        QVERIFY(!form->ChosenCables.LineChosen());
        // A cable taken clears a refused cable, not a refused field.
        enter(bar().GroupedEdit, "0");
        chooseLineCable("6");
        QCOMPARE(check()->Problem->text(), "число цепей в пучке должно быть от 1 до 20");
        enter(bar().GroupedEdit, "1");
        QVERIFY(!check()->Problem->isVisible());

        // A job opened states its own installation: what was refused here is gone.
        enter(bar().GroupedEdit, "0");
        QVERIFY(check()->Problem->isVisible());
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("участок.csv"));
        QFile file(job);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("S;12\nM;10\nC;1\nЗащита;fuse\nN;L;I\n1;10;1\n");
        file.close();
        QVERIFY(form->OpenJobFile(job));
        QVERIFY(!check()->Problem->isVisible());
        QCOMPARE(bar().GroupedEdit->text(), "1");
    }

    void installationSurvivesClosingTheWindowAndFollowsTheForm()
    {
        calculateWorkedExample();
        openCheck();
        pick(bar().MethodSelector, "E");
        pick(bar().InsulationSelector, "СПЭ");
        enter(bar().GroupedEdit, "3");
        check()->close();
        delete form->CableCheck;

        openCheck();
        QCOMPARE(bar().MethodSelector->currentText(), "E");
        QCOMPARE(bar().InsulationSelector->currentText(), "СПЭ");
        QCOMPARE(bar().GroupedEdit->text(), "3");
        QVERIFY(check()->InstallationValue->text().startsWith(QStringLiteral("способ E, сшитый полиэтилен")));

        // Stated elsewhere, as a job opened states it: the controls follow.
        Installation fused;
        fused.Protection = ProtectionKind::Fuse;
        form->SetInstallation(fused);
        QCOMPARE(bar().MethodSelector->currentText(), "B2");
        QCOMPARE(bar().GroupedEdit->text(), "1");
        QCOMPARE(bar().ProtectionSelector->currentText(), "предохранитель gG");
        QCOMPARE(check()->ProtectionValue->text(), "плавкий предохранитель gG 6 А");
    }

    // 48 V down to 47,629 V over 5 m at 1 A needs 0,5 mm^2 up to a few ulps:
    // that size keeps the load at the minimum and is the one offered by
    // voltage drop; the line's cable is 1,5 mm^2, the smallest method B2 rates.
    void exactStandardSizeIsChosen()
    {
        typeInto(form->Edit1, "48");
        typeInto(form->Edit2, "47,629");
        change("1");
        calculate({"5"}, {"1"});
        openCheck();
        QCOMPARE(check()->IecValue->text(), "0,5 мм²");
        QCOMPARE(check()->AwgValue->text(), "AWG20 (0,518 мм²)");
        QCOMPARE(check()->LineSelector->currentText(), "1,5 мм²");
        QCOMPARE(column(CableCheckModel::Note), QStringList{QString()});
        QCOMPARE(check()->BelowMinimum->text(), QString::fromUtf8(NoneBelowMinimumText));
    }

    // Currents without lengths: there are loads, but no line to check.
    void currentsWithoutLengthsHaveNoLine()
    {
        change("2");
        calculate({"", ""}, {"1", "2"});
        openCheck();
        QCOMPARE(check()->RequiredValue->text(), "линии нет: длины участков не заданы");
        QCOMPARE(check()->IecValue->text(), QString());
        QCOMPARE(check()->Rows->rowCount(), 0);
    }

    void thinnerCableMarksLoadsBelowTheMinimum()
    {
        calculateWorkedExample();
        openCheck();
        chooseLineCable("1,5");
        QCOMPARE(check()->LineSelector->currentText(), "1,5 мм²");
        QCOMPARE(column(CableCheckModel::Section), QStringList(5, "1,5 мм²"));
        QCOMPARE(column(CableCheckModel::Voltage), QStringList({"10,76", "9,77", "9,03", "8,53", "8,29"}));
        QCOMPARE(column(CableCheckModel::Note), QStringList({"", Below, Below, Below, Below}));
        QCOMPARE(redRows(), QList<bool>({false, true, true, true, true}));
        QCOMPARE(check()->BelowMinimum->text(), "Нагрузки ниже минимума: 2, 3, 4, 5");
        QCOMPARE(check()->LastVoltageValue->text(), "8,29 В");
        QVERIFY(form->ChosenCables.LineChosen());

        // The next size down the list, by the arrow key.
        QTest::keyClick(check()->LineSelector, Qt::Key_Down);
        QCOMPARE(check()->LineSelector->currentText(), "2,5 мм²");
        QCOMPARE(column(CableCheckModel::Voltage), QStringList({"11,25", "10,66", "10,21", "9,92", "9,77"}));
        QCOMPARE(column(CableCheckModel::Note), QStringList({"", "", "", Below, Below}));
        QVERIFY(isRed(check()->BelowMinimum));
        // Every load fine again: the line is no longer red.
        chooseLineCable("4");
        QCOMPARE(check()->BelowMinimum->text(), QString::fromUtf8(NoneBelowMinimumText));
        QVERIFY(!isRed(check()->BelowMinimum));

        // An AWG size from the list.
        const int awg10 = check()->LineSelector->findText("AWG10 (5,26 мм²)");
        QVERIFY(awg10 >= 0);
        check()->LineSelector->setCurrentIndex(awg10);
        emit check()->LineSelector->activated(awg10);
        QCOMPARE(column(CableCheckModel::Section), QStringList(5, "AWG10 (5,26 мм²)"));
        // Enough for the voltage; IEC 60364-5-52 rates no AWG size.
        QCOMPARE(column(CableCheckModel::Note), QStringList(5, QString::fromUtf8(NoCapacityNote)));
        QCOMPARE(column(CableCheckModel::Capacity), QStringList(5, "—"));

        // A text that is no cable is dropped.
        chooseLineCable("1.5.");
        QCOMPARE(check()->LineSelector->currentText(), "AWG10 (5,26 мм²)");
    }

    void rowSectionHoldsUntilTheLineCableChanges()
    {
        calculateWorkedExample();
        openCheck();
        editRowCable(5, "AWG20");
        QCOMPARE(column(CableCheckModel::Section),
                 QStringList({"4 мм²", "4 мм²", "4 мм²", "4 мм²", "AWG20 (0,518 мм²)"}));
        QCOMPARE(ownSections(), QList<bool>({false, false, false, false, true}));
        QCOMPARE(column(CableCheckModel::Note), QStringList({"", "", "", "",
                                                             QString::fromUtf8(NoCapacityNote) + ", " +
                                                                 QString::fromUtf8(OwnProtectionNote) + ", " + Below}));
        QCOMPARE(check()->Verdict->text(), "2×4 мм², медь, способ B2 — не подходит: напряжение ниже минимума на "
                                           "нагрузке 5: 9,98 В при минимуме 10 В");
        QCOMPARE(check()->LineSelector->currentText(), "4 мм²");

        // A new "Расчет" that keeps the line's cable keeps the row's section.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(column(CableCheckModel::Section).last(), "AWG20 (0,518 мм²)");

        // Another cell text that is no cable changes nothing.
        editRowCable(2, "abc");
        QCOMPARE(ownSections(), QList<bool>({false, false, false, false, true}));

        // Typing into a section cell opens its editor with what is typed.
        QTableView* table = check()->Table;
        table->setCurrentIndex(check()->Rows->index(0, CableCheckModel::Section));
        QTest::keyClick(table, '1');
        auto* editor = table->viewport()->findChild<QComboBox*>();
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor->lineEdit(), '0');
        QCOMPARE(editor->currentText(), "10");
        QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(column(CableCheckModel::Section).first(), "10 мм²");

        // Another line cable: every row takes it.
        chooseLineCable("6");
        QCOMPARE(column(CableCheckModel::Section), QStringList(5, "6 мм²"));
        QCOMPARE(ownSections(), QList<bool>(5, false));
        QCOMPARE(column(CableCheckModel::Note), QStringList(5, ""));
    }

    void followsEveryCommandWhileOpen()
    {
        calculateWorkedExample();
        openCheck();

        // Twice the current needs twice the section: the default moves to 6 mm^2.
        calculate({"10", "10", "10", "10", "10"}, {"2", "2", "2", "2", "2"});
        QCOMPARE(check()->RequiredValue->text(), "5,57 мм²");
        QCOMPARE(check()->LineSelector->currentText(), "6 мм²");
        QCOMPARE(column(CableCheckModel::Current), QStringList({"10", "8", "6", "4", "2"}));

        change("3");
        QCOMPARE(check()->Rows->rowCount(), 3);
        QCOMPARE(check()->RequiredValue->text(), "2,23 мм²");

        // No load left: nothing is checked.
        change("0,5");
        QCOMPARE(check()->RequiredValue->text(), "нагрузок нет");
        QCOMPARE(check()->IecValue->text(), QString());
        QCOMPARE(check()->Rows->rowCount(), 0);
        QCOMPARE(check()->LastVoltageValue->text(), QString());
        QCOMPARE(check()->BelowMinimum->text(), QString());

        // Closed, it does not follow; opened again, it shows the line in force.
        check()->close();
        change("5");
        QCOMPARE(check()->Rows->rowCount(), 0);
        openCheck();
        QCOMPARE(check()->Rows->rowCount(), 5);
    }

    void choiceOutlivesTheWindow()
    {
        calculateWorkedExample();
        openCheck();
        chooseLineCable("2,5");
        editRowCable(1, "10");
        check()->close();
        delete form->CableCheck;
        QCOMPARE(check(), nullptr);

        openCheck();
        QCOMPARE(check()->LineSelector->currentText(), "2,5 мм²");
        QCOMPARE(column(CableCheckModel::Section), QStringList({"10 мм²", "2,5 мм²", "2,5 мм²", "2,5 мм²", "2,5 мм²"}));
    }

    // 1e100 m and 1e105 A: the largest IEC size still holds the losses, while
    // 0.5 mm^2 loses more watts than doubles hold.
    void overflowOfTheCheckShowsTheErrorBox()
    {
        change("1");
        calculate({PowerOfTen(100)}, {PowerOfTen(105)});
        QCOMPARE(takeBoxTexts(), QStringList());
        openCheck();
        QCOMPARE(check()->IecValue->text(), QString::fromUtf8(NoIecSizeText));
        QCOMPARE(check()->AwgValue->text(), QString::fromUtf8(NoAwgSizeText));
        // No size may be installed: none shown, no rows, and the reason.
        QCOMPARE(check()->LineSelector->currentText(), QString());
        QCOMPARE(check()->Rows->rowCount(), 0);
        QVERIFY(check()->Fault->isVisible());
        QVERIFY(check()->Fault->text().startsWith(QStringLiteral("нет сечения, при котором напряжение")));

        chooseLineCable("0,5");
        QCOMPARE(takeBoxTexts(), QStringList{Overflow});
        QCOMPARE(check()->LineSelector->currentText(), QString());
        QVERIFY(!form->ChosenCables.LineChosen());

        // The window goes on.
        chooseLineCable("800");
        QCOMPARE(column(CableCheckModel::Section), QStringList{"800 мм²"});
        QCOMPARE(takeBoxTexts(), QStringList());
        QVERIFY(!check()->Fault->isVisible());
        const QStringList voltages = column(CableCheckModel::Voltage);

        editRowCable(1, "0,5");
        QCOMPARE(takeBoxTexts(), QStringList{Overflow});
        QCOMPARE(column(CableCheckModel::Section), QStringList{"800 мм²"});
        QCOMPARE(column(CableCheckModel::Voltage), voltages);
    }

    // A line the check cannot hold, after a command: the window says so in
    // place of the check, and the command's own box is the only one.
    void faultWhileFollowingShowsInTheWindow()
    {
        openCheck();
        change("1");
        calculate({PowerOfTen(300)}, {PowerOfTen(10)});
        QCOMPARE(takeBoxTexts(), QStringList{Overflow});
        QVERIFY(check()->Fault->isVisible());
        QCOMPARE(check()->Fault->text(), Overflow);
        QCOMPARE(check()->Rows->rowCount(), 0);

        calculate({"10"}, {"1"});
        QVERIFY(!check()->Fault->isVisible());
        QCOMPARE(check()->Rows->rowCount(), 1);
    }

    // Last: it runs the application's event loop to its end.
    void closingTheMainWindowEndsTheProgram()
    {
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        openCheck();
        QVERIFY(check()->isActiveWindow() || QTest::qWaitForWindowActive(check()));
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        // Should the loop not end, this ends it with another code.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
        QVERIFY(!check()->isVisible());
    }
};

LINE_WINDOW_TEST(CableCheckWindowTest)
#include "cable_check_window_test.moc"
