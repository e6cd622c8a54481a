#pragma once

#include "model/signal_table.h"

namespace model {

// The primitives treat 1 as true and every other value, 0 included, as
// false: equality with 1, not non-zero. Their results are always 0 or 1.

/// 1 when both @p x and @p y equal 1, otherwise 0.
constexpr Signal Logic_And(Signal x, Signal y)
{
    return (x == 1 && y == 1) ? 1 : 0;
}

/// 0 when neither @p x nor @p y equals 1, otherwise 1.
constexpr Signal Logic_Or(Signal x, Signal y)
{
    return (x != 1 && y != 1) ? 0 : 1;
}

/// 0 when @p x equals 1, otherwise 1.
constexpr Signal Logic_Not(Signal x)
{
    return x == 1 ? 0 : 1;
}

} // namespace model
