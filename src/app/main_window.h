#pragma once

#include "display/main_form.h"
#include "model/signal_table.h"
#include "walkthrough/step_display.h"
#include "walkthrough/step_navigation.h"
#include "zoom/highlight_circles.h"
#include "zoom/zoom_panel.h"

#include <QWidget>

class QPushButton;

namespace app {

/// The window "main": owns the signal table, the step counter and every
/// control, and turns the events of its controls into the circuit's steps.
class MainWindow final : public QWidget,
                         public walkthrough::StepDisplay,
                         public walkthrough::NavigationControls {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    const display::MainForm &form() const { return m_form; }
    const model::SignalTable &signalTable() const { return Signal_Table; }
    std::int16_t Current_Step() const { return m_navigation.Current_Step(); }

    // The step engine's display.
    void INVISIBLECIRCLE() override;
    void Paint_Net(int net, model::Signal value) override;
    void GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) override;
    void GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y) override;
    void GateNot_Active(model::Signal x) override;
    void Output(model::Signal z) override;
    void Show_Circle(const model::Gate_Step &step) override;
    void Show_Answer() override;
    void Disable_the_Visual_of_Logic_Gates();

    // The navigation's buttons and counter.
    void Set_Previous_Enabled(bool enabled) override;
    void Set_Next_Enabled(bool enabled) override;
    void Show_Order(std::int16_t step) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Text1_Change();
    void Text2_Change();
    void Load_Primary_Operand();
    void Load_Secondary_Operand();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Label4_Click();

    void updateNextButton();
    void moveFocusFrom(QPushButton *button);
    void announceReplay();
    void centreOnScreen();

    model::SignalTable Signal_Table;
    display::MainForm m_form;
    zoom::ZoomPanel m_zoom;
    zoom::HighlightCircles m_circles;
    walkthrough::StepNavigation m_navigation;
    bool m_centredWithFrame = false;
    // What the last replay showed, for the screen reader's sentence.
    int m_ringedStep = 0;
    bool m_answerShown = false;
};

} // namespace app
