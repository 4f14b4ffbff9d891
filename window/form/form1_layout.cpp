// The controls of the main window: kind, parent, place, size, text, font and
// colour. Siblings are created bottom first, so each covers those before it.

#include <utility>

#include "window/controls/form_font.h"
#include "window/controls/system_colours.h"
#include "window/form/form1.h"
#include "window/pictures/pictures.h"

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

template <typename Control>
Control* WithFont(Control* control, int pixels, const QString& family = TimesNewRoman)
{
    control->setFont(FormFont(family, pixels));
    return control;
}

// A decorative bar: an empty edit box on the desktop colour.
SunkenEdit* Bar(QWidget* parent, int left, int top, int width, int height)
{
    return Place(new SunkenEdit(ColourOf(NamedColour::clBackground), parent), left, top, width, height);
}

SunkenEdit* Input(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* edit = Place(new SunkenEdit(ColourOf(NamedColour::clSilver), parent), left, top, width, height);
    WithFont(edit, 11);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text, ColourOf(NamedColour::clNone));
    edit->setPalette(colours);
    edit->setText(text);
    edit->setCursorPosition(0);
    edit->SetAutoSelect(false);
    return edit;
}

}  // namespace

void TForm1::BuildControls()
{
    QWidget* client = ClientArea;
    const QColor activeBorder = ColourOf(NamedColour::clActiveBorder);
    const QColor btnFace = ColourOf(NamedColour::clBtnFace);

    Edit5 = Bar(client, 232, 138, 478, 21);

    GroupBox1 = WithFont(Place(new EtchedGroupBox({}, activeBorder, client), 8, 9, 201, 96), 1, MsSansSerif);
    Image1 = Place(new PictureBox(&BannerPixmap, GroupBox1), 3, 8, 194, 84);

    GroupBox2 = WithFont(
        Place(new EtchedGroupBox(QStringLiteral("Схема подключения нагрузок"), activeBorder, client), 8, 120, 201, 385),
        15);
    Image2 = Place(new PictureBox(&WiringDiagramPixmap, GroupBox2), 11, 31, 180, 334);

    GroupBox4 = WithFont(Place(new EtchedGroupBox(QStringLiteral("Таблица"), btnFace, client), 224, 121, 513, 384), 16);
    BuildGroupBox4();

    GroupBox3 = WithFont(Place(new EtchedGroupBox(QStringLiteral("Данные"), btnFace, client), 224, 8, 513, 97), 16);
    BuildGroupBox3();

    Button1 = WithFont(Place(new NonDefaultButton(QStringLiteral("изменить"), client), 624, 97, 97, 24), 16);
    Button2 = WithFont(Place(new NonDefaultButton(QStringLiteral("Расчет"), client), 626, 492, 93, 29), 16);

    // The two horizontal bars lie over everything; they take the focus only
    // by a click.
    Edit6 = Bar(client, 232, 168, 497, 4);
    Edit7 = Bar(client, 232, 139, 497, 4);
    for (SunkenEdit* bar : {Edit6, Edit7}) {
        bar->setFocusPolicy(Qt::ClickFocus);
        bar->SetAutoSelect(false);
    }

    // Below the controls, across the window, in the window's font.
    Answer = Place(new ClickableLabel(client), 0, AnswerTop, ClientWidth, AnswerHeight);
    Answer->setIndent(8);
}

void TForm1::BuildGroupBox3()
{
    const QColor face = ColourOf(NamedColour::clBtnFace);
    const Qt::Alignment centredTop = Qt::AlignHCenter | Qt::AlignTop;
    const auto label = [&](const QString& caption, int left, int top, int width, int height) {
        return WithFont(Place(new FilledLabel(caption, centredTop, face, GroupBox3), left, top, width, height), 15);
    };
    Label1 = label(QStringLiteral("                       Выходное напряжение источника питания.                     "),
                   21, 19, 379, 19);
    Label2 = label(QStringLiteral("Минимальное напряжение питания последней нагрузки"), 20, 40, 381, 17);
    Label3 = label(QStringLiteral("Количество нагрузок питания"), 20, 61, 383, 17);

    Edit1 = Input(GroupBox3, QStringLiteral("12"), 399, 17, 95, 20);
    Edit2 = Input(GroupBox3, QStringLiteral("10"), 399, 37, 95, 22);
    Edit3 = Input(GroupBox3, QStringLiteral("5"), 399, 59, 95, 22);
}

void TForm1::BuildGroupBox4()
{
    const QColor face = ColourOf(NamedColour::clBtnFace);
    const auto label = [&](const QString& caption, const QColor& colour, int left, int top, int width, int height) {
        return WithFont(Place(new FilledLabel(caption, Qt::AlignCenter, colour, GroupBox4), left, top, width, height),
                        13);
    };
    Label4 = label(QStringLiteral("         Ток n-ой      Напряжение       Удельное             "),
                   ColourOf(NamedColour::clScrollBar), 106, 20, 246, 14);
    Label5 = label(QStringLiteral("   нагрузки        в узлах           сопротивление"), face, 104, 32, 246, 14);
    Label6 = label(QStringLiteral("Длина Ln"), face, 53, 23, 54, 22);
    Label7 = label(QStringLiteral("Сечение"), face, 355, 23, 62, 22);
    Label8 = label(QStringLiteral("Диаметр"), face, 421, 23, 57, 22);
    Label9 = label(QStringLiteral("N"), face, 13, 23, 35, 22);

    StringGrid1 = WithFont(Place(new TextGrid(GroupBox4), 8, 48, 497, 305), 13);
    StringGrid1->SetRowCount(15);

    // The vertical bars of the header band, each over a grid line.
    const auto bar = [this](int left) { return WithFont(Bar(GroupBox4, left, 19, 4, 27), 16); };
    Edit4 = bar(8);
    Edit8 = bar(48);
    Edit9 = bar(107);
    Edit10 = bar(178);
    Edit11 = bar(257);
    Edit12 = bar(350);
    Edit13 = bar(418);
    Edit14 = bar(480);
    Edit15 = bar(501);
}

void TForm1::BuildTabOrder()
{
    const QList<QWidget*> cycle = {Edit1,  Edit2,  Edit3,  StringGrid1, Edit4,  Edit8,   Edit9,   Edit10,
                                   Edit11, Edit12, Edit13, Edit14,      Edit15, Button1, Button2, Edit5};
    for (qsizetype i = 1; i < cycle.size(); ++i)
        QWidget::setTabOrder(cycle[i - 1], cycle[i]);
}

void TForm1::BuildObjectNames()
{
    const std::pair<QWidget*, const char*> names[] = {
        {GroupBox1, "GroupBox1"}, {GroupBox2, "GroupBox2"}, {GroupBox3, "GroupBox3"},
        {GroupBox4, "GroupBox4"}, {Button1, "Button1"},     {Button2, "Button2"},
        {Label1, "Label1"},       {Label2, "Label2"},       {Label3, "Label3"},
        {Edit1, "Edit1"},         {Edit2, "Edit2"},         {Edit3, "Edit3"},
        {Image1, "Image1"},       {Image2, "Image2"},       {StringGrid1, "StringGrid1"},
        {Label4, "Label4"},       {Label5, "Label5"},       {Edit4, "Edit4"},
        {Edit5, "Edit5"},         {Edit6, "Edit6"},         {Edit7, "Edit7"},
        {Edit8, "Edit8"},         {Edit9, "Edit9"},         {Edit10, "Edit10"},
        {Edit11, "Edit11"},       {Edit12, "Edit12"},       {Edit13, "Edit13"},
        {Edit14, "Edit14"},       {Edit15, "Edit15"},       {Label6, "Label6"},
        {Label7, "Label7"},       {Label8, "Label8"},       {Label9, "Label9"},
        {Answer, "Answer"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));
    setObjectName(QStringLiteral("Form1"));
}

void TForm1::BuildAccessibleNames()
{
    Edit1->setAccessibleName(Label1->text().trimmed());
    Edit2->setAccessibleName(Label2->text().trimmed());
    Edit3->setAccessibleName(Label3->text().trimmed());
    StringGrid1->setAccessibleName(GroupBox4->title());
    StringGrid1->SetColumnNames({Label9->text(), Label6->text(), QStringLiteral("Ток n-ой нагрузки"),
                                 QStringLiteral("Напряжение в узлах"), QStringLiteral("Удельное сопротивление"),
                                 Label7->text(), Label8->text()});
    Image2->setAccessibleName(GroupBox2->title());
}
