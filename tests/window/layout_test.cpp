// The main window's layout: where every control sits, its texts and fonts, and
// the colours of representative pixels of the drawn window.

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "window/controls/system_colours.h"
#include "window/form/form1.h"
#include "window/pictures/pictures.h"

#include "window_test_main.h"

namespace {

// Pixel colours of a grab, at points in a control's own coordinates.
class Pixels {
public:
    // The picture is taken once, here: later repaints, moves or resizes of the widget don't reach
    // image_, so a test must build a new Pixels after it changes the window.
    explicit Pixels(QWidget* shot) : image_(shot->grab().toImage()), origin_(shot) {}

    // The control must be shot itself or a descendant of it, since mapTo walks up the parents to
    // origin_. The answer is the colour that ended up on top at that point, which may belong to an
    // overlapping sibling. At(Edit5, 470, 19) with Edit5 at (232, 138) reads client pixel (702,
    // 157), which GroupBox4 covers.
    QColor At(const QWidget* control, int x, int y) const
    {
        // Widget coordinates index the image directly, so the points hold at a device pixel ratio
        // of 1.
        return QColor(image_.pixel(control->mapTo(origin_, QPoint(x, y))));
    }

private:
    QImage image_;
    // Not owned; the widget must outlive this object because At maps through it.
    QWidget* origin_;
};

// Colours compared as plain RGB values.
QColor Edge(NamedColour colour)
{
    // Going through rgb() builds the colour the same way At does, with full alpha. QColor equality
    // also compares alpha and colour spec, not just the visible red, green and blue.
    return QColor(ColourOf(colour).rgb());
}

}  // namespace

// Qt Test runs the private slots below as test functions, with init and cleanup around each one.
// Every test therefore gets a fresh form, and the resizing in one can't disturb the geometry
// another checks. As the class is defined in a .cpp file, its moc output has to be included after
// it.
class LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        // Showing is asynchronous. Without the wait, sizes and grabs could be read before the
        // window system has put the window up. A failure here makes Qt Test skip the test
        // function.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    // Geometry is relative to the parent, so parent and rectangle are checked together. Edit1 at
    // (399, 17) in GroupBox3, itself at (224, 8), lies at (623, 25) in the client area; hung on
    // another parent, the same rectangle would be another place.
    void controlsSitInTheirParentsAtTheirPlaces()
    {
        TForm1& f = *form;
        QWidget* client = f.ClientArea;
        const struct {
            QWidget* control;
            QWidget* parent;
            QRect rect;
        } table[] = {
            {f.Edit5, client, {232, 138, 478, 21}},      {f.GroupBox1, client, {8, 9, 201, 96}},
            {f.GroupBox2, client, {8, 120, 201, 385}},   {f.GroupBox4, client, {224, 121, 513, 384}},
            {f.GroupBox3, client, {224, 8, 513, 97}},    {f.Button1, client, {624, 97, 97, 24}},
            {f.Button2, client, {626, 492, 93, 29}},     {f.Edit6, client, {232, 168, 497, 4}},
            {f.Edit7, client, {232, 139, 497, 4}},       {f.Image1, f.GroupBox1, {3, 8, 194, 84}},
            {f.Image2, f.GroupBox2, {11, 31, 180, 334}}, {f.Label1, f.GroupBox3, {21, 19, 379, 19}},
            {f.Label2, f.GroupBox3, {20, 40, 381, 17}},  {f.Label3, f.GroupBox3, {20, 61, 383, 17}},
            {f.Edit1, f.GroupBox3, {399, 17, 95, 20}},   {f.Edit2, f.GroupBox3, {399, 37, 95, 22}},
            {f.Edit3, f.GroupBox3, {399, 59, 95, 22}},   {f.Label4, f.GroupBox4, {106, 20, 246, 14}},
            {f.Label5, f.GroupBox4, {104, 32, 246, 14}}, {f.Label6, f.GroupBox4, {53, 23, 54, 22}},
            {f.Label7, f.GroupBox4, {355, 23, 62, 22}},  {f.Label8, f.GroupBox4, {421, 23, 57, 22}},
            {f.Label9, f.GroupBox4, {13, 23, 35, 22}},   {f.StringGrid1, f.GroupBox4, {8, 48, 497, 167}},
            {f.Edit4, f.GroupBox4, {8, 19, 4, 27}},      {f.Edit8, f.GroupBox4, {48, 19, 4, 27}},
            {f.Edit9, f.GroupBox4, {107, 19, 4, 27}},    {f.Edit10, f.GroupBox4, {178, 19, 4, 27}},
            {f.Edit11, f.GroupBox4, {257, 19, 4, 27}},   {f.Edit12, f.GroupBox4, {350, 19, 4, 27}},
            {f.Edit13, f.GroupBox4, {418, 19, 4, 27}},   {f.Edit14, f.GroupBox4, {480, 19, 4, 27}},
            {f.Edit15, f.GroupBox4, {501, 19, 4, 27}},   {f.Answer, client, {0, 521, 737, 20}},
        };
        for (const auto& row : table) {
            // The object name goes into the failure message, because the expression alone would
            // not tell which row of the table failed.
            QVERIFY2(row.control->parentWidget() == row.parent, qPrintable(row.control->objectName()));
            QVERIFY2(row.control->geometry() == row.rect, qPrintable(row.control->objectName()));
        }
        // The answer line adds its height below the controls.
        QCOMPARE(client->size(), QSize(737, 541));
    }

    // Qt keeps widget children in stacking order, moving a raised one to the end of the list and a
    // lowered one to the front. Later entries paint over earlier ones, and the pixel tests below
    // depend on that: Edit5 comes before GroupBox4 and is hidden by it, while Edit6 and Edit7 come
    // after it and show.
    void stackingFollowsTheLayoutBottomFirst()
    {
        TForm1& f = *form;
        const QList<QWidget*> windowed = {f.Edit5,   f.GroupBox1, f.GroupBox2, f.GroupBox4, f.GroupBox3,
                                          f.Button1, f.Button2,   f.Edit6,     f.Edit7,     f.Answer};
        QList<QWidget*> stacked;
        // children() may also hold objects that aren't widgets, which the cast filters out.
        for (QObject* child : f.ClientArea->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                stacked << widget;
        // Whole lists are compared, so a missing, extra or swapped child fails alike.
        QCOMPARE(stacked, windowed);

        QList<QWidget*> inGroupBox4;
        for (QObject* child : f.GroupBox4->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                inGroupBox4 << widget;
        // Labels come first, then the grid, then the vertical bars, so the bars draw over the
        // labels. Label4 precedes Label5, which overlaps its bottom rows.
        const QList<QWidget*> expected = {f.Label4,      f.Label5, f.Label6, f.Label7, f.Label8, f.Label9,
                                          f.StringGrid1, f.Edit4,  f.Edit8,  f.Edit9,  f.Edit10, f.Edit11,
                                          f.Edit12,      f.Edit13, f.Edit14, f.Edit15};
        QCOMPARE(inGroupBox4, expected);
    }

    void textsAreExact()
    {
        TForm1& f = *form;
        // The length is checked first because a wrong number of spaces is hard to see in a printed
        // string: 23 + 38 + 21 = 82. The padding matters, as it shifts the centred caption.
        QCOMPARE(f.Label1->text().size(), 82);
        QCOMPARE(f.Label1->text(), QString(23, u' ') + "Выходное напряжение источника питания." + QString(21, u' '));
        QCOMPARE(f.Label4->text().size(), 61);
        // Label4 and Label5 are two lines of shared column headings. Their inner spaces put "Ток
        // n-ой" above "нагрузки" and "Удельное" above "сопротивление", so changing a run of spaces
        // moves the words after it.
        QCOMPARE(f.Label4->text(), QString(9, u' ') + "Ток n-ой" + QString(6, u' ') + "Напряжение" + QString(7, u' ') +
                                       "Удельное" + QString(13, u' '));
        QCOMPARE(f.Label5->text().size(), 50);
        QCOMPARE(f.Label5->text(),
                 QString(3, u' ') + "нагрузки" + QString(8, u' ') + "в узлах" + QString(11, u' ') + "сопротивление");
        QCOMPARE(f.Label2->text(), "Минимальное напряжение питания последней нагрузки");
        QCOMPARE(f.Label3->text(), "Количество нагрузок питания");
        QCOMPARE(f.Label6->text(), "Длина Ln");
        QCOMPARE(f.Label7->text(), "Сечение");
        QCOMPARE(f.Label8->text(), "Диаметр");
        QCOMPARE(f.Label9->text(), "N");
        QCOMPARE(f.GroupBox1->title(), QString());
        QCOMPARE(f.GroupBox2->title(), "Схема подключения нагрузок");
        QCOMPARE(f.GroupBox3->title(), "Данные");
        QCOMPARE(f.GroupBox4->title(), "Таблица");
        QCOMPARE(f.Button1->text(), "изменить");
        QCOMPARE(f.Button2->text(), "Расчет");
        QCOMPARE(f.Edit1->text(), "12");
        QCOMPARE(f.Edit2->text(), "10");
        QCOMPARE(f.Edit3->text(), "5");
        for (SunkenEdit* bar : {f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12,
                                f.Edit13, f.Edit14, f.Edit15})
            QVERIFY(bar->text().isEmpty());
        // A title made of blanks passes as well as an empty one.
        QVERIFY(f.windowTitle().trimmed().isEmpty());
        // With either flag set, Enter in a dialog could press the button.
        QVERIFY(!f.Button1->isDefault() && !f.Button1->autoDefault());
        QVERIFY(!f.Button2->isDefault() && !f.Button2->autoDefault());
    }

    // family() gives the face that was asked for, not the one the system substituted, so the test
    // doesn't need these fonts installed. pixelSize() is -1 for a font set in points, so a switch
    // to point sizes fails here.
    void fontsAreAskedForByFaceAndPixelHeight()
    {
        TForm1& f = *form;
        const struct {
            QWidget* control;
            const char* family;
            int pixels;
        } table[] = {
            {&f, "MS Sans Serif", 11},
            {f.Answer, "MS Sans Serif", 11},
            {f.Edit5, "MS Sans Serif", 11},
            {f.GroupBox1, "MS Sans Serif", 1},
            {f.GroupBox2, "Times New Roman", 15},
            {f.GroupBox3, "Times New Roman", 16},
            {f.Button1, "Times New Roman", 16},
            {f.Label1, "Times New Roman", 15},
            {f.Edit1, "Times New Roman", 11},
            {f.Label4, "Times New Roman", 13},
            {f.StringGrid1, "Times New Roman", 13},
            {f.Edit8, "Times New Roman", 16},
        };
        for (const auto& row : table) {
            QCOMPARE(row.control->font().family(), QString::fromUtf8(row.family));
            QCOMPARE(row.control->font().pixelSize(), row.pixels);
        }
    }

    void barsAreGroovesInTheEdgeColours()
    {
        TForm1& f = *form;
        // The whole client area is grabbed, not the single bars, so that overlaps between siblings
        // show in the picture.
        const Pixels shot(f.ClientArea);
        // The order runs left to right across a vertical bar and top to bottom across a horizontal
        // one. At 4 pixels thick, a bar is nothing but its two-pixel sunken border on either side.
        const QList<QColor> groove = {Edge(NamedColour::clBtnShadow), Edge(NamedColour::cl3DDkShadow),
                                      Edge(NamedColour::cl3DLight), Edge(NamedColour::clBtnHighlight)};
        // Row 12 is box row 31, clear of the horizontal bars, which cover box rows 18-21 (Edit7)
        // and 47-50 (Edit6).
        for (SunkenEdit* bar : {f.Edit4, f.Edit8, f.Edit12, f.Edit15}) {
            for (int x = 0; x < 4; ++x)
                QCOMPARE(shot.At(bar, x, 12), groove[x]);
        }
        for (SunkenEdit* bar : {f.Edit6, f.Edit7}) {
            for (int y = 0; y < 4; ++y)
                QCOMPARE(shot.At(bar, 250, y), groove[y]);
        }
        // Edit7 lies over the top of Edit8; Edit6 over the grid's top border.
        QCOMPARE(shot.At(f.GroupBox4, 48, 20), groove[2]);
        // Box point (100, 48) is client (324, 169), one row into Edit6, hence groove[1]. Likewise
        // (48, 20) is client (272, 141), two rows into Edit7; Edit8's own first column there would
        // be groove[0].
        QCOMPARE(shot.At(f.GroupBox4, 100, 48), groove[1]);
        // Edit5 lies wholly beneath GroupBox4: its black interior never shows.
        QCOMPARE(shot.At(f.Edit5, 470, 19), Edge(NamedColour::clBtnFace));
    }

    void gridShowsCellsLinesAndFixedCellsWhereTheLayoutPutsThem()
    {
        TForm1& f = *form;
        const Pixels shot(f.ClientArea);
        QWidget* box = f.GroupBox4;
        const QColor black(0, 0, 0);
        const QColor gray = Edge(NamedColour::clGray);
        const QColor silver = Edge(NamedColour::clSilver);
        const QColor fixed = Edge(NamedColour::clActiveBorder);

        // The sunken border, then fixed column 0 (x 10-49) and its black line.
        QCOMPARE(shot.At(box, 8, 100), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(box, 9, 100), Edge(NamedColour::cl3DDkShadow));
        // A fixed cell looks raised: highlight on its first pixel column, x 10, and shadow on its
        // last, x 49.
        QCOMPARE(shot.At(box, 10, 100), Edge(NamedColour::clBtnHighlight));
        QCOMPARE(shot.At(box, 30, 100), fixed);
        QCOMPARE(shot.At(box, 49, 100), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(box, 50, 100), black);
        // The lines after the ordinary columns, grey.
        for (const int line : {108, 179, 258, 352, 420, 482})
            QCOMPARE(shot.At(box, line, 100), gray);
        // Silver on both sides of x 108 shows the line is one pixel wide and in its exact place.
        QCOMPARE(shot.At(box, 107, 100), silver);
        QCOMPARE(shot.At(box, 109, 100), silver);
        QCOMPARE(shot.At(box, 490, 100), silver);
        // Row 0 (y 50-52) is fixed, black line at 53; row r begins at 54 + 25 (r - 1).
        QCOMPARE(shot.At(box, 200, 51), fixed);
        // Row 0 is sampled from y 51, since Edit6 covers box row 50.
        QCOMPARE(shot.At(box, 30, 51), fixed);
        QCOMPARE(shot.At(box, 50, 51), black);
        QCOMPARE(shot.At(box, 200, 52), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(box, 200, 53), black);
        QCOMPARE(shot.At(box, 200, 54), silver);
        QCOMPARE(shot.At(box, 200, 77), silver);
        QCOMPARE(shot.At(box, 200, 78), gray);
        QCOMPARE(shot.At(box, 200, 79), silver);
        // Row 5 begins at 54 + 25 * 4 = 154 and has 24 pixels of cell, so its line falls on 178.
        QCOMPARE(shot.At(box, 200, 178), gray);
        // The same row line that is grey among the ordinary cells is black in the fixed column.
        QCOMPARE(shot.At(box, 30, 78), black);
        // Below the last row (5) the grid shows its cell colour; then its border.
        QCOMPARE(shot.At(box, 30, 190), silver);
        QCOMPARE(shot.At(box, 200, 190), silver);
        // The grid spans y 48-214, so its two bottom border rows are 213 and 214.
        QCOMPARE(shot.At(box, 200, 213), Edge(NamedColour::cl3DLight));
        QCOMPARE(shot.At(box, 200, 214), Edge(NamedColour::clBtnHighlight));
    }

    void groupBoxesAndLabelsFillWithTheirColours()
    {
        TForm1& f = *form;
        const Pixels shot(f.ClientArea);
        QCOMPARE(shot.At(f.GroupBox2, 5, 200), Edge(NamedColour::clActiveBorder));
        QCOMPARE(shot.At(f.GroupBox3, 5, 50), Edge(NamedColour::clBtnFace));
        // The etched frame: shadow with highlight one pixel right of and below it.
        const int top = f.GroupBox4->FrameTop();
        QCOMPARE(shot.At(f.GroupBox4, 300, top), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(f.GroupBox4, 300, top + 1), Edge(NamedColour::clBtnHighlight));
        QCOMPARE(shot.At(f.GroupBox4, 0, 200), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(f.GroupBox4, 1, 200), Edge(NamedColour::clBtnHighlight));
        QCOMPARE(shot.At(f.GroupBox4, 511, 200), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(f.GroupBox4, 512, 200), Edge(NamedColour::clBtnHighlight));
        // Label4's own colour shows above its text; Edit7 and the vertical
        // bars lie over it.
        QCOMPARE(shot.At(f.Label4, 20, 2), Edge(NamedColour::clScrollBar));
        QCOMPARE(shot.At(f.Label4, 200, 2), Edge(NamedColour::clScrollBar));
        // Edit7 covers Label4's rows 0 and 1, which makes row 2 the first to show the label's
        // colour. Row 0 is box row 20, the third row of Edit7.
        QCOMPARE(shot.At(f.Label4, 20, 0), Edge(NamedColour::cl3DLight));
        // Box x 108 is the second column of Edit9, which starts at 107.
        QCOMPARE(shot.At(f.Label4, 2, 2), Edge(NamedColour::cl3DDkShadow));
        // Label5 covers Label4's two lowest rows.
        QCOMPARE(shot.At(f.Label4, 0, 12), Edge(NamedColour::clBtnFace));
        // The inputs: silver inside their sunken border.
        QCOMPARE(shot.At(f.Edit2, 80, 11), Edge(NamedColour::clSilver));
        QCOMPARE(shot.At(f.Edit2, 0, 11), Edge(NamedColour::clBtnShadow));
        QCOMPARE(shot.At(f.Edit2, 94, 11), Edge(NamedColour::clBtnHighlight));
    }

    void centredCaptionsCountTheirSpaces()
    {
        // Label1's text, trailing spaces included, is centred: its first letter
        // lies 23 spaces right of where the whole line starts.
        FilledLabel* label = form->Label1;
        const QFontMetrics metrics(label->font());
        // The start may be negative when the line is wider than the label; the sum below still
        // holds. Were the trailing spaces dropped, the text would move right by half their width:
        // 42 pixels for 21 spaces of 4 pixels.
        const int lineStart = (label->width() - metrics.horizontalAdvance(label->text())) / 2;
        const int letterStart = lineStart + metrics.horizontalAdvance(QString(23, u' '));
        const QImage shot = label->grab().toImage();
        int firstInk = -1;
        // Columns are scanned from the left, and the first one holding a dark pixel ends both
        // loops. The threshold passes over the background and faint antialiased edges. With no ink
        // at all, firstInk stays -1.
        for (int x = 0; x < shot.width() && firstInk < 0; ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < 100) {
                    firstInk = x;
                    break;
                }
        // Two pixels of slack allow for the letter's side bearing and its antialiased edge.
        QVERIFY2(qAbs(firstInk - letterStart) <= 2, qPrintable(QStringLiteral("%1 %2").arg(firstInk).arg(letterStart)));
    }

    void picturesAreDrawnUnscaledAndClipped()
    {
        TForm1& f = *form;
        // Both images are brought to one format because QImage equality also compares formats, and
        // RGB32 leaves alpha out of the comparison.
        const QImage banner = BannerPixmap(1).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = f.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(194, 84));
        // An exact match with the banner's top left 194 by 84 pixels rules out scaling, centring
        // and any offset.
        QCOMPARE(shown, banner.copy(0, 0, 194, 84));

        // The diagram's source box: a 4-pixel black border (x 40-102, y 11-56), white inside.
        const Pixels shot(f.ClientArea);
        // x 41 lies in the left border (40-43) and y 13, next, in the top border (11-14). The
        // white points are inside the box and to the left of it.
        QCOMPARE(shot.At(f.Image2, 41, 30), QColor(Qt::black));
        QCOMPARE(shot.At(f.Image2, 70, 13), QColor(Qt::black));
        QCOMPARE(shot.At(f.Image2, 92, 20), QColor(Qt::white));
        QCOMPARE(shot.At(f.Image2, 20, 20), QColor(Qt::white));
    }

    void smallerWindowScrollsAndLargerKeepsControlsTopLeft()
    {
        TForm1& f = *form;
        f.resize(400, 300);
        // Scroll bars may change only once events are processed after the resize, so the first
        // check polls; the second then reads the settled state.
        QTRY_VERIFY(f.ScrollBox->horizontalScrollBar()->isVisible());
        QVERIFY(f.ScrollBox->verticalScrollBar()->isVisible());
        // The client area keeps its full size and the controls don't move: a small window scrolls
        // the layout instead of rearranging it.
        QCOMPARE(f.ClientArea->size(), QSize(737, 541));
        QCOMPARE(f.Button2->geometry(), QRect(626, 492, 93, 29));

        f.resize(1000, 800);
        QTRY_VERIFY(!f.ScrollBox->horizontalScrollBar()->isVisible());
        QVERIFY(!f.ScrollBox->verticalScrollBar()->isVisible());
        // The geometry is relative to the viewport, so (0, 0) means the area is neither centred
        // nor stretched in the larger window.
        QCOMPARE(f.ClientArea->geometry(), QRect(0, 0, 737, 541));
        // The form itself is grabbed here because (900, 700) lies outside the 737 by 541 client
        // area.
        const Pixels shot(&f);
        QCOMPARE(shot.At(&f, 900, 700), Edge(NamedColour::clBtnFace));
    }

    void windowOpensWithItsClientArea()
    {
        QCOMPARE(form->size(), QSize(737, 541));
        // A viewport as large as the form leaves no room for a frame or scroll bars, so the layout
        // is visible in full on opening.
        QCOMPARE(form->ScrollBox->viewport()->size(), QSize(737, 541));
    }

    void inputsAndColumnsCarryAccessibleNames()
    {
        TForm1& f = *form;
        // This is Label1's text without its padding, which is why it is spelled out while the next
        // two compare with their labels directly.
        QCOMPARE(f.Edit1->accessibleName(), "Выходное напряжение источника питания.");
        QCOMPARE(f.Edit2->accessibleName(), f.Label2->text());
        QCOMPARE(f.Edit3->accessibleName(), f.Label3->text());
        QAbstractItemModel* cells = f.StringGrid1->model();
        QCOMPARE(cells->headerData(0, Qt::Horizontal).toString(), "Длина Ln");
        // The heading split between Label4 and Label5 is joined here into one phrase with a single
        // space.
        QCOMPARE(cells->headerData(1, Qt::Horizontal).toString(), "Ток n-ой нагрузки");
        QCOMPARE(cells->headerData(3, Qt::Horizontal).toString(), "Удельное сопротивление");
        QCOMPARE(cells->headerData(5, Qt::Horizontal).toString(), "Диаметр");
    }
};

LINE_WINDOW_TEST(LayoutTest)
#include "layout_test.moc"
