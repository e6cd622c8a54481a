#include "walkthrough/step_navigation.h"

#include "model/netlist.h"
#include "walkthrough/step_engine.h"

#include <limits>

namespace walkthrough {

namespace {
constexpr std::int16_t TopStep = std::numeric_limits<std::int16_t>::max();
}

void StepNavigation::Calculate()
{
    Execute_Total_Digi(m_table, m_display, model::AnswerStep);
}

bool StepNavigation::canAdvance() const
{
    return m_currentStep < TopStep;
}

void StepNavigation::Next()
{
    m_controls.setPreviousEnabled(true);
    // At the top of the range the counter stays where it is instead of
    // wrapping to a negative step.
    if (canAdvance())
        ++m_currentStep;
    m_controls.showOrder(m_currentStep);
    if (m_currentStep > model::GateCount - 1) {
        m_controls.setNextEnabled(false);
        Execute_Total_Digi(m_table, m_display, model::AnswerStep);
    }
    Execute_Total_Digi(m_table, m_display, m_currentStep);
}

void StepNavigation::Previous()
{
    // The button is disabled below 2, so the counter never goes negative;
    // the guard keeps it so should a press arrive at 0 all the same.
    if (m_currentStep > 0)
        --m_currentStep;
    m_controls.showOrder(m_currentStep);
    if (m_currentStep < 2)
        m_controls.setPreviousEnabled(false);
    Execute_Total_Digi(m_table, m_display, m_currentStep);
}

} // namespace walkthrough
