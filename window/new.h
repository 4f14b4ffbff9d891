#pragma once

#include <QWidget>

#include "edit_box.h"
#include "group_box.h"
#include "label.h"
#include "line_state.h"
#include "picture_box.h"
#include "push_button.h"
#include "string_grid.h"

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

    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    TEdit* Edit11 = nullptr;
    TEdit* Edit12 = nullptr;
    TEdit* Edit13 = nullptr;
    TEdit* Edit14 = nullptr;
    TEdit* Edit15 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;

    // The surface that holds the controls, 737 x 521, inside a scroll area
    // that shows scroll bars while the window is smaller.
    QWidget* ClientArea = nullptr;
    QScrollArea* ScrollBox = nullptr;

    // The values of the calculation; only the three handlers change them.
    LineState State;

    void FormCreate();
    void Button1Click();
    void Button2Click();

    static constexpr int ClientWidth = 737;
    static constexpr int ClientHeight = 521;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ReadTable();
    void ShowResults();
    void SizeTable(int rows);

    void BuildWindow();
    void BuildControls();
    void BuildGroupBox3();
    void BuildGroupBox4();
    void BuildTabOrder();
    void BuildObjectNames();
    void BuildAccessibleNames();
};

// The single main window, created at start-up.
extern TForm1* Form1;
