#include "model/gates.h"
#include "model/signal_table.h"

#include <gtest/gtest.h>

using model::Signal;

namespace {

struct TwoInputRow {
    Signal x, y;
    Signal andResult, orResult;
};

// "Other" values stand for anything but 0 and 1: the primitives test for
// equality with 1, so 2 and -1 are false.
constexpr TwoInputRow TwoInputRows[] = {
    {0, 0, 0, 0},  {0, 1, 0, 1},  {1, 0, 0, 1},  {1, 1, 1, 1},     {1, 2, 0, 1},
    {1, -1, 0, 1}, {2, 1, 0, 1},  {-1, 1, 0, 1}, {2, 2, 0, 0},     {-1, 2, 0, 0},
    {0, 2, 0, 0},  {0, -1, 0, 0}, {2, 0, 0, 0},  {32767, 1, 0, 1}, {-32768, -32768, 0, 0},
};

TEST(GatePrimitives, TwoInputTruthTableIncludingOtherValues)
{
    for (const TwoInputRow &row : TwoInputRows) {
        SCOPED_TRACE(testing::Message() << "x=" << row.x << " y=" << row.y);
        EXPECT_EQ(model::Logic_And(row.x, row.y), row.andResult);
        EXPECT_EQ(model::Logic_Or(row.x, row.y), row.orResult);
    }
}

TEST(GatePrimitives, NotTreatsEveryValueButOneAsFalse)
{
    const struct {
        Signal x, result;
    } rows[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}, {32767, 1}, {-32768, 1}};
    for (const auto &row : rows)
        EXPECT_EQ(model::Logic_Not(row.x), row.result) << "x=" << row.x;
}

TEST(SignalTable, NewTableIsAllZeroAndPrimitivesSeeFalse)
{
    const model::SignalTable table;
    for (int net = 0; net < model::SignalTable::Size; ++net) {
        EXPECT_EQ(table[net], 0) << "net " << net;
        EXPECT_EQ(model::Logic_And(table[net], table[1]), 0);
        EXPECT_EQ(model::Logic_Or(table[net], table[57]), 0);
        EXPECT_EQ(model::Logic_Not(table[net]), 1);
    }
}

TEST(SignalTable, EveryNetHoldsItsOwnValue)
{
    // Entries 1 to 57 written with values that differ from their neighbours:
    // each reads back its own, so no two nets share an entry and the last
    // net has one.
    model::SignalTable table;
    for (int net = 1; net <= model::LastNet; ++net)
        table.set(net, Signal(net % 2 == 0 ? net : -net));
    EXPECT_EQ(table[0], 0);
    for (int net = 1; net <= model::LastNet; ++net)
        EXPECT_EQ(table[net], net % 2 == 0 ? net : -net) << "net " << net;
    EXPECT_EQ(model::SignalTable::Size, model::LastNet + 1);
}

} // namespace
