#include "desktop/thai_translator.h"

#include <array>
#include <string_view>

namespace desktop {

namespace {

struct Translation {
    std::string_view source;
    std::string_view thai;
};

// The edit menu of QLineEdit and of QPlainTextEdit (QWidgetTextControl).
// Qt appends the shortcut ("\tCtrl+Z") after the translated text itself.
// Thai has no letters to underline, so the accelerator key follows in
// brackets, as Thai desktop menus write it.
constexpr std::array EditMenu{
    Translation{"&Undo", "เลิกทำ(&U)"},
    Translation{"&Redo", "ทำซ้ำ(&R)"},
    Translation{"Cu&t", "ตัด(&T)"},
    Translation{"&Copy", "คัดลอก(&C)"},
    Translation{"&Paste", "วาง(&P)"},
    Translation{"Delete", "ลบ"},
    Translation{"Select All", "เลือกทั้งหมด"},
    Translation{"Copy &Link Location", "คัดลอกที่อยู่ลิงก์(&L)"},
    // The title of a submenu that appears only on desktops with
    // right-to-left input; its entries are technical names and stay as
    // they are.
    Translation{"Insert Unicode control character", "แทรกอักขระควบคุมยูนิโค้ด"},
};

// The context menu of a scroll bar; a vertical bar shows Top/Bottom and
// up/down, a horizontal one the edges and left/right.
constexpr std::array ScrollBarMenu{
    Translation{"Scroll here", "เลื่อนมาที่นี่"},
    Translation{"Left edge", "ขอบซ้ายสุด"},
    Translation{"Top", "บนสุด"},
    Translation{"Right edge", "ขอบขวาสุด"},
    Translation{"Bottom", "ล่างสุด"},
    Translation{"Page left", "เลื่อนซ้ายหนึ่งหน้า"},
    Translation{"Page up", "เลื่อนขึ้นหนึ่งหน้า"},
    Translation{"Page right", "เลื่อนขวาหนึ่งหน้า"},
    Translation{"Page down", "เลื่อนลงหนึ่งหน้า"},
    Translation{"Scroll left", "เลื่อนไปทางซ้าย"},
    Translation{"Scroll up", "เลื่อนขึ้น"},
    Translation{"Scroll right", "เลื่อนไปทางขวา"},
    Translation{"Scroll down", "เลื่อนลง"},
};

template <std::size_t N>
QString lookUp(const std::array<Translation, N> &table, std::string_view source)
{
    for (const Translation &entry : table)
        if (entry.source == source)
            return QString::fromUtf8(entry.thai.data(), qsizetype(entry.thai.size()));
    return {};
}

} // namespace

QString ThaiTranslator::translate(const char *context, const char *sourceText,
                                  const char *disambiguation, int) const
{
    // A disambiguated text is a different message from the ones listed.
    if (!context || !sourceText || (disambiguation && *disambiguation))
        return {};
    const std::string_view where(context);
    if (where == "QLineEdit" || where == "QWidgetTextControl")
        return lookUp(EditMenu, sourceText);
    if (where == "QScrollBar")
        return lookUp(ScrollBarMenu, sourceText);
    return {};
}

} // namespace desktop
