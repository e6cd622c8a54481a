/*
 * Presses Next, Previous and Calculate and checks the counter, the two buttons and the display
 * calls that follow. The fixture gives the navigation a signal table, a recording display and fake
 * controls, where the effects can be read afterwards. A press replays the walk from step 1 and not
 * just one gate, so tests clear the recorded calls before the press they examine.
 */
#include "recording_display.h"

#include "walkthrough/step_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FakeControls : walkthrough::NavigationControls {
    // Until the navigation sets them, Previous is off, Next is on and the order is a blank;
    // afterwards they hold what was set last.
    bool previousEnabled = false;
    bool nextEnabled = true;
    std::string order = " ";
    void setPreviousEnabled(bool enabled) override { previousEnabled = enabled; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void showOrder(std::int16_t step) override { order = std::to_string(step); }
};

struct Navigation : testing::Test {
    model::SignalTable table;
    RecordingDisplay display;
    FakeControls controls;
    // Built from the three members above, which therefore have to be declared first.
    walkthrough::StepNavigation nav{table, display, controls};

    // The circle rung last and whether the answer was shown, since the last reset.
    std::string lastCircle() const
    {
        // Searched from the end for the latest ring; rfind at position 0 is a test for the prefix.
        for (auto it = display.calls.rbegin(); it != display.calls.rend(); ++it)
            if (it->rfind("showCircle ", 0) == 0)
                return it->substr(std::string_view("showCircle ").size());
        return {};
    }
    long answers() const
    {
        return std::count(display.calls.begin(), display.calls.end(), "Show_Answer");
    }
    long gateSteps() const
    {
        // Each gate step begins with one INVISIBLECIRCLE, so their number is the number of gates
        // replayed.
        return std::count(display.calls.begin(), display.calls.end(), "INVISIBLECIRCLE");
    }
};

TEST_F(Navigation, WalkUpToTheLastGateAndBackToZero)
{
    nav.Next();
    EXPECT_EQ(nav.Current_Step(), 1);
    EXPECT_EQ(controls.order, "1");
    EXPECT_TRUE(controls.previousEnabled);
    EXPECT_EQ(lastCircle(), "CC001");

    for (int step = 2; step <= 48; ++step)
        nav.Next();
    EXPECT_EQ(nav.Current_Step(), 48);
    EXPECT_TRUE(controls.nextEnabled);
    EXPECT_EQ(answers(), 0);

    display.calls.clear();
    nav.Next(); // 48 -> 49: all 50 steps, then steps 1..49 again
    EXPECT_EQ(controls.order, "49");
    EXPECT_FALSE(controls.nextEnabled);
    EXPECT_EQ(answers(), 1);
    EXPECT_EQ(gateSteps(), 49 + 49);
    // Step 9 rings Circle_Loop, which has no number, so the numbered circles lag by one
    // afterwards: step 49 rings CC048 and step 48 rings CC047.
    EXPECT_EQ(display.calls.back(), "showCircle CC048");

    display.calls.clear();
    nav.Previous(); // 49 -> 48: next stays disabled, no answer
    EXPECT_EQ(nav.Current_Step(), 48);
    EXPECT_FALSE(controls.nextEnabled);
    EXPECT_EQ(answers(), 0);
    EXPECT_EQ(lastCircle(), "CC047");

    while (nav.Current_Step() > 2)
        nav.Previous();
    EXPECT_TRUE(controls.previousEnabled);
    nav.Previous(); // 2 -> 1
    EXPECT_EQ(controls.order, "1");
    EXPECT_FALSE(controls.previousEnabled);
    EXPECT_FALSE(controls.nextEnabled) << "previous never enables next";
}

TEST_F(Navigation, PreviousFromOneReachedFromZeroReplaysNothing)
{
    nav.Next();
    display.calls.clear();
    // Step 1 reached by Next leaves Previous enabled, unlike step 1 reached from 2. This press
    // goes on to 0, and a replay of 0 steps makes no display call.
    nav.Previous();
    EXPECT_EQ(nav.Current_Step(), 0);
    EXPECT_EQ(controls.order, "0");
    EXPECT_FALSE(controls.previousEnabled);
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(Navigation, CalculateLeavesCounterAndButtonsAlone)
{
    for (int i = 0; i < 5; ++i)
        nav.Next();
    display.calls.clear();
    // Replays all the steps, so the answer and the last circle appear, but the next press still
    // goes from 5 to 6.
    nav.Calculate();
    EXPECT_EQ(nav.Current_Step(), 5);
    EXPECT_EQ(controls.order, "5");
    EXPECT_TRUE(controls.previousEnabled);
    EXPECT_TRUE(controls.nextEnabled);
    EXPECT_EQ(answers(), 1);
    EXPECT_EQ(lastCircle(), "CC048");

    display.calls.clear();
    nav.Next();
    EXPECT_EQ(controls.order, "6");
    EXPECT_EQ(gateSteps(), 6);
    EXPECT_EQ(lastCircle(), "CC006");
}

TEST_F(Navigation, CountsPastFortyNineWhenNextIsEnabledAgain)
{
    for (int i = 0; i < 49; ++i)
        nav.Next();
    controls.nextEnabled = true; // an operand change with both boxes filled
    display.calls.clear();
    nav.Next();
    EXPECT_EQ(controls.order, "50");
    EXPECT_FALSE(controls.nextEnabled);
    // The full replay is followed by a replay up to the counter, now 50, which shows the answer
    // again; each has 49 gates, hence 98.
    EXPECT_EQ(answers(), 2) << "all 50 steps replayed twice";
    EXPECT_EQ(gateSteps(), 98);
}

TEST_F(Navigation, CounterStopsAtTheTopOfItsRange)
{
    // A display that records nothing: at 98 gates of five calls for a press beyond 49, recording
    // would store some 16 million strings.
    walkthrough::NullDisplay null;
    walkthrough::StepNavigation quiet{table, null, controls};
    for (int i = 0; i < 32767; ++i)
        quiet.Next();
    EXPECT_EQ(quiet.Current_Step(), 32767);
    // 32767 is the largest std::int16_t, the type in which the step is shown; one step back makes
    // room to advance again.
    EXPECT_FALSE(quiet.canAdvance());
    quiet.Next(); // a press at the top keeps the counter, never wraps negative
    EXPECT_EQ(quiet.Current_Step(), 32767);
    EXPECT_EQ(controls.order, "32767");
    EXPECT_FALSE(controls.nextEnabled);
    quiet.Previous();
    EXPECT_EQ(quiet.Current_Step(), 32766);
    EXPECT_TRUE(quiet.canAdvance());
}

} // namespace
