#pragma once

// The limit of an operand box, counted in whole characters. Qt-free.

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

/// The characters of @p text: its Unicode code points. A surrogate pair is
/// one character; a Thai vowel or tone mark, or any other combining mark, is
/// a character of its own, as in a Thai code page; a lone surrogate counts as
/// one.
std::size_t characterCount(std::u16string_view text);

/// A box's text and its cursor, in UTF-16 units.
struct BoxText {
    std::u16string text;
    std::size_t cursor = 0;
    bool operator==(const BoxText &) const = default;
};

/// What a box of at most @p maxCharacters characters holds after an edit
/// turned @p before into @p after with the cursor at @p cursor (just after
/// what was typed, pasted or dropped). An edit that fits is kept as it is.
/// Otherwise the text that was there stays and only as many whole characters
/// of the inserted text as fit go in, the first ones, with the cursor after
/// them: "5" and a paste of two emoji give "5" and the first emoji, never
/// half of one. An edit that cannot be told apart from the text before is cut
/// to its first @p maxCharacters characters.
BoxText fitToLength(std::u16string_view before, std::u16string_view after, std::size_t cursor,
                    std::size_t maxCharacters);

} // namespace form
