#pragma once

#include <QPointer>
#include <QWidget>

#include "window/controls/sunken_edit.h"
#include "window/controls/etched_group_box.h"
#include "window/controls/filled_label.h"
#include "line/cable_choice.h"
#include "line/form_commands.h"
#include "line/line_state.h"
#include "window/controls/picture_box.h"
#include "window/controls/non_default_button.h"
#include "window/controls/text_grid.h"

class CableCheckWindow;
class QAction;
class QScrollArea;

// The main window: inputs, table, buttons and pictures, and the commands that
// move values between the controls and the line state.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds every control, then runs FormCreate once; an exception from it is
    // shown in the error box and the window is built all the same.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    EtchedGroupBox* GroupBox1 = nullptr;
    EtchedGroupBox* GroupBox2 = nullptr;
    EtchedGroupBox* GroupBox3 = nullptr;
    EtchedGroupBox* GroupBox4 = nullptr;
    NonDefaultButton* Button1 = nullptr;
    NonDefaultButton* Button2 = nullptr;
    FilledLabel* Label1 = nullptr;
    FilledLabel* Label2 = nullptr;
    FilledLabel* Label3 = nullptr;
    SunkenEdit* Edit1 = nullptr;
    SunkenEdit* Edit2 = nullptr;
    SunkenEdit* Edit3 = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    TextGrid* StringGrid1 = nullptr;
    FilledLabel* Label4 = nullptr;
    FilledLabel* Label5 = nullptr;
    SunkenEdit* Edit4 = nullptr;
    SunkenEdit* Edit5 = nullptr;
    SunkenEdit* Edit6 = nullptr;
    SunkenEdit* Edit7 = nullptr;
    SunkenEdit* Edit8 = nullptr;
    SunkenEdit* Edit9 = nullptr;
    SunkenEdit* Edit10 = nullptr;
    SunkenEdit* Edit11 = nullptr;
    SunkenEdit* Edit12 = nullptr;
    SunkenEdit* Edit13 = nullptr;
    SunkenEdit* Edit14 = nullptr;
    SunkenEdit* Edit15 = nullptr;
    FilledLabel* Label6 = nullptr;
    FilledLabel* Label7 = nullptr;
    FilledLabel* Label8 = nullptr;
    FilledLabel* Label9 = nullptr;

    // The surface that holds the controls, 737 x 521, inside a scroll area
    // that shows scroll bars while the window is smaller.
    QWidget* ClientArea = nullptr;
    QScrollArea* ScrollBox = nullptr;

    // The values of the calculation; only the three handlers change them.
    LineState State;

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // Opens the job file named on the command line, once FormCreate has run.
    void OpenJobAtStart(const QString& path);

    // "Проверка кабеля", Ctrl+T anywhere in the window: opens the cable check.
    // Other menus may list it too.
    QAction* CableCheckAction = nullptr;
    // The cables chosen in the cable check; they outlive its window.
    CableChoice ChosenCables;
    // The cable check window, made when first opened and then kept.
    QPointer<CableCheckWindow> CableCheck;
    void ShowCableCheck();

    // The input field Edit1, Edit2 or Edit3.
    [[nodiscard]] QLineEdit* Field(FormField field) const;

    static constexpr int ClientWidth = 737;
    static constexpr int ClientHeight = 521;

signals:
    // The end of every command run, also of one stopped by a fault: State then
    // holds what the command left.
    void Calculated();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs one command of line/form_commands on the window's texts.
    void RunCommand(CommandOutcome (*command)(LineState&, const FormTextSource&));
    void ApplyWrites(const CommandOutcome& outcome);
    void SizeTable(int rows);

    void BuildWindow();
    void BuildControls();
    void BuildGroupBox3();
    void BuildGroupBox4();
    void BuildTabOrder();
    void BuildObjectNames();
    void BuildAccessibleNames();
    void BuildCableCheckAction();
};
