/*
 * Replays the circuit's steps in ascending order against one shared signal table, so that a gate
 * reads whatever earlier steps have stored there before its own output is stored and drawn.
 */
#include "walkthrough/step_engine.h"

#include "model/gates.h"
#include "model/netlist.h"

#include <algorithm>

namespace walkthrough {

namespace {

void runGateStep(const model::Gate_Step &row, model::SignalTable &table, StepDisplay &display)
{
    using model::GateKind;

    display.INVISIBLECIRCLE();

    // This 0 is what gets stored if the gate kind matches none of the cases.
    model::Signal result = 0;
    switch (row.gate) {
    case GateKind::And:
        result = model::Logic_And(table[row.input1], table[row.input2]);
        break;
    case GateKind::Or:
        result = model::Logic_Or(table[row.input1], table[row.input2]);
        break;
    case GateKind::Not:
        result = model::Logic_Not(table[row.input1]);
        break;
    }
    // Must come before the painting and the output display below, which read the result back from
    // the table.
    table.set(row.output, result);

    display.Paint_Net(row.output, table[row.output]);

    switch (row.gate) {
    case GateKind::And:
        display.GateAnd_Active(table[row.input1], table[row.input2]);
        break;
    case GateKind::Or:
        display.GateOr_Active(table[row.input1], table[row.input2]);
        break;
    case GateKind::Not:
        display.GateNot_Active(table[row.input1]);
        break;
    }
    display.Output(table[row.output]);

    display.showCircle(row);
}

} // namespace

void Execute_Total_Digi(model::SignalTable &table, StepDisplay &display, std::int16_t counts)
{
    if (counts < 1)
        return;
    // Steps above the answer step do nothing, so the loop need not run there.
    const int last = std::min<int>(counts, model::AnswerStep);
    for (int i = 1; i <= last; ++i) {
        // Steps count from 1: a count of 60 is capped to 50, so steps 1 to 49 run gates and step
        // 50 shows the answer.
        if (i <= model::GateCount)
            runGateStep(model::gateStep(i), table, display);
        else
            display.Show_Answer();
    }
}

} // namespace walkthrough
