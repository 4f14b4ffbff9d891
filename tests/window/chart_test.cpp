// The voltage chart: what its drawing puts where, and its window.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/report/report_content.h"
#include "line/text/decimal_separator.h"

#include "window/chart/chart_window.h"
#include "window/chart/voltage_chart.h"

#include "window_test_main.h"

Q_DECLARE_METATYPE(ChartData)

namespace {

const QColor Magenta(Qt::magenta);

ChartData FiveRowChart(std::optional<CableSize> cable = std::nullopt)
{
    const auto run = RunJob(ReadJob("S;12\nM;10\nC;5\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n").Job);
    ReportChoices choices;
    choices.Cable = cable;
    return BuildReport(run->State, run->Texts, choices).Chart;
}

// A line of rows of 10 m and 0,5 A whose rows leave the nodes parents gives,
// on a cable of 4 mm².
ChartData NetworkChart(const std::vector<int>& parents, const WiringPlan& wiring = {})
{
    std::string text = "S;12\nM;10\nC;" + std::to_string(parents.size()) + "\nN;L;I\n";
    for (std::size_t n = 1; n <= parents.size(); ++n)
        text += std::to_string(n) + ";10;0,5\n";
    const auto run = RunJob(ReadJob(text).Job);
    ReportChoices choices;
    choices.Cable = CableSize{4, ""};
    choices.Wiring = wiring;
    choices.Wiring.Parent = parents;
    return BuildReport(run->State, run->Texts, choices).Chart;
}

// A branch from load 1, a second supply and a feeder to load 5.
ChartData BranchedChart()
{
    WiringPlan wiring;
    wiring.SecondSupply = 12;
    wiring.SecondLength = 20;
    wiring.Feeders.push_back({5, 30, {}});
    return NetworkChart({0, 1, 2, 1, 4, 3}, wiring);
}

QImage Render(const ChartData& data, QSize size = {640, 440}, QRectF area = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Magenta);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    DrawVoltageChart(painter, area.isNull() ? QRectF(QPointF(0, 0), size) : area, data);
    return image;
}

// Pixels within a few steps of the colour.
int CountColour(const QImage& image, const QColor& colour, const QRect& rect = {})
{
    const QRect area = rect.isNull() ? image.rect() : rect;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const int distance = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue());
            count += distance < 40 ? 1 : 0;
        }
    }
    return count;
}

const QColor TableColour(0, 70, 160);
const QColor CableColour(200, 80, 0);
const QColor MinimumColour(190, 0, 0);
const QColor BranchColour(120, 40, 160);
const QColor FeederColour(0, 120, 60);

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetRegionalDecimalSeparator(","); }

    void seriesAndMinimumInTheirColours()
    {
        const QImage image = Render(FiveRowChart());
        QVERIFY(CountColour(image, TableColour) > 300);
        QVERIFY(CountColour(image, CableColour) > 150);
        QVERIFY(CountColour(image, MinimumColour) > 150);
        QCOMPARE(CountColour(image, Magenta), 0);
    }

    void noCableSeriesWithoutACable()
    {
        const QImage image = Render(FiveRowChart(CableSize{0, ""}));
        QVERIFY(CountColour(image, TableColour) > 300);
        QCOMPARE(CountColour(image, CableColour), 0);
    }

    // The minimum is a dashed line: along its row the colour breaks off and
    // comes back again and again.
    void minimumIsDashed()
    {
        const QImage image = Render(FiveRowChart(CableSize{0, ""}));
        int bestRow = 0;
        int bestCount = 0;
        for (int y = 0; y < image.height() - 60; ++y) {  // above the legend
            const int count = CountColour(image, MinimumColour, QRect(0, y, image.width(), 1));
            if (count > bestCount) {
                bestCount = count;
                bestRow = y;
            }
        }
        QVERIFY(bestCount > 200);
        int breaks = 0;
        bool inDash = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool red = CountColour(image, MinimumColour, QRect(x, bestRow, 1, 1)) == 1;
            breaks += inDash && !red ? 1 : 0;
            inDash = red;
        }
        QVERIFY2(breaks > 20, qPrintable(QString::number(breaks)));
    }

    void networkTracesAndMarksInTheirColours()
    {
        const ChartData data = BranchedChart();
        QCOMPARE(data.Marks.size(), 2U);
        const QImage image = Render(data);
        QCOMPARE(CountColour(image, TableColour), 0);
        QVERIFY(CountColour(image, CableColour) > 150);
        // Above the legend: the branch's trace and the feeder's marker and label.
        const QRect plot(0, 0, image.width(), image.height() - 60);
        QVERIFY(CountColour(image, BranchColour, plot) > 20);
        QVERIFY(CountColour(image, FeederColour, plot) > 20);
        QCOMPARE(CountColour(image, Magenta), 0);
    }

    // One entry for every branch, however many there are.
    void legendNamesTheTraces_data()
    {
        QTest::addColumn<ChartData>("data");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("chain") << FiveRowChart()
                               << QStringList{"Напряжение по таблице", "Кабель 4 мм²", "Минимальное напряжение"};
        QTest::newRow("no cable") << FiveRowChart(CableSize{0, ""})
                                  << QStringList{"Напряжение по таблице", "Минимальное напряжение"};
        QTest::newRow("one branch") << BranchedChart()
                                    << QStringList{"Кабель 4 мм²", "Ветвь от узла 1", "Минимальное напряжение"};
        QTest::newRow("many branches") << NetworkChart({0, 1, 2, 3, 4, 0, 1, 2, 3, 4})
                                       << QStringList{"Кабель 4 мм²", "Ветви от узлов 0, 1, 2, 3 и других",
                                                      "Минимальное напряжение"};
    }

    void legendNamesTheTraces()
    {
        QFETCH(ChartData, data);
        QFETCH(QStringList, legend);
        QCOMPARE(VoltageChartLegend(data), legend);
        // The branches' sample line is in the legend, below the plot.
        const QImage image = Render(data);
        const QRect legendStrip(0, image.height() - 60, image.width(), 60);
        QCOMPARE(CountColour(image, BranchColour, legendStrip) > 0, !data.Branches.empty());
    }

    void tickLabelsFollowTheRegionalSeparator()
    {
        const ChartData data = FiveRowChart();
        const QImage comma = Render(data);
        SetRegionalDecimalSeparator(".");
        const QImage dot = Render(data);
        SetRegionalDecimalSeparator(",");
        QVERIFY(comma != dot);
    }

    void drawsWithinItsAreaAndLeavesThePainterAsItWas()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Magenta);
        QPainter painter(&image);
        const QPen pen(Qt::green, 3);
        painter.setPen(pen);
        painter.setBrush(Qt::yellow);
        painter.translate(5, 7);
        const QTransform transform = painter.transform();
        const QFont font = painter.font();
        DrawVoltageChart(painter, QRectF(20, 30, 300, 200), FiveRowChart());
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::yellow));
        QCOMPARE(painter.transform(), transform);
        QCOMPARE(painter.font(), font);
        QVERIFY(!painter.hasClipping());
        painter.end();

        const QRect inside(25, 37, 300, 200);
        QCOMPARE(CountColour(image, Magenta, inside), 0);
        QCOMPARE(CountColour(image, Magenta), image.width() * image.height() - 300 * 200);
    }

    void tooSmallForAPlotStaysBlank()
    {
        const QImage image = Render(FiveRowChart(), {40, 30});
        QCOMPARE(CountColour(image, QColor(Qt::white)), 40 * 30);
    }

    void chartWindow()
    {
        QWidget owner;
        ChartWindow window(&owner);
        QCOMPARE(window.windowTitle(), QStringLiteral("График напряжения"));
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), &owner);
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(900, 600);
        QTRY_COMPARE(window.Chart->size(), QSize(900, 600));

        window.SetData(FiveRowChart());
        QCOMPARE(window.Chart->Data().Cable.Name, "Кабель 4 мм²");
        const QImage shown = window.Chart->grab().toImage();
        QVERIFY(CountColour(shown, TableColour) > 300);
    }
};

LINE_WINDOW_TEST(ChartTest)

#include "chart_test.moc"
