// The guide in the program (F1, "Справка") and the box "О программе".
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include "window/help/help_window.h"

#include "form_fixture.h"

namespace {

// Cuts the guide out of README.md, from its heading to the end of the file. The search includes
// the newline before the heading, and start + 1 drops that newline again. The file is opened
// without text mode, so its line ends are compared as stored. Both failures return a sentence
// instead of an empty text, so the comparison in theGuideIsTheReadmeGuide() prints the reason.
QString ReadmeGuide()
{
    QFile readme(QStringLiteral(LINE_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return QStringLiteral("README.md not read");
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## Руководство пользователя\n"));
    return start < 0 ? QStringLiteral("no guide in README.md") : text.mid(start + 1);
}

QStringList TopLevelHeadings(const QTreeWidget& contents)
{
    QStringList headings;
    for (int i = 0; i < contents.topLevelItemCount(); ++i)
        headings << contents.topLevelItem(i)->text(0);
    return headings;
}

}  // namespace

class HelpTest : public FormFixture {
    Q_OBJECT

private slots:
    // Compares the whole text, so an edit of the guide in one place without the other fails here.
    void theGuideIsTheReadmeGuide() { QCOMPARE(GuideMarkdown(), ReadmeGuide()); }

    void f1OpensTheGuideWithItsContents()
    {
        QTest::keyClick(form->Edit2, Qt::Key_F1);
        HelpWindow* help = form->GuideWindow();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));

        const QString shown = help->Guide()->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("Руководство пользователя")));
        QVERIFY(shown.contains(QStringLiteral("Кабель для покупки показывает строка под таблицей")));
        QVERIFY(shown.contains(QStringLiteral("Ctrl+T")));
        // "![" starts a picture in Markdown. Seeing it in the plain text would mean that the
        // source was shown instead of being rendered.
        QVERIFY(!shown.contains(QStringLiteral("![")));

        QCOMPARE(TopLevelHeadings(*help->Contents()), QStringList({"Руководство пользователя", "Командная строка"}));
        // value(0) of an empty list is a null pointer, so a heading that is not found ends in the
        // QVERIFY below and not in a crash.
        QTreeWidgetItem* chart =
            help->Contents()
                ->findItems(QStringLiteral("График напряжения и отчет"), Qt::MatchExactly | Qt::MatchRecursive)
                .value(0);
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->parent()->text(0), QStringLiteral("Руководство пользователя"));
        QCOMPARE(help->Contents()
                     ->findItems(QStringLiteral("Файлы расчета и буфер обмена"), Qt::MatchExactly | Qt::MatchRecursive)
                     .value(0)
                     ->parent()
                     ->text(0),
                 QStringLiteral("Руководство пользователя"));

        // A heading of the contents scrolls the guide to it.
        QCOMPARE(help->Guide()->verticalScrollBar()->value(), 0);
        help->ShowHeading(chart);
        // The bar stood at 0 just before, so a value above 0 can come from ShowHeading() alone.
        QVERIFY(help->Guide()->verticalScrollBar()->value() > 0);
        QCOMPARE(help->Guide()->textCursor().block().text(), chart->text(0));

        // The same window again, and the pictures of the README with it.
        form->Actions.Help->trigger();
        QCOMPARE(form->GuideWindow(), help);
        for (const char* picture :
             {"docs/calculated.png", "docs/cable-check.png", "docs/chart.png", "docs/report.png"}) {
            // An unknown name gives no bytes, and an image made of no bytes is null, so the check
            // below fails with the picture's name.
            const QVariant file =
                help->Guide()->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(picture)));
            QVERIFY2(!QImage::fromData(file.toByteArray()).isNull(), picture);
        }
    }

    void aboutBox()
    {
        form->Actions.About->trigger();
        // Takes the boxes out and leaves the watcher's list empty in one step.
        const QList<ModalBoxWatcher::Box> shown = std::exchange(boxes->boxes, {});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("О программе"));
        const QString text = shown[0].text;
        for (const QString& part :
             {QStringLiteral("Line (Линия), версия " LINE_VERSION), QStringLiteral("Лицензия MIT"),
              QStringLiteral("0,01855 Ом·мм²/м"), QStringLiteral("IEC 60364-5-52 (приложение B)"),
              QStringLiteral("IEC 60228"), QStringLiteral("IEC 60898-1"), QStringLiteral("IEC 60269-1"),
              QStringLiteral("EN 50565-1")})
            QVERIFY2(text.contains(part), qPrintable(part));
        // The list above checks that a text is there; this one must also not be repeated.
        QCOMPARE(text.count(QStringLiteral("не заменяет стандарты")), 1);
    }
};

LINE_WINDOW_TEST(HelpTest)
#include "help_test.moc"
