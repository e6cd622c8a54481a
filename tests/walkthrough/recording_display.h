/*
 * Turns the calls of a step display into strings made of the method's name and its arguments,
 * separated by single spaces. Tests compare these strings literally, count them or search them by
 * prefix, so changing their form breaks the expectations.
 */
#pragma once

#include "walkthrough/step_display.h"

#include <string>
#include <vector>

// Records every display call as one line of text, so that a test can
// compare the exact sequence of display operations.
class RecordingDisplay : public walkthrough::StepDisplay {
public:
    // In order of arrival and not cleared by this class; a test clears it before the calls it
    // wants to examine.
    std::vector<std::string> calls;

    void INVISIBLECIRCLE() override { calls.push_back("INVISIBLECIRCLE"); }
    void Paint_Net(int net, model::Signal value) override
    {
        // A value of 1 on net 4 gives "Paint_Net 4 1".
        calls.push_back("Paint_Net " + std::to_string(net) + " " + std::to_string(value));
    }
    void GateAnd_Active(model::Signal x, model::Signal y) override
    {
        calls.push_back("GateAnd_Active " + std::to_string(x) + " " + std::to_string(y));
    }
    void GateOr_Active(model::Signal x, model::Signal y) override
    {
        calls.push_back("GateOr_Active " + std::to_string(x) + " " + std::to_string(y));
    }
    void GateNot_Active(model::Signal x) override
    {
        calls.push_back("GateNot_Active " + std::to_string(x));
    }
    void Output(model::Signal z) override { calls.push_back("Output " + std::to_string(z)); }
    void showCircle(const model::Gate_Step &step) override
    {
        calls.push_back("showCircle " + std::string(step.circle));
    }
    void Show_Answer() override { calls.push_back("Show_Answer"); }
};
