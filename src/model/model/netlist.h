#pragma once

#include "model/signal_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace model {

enum class GateKind { And, Or, Not };

/// One gate of the circuit, in the order of evaluation.
struct Gate_Step {
    int step;  ///< 1 to 49, the order of evaluation
    int stage; ///< bit stage 1 to 4 (stage K computes sum bit K-1)
    GateKind gate;
    int input1;              ///< first net handed to the primitive
    int input2;              ///< second net; 0 for a NOT gate, which has one input
    int output;              ///< the net the gate writes
    std::string_view circle; ///< the highlight circle that rings the gate
};

inline constexpr int GateCount = 49;
/// The step after the last gate: it shows the decimal answer.
inline constexpr int AnswerStep = GateCount + 1;

/// Operand bits 0 to 3 of the first and the second addend: operand entry
/// writes them, no gate does.
inline constexpr std::array<int, 4> FirstOperandNets{1, 7, 24, 41};
inline constexpr std::array<int, 4> SecondOperandNets{2, 13, 35, 47};

// Stage 1 is a half adder (bit 0). Stages 2 to 4 are full adders built from
// two exclusive-ors of five gates each, n = NOT (c AND a),
// t = (c AND n) OR (n AND a), and a carry of five gates,
// c' = (c AND a) OR ((c AND b) OR (a AND b)).
// From step 10 on the circle number is the step number less one; step 9 is
// ringed by Circle_Loop.
// clang-format off
inline constexpr std::array<Gate_Step, GateCount> Netlist{{
    { 1, 1, GateKind::Or,   1,  2,  4, "CC001"},
    { 2, 1, GateKind::And,  1,  2,  3, "CC002"},
    { 3, 1, GateKind::Not,  3,  0,  5, "CC003"},
    { 4, 1, GateKind::And,  5,  4,  6, "CC004"},
    { 5, 2, GateKind::And,  3,  7,  8, "CC005"},
    { 6, 2, GateKind::Not,  8,  0,  9, "CC006"},
    { 7, 2, GateKind::And,  3,  9, 10, "CC007"},
    { 8, 2, GateKind::And,  9,  7, 11, "CC008"},
    { 9, 2, GateKind::Or,  10, 11, 12, "Circle_Loop"},
    {10, 2, GateKind::And, 12, 13, 14, "CC009"},
    {11, 2, GateKind::Not, 14,  0, 15, "CC010"},
    {12, 2, GateKind::And, 12, 15, 16, "CC011"},
    {13, 2, GateKind::And, 15, 13, 17, "CC012"},
    {14, 2, GateKind::Or,  16, 17, 18, "CC013"},
    {15, 2, GateKind::And,  3,  7, 19, "CC014"},
    {16, 2, GateKind::And,  3, 13, 20, "CC015"},
    {17, 2, GateKind::And,  7, 13, 21, "CC016"},
    {18, 2, GateKind::Or,  20, 21, 22, "CC017"},
    {19, 2, GateKind::Or,  19, 22, 23, "CC018"},
    {20, 3, GateKind::And, 23, 24, 25, "CC019"},
    {21, 3, GateKind::Not, 25,  0, 26, "CC020"},
    {22, 3, GateKind::And, 23, 26, 27, "CC021"},
    {23, 3, GateKind::And, 24, 26, 28, "CC022"},
    {24, 3, GateKind::Or,  27, 28, 29, "CC023"},
    {25, 3, GateKind::And, 29, 35, 30, "CC024"},
    {26, 3, GateKind::Not, 30,  0, 31, "CC025"},
    {27, 3, GateKind::And, 29, 31, 32, "CC026"},
    {28, 3, GateKind::And, 31, 35, 33, "CC027"},
    {29, 3, GateKind::Or,  32, 33, 34, "CC028"},
    {30, 3, GateKind::And, 23, 24, 36, "CC029"},
    {31, 3, GateKind::And, 23, 35, 37, "CC030"},
    {32, 3, GateKind::And, 24, 35, 38, "CC031"},
    {33, 3, GateKind::Or,  37, 38, 39, "CC032"},
    {34, 3, GateKind::Or,  36, 39, 40, "CC033"},
    {35, 4, GateKind::And, 40, 41, 42, "CC034"},
    {36, 4, GateKind::Not, 42,  0, 43, "CC035"},
    {37, 4, GateKind::And, 40, 43, 44, "CC036"},
    {38, 4, GateKind::And, 41, 43, 45, "CC037"},
    {39, 4, GateKind::Or,  44, 45, 46, "CC038"},
    {40, 4, GateKind::And, 46, 47, 53, "CC039"},
    {41, 4, GateKind::Not, 53,  0, 54, "CC040"},
    {42, 4, GateKind::And, 46, 54, 55, "CC041"},
    {43, 4, GateKind::And, 47, 54, 56, "CC042"},
    {44, 4, GateKind::Or,  55, 56, 57, "CC043"},
    {45, 4, GateKind::And, 40, 41, 48, "CC044"},
    {46, 4, GateKind::And, 40, 47, 49, "CC045"},
    {47, 4, GateKind::And, 41, 47, 50, "CC046"},
    {48, 4, GateKind::Or,  49, 50, 51, "CC047"},
    {49, 4, GateKind::Or,  48, 51, 52, "CC048"},
}};
// clang-format on

/// Row @p step (1 to 49) of the netlist.
constexpr const Gate_Step &gateStep(int step)
{
    return Netlist.at(static_cast<std::size_t>(step - 1));
}

/// True when @p net is one of the eight operand bits.
constexpr bool isOperandNet(int net)
{
    for (int n : FirstOperandNets)
        if (n == net)
            return true;
    for (int n : SecondOperandNets)
        if (n == net)
            return true;
    return false;
}

/// The step whose gate writes @p net, or 0 for an operand net.
constexpr int writerStep(int net)
{
    for (const Gate_Step &row : Netlist)
        if (row.output == net)
            return row.step;
    return 0;
}

namespace detail {

// A net's value for all 256 pairs of operands from 0 to 15 at once: bit
// 16 a + b is its value for the operands a and b.
struct TruthTable {
    std::array<std::uint64_t, 4> words{};

    constexpr void set(int pair) { words[std::size_t(pair / 64)] |= std::uint64_t(1) << pair % 64; }
    constexpr bool operator==(const TruthTable &) const = default;
};

// The truth table of every net after steps 1 to 49, indexed by net number.
constexpr std::array<TruthTable, SignalTable::Size> netTruthTables()
{
    std::array<TruthTable, SignalTable::Size> nets{};
    for (int pair = 0; pair < 256; ++pair)
        for (std::size_t bit = 0; bit < 4; ++bit) {
            if ((pair >> 4 >> bit) & 1)
                nets[std::size_t(FirstOperandNets[bit])].set(pair);
            if ((pair >> bit) & 1)
                nets[std::size_t(SecondOperandNets[bit])].set(pair);
        }
    for (const Gate_Step &row : Netlist) {
        const TruthTable &x = nets[std::size_t(row.input1)];
        const TruthTable &y = nets[std::size_t(row.input2)];
        TruthTable &out = nets[std::size_t(row.output)];
        for (std::size_t w = 0; w < 4; ++w) {
            switch (row.gate) {
            case GateKind::And:
                out.words[w] = x.words[w] & y.words[w];
                break;
            case GateKind::Or:
                out.words[w] = x.words[w] | y.words[w];
                break;
            case GateKind::Not:
                out.words[w] = ~x.words[w];
                break;
            }
        }
    }
    return nets;
}

inline constexpr std::array<TruthTable, SignalTable::Size> NetTruthTables = netTruthTables();

// Bit k of the sum of the low @p width bits of the two operands: with width
// 4 a sum bit or the carry out, with width k the carry into bit k.
constexpr TruthTable sumBit(int width, int k)
{
    TruthTable table;
    const int mask = (1 << width) - 1;
    for (int pair = 0; pair < 256; ++pair)
        if ((((pair >> 4 & mask) + (pair & 15 & mask)) >> k) & 1)
            table.set(pair);
    return table;
}

// The one gate output that holds sumBit(width, k) for every pair of
// operands; 0 when no gate output or more than one does.
constexpr int netHolding(int width, int k)
{
    const TruthTable wanted = sumBit(width, k);
    int found = 0;
    for (int net = 1; net <= LastNet; ++net) {
        if (writerStep(net) == 0 || !(NetTruthTables[std::size_t(net)] == wanted))
            continue;
        if (found != 0)
            return 0;
        found = net;
    }
    return found;
}

} // namespace detail

/// Sum bits 0 to 3, the carries into bits 1 to 3 and the carry out of bit 3,
/// found by what the gates compute: the gate output that equals that bit of
/// the sum for every pair of operands.
inline constexpr std::array<int, 4> SumNets{detail::netHolding(4, 0), detail::netHolding(4, 1),
                                            detail::netHolding(4, 2), detail::netHolding(4, 3)};
inline constexpr std::array<int, 3> CarryNets{detail::netHolding(1, 1), detail::netHolding(2, 2),
                                              detail::netHolding(3, 3)};
inline constexpr int CarryOutNet = detail::netHolding(4, 4);

static_assert(SumNets == std::array<int, 4>{6, 18, 34, 57}, "sum bits 0 to 3");
static_assert(CarryNets == std::array<int, 3>{3, 23, 40}, "carries into bits 1 to 3");
static_assert(CarryOutNet == 52, "carry out of bit 3");

/// What a gate output is in the sum: a sum bit, the carry into a bit, the
/// carry out of bit 3, or none of these (an inner net of a stage).
enum class NetRole { Inner, SumBit, CarryIn, CarryOut };

struct OutputRole {
    NetRole role = NetRole::Inner;
    int bit = 0; ///< the sum bit, the bit the carry goes into, or 3 for the carry out
};

/// The role of @p net in the sum.
constexpr OutputRole outputRole(int net)
{
    for (std::size_t k = 0; k < SumNets.size(); ++k)
        if (SumNets[k] == net)
            return {NetRole::SumBit, int(k)};
    for (std::size_t k = 0; k < CarryNets.size(); ++k)
        if (CarryNets[k] == net)
            return {NetRole::CarryIn, int(k) + 1};
    if (net == CarryOutNet)
        return {NetRole::CarryOut, 3};
    return {};
}

/// The number of gates of kind @p kind.
constexpr int gatesOf(GateKind kind)
{
    int n = 0;
    for (const Gate_Step &row : Netlist)
        if (row.gate == kind)
            ++n;
    return n;
}

namespace detail {

constexpr bool stepsInOrder()
{
    for (int i = 0; i < GateCount; ++i) {
        const Gate_Step &row = Netlist[static_cast<std::size_t>(i)];
        if (row.step != i + 1)
            return false;
        const int expectedStage = row.step <= 4 ? 1 : 2 + (row.step - 5) / 15;
        if (row.stage != expectedStage)
            return false;
    }
    return true;
}

// Every input is an operand net or the output of an earlier step.
constexpr bool inputsReadyInOrder()
{
    for (const Gate_Step &row : Netlist) {
        const int inputs[] = {row.input1, row.input2};
        const int count = row.gate == GateKind::Not ? 1 : 2;
        for (int k = 0; k < count; ++k) {
            const int net = inputs[k];
            if (net < 1 || net > LastNet)
                return false;
            if (!isOperandNet(net) && !(writerStep(net) != 0 && writerStep(net) < row.step))
                return false;
        }
        if (row.gate == GateKind::Not && row.input2 != 0)
            return false;
    }
    return true;
}

// Every net 1..LastNet is an operand or the output of exactly one gate, and
// no gate writes a net beyond them.
constexpr bool eachNetWrittenOnce()
{
    for (const Gate_Step &row : Netlist)
        if (row.output < 1 || row.output > LastNet)
            return false;
    for (int net = 1; net <= LastNet; ++net) {
        int writers = 0;
        for (const Gate_Step &row : Netlist)
            if (row.output == net)
                ++writers;
        if (writers != (isOperandNet(net) ? 0 : 1))
            return false;
    }
    return true;
}

constexpr bool circleNamesFollowSteps()
{
    for (const Gate_Step &row : Netlist) {
        if (row.step == 9) {
            if (row.circle != "Circle_Loop")
                return false;
            continue;
        }
        const int number = row.step < 9 ? row.step : row.step - 1;
        const char expected[] = {'C', 'C', char('0' + number / 100), char('0' + number / 10 % 10),
                                 char('0' + number % 10)};
        if (row.circle != std::string_view(expected, 5))
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::stepsInOrder(), "steps run 1..49 through stages 1..4");
static_assert(detail::inputsReadyInOrder(), "a gate reads only operand nets or earlier outputs");
static_assert(detail::eachNetWrittenOnce(), "every non-operand net has exactly one writer");
// Each of stages 2 to 4 has 9 AND, 4 OR and 2 NOT gates, the half adder
// 2 AND, 1 OR and 1 NOT.
static_assert(gatesOf(GateKind::And) == 3 * 9 + 2);
static_assert(gatesOf(GateKind::Or) == 3 * 4 + 1);
static_assert(gatesOf(GateKind::Not) == 3 * 2 + 1);
static_assert(detail::circleNamesFollowSteps(), "circles CC001..CC008, Circle_Loop, CC009..CC048");

} // namespace model
