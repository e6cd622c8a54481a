#pragma once

#include <array>
#include <cstdint>

namespace model {

/// A logic value as the circuit stores it: 16-bit signed, normally 0 or 1.
using Signal = std::int16_t;

/// Highest net number of the circuit; nets are numbered 1 to 57.
inline constexpr int LastNet = 57;

/// The value of every net of the circuit, indexed by net number.
///
/// 58 entries (0 to 57), all 0 at creation. Entry 0 is never used. The table
/// is never cleared: every entry keeps the last value written to it.
class SignalTable {
public:
    static constexpr int Size = LastNet + 1;

    /// The value of net @p net (0 to 57).
    constexpr Signal operator[](int net) const
    {
        return m_values.at(static_cast<std::size_t>(net));
    }
    /// Stores @p value in net @p net (1 to 57).
    constexpr void set(int net, Signal value)
    {
        m_values.at(static_cast<std::size_t>(net)) = value;
    }

    constexpr bool operator==(const SignalTable &) const = default;

private:
    std::array<Signal, Size> m_values{};
};

} // namespace model
