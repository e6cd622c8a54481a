/*
 * Times the adder's core without a window: replaying the walkthrough on a signal table, reading
 * and splitting operand texts, and formatting a number.
 */
#include "model/netlist.h"
#include "operands/number_routines.h"
#include "walkthrough/step_engine.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

void BM_FullReplayNullDisplay(benchmark::State &state)
{
    model::SignalTable table;
    for (int bit = 0; bit < 4; ++bit) {
        // Bit 0 comes first: 11 sets the first operand's nets to 1, 1, 0, 1, and 7 sets the
        // second's to 1, 1, 1, 0.
        table.set(model::FirstOperandNets[std::size_t(bit)], model::Signal((11 >> bit) & 1));
        table.set(model::SecondOperandNets[std::size_t(bit)], model::Signal((7 >> bit) & 1));
    }
    walkthrough::NullDisplay display;
    for (auto _ : state) {
        walkthrough::Execute_Total_Digi(table, display, 50);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_FullReplayNullDisplay);

void BM_ReadAndSplitTwoCharacters(benchmark::State &state)
{
    const std::u16string_view texts[] = {u"15", u"-5", u".5", u"ab"};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask cycles through the four texts, so the time is their average.
        const double v = operands::Read_Number(texts[i++ & 3]);
        benchmark::DoNotOptimize(operands::Split_Bits(v));
    }
}
BENCHMARK(BM_ReadAndSplitTwoCharacters);

void BM_NumberText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(operands::Number_Text(-0.2));
}
BENCHMARK(BM_NumberText);

} // namespace
