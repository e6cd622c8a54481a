#include "web/credits_dialog.h"

#include "form/credits.h"
#include "layout/credits_box.h"
#include "scene/captions.h"
#include "web/dom.h"
#include "web/markup.h"
#include "web/small_text.h"

#include <cmath>

namespace web {

namespace {

namespace credits = layout::credits;

} // namespace

// The box's elements are in the page's markup (web/markup.h).
CreditsDialog::CreditsDialog(val dialog)
    : m_dialog(std::move(dialog))
    , m_thaiName(byId("about-Label1"))
    , m_text1(byId("about-Text1"))
    , m_text2(byId("about-Text2"))
    , m_close(byId("about-Command1"))
{
}

CreditsDialog::~CreditsDialog()
{
    close();
}

void CreditsDialog::open()
{
    // As written, scrolled to the top, whatever the last opening left.
    m_text1.set("value", std::string(form::AboutText1));
    m_text2.set("value", std::string(form::AboutText2));
    m_dialog.call<void>("showModal");
    fitThaiName();
    for (val text : {m_text1, m_text2}) {
        text.set("scrollTop", 0);
        text.call<void>("setSelectionRange", 0, 0);
    }
    m_text1.call<void>("focus");
}

// The Thai name sizes itself to its text over the foot of the photograph; a
// text wider than its design box is condensed, down to 80 %, to the inside of
// the picture box and centred on it, as the desktop's box does.
void CreditsDialog::fitThaiName()
{
    // Its width as shown: drawn larger and scaled down (see web/markup.h).
    const double scale = smallTextScale(CreditsFont);
    const std::string scaled = "scale(" + std::to_string(scale) + ")";
    setStyle(m_thaiName, "transform", scaled);
    const layout::PixelRect design = credits::Label1.pixels();
    const double inside = credits::Picture1.pixels().width - 2;
    const double width = m_thaiName["offsetWidth"].as<double>() * scale;
    if (width <= design.width)
        return;
    const double condense = scene::condenseToFit(width, inside);
    setStyle(m_thaiName, "transform", scaled + " scaleX(" + std::to_string(condense) + ")");
    setStyle(m_thaiName, "left", px(int(std::lround((inside - width * condense) / 2))));
}

void CreditsDialog::close()
{
    if (isOpen())
        m_dialog.call<void>("close");
}

bool CreditsDialog::isOpen() const
{
    return m_dialog["open"].as<bool>();
}

} // namespace web
