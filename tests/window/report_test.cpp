// The printed report rendered headless to PDF: its texts as pdftotext reads
// them, its pages as pdftoppm renders them, and its fonts.

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <string>

#include "line/form/form_texts.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/jobs/rejection_notice.h"
#include "line/report/report_content.h"
#include "line/text/decimal_separator.h"

#include "window/report/pdf_info.h"
#include "window/report/print_dialog.h"
#include "window/report/report_pdf.h"
#include "window/report/report_sheet.h"

#include "pdf_pages.h"
#include "window_test_main.h"

namespace {

const char* const FiveRows = "S;12\nM;10\nC;5\nN;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n";

// 1000 rows of lengths 1 to 7 m and currents 0,01 to 0,03 A on a 48 V supply.
std::string ThousandRows()
{
    std::string text = "S;48\nM;36\nC;1000\nN;L;I\n";
    for (int n = 1; n <= 1000; ++n)
        text += std::to_string(n) + ";" + std::to_string(1 + n % 7) + ";0,0" + std::to_string(1 + n % 3) + "\n";
    return text;
}

ReportContent JobReport(const std::string& job, ReportChoices choices = {})
{
    const std::unique_ptr<JobRun> run = RunJob(ReadJob(job).Job);
    ReportContent content = BuildReport(run->State, run->Texts, choices);
    content.PrintedAt = "01.02.2025 09:05";
    return content;
}

QStringList Tokens(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The lines of the text, each as its words, page by page.
QList<QList<QStringList>> PageLines(const QString& layoutText)
{
    QList<QList<QStringList>> pages;
    for (const QString& page : layoutText.split(QLatin1Char('\f'))) {
        QList<QStringList> lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            lines.append(Tokens(line));
        pages.append(lines);
    }
    return pages;
}

QStringList TableRowTokens(const ReportTableRow& row)
{
    QStringList tokens{QString::number(row.Number)};
    for (const std::string& cell : row.Cells)
        tokens << QString::fromStdString(cell);
    return tokens;
}

QStringList LoadTokens(const ReportLoad& load)
{
    QStringList tokens =
        load.Name.empty() ? QStringList{QString::number(load.Number)} : Tokens(QString::fromStdString(load.Name));
    for (const std::string* text : {&load.Length, &load.SegmentCurrent, &load.Section, &load.Capacity,
                                    &load.NodeVoltage, &load.Drop, &load.Loss, &load.Note})
        tokens << Tokens(QString::fromStdString(*text));
    return tokens;
}

JobTitle FullTitle()
{
    return {"Склад № 3, ул. Заводская, 12", "ООО «Ромашка»", "ИП Петров", "Иванов И. И.", ""};
}

bool IsInk(const QColor& c)
{
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

bool IsBlueish(const QColor& c)
{
    return c.blue() > 120 && c.blue() - c.red() > 60;
}

bool IsOrange(const QColor& c)
{
    return c.red() > 150 && c.red() - c.blue() > 100 && c.green() < 150 && c.green() > 30;
}

const PdfWord* FindWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.Text == text)
            return &word;
    }
    return nullptr;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        SetRegionalDecimalSeparator(",");
    }

    void firstWorkedExample()
    {
        const ReportContent content = JobReport(FiveRows);
        const QString pdf = dir_.filePath(QStringLiteral("five.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());

        const QString text = Simplified(PdfText(pdf));
        for (const char* expected : {
                 "Расчет линии питания",
                 "Дата печати: 01.02.2025",
                 "напечатано 01.02.2025 09:05 — страница 1 из 1",
                 "Выходное напряжение источника питания: 12 В",
                 "Минимальное напряжение питания последней нагрузки: 10 В",
                 "Количество нагрузок питания: 5",
                 "Сечения по методу таблицы: падение на участке n считается по току нагрузки n; для выбора кабеля "
                 "см. ниже",
                 "Один кабель на всю линию",
                 "Требуемое сечение: 2,79 мм²",
                 "Наименьшее сечение по IEC 60228: 4 мм²",
                 "Наименьший размер AWG: AWG12 (3,31 мм²)",
                 "Кабель: 4 мм²",
                 "Длина линии в одну сторону: 50 м",
                 "Общий ток нагрузок: 5 А",
                 "Напряжение на последней нагрузке: 10,60 В",
                 "Потери в кабеле: 5,11 Вт, 8,5 % мощности источника",
                 "ПОДХОДИТ",
                 "2×4 мм², медь, способ B2 — подходит",
                 "Напряжение на последней нагрузке 10,60 В при минимуме 10 В",
                 "Купить: 2×4 мм², медь, 50 м, автоматический выключатель",
                 "Составил",
                 "Проверил",
                 "Напряжение по таблице",
                 "Кабель 4 мм²",
                 "нужен источник с ограничением тока",
                 "Минимальное напряжение",
                 "U, В",
                 "L, м",
             })
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains(QStringLiteral("Данные изменены после расчета")));
        QVERIFY(!text.contains(QStringLiteral("Файл задания")));
        QVERIFY(!text.contains(QStringLiteral("НЕ ПОДХОДИТ")));
        // An empty title block leaves its lines out, the date aside.
        for (const char* absent : {"Объект:", "Заказчик:", "Монтажная организация:"})
            QVERIFY2(!text.contains(QString::fromUtf8(absent)), absent);

        QList<QStringList> lines;
        for (const QList<QStringList>& page : PageLines(PdfText(pdf, true)))
            lines += page;
        for (const ReportTableRow& row : content.Rows)
            QVERIFY2(lines.contains(TableRowTokens(row)), qPrintable(TableRowTokens(row).join(' ')));
        for (const ReportLoad& load : content.Loads)
            QVERIFY2(lines.contains(LoadTokens(load)), qPrintable(LoadTokens(load).join(' ')));
        QVERIFY(lines.contains(QStringList({"1", "10", "1", "11,92", "0,004", "4,6375", "2,429948"})));
        QVERIFY(lines.contains(LoadTokens(content.Loads.back())));
        QCOMPARE(LoadTokens(content.Loads.back()).mid(0, 6), QStringList({"5", "10", "1", "4", "мм²", "30"}));
        QCOMPARE(LoadTokens(content.Loads.back()).mid(6), QStringList({"10,60", "0,10", "0,10"}));

        CheckPictures(pdf);
    }

    void thousandRows()
    {
        const ReportContent content = JobReport(ThousandRows());
        QCOMPARE(content.Rows.size(), std::size_t{1000});
        QCOMPARE(content.Loads.size(), std::size_t{1000});
        const QString pdf = dir_.filePath(QStringLiteral("thousand.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());

        // Each row on a line of its own, on a page that repeats the table's
        // heading; the same for the loads on the cable.
        const QList<QList<QStringList>> pages = PageLines(PdfText(pdf, true));
        QSet<QStringList> rowsFound;
        QSet<QStringList> loadsFound;
        QSet<QStringList> rows;
        QSet<QStringList> loads;
        for (const ReportTableRow& row : content.Rows)
            rows.insert(TableRowTokens(row));
        for (const ReportLoad& load : content.Loads)
            loads.insert(LoadTokens(load));
        int tablePages = 0;
        for (const QList<QStringList>& page : pages) {
            bool rowOnPage = false;
            bool loadOnPage = false;
            bool tableHeading = false;
            bool loadHeading = false;
            for (const QStringList& line : page) {
                if (rows.contains(line)) {
                    rowsFound.insert(line);
                    rowOnPage = true;
                } else if (loads.contains(line)) {
                    loadsFound.insert(line);
                    loadOnPage = true;
                }
                tableHeading = tableHeading || line.contains(QStringLiteral("Удельное"));
                loadHeading = loadHeading || line.contains(QStringLiteral("Падение,"));
            }
            QVERIFY(!rowOnPage || tableHeading);
            QVERIFY(!loadOnPage || loadHeading);
            tablePages += rowOnPage ? 1 : 0;
        }
        QCOMPARE(rowsFound.size(), rows.size());
        QCOMPARE(loadsFound.size(), loads.size());
        QVERIFY(tablePages > 10);

        const int pageCount = static_cast<int>(pages.size()) - 1;  // the text ends with a form feed
        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("страница %1 из %1").arg(pageCount)));
        QVERIFY(text.contains(QStringLiteral("Требуемое сечение: ") + QString::fromStdString(content.RequiredSection)));
        QVERIFY(text.contains(QStringLiteral("Кабель: ") + QString::fromStdString(content.Cable)));

        QTemporaryDir images;
        const QList<QImage> rendered = PdfPageImages(pdf, 20, QDir(images.path()));
        QCOMPARE(rendered.size(), pageCount);
        for (const QImage& page : rendered)
            QVERIFY(CountPixels(page, page.rect(), [](const QColor& c) { return c.lightness() < 160; }) > 20);
        CheckPictures(pdf);
    }

    void headingTellsTheJobAndAChangeAfterTheCalculation()
    {
        ReportChoices choices;
        choices.JobFileName = "участок 2.csv";
        choices.ChangedAfterCalculation = true;
        const QString pdf = dir_.filePath(QStringLiteral("flags.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());
        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("Файл задания: участок 2.csv")));
        QVERIFY(text.contains(QStringLiteral("Данные изменены после расчета")));
    }

    // Every row of the count, with a dash for results not computed and the
    // reason below the table; the job file's rejected texts in a block.
    void sheetSaysWhatItLeavesOut()
    {
        const std::string job = "S;12\nM;10\nC;4\nN;L;I\n1;10;abc\n2;10;1\n3;10;1\n4;10;\n";
        const JobReadResult file = ReadJob(job);
        ReportChoices choices;
        choices.Rejected = ReportedRejections(*RunJob(file.Job), file);
        const QString pdf = dir_.filePath(QStringLiteral("left out.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(job, choices)), QString());

        const QString text = Simplified(PdfText(pdf));
        for (const char* expected : {
                 "Не принятые значения файла задания",
                 "строка 5, столбец 3: значение «abc» не принято, взято 0",
                 "Строка 4 не рассчитана (—): расчет идет до последней нагрузки, которая потребляет ток (строка 3).",
                 "Длина линии в одну сторону: 40 м",
             })
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QList<QStringList> lines;
        for (const QList<QStringList>& page : PageLines(PdfText(pdf, true)))
            lines += page;
        QVERIFY(lines.contains(QStringList({"4", "10", "0", "—", "—", "—", "—"})));
    }

    void sheetAfterAFaultTellsTheFaultAndNoResults()
    {
        FormTexts texts;
        texts.SetCell(1, 1, "10");
        texts.SetCell(2, 1, "1");
        ReportContent content = BuildFaultReport("Floating point overflow.", texts, 1, {});
        content.PrintedAt = "01.02.2025 09:05";
        const QString pdf = dir_.filePath(QStringLiteral("fault.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());

        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("Последний расчет остановлен ошибкой: Floating point overflow.")));
        QVERIFY(text.contains(QStringLiteral("Результатов нет (—): расчет остановлен ошибкой.")));
        QVERIFY(text.contains(QStringLiteral("Выходное напряжение источника питания: 12 В")));
        for (const QString& absent : {QStringLiteral("Данные изменены после расчета"),
                                      QStringLiteral("Один кабель на всю линию"), QStringLiteral("График напряжения")})
            QVERIFY2(!text.contains(absent), qPrintable(absent));
        QVERIFY(PdfText(pdf, true).contains(QRegularExpression(QStringLiteral("1 +10 +1 +— +— +— +—"))));
    }

    void loadsBelowTheMinimumAreMarked()
    {
        ReportChoices choices;
        choices.Cable = CableSize{2.5, ""};
        const QString pdf = dir_.filePath(QStringLiteral("thin.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());
        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("Кабель: 2,5 мм²")));
        QVERIFY(text.contains(QStringLiteral("Нагрузки ниже минимума: 4, 5")));
        QVERIFY(text.contains(QStringLiteral("НЕ ПОДХОДИТ")));
        QVERIFY(text.contains(QStringLiteral("2×2,5 мм², медь, способ B2 — не подходит: напряжение ниже минимума на "
                                             "нагрузках 4, 5 (на последней 9,77 В при минимуме 10 В); подходит "
                                             "сечение 4 мм²")));
        QVERIFY(text.contains(QStringLiteral("Напряжение на последней нагрузке 9,77 В при минимуме 10 В")));
        // The verdict's headline, the two rows' marks and the list below the rows.
        QCOMPARE(text.count(QStringLiteral("ниже минимума")), 4);
        QVERIFY(!text.contains(QStringLiteral("Купить")));
    }

    // Who and what, and every assumption, before the results; the name of
    // whoever drew it up on the signature line too.
    void titleBlockAndAssumptions()
    {
        ReportChoices choices;
        choices.Title = FullTitle();
        choices.Title.Date = "15.12.2026";
        choices.Installation.Method = LayingMethod::C;
        choices.Installation.Insulation = Insulation::Xlpe;
        choices.Installation.Ambient = 35;
        choices.Installation.Grouped = 3;
        choices.Installation.Conductor = Conductor{Material::Copper, 5, std::nullopt};
        choices.Installation.TolerancePercent = 5;
        choices.Installation.Protection = ProtectionKind::Fuse;
        const QString pdf = dir_.filePath(QStringLiteral("title.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());

        const QString text = Simplified(PdfText(pdf));
        for (const char* expected : {
                 "Объект: Склад № 3, ул. Заводская, 12",
                 "Заказчик: ООО «Ромашка»",
                 "Монтажная организация: ИП Петров",
                 "Составил: Иванов И. И.",
                 "Дата расчета: 15.12.2026",
                 "Выходное напряжение источника питания: 12 В",
                 "Допуск напряжения источника: −5 %, расчет от 11,4 В",
                 "Допустимое падение напряжения: 1,4 В (11,7 %)",
                 "Способ прокладки: способ C по IEC 60364-5-52",
                 "Изоляция: сшитый полиэтилен, до 90 °C",
                 "Температура воздуха: 35 °C",
                 "Цепей в пучке: 3",
                 "Материал жил: медь",
                 "Сопротивление жил: по IEC 60228, класс 5, при 90 °C",
                 "Защита: плавкий предохранитель gG",
             })
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // The signature lines come last, the name of whoever drew it up on the first.
        const QStringList lines = PdfText(pdf, true).split(u'\n', Qt::SkipEmptyParts);
        qsizetype drawnUp = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (Tokens(lines[i]).value(0) == QStringLiteral("Составил"))
                drawnUp = i;
        }
        QVERIFY(drawnUp > 0);
        QVERIFY(lines[drawnUp].contains(QStringLiteral("Иванов И. И.")));
        QVERIFY(lines.mid(drawnUp).join(u' ').contains(QStringLiteral("Проверил")));
        QVERIFY(lines.mid(drawnUp).join(u' ').contains(QStringLiteral("подпись")));
    }

    // A cable that carries more than its capacity: the verdict says what fails
    // first and the rows are marked, in words and in bold.
    void overloadedCableIsMarked()
    {
        ReportChoices choices;
        choices.Cable = CableSize{1.5, ""};
        const std::string heavy = "S;48\nM;24\nC;2\nN;L;I\n1;1;15\n2;1;15\n";
        const ReportContent content = JobReport(heavy, choices);
        const QString pdf = dir_.filePath(QStringLiteral("heavy.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());

        const QString text = Simplified(PdfText(pdf));
        QVERIFY(text.contains(QStringLiteral("НЕ ПОДХОДИТ")));
        QVERIFY(text.contains(QStringLiteral("2×1,5 мм², медь, способ B2 — не подходит: перегрузка участка 1: 30 А при "
                                             "допустимом 16,5 А; подходит сечение 6 мм²")));
        QVERIFY(text.contains(QStringLiteral("Ток первого участка I1 = 30 А, допустимый ток Iz = 16,5 А; "
                                             "автоматический выключатель не подобран")));
        QList<QStringList> lines;
        for (const QList<QStringList>& page : PageLines(PdfText(pdf, true)))
            lines += page;
        QVERIFY(lines.contains(LoadTokens(content.Loads.front())));
        QVERIFY(LoadTokens(content.Loads.front()).contains(QStringLiteral("перегрузка")));

        // The marked row is bold: the same text as the next row's, in the same
        // column, takes more ink.
        QVERIFY(!LoadTokens(content.Loads.back()).contains(QStringLiteral("перегрузка")));
        const QList<PdfWord> words = PdfWords(pdf);
        const PdfWord* mark = nullptr;  // the row's, below the verdict's
        for (const PdfWord& word : words) {
            if (word.Text == QStringLiteral("перегрузка"))
                mark = &word;
        }
        QVERIFY(mark != nullptr);
        QTemporaryDir images;
        const QImage page = PdfPageImages(pdf, 144, QDir(images.path())).value(mark->Page);
        QVERIFY(!page.isNull());
        int bold = 0;
        int plain = 0;
        for (const PdfWord& word : words) {
            if (word.Text != QStringLiteral("16,5") || word.Page != mark->Page || word.Box.top() < mark->Box.top() - 1)
                continue;
            const QRectF box(word.Box.topLeft() * 2, word.Box.size() * 2);
            (std::abs(word.Box.top() - mark->Box.top()) < 1 ? bold : plain) =
                CountPixels(page, box.toAlignedRect(), [](const QColor& c) { return c.lightness() < 128; });
        }
        QVERIFY(bold > 0 && plain > 0);
        QVERIFY2(bold > plain * 1.15, qPrintable(QStringLiteral("%1 %2").arg(bold).arg(plain)));
    }

    // The cable's rows give the lengths as typed: no running distance
    // subtracted again ("6,709999…"), no row wrapped for it, so that 1000
    // rows of 0,1 to 0,9 m take the pages of 1000 rows of whole metres.
    void cableRowsHaveTheTypedLengths()
    {
        const ReportContent content = JobReport("S;12\nM;10\nC;2\nN;L;I\n1;100,3;0,1\n2;6,71;0,1\n");
        QCOMPARE(content.Loads.at(1).Length, "6,71");
        const QString pdf = dir_.filePath(QStringLiteral("6,71.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());
        QList<QStringList> lines;
        for (const QList<QStringList>& page : PageLines(PdfText(pdf, true)))
            lines += page;
        QVERIFY(lines.contains(LoadTokens(content.Loads.at(1))));
        QVERIFY(!PdfText(pdf).contains(QStringLiteral("6,709")));

        // Lengths of "0,1" to "0,9" m, or of "1" to "9" m.
        const auto thousand = [](const std::string& lengthStart) {
            std::string text = "S;48\nM;36\nC;1000\nN;L;I\n";
            for (int n = 1; n <= 1000; ++n)
                text += std::to_string(n) + ";" + lengthStart + std::to_string(1 + n % 9) + ";0,01\n";
            return text;
        };
        const QString tenths = dir_.filePath(QStringLiteral("tenths.pdf"));
        const QString metres = dir_.filePath(QStringLiteral("metres.pdf"));
        QCOMPARE(WriteReportPdf(tenths, JobReport(thousand("0,"))), QString());
        QCOMPARE(WriteReportPdf(metres, JobReport(thousand(""))), QString());
        QCOMPARE(PdfInfo(tenths, QStringLiteral("Pages")), PdfInfo(metres, QStringLiteral("Pages")));
    }

    // Nothing of the sheet is cut: a long name on the signature line, a long
    // note of a row; the customer signs too, and a unit keeps to its figure.
    void nothingIsCut()
    {
        ReportChoices choices;
        choices.Title = FullTitle();
        choices.Title.DrawnUpBy = "Константинопольский А. В.";
        choices.Title.Customer = "Староконстантиновский-Преображенский Б. Г.";
        choices.Cable = CableSize{0.5, ""};
        const QString pdf = dir_.filePath(QStringLiteral("uncut.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());
        const QString text = Simplified(PdfText(pdf));
        QVERIFY2(text.contains(QStringLiteral("нет допустимого тока для способа прокладки")), qPrintable(text));
        QVERIFY(!text.contains(QChar(0x2026)));
        // The title block's and the signature lines'.
        QCOMPARE(text.count(QStringLiteral("Константинопольский А. В.")), 2);
        QCOMPARE(text.count(QStringLiteral("Староконстантиновский-Преображенский Б. Г.")), 2);

        const QStringList lines = PdfText(pdf, true).split(u'\n', Qt::SkipEmptyParts);
        qsizetype customer = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (Tokens(lines[i]).value(0) == QStringLiteral("Заказчик"))
                customer = i;
        }
        QVERIFY(customer > 0);
        QVERIFY(lines.mid(customer).join(u' ').contains(QStringLiteral("подпись")));
        // "…последней нагрузки: 10 В" wraps, its unit with its figure: no
        // line holds a unit alone.
        const QString layout = PdfText(pdf, true);
        QVERIFY(layout.contains(QRegularExpression(QStringLiteral("нагрузки:\\s*\\n\\s*10 В\\n"))));
        QVERIFY(!layout.contains(
            QRegularExpression(QStringLiteral("^\\s*(В|А|м|Вт|мм²|%)\\s*$"), QRegularExpression::MultilineOption)));
        const QString problems = QpdfProblems(pdf);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // A five-row job with the whole title block and a change after the
    // calculation keeps to one page.
    void fiveRowsKeepToOnePage()
    {
        ReportChoices choices;
        choices.Title = FullTitle();
        choices.JobFileName = "участок 2.csv";
        choices.ChangedAfterCalculation = true;
        const QString pdf = dir_.filePath(QStringLiteral("one page.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        const QString text = Simplified(PdfText(pdf));
        for (const char* expected :
             {"Данные изменены после расчета", "ПОДХОДИТ", "График напряжения", "Проверил", "страница 1 из 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // The document's title is the object, else the job file's name; its
    // author whoever drew it up; its creator the program with its version.
    // Five rows fed from both ends and by a feeder of its own: the plan
    // assumed, the feed segments' rows after the loads', each supply's and
    // feeder's current and device, and what to buy for each, still on one page.
    void networkKeepsToOnePage()
    {
        ReportChoices choices;
        choices.Title = FullTitle();
        choices.JobFileName = "участок 2.csv";
        choices.Wiring.SecondSupply = 12;
        choices.Wiring.SecondLength = 10;
        choices.Wiring.Feeders = {{3, 20, 2.5}};
        const ReportContent content = JobReport(FiveRows, choices);
        QCOMPARE(content.Feeds.size(), std::size_t{2});
        QVERIFY(!content.Diagram.PlainChain);
        const QString pdf = dir_.filePath(QStringLiteral("network.pdf"));
        QCOMPARE(WriteReportPdf(pdf, content), QString());
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));

        QList<QStringList> lines;
        for (const QList<QStringList>& page : PageLines(PdfText(pdf, true)))
            lines += page;
        for (const ReportLoad& load : content.Loads)
            QVERIFY2(lines.contains(LoadTokens(load)), qPrintable(LoadTokens(load).join(u' ')));
        for (const ReportLoad& feed : content.Feeds)
            QVERIFY2(lines.contains(LoadTokens(feed)), qPrintable(LoadTokens(feed).join(u' ')));
        const QString text = Simplified(PdfText(pdf));
        for (const std::string& line : content.Verdict->Lines)
            QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
        for (const char* expected :
             {"Второй источник: 12 В, в 10 м от нагрузки 5", "Подпитка: узел 3, 20 м, сечение 2,5 мм²",
              "Купить:", "; подпитка в узле 3: 2×2,5 мм²", "ПОДХОДИТ", "Проверил", "страница 1 из 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        CheckPictures(pdf);
    }

    void documentInformation()
    {
        ReportChoices choices;
        choices.Title = FullTitle();
        const QString named = dir_.filePath(QStringLiteral("named.pdf"));
        QCOMPARE(WriteReportPdf(named, JobReport(FiveRows, choices)), QString());
        QCOMPARE(PdfInfo(named, QStringLiteral("Title")), QStringLiteral("Склад № 3, ул. Заводская, 12"));
        QCOMPARE(PdfInfo(named, QStringLiteral("Author")), QStringLiteral("Иванов И. И."));
        QCOMPARE(PdfInfo(named, QStringLiteral("Creator")), SheetCreator());
        QVERIFY(SheetCreator().contains(QRegularExpression(QStringLiteral("^line \\d+\\.\\d+"))));
        // The file stays whole: every page renders after the author is added.
        QTemporaryDir images;
        QCOMPARE(PdfPageImages(named, 20, QDir(images.path())).size(), 1);

        ReportChoices unnamed;
        unnamed.JobFileName = "участок 2.csv";
        const QString file = dir_.filePath(QStringLiteral("file.pdf"));
        QCOMPARE(WriteReportPdf(file, JobReport(FiveRows, unnamed)), QString());
        QCOMPARE(PdfInfo(file, QStringLiteral("Title")), QStringLiteral("участок 2.csv"));
        QCOMPARE(PdfInfo(file, QStringLiteral("Author")), QString());
    }

    // Titles and authors that read as PDF syntax, or whose UTF-16 bytes do,
    // or that no page could hold, leave a file that qpdf finds sound and
    // whose information is as given; the title block cuts a title too long.
    void hostileDocumentInformation()
    {
        const QString creatorInUtf16 =
            QString::fromUtf16(u"\u0A2F\u4372\u6561\u746F\u7220");  // "\n/Creator " in UTF-16BE
        const QString endless = QStringLiteral("Склад (3) >> /Title ").repeated(500).trimmed();
        const QString titles[] = {QStringLiteral("a)\n/Creator (b) >> trailer startxref %%EOF"), creatorInUtf16,
                                  QStringLiteral("\\(\\) ( <FEFF> /Author"), endless,
                                  QStringLiteral("Склад\x01\x7f/\\:*?\"<>|")};
        int n = 0;
        for (const QString& title : titles) {
            ReportChoices choices;
            choices.Title = FullTitle();
            choices.Title.Object = title.toStdString();
            choices.Title.DrawnUpBy = "Иванов (И. И.) >> /Creator " + std::to_string(++n);
            const QString pdf = dir_.filePath(QStringLiteral("hostile %1.pdf").arg(n));
            QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows, choices)), QString());
            const QString problems = QpdfProblems(pdf);
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            QCOMPARE(PdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Иванов (И. И.) >> /Creator %1").arg(n));
            if (!title.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]"))))
                QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), title);
        }
        // The title block holds three lines of the endless title, then "…".
        const QString cut = Simplified(PdfText(dir_.filePath(QStringLiteral("hostile 4.pdf"))));
        QVERIFY(cut.contains(QStringLiteral("Объект: Склад (3) >> /Title Склад")));
        QVERIFY(cut.contains(QChar(0x2026)));
        QVERIFY(cut.count(QStringLiteral("/Title")) < 40);
        QCOMPARE(PdfInfo(dir_.filePath(QStringLiteral("hostile 4.pdf")), QStringLiteral("Pages")),
                 PdfInfo(dir_.filePath(QStringLiteral("hostile 5.pdf")), QStringLiteral("Pages")));
    }

    void fontsAreEmbedded()
    {
        const QString pdf = dir_.filePath(QStringLiteral("fonts.pdf"));
        QCOMPARE(WriteReportPdf(pdf, JobReport(FiveRows)), QString());
        const QStringList lines =
            QString::fromUtf8(RunTool(QStringLiteral("pdffonts"), {pdf})).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 2);  // the heading, a rule and at least one font
        bool sans = false;
        for (const QString& line : lines.mid(2)) {
            QVERIFY2(Tokens(line).contains(QStringLiteral("yes")), qPrintable(line));
            sans = sans || line.contains(QStringLiteral("LiberationSans"));
        }
        QVERIFY(sans);
    }

    // The printer comes from the print module, as when the user prints.
    void printsOnAPrinterToo()
    {
        const PrintModule module = LoadPrintModule({QStringLiteral(LINE_PRINT_MODULE_BUILD_DIR)});
        const QString pdf = dir_.filePath(QStringLiteral("printer.pdf"));
        {
            const std::unique_ptr<QPagedPaintDevice> device(
                module.NewPrinter(QStringLiteral("Расчет"), QStringLiteral("line 9.9")));
            auto* printer = dynamic_cast<QPrinter*>(device.get());
            QVERIFY(printer != nullptr);
            QCOMPARE(printer->docName(), QStringLiteral("Расчет"));
            QCOMPARE(printer->resolution(), QPrinter(QPrinter::HighResolution).resolution());
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            SetUpReportPage(*printer);
            PrintReport(*printer, JobReport(FiveRows));
        }
        QVERIFY(Simplified(PdfText(pdf)).contains(QStringLiteral("Требуемое сечение: 2,79 мм²")));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Расчет"));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("line 9.9"));
    }

    void printingWithoutTheModuleSaysSo()
    {
        try {
            LoadPrintModule({dir_.path(), dir_.filePath(QStringLiteral("absent"))});
            QFAIL("no module, no exception");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Печать недоступна: модуль печати")),
                     error.what());
        }
    }

    void failedWriteLeavesAnExistingFileWhole()
    {
        // A directory cannot take a file's place.
        QCOMPARE(WriteReportPdf(dir_.path(), JobReport(FiveRows)).isEmpty(), false);
        QVERIFY(QFileInfo(dir_.path()).isDir());
    }

private:
    // The chart and the diagram below their captions are drawn: the chart's
    // series in their colours, the diagram in black.
    static void CheckPictures(const QString& pdf)
    {
        const QList<PdfWord> words = PdfWords(pdf);
        const PdfWord* chartCaption = FindWord(words, QStringLiteral("График"));
        const PdfWord* diagramCaption = FindWord(words, QStringLiteral("Схема"));
        QVERIFY(chartCaption != nullptr);
        QVERIFY(diagramCaption != nullptr);
        QCOMPARE(chartCaption->Page, diagramCaption->Page);

        QTemporaryDir images;
        const QList<QImage> pages = PdfPageImages(pdf, 72, QDir(images.path()));
        QVERIFY(chartCaption->Page < pages.size());
        const QImage& page = pages[chartCaption->Page];
        const int top = static_cast<int>(chartCaption->Box.bottom()) + 4;
        const QRect chart(static_cast<int>(chartCaption->Box.left()), top,
                          static_cast<int>(diagramCaption->Box.left() - chartCaption->Box.left()) - 20, 200);
        const QRect diagram(static_cast<int>(diagramCaption->Box.left()), top, 120, 220);
        QVERIFY(CountPixels(page, chart, IsBlueish) > 30);
        QVERIFY(CountPixels(page, chart, IsOrange) > 30);
        QVERIFY(CountPixels(page, diagram, IsInk) > 500);
    }

    QTemporaryDir dir_;
};

LINE_WINDOW_TEST(ReportTest)

#include "report_test.moc"
