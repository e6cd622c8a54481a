#pragma once

// Text conversions between the form's UTF-16 captions and the UTF-8 of the
// tables and of the front-ends' interfaces. Qt-free.

#include <string>
#include <string_view>

namespace form {

/// @p text decoded from UTF-8; a byte sequence that is not UTF-8 gives
/// U+FFFD for each bad byte.
std::u16string utf16(std::string_view text);

/// @p text encoded as UTF-8; a lone surrogate gives U+FFFD.
std::string utf8(std::u16string_view text);

/// An ASCII text (a number as Number_Text writes it) as UTF-16.
std::u16string asciiToUtf16(std::string_view text);

} // namespace form
