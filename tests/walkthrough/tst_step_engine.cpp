/*
 * Checks the replay of the netlist by comparing the recorded display calls and the resulting
 * signal table with ones worked out here from the netlist rows. operands loads two numbers of four
 * bits, Execute_Total_Digi replays the steps up to a count, and expectedReplay makes the same walk
 * on a copy taken beforehand, since the engine changes the table it is given. Counts below 1 do
 * nothing, 1 to 49 evaluate that many gates, and from 50 on a single Show_Answer follows the 49
 * gates.
 */
#include "recording_display.h"

#include "model/gates.h"
#include "model/netlist.h"
#include "walkthrough/step_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using model::SignalTable;
using Calls = std::vector<std::string>;

// The seven calls of one gate step, computed independently of the engine
// from the netlist row and the table as it stands before the step.
Calls expectedGateStep(int step, SignalTable &table)
{
    const model::Gate_Step &row = model::gateStep(step);
    const model::Signal x = table[row.input1];
    // A Not gate has one input, so input2 is not looked up for it.
    const model::Signal y = row.gate == model::GateKind::Not ? 0 : table[row.input2];
    model::Signal z = 0;
    std::string zoom;
    switch (row.gate) {
    case model::GateKind::And:
        z = model::Logic_And(x, y);
        zoom = "GateAnd_Active " + std::to_string(x) + " " + std::to_string(y);
        break;
    case model::GateKind::Or:
        z = model::Logic_Or(x, y);
        zoom = "GateOr_Active " + std::to_string(x) + " " + std::to_string(y);
        break;
    case model::GateKind::Not:
        z = model::Logic_Not(x);
        zoom = "GateNot_Active " + std::to_string(x);
        break;
    }
    // Stored so that later steps of the same replay read this result, as they would in the engine.
    table.set(row.output, z);
    return {"INVISIBLECIRCLE", "Paint_Net " + std::to_string(row.output) + " " + std::to_string(z),
            zoom, "Output " + std::to_string(z), "showCircle " + std::string(row.circle)};
}

// The table is taken by value, so the caller's copy keeps its state from before the replay.
Calls expectedReplay(int counts, SignalTable table)
{
    Calls calls;
    for (int i = 1; i <= counts && i <= 50; ++i) {
        // Step 50 is no gate: it only shows the answer and ends the walk, so 51 and 32767 give the
        // same calls as 50.
        if (i == 50) {
            calls.push_back("Show_Answer");
            break;
        }
        const Calls step = expectedGateStep(i, table);
        calls.insert(calls.end(), step.begin(), step.end());
    }
    return calls;
}

// Bit 0 goes to the first net of each operand: 11 is 1011 in binary and sets nets 0, 1 and 3 of
// the first array, 6 is 0110 and sets 1 and 2 of the second.
SignalTable operands(int a, int b)
{
    SignalTable table;
    for (int bit = 0; bit < 4; ++bit) {
        table.set(model::FirstOperandNets[std::size_t(bit)], model::Signal((a >> bit) & 1));
        table.set(model::SecondOperandNets[std::size_t(bit)], model::Signal((b >> bit) & 1));
    }
    return table;
}

class StepEngineCalls : public testing::TestWithParam<int> {};

TEST_P(StepEngineCalls, ExactSequenceOfDisplayCalls)
{
    const int counts = GetParam();
    SignalTable table = operands(11, 6);
    const SignalTable before = table;
    RecordingDisplay display;
    walkthrough::Execute_Total_Digi(table, display, std::int16_t(counts));
    EXPECT_EQ(display.calls, expectedReplay(counts, before));
}

// The outer values are the limits of std::int16_t, the type of the count; 49, 50 and 51 lie around
// the step that shows the answer.
INSTANTIATE_TEST_SUITE_P(Counts, StepEngineCalls,
                         testing::Values(-32768, -1, 0, 1, 9, 33, 49, 50, 51, 32767));

TEST(StepEngine, SpotChecksOfSingleSteps)
{
    // a0 = 1, b0 = 0: step 1 is the OR of nets 1 and 2 into net 4.
    SignalTable table = operands(1, 0);
    RecordingDisplay one;
    walkthrough::Execute_Total_Digi(table, one, 1);
    EXPECT_EQ(one.calls, (Calls{"INVISIBLECIRCLE", "Paint_Net 4 1", "GateOr_Active 1 0", "Output 1",
                                "showCircle CC001"}));

    // a1 = 1, everything else 0: step 8 reads net 9 = NOT (c1 AND a1) = 1
    // first and a1 = 1 second, step 7 gives c1 AND 1 = 0 on net 10, so step
    // 9 is the OR of 0 (net 10) and 1 (net 11) into net 12.
    SignalTable two = operands(2, 0);
    RecordingDisplay nine;
    walkthrough::Execute_Total_Digi(two, nine, 9);
    // Nine steps make 9 x 5 = 45 calls, and the last five belong to step 9.
    const Calls last(nine.calls.end() - 5, nine.calls.end());
    EXPECT_EQ(last, (Calls{"INVISIBLECIRCLE", "Paint_Net 12 1", "GateOr_Active 0 1", "Output 1",
                           "showCircle Circle_Loop"}));
    EXPECT_EQ(two[11], 1);
    EXPECT_EQ(two[10], 0);

    RecordingDisplay full;
    walkthrough::Execute_Total_Digi(table, full, 50);
    ASSERT_EQ(full.calls.size(), 49u * 5 + 1);
    EXPECT_EQ(full.calls.back(), "Show_Answer");
    EXPECT_EQ(full.calls[full.calls.size() - 2], "showCircle CC048");
}

TEST(StepEngine, CountsBelowOneTouchNothing)
{
    SignalTable table = operands(15, 15);
    const SignalTable before = table;
    RecordingDisplay display;
    walkthrough::Execute_Total_Digi(table, display, 0);
    walkthrough::Execute_Total_Digi(table, display, -1);
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(table, before);
}

TEST(StepEngine, RepeatedAndShorterReplays)
{
    walkthrough::NullDisplay null;
    SignalTable once = operands(7, 9);
    walkthrough::Execute_Total_Digi(once, null, 50);
    // Starts from a table that is already worked out: a second replay with the same operands must
    // settle on the same values.
    SignalTable twice = once;
    walkthrough::Execute_Total_Digi(twice, null, 50);
    EXPECT_EQ(twice, once);

    // New operands, shorter replay: steps 1..20 follow them, the rest stays.
    SignalTable changed = once;
    // The expected values of steps 1 to 20, worked out from a new table, so that a match shows
    // that nothing left from 7 and 9 affects them.
    const SignalTable fresh = [] {
        SignalTable t = operands(0, 0);
        walkthrough::NullDisplay d;
        walkthrough::Execute_Total_Digi(t, d, 20);
        return t;
    }();
    for (int bit = 0; bit < 4; ++bit) {
        changed.set(model::FirstOperandNets[std::size_t(bit)], 0);
        changed.set(model::SecondOperandNets[std::size_t(bit)], 0);
    }
    walkthrough::Execute_Total_Digi(changed, null, 20);
    // Outputs of steps after 20 must still hold the values computed for 7 and 9, as the shorter
    // replay does not reach them.
    for (const model::Gate_Step &row : model::Netlist)
        EXPECT_EQ(changed[row.output], row.step <= 20 ? fresh[row.output] : once[row.output])
            << "step " << row.step;
}

TEST(StepEngine, EntryZeroIsNeverWritten)
{
    SignalTable table = operands(15, 15);
    walkthrough::NullDisplay null;
    walkthrough::Execute_Total_Digi(table, null, 50);
    EXPECT_EQ(table[0], 0);
}

} // namespace
