#pragma once

#include "model/signal_table.h"
#include "walkthrough/step_display.h"

#include <cstdint>

namespace walkthrough {

/// Replays the circuit from gate 1 up to step @p counts.
///
/// Each gate step hides all circles, evaluates its gate on the current
/// values of @p table, stores the output, paints the output net, shows the
/// gate and its output in the zoom panel and rings the gate. Step 50 shows
/// the answer; steps above 50 do nothing, and so does a @p counts below 1.
/// Nothing is cleared: nets of later steps keep what earlier replays left.
void Execute_Total_Digi(model::SignalTable &table, StepDisplay &display, std::int16_t counts);

} // namespace walkthrough
