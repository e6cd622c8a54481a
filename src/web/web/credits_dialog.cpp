#include "web/credits_dialog.h"

#include "form/credits.h"
#include "layout/credits_box.h"
#include "layout/tables.h"
#include "scene/captions.h"
#include "web/colours.h"
#include "web/dom.h"
#include "web/fonts.h"
#include "web/small_text.h"

#include <cmath>

namespace web {

namespace {

namespace credits = layout::credits;

// The box's texts are in its default font, smaller than a browser may draw
// Thai: drawn larger and scaled down to their design boxes.
constexpr layout::FontKind TextFont = layout::FontKind::Default;

// A label at its design place, in its colour, its text on one line.
val label(val parent, const credits::Box &box, std::string_view text)
{
    val element = appendElement(parent, "span");
    element.set("id", "about-" + std::string(box.name));
    const layout::PixelRect design = box.pixels();
    place(element, design);
    drawSmallText(element, TextFont, design.width, design.height);
    setStyle(element, "color", cssColour(box.fore));
    setText(element, text);
    return element;
}

val textBox(val parent, const credits::Box &box, std::string_view name)
{
    val element = appendElement(parent, "textarea");
    element.set("id", "about-" + std::string(box.name));
    const layout::PixelRect design = box.pixels();
    place(element, design);
    drawSmallText(element, TextFont, design.width, design.height);
    setAttribute(element, "aria-label", name);
    element.set("spellcheck", false);
    return element;
}

} // namespace

CreditsDialog::CreditsDialog(val dialog, val pictures)
    : m_dialog(std::move(dialog))
    , m_thaiName(val::null())
    , m_text1(val::null())
    , m_text2(val::null())
    , m_close(val::null())
{
    setText(byId("about-caption"), form::CreditsCaption);
    val client = byId("about-client");
    setStyle(client, "font", cssFont(TextFont));

    val picture = appendElement(client, "div");
    picture.set("id", "about-Picture1");
    place(picture, credits::Picture1.pixels());
    val photo = appendElement(picture, "img");
    const layout::AssetSpec &asset = layout::assetSpec(layout::Asset::CreditsPhoto);
    photo.set("src", pictures[std::string(asset.name)]);
    photo.set("alt", std::string(form::CreditsPhotoName));
    photo.set("width", asset.width);
    photo.set("height", asset.height);
    setStyle(photo, "left", "0px");
    setStyle(photo, "top", "0px");
    // Over the foot of the photograph, inside the picture box.
    m_thaiName = label(picture, credits::Label1, form::TeamNameThai);
    setStyle(m_thaiName, "width", "auto");

    // The photograph's alternative text, then the Thai name over its foot;
    // the Latin name in English, after words, unseen, that say what it is.
    val latinName = label(client, credits::Label2, "");
    val prefix = appendElement(latinName, "span");
    prefix.set("className", std::string("unseen"));
    setText(prefix, form::CreditsLatinNamePrefix);
    val latin = appendElement(latinName, "span");
    setAttribute(latin, "lang", "en");
    setText(latin, form::TeamNameLatin);
    label(client, credits::Label3, form::PageContactHelp);
    label(client, credits::Label4, form::PageContactManual);
    // In the desktop box's tab order: the upper text, the close button, the
    // lower text.
    m_text1 = textBox(client, credits::Text1, form::CreditsText1Name);
    m_close = appendElement(client, "button");
    m_close.set("id", "about-Command1");
    m_close.set("type", "button");
    place(m_close, credits::Command1.pixels());
    captionButton(m_close, form::CreditsCloseCaption, TextFont, credits::Command1.pixels());
    m_text2 = textBox(client, credits::Text2, form::CreditsText2Name);
}

CreditsDialog::~CreditsDialog()
{
    close();
    byId("about-client").set("textContent", std::string());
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
    // Its width as shown: drawn larger and scaled down (see drawSmallText()).
    const double scale = smallTextScale(TextFont);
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
