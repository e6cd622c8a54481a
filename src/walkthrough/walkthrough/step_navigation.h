#pragma once

#include "model/signal_table.h"
#include "walkthrough/step_display.h"

#include <cstdint>

namespace walkthrough {

/// The buttons and the counter label that the step navigation drives.
class NavigationControls {
public:
    virtual ~NavigationControls() = default;

    /// Enables or disables Command2, the previous-step button.
    virtual void setPreviousEnabled(bool enabled) = 0;
    /// Enables or disables Command3, the next-step button.
    virtual void setNextEnabled(bool enabled) = 0;
    /// Shows @p step in the label Order.
    virtual void showOrder(std::int16_t step) = 0;
};

/// The step counter and the calculate, next and previous presses.
///
/// Every press replays the circuit from step 1 through Execute_Total_Digi.
class StepNavigation {
public:
    StepNavigation(model::SignalTable &table, StepDisplay &display, NavigationControls &controls)
        : m_table(table)
        , m_display(display)
        , m_controls(controls)
    {
    }

    /// Calculate: replays all 50 steps; the counter and the buttons stay.
    void Calculate();
    /// Next: counts up by one and replays up to the counter. The press that
    /// takes the counter above 48 disables next and first replays all 50
    /// steps, so that the answer is shown.
    void Next();
    /// Previous: counts down by one and replays up to the counter; disables
    /// previous below 2 and never enables next.
    void Previous();

    /// The step counter, 0 at start.
    std::int16_t Current_Step() const { return m_currentStep; }

    /// False once the counter has reached the top of its 16-bit range: next
    /// then stays disabled, even after an operand change.
    bool canAdvance() const;

private:
    model::SignalTable &m_table;
    StepDisplay &m_display;
    NavigationControls &m_controls;
    std::int16_t m_currentStep = 0;
};

} // namespace walkthrough
