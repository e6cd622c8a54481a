#include "form/operand_text.h"

#include <algorithm>

namespace form {

namespace {

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether a cut between units i - 1 and i of @p text falls inside a
// surrogate pair.
bool splitsPair(std::u16string_view text, std::size_t i)
{
    return i > 0 && i < text.size() && isHighSurrogate(text[i - 1]) && isLowSurrogate(text[i]);
}

// The UTF-16 length of the first @p characters characters of @p text.
std::size_t unitsOf(std::u16string_view text, std::size_t characters)
{
    std::size_t i = 0;
    for (; characters > 0 && i < text.size(); --characters)
        i += splitsPair(text, i + 1) ? 2 : 1;
    return i;
}

BoxText firstCharacters(std::u16string_view text, std::size_t cursor, std::size_t characters)
{
    const std::u16string kept(text.substr(0, unitsOf(text, characters)));
    return {kept, std::min(cursor, kept.size())};
}

} // namespace

std::size_t characterCount(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += splitsPair(text, i) ? 0 : 1;
    return count;
}

BoxText fitToLength(std::u16string_view before, std::u16string_view after, std::size_t cursor,
                    std::size_t maxCharacters)
{
    cursor = std::min(cursor, after.size());
    if (characterCount(after) <= maxCharacters)
        return {std::u16string(after), cursor};

    // after = kept start + inserted + kept end, the end being what follows
    // the cursor and was there before.
    const std::u16string_view end = after.substr(cursor);
    if (end.size() > before.size() || before.substr(before.size() - end.size()) != end ||
        splitsPair(after, cursor))
        return firstCharacters(after, cursor, maxCharacters);
    const std::size_t startLimit = std::min(cursor, before.size() - end.size());
    std::size_t start = 0;
    while (start < startLimit && before[start] == after[start])
        ++start;
    if (splitsPair(after, start))
        --start;
    const std::size_t taken = characterCount(after.substr(0, start)) + characterCount(end);
    if (taken > maxCharacters)
        return firstCharacters(after, cursor, maxCharacters);

    const std::u16string_view inserted = after.substr(start, cursor - start);
    const std::u16string_view fits = inserted.substr(0, unitsOf(inserted, maxCharacters - taken));
    std::u16string text(after.substr(0, start));
    text += fits;
    text += end;
    return {text, start + fits.size()};
}

} // namespace form
