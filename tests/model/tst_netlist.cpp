/*
 * Checks the gate netlist as a 4-bit adder by running it and comparing the nets with integer
 * arithmetic. A test picks two operands, replay puts their bits on the operand nets and executes
 * the steps on its own copy of a table, and the returned table is read through sumOnNets or net by
 * net. Expected values come from plain addition, fixed rows or a second replay.
 */
#include "model/netlist.h"
#include "model/signal_table.h"
#include "walkthrough/step_engine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using model::SignalTable;

void setOperands(SignalTable &table, int a, int b)
{
    for (int bit = 0; bit < 4; ++bit) {
        table.set(model::FirstOperandNets[std::size_t(bit)], model::Signal((a >> bit) & 1));
        table.set(model::SecondOperandNets[std::size_t(bit)], model::Signal((b >> bit) & 1));
    }
}

// counts bounds the steps that run: with 10, rows above step 10 keep what the table held on entry.
SignalTable replay(int a, int b, std::int16_t counts = 49, SignalTable table = {})
{
    walkthrough::NullDisplay display;
    setOperands(table, a, b);
    walkthrough::Execute_Total_Digi(table, display, counts);
    return table;
}

// Returns 0 to 31, the sum bits weighing 1 to 8 and the carry out 16, so 15 + 1 reads as 16.
int sumOnNets(const SignalTable &table)
{
    int sum = 0;
    for (int bit = 0; bit < 4; ++bit)
        sum |= (table[model::SumNets[std::size_t(bit)]] == 1) << bit;
    return sum | (table[model::CarryOutNet] == 1) << 4;
}

TEST(Netlist, EveryOperandPairAddsOnTheSumAndCarryNets)
{
    for (int a = 0; a <= 15; ++a) {
        for (int b = 0; b <= 15; ++b) {
            SCOPED_TRACE(testing::Message() << a << " + " << b);
            const SignalTable table = replay(a, b);
            EXPECT_EQ(sumOnNets(table), a + b);
            // The carry into bit k is the carry of the low k bits.
            for (int k = 1; k <= 3; ++k) {
                const int mask = (1 << k) - 1;
                // With a = 3, b = 1 and k = 1 the mask is 1, and (1 + 1) >> 1 gives carry 1.
                const int carry = ((a & mask) + (b & mask)) >> k;
                EXPECT_EQ(table[model::CarryNets[std::size_t(k - 1)]], carry) << "c" << k;
            }
            for (int net = 0; net <= model::LastNet; ++net)
                EXPECT_TRUE(table[net] == 0 || table[net] == 1) << "net " << net;
            EXPECT_EQ(table[0], 0);
        }
    }
}

TEST(Netlist, ZeroPlusZeroRaisesOnlyTheNotOutputs)
{
    const SignalTable table = replay(0, 0);
    const std::set<int> notOutputs{5, 9, 15, 26, 31, 43, 54};
    for (int net = 1; net <= model::LastNet; ++net)
        EXPECT_EQ(table[net], notOutputs.count(net) ? 1 : 0) << "net " << net;
}

TEST(Netlist, EdgeSums)
{
    const struct {
        int a, b;
        int s0, s1, s2, s3, c4;
        int c1, c2, c3;
    } rows[] = {
        {15, 1, 0, 0, 0, 0, 1, 1, 1, 1},
        {15, 15, 0, 1, 1, 1, 1, 1, 1, 1},
        {9, 6, 1, 1, 1, 1, 0, 0, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " + " << row.b);
        const SignalTable t = replay(row.a, row.b);
        EXPECT_EQ(t[6], row.s0);
        EXPECT_EQ(t[18], row.s1);
        EXPECT_EQ(t[34], row.s2);
        EXPECT_EQ(t[57], row.s3);
        EXPECT_EQ(t[52], row.c4);
        EXPECT_EQ(t[3], row.c1);
        EXPECT_EQ(t[23], row.c2);
        EXPECT_EQ(t[40], row.c3);
    }
}

TEST(Netlist, PartialReplayLeavesLaterNetsStale)
{
    const SignalTable full = replay(15, 1);
    const SignalTable fresh = replay(0, 0);
    const SignalTable partial = replay(0, 0, 10, full);
    for (const model::Gate_Step &row : model::Netlist) {
        const int net = row.output;
        const model::Signal expected = row.step <= 10 ? fresh[net] : full[net];
        EXPECT_EQ(partial[net], expected) << "step " << row.step << " net " << net;
    }
    // These nets are 1 after 15 + 1 and 0 after 0 + 0, so a 1 here shows that their steps did not
    // run.
    EXPECT_EQ(partial[19], 1);
    EXPECT_EQ(partial[23], 1);
    EXPECT_EQ(partial[52], 1);
}

} // namespace
