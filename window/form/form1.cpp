#include "window/form/form1.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "line/cable/chosen_cable_check.h"
#include "line/form/form_texts.h"

#include "window/cable/cable_check_window.h"
#include "window/controls/form_font.h"
#include "window/controls/system_colours.h"
#include "window/error_box.h"
#include "window/handler_guard.h"
#include "window/regional_separator.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    BuildWindow();
    BuildControls();
    BuildTabOrder();
    BuildObjectNames();
    BuildAccessibleNames();

    document_ = JobDocument(Texts(), &CableInstallation, &Title, &ChosenCables, &Wiring);

    BindHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    BindHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    RunHandler([this] { FormCreate(); });
    KeepCalculation();
    BuildActions();
    BuildMenus();
    BuildToolTips();
    BuildDropCatcher();
    FollowCommands();
    BuildAnswer();

    // The focus starts in Edit1 with nothing selected.
    Edit1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1()
{
    // Before the state it reads goes.
    delete CableCheck;
    // Closing the window on its way out commits the cell editor; the fields
    // and the grid then no longer tell this half-destroyed form.
    for (QObject* sender : {static_cast<QObject*>(StringGrid1), static_cast<QObject*>(Edit1),
                            static_cast<QObject*>(Edit2), static_cast<QObject*>(Edit3)})
        disconnect(sender, nullptr, this, nullptr);
}

TextWindow TForm1::Texts() const
{
    return {{Edit1, Edit2, Edit3}, StringGrid1};
}

void TForm1::changeEvent(QEvent* event)
{
    // Some platforms tell the top-level windows, not the application, of a
    // change of the regional settings.
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::BuildWindow()
{
    // Qt puts the application's name into an empty caption; a single space
    // keeps the title bar free of text.
    setWindowTitle(QStringLiteral(" "));
    setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));

    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setWidgetResizable(false);

    ClientArea = new QWidget;
    ClientArea->setFixedSize(ClientWidth, ClientHeight);
    ClientArea->setAutoFillBackground(true);
    QPalette face = ClientArea->palette();
    face.setColor(QPalette::Window, ColourOf(NamedColour::clBtnFace));
    ClientArea->setPalette(face);
    ScrollBox->setWidget(ClientArea);
    // Beyond the controls, in a larger window, the window's colour.
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    ScrollBox->viewport()->setPalette(face);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox);

    resize(ClientWidth, ClientHeight);
    move(192, 120);
}
