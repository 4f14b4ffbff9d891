// The drawing of the line's network: a chain fed from its start is the
// wiring diagram pixel for pixel; a network draws inside the area it is given,
// its proportions kept, with its marks in red.

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

#include "line/cable/chosen_cable_check.h"
#include "line/diagram/network_diagram.h"

#include "window/pictures/network_diagram.h"
#include "window/pictures/pictures.h"

#include "window_test_main.h"

namespace {

std::unique_ptr<LineState> Loads(int count, double length, double current)
{
    auto line = std::make_unique<LineState>();
    line->SupplyVoltage = 12;
    line->MinVoltage = 10;
    line->LoadCount = count;
    for (int n = 1; n <= count; ++n) {
        line->LoopLength[static_cast<std::size_t>(n)] = 2 * length;
        line->LoadCurrent[static_cast<std::size_t>(n)] = current;
    }
    line->SettleBudget();
    return line;
}

QImage Drawn(const NetworkDiagram& diagram, QSize size, const QRectF& area)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    DrawNetworkDiagram(painter, area, diagram);
    return image;
}

bool IsInk(QRgb pixel)
{
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

bool IsMark(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

}  // namespace

class NetworkDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void plainChainIsTheWiringDiagram();
    void networkDrawsInsideItsAreaWithItsMarks_data();
    void networkDrawsInsideItsAreaWithItsMarks();
};

void NetworkDiagramTest::plainChainIsTheWiringDiagram()
{
    const auto line = Loads(5, 10, 1);
    const NetworkDiagram diagram = DiagramOf(*line, {}, nullptr);
    QCOMPARE(NetworkDiagramSize(diagram), QSizeF(180, 334));

    QImage wiring(180, 334, QImage::Format_RGB32);
    wiring.fill(Qt::magenta);
    {
        QPainter painter(&wiring);
        DrawWiringDiagram(painter);
    }
    QCOMPARE(Drawn(diagram, {180, 334}, QRectF(0, 0, 180, 334)), wiring);

    NetworkDiagramView view;
    view.SetDiagram(diagram);
    QCOMPARE(view.sizeHint(), QSize(180, 334));
    view.resize(180, 334);
    QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32),
             WiringDiagramPixmap(1).toImage().convertToFormat(QImage::Format_RGB32));
}

void NetworkDiagramTest::networkDrawsInsideItsAreaWithItsMarks_data()
{
    QTest::addColumn<int>("loads");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("section");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("marked");

    QTest::newRow("five loads, branch, second supply, feeder") << 5 << 0.2 << 4.0 << 12.0 << false;
    QTest::newRow("the supply takes current") << 5 << 0.2 << 4.0 << 14.0 << true;
    QTest::newRow("below the minimum on a thin cable") << 5 << 2.0 << 0.5 << 12.0 << true;
    QTest::newRow("a thousand loads") << 1000 << 0.01 << 1.5 << 12.0 << true;
}

void NetworkDiagramTest::networkDrawsInsideItsAreaWithItsMarks()
{
    QFETCH(int, loads);
    QFETCH(double, current);
    QFETCH(double, section);
    QFETCH(double, second);
    QFETCH(bool, marked);
    const auto line = Loads(loads, 10, current);
    WiringPlan plan;
    plan.SecondSupply = second;
    plan.SecondLength = 10;
    plan.Feeders = {{2, 20, 4}, {loads - 1, 30, {}}};
    plan.Parent.assign(static_cast<std::size_t>(loads), -1);
    plan.Parent[3] = 2;  // load 4 branches from load 2
    CableChoice choice;
    choice.ChooseLine({section, ""}, 0);
    const ChosenCableCheck check = CheckChosenCables(*line, choice, {}, plan);
    QVERIFY(check.Checked());
    const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
    QVERIFY(!diagram.PlainChain);

    // A pane 300 pixels wide: the drawing fills it to one side, centred.
    const QSizeF size = NetworkDiagramSize(diagram);
    const QRectF area(20, 10, 300, 600);
    const QImage image = Drawn(diagram, {340, 620}, area);
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QRectF drawn(area.center() - QPointF(size.width(), size.height()) * scale / 2, size * scale);
    QVERIFY(qFuzzyCompare(drawn.width(), area.width()) || qFuzzyCompare(drawn.height(), area.height()));
    int ink = 0;
    int mark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!drawn.adjusted(-1, -1, 1, 1).contains(x, y)) {
                QVERIFY2(pixel == QColor(Qt::magenta).rgb(), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                continue;
            }
            ink += IsInk(pixel) ? 1 : 0;
            mark += IsMark(pixel) ? 1 : 0;
        }
    }
    QVERIFY2(ink > 2000, qPrintable(QString::number(ink)));
    QCOMPARE(mark > 0, marked);
}

LINE_WINDOW_TEST(NetworkDiagramTest)
#include "network_diagram_test.moc"
