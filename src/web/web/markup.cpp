#include "web/markup.h"

#include "form/accessible_names.h"
#include "form/credits.h"
#include "form/main_form.h"
#include "form/text.h"
#include "layout/credits_box.h"
#include "web/colours.h"
#include "web/fonts.h"
#include "web/small_text.h"

#include <algorithm>

namespace web {

namespace {

using namespace layout::widgets;

/// The on-screen keyboard of the operand boxes: digits and the decimal
/// point. A phone's decimal pad has no minus sign (iOS) and no letters:
/// the numbers of the circuit, 0 to 15, need neither, and a letter reads
/// as 0 anyway; a hardware keyboard still types them.
constexpr const char *OperandKeyboard = "decimal";

std::string picture(std::string_view asset)
{
    return "{{picture:" + std::string(asset) + "}}";
}

// Labels that only decorate (the stages' shadows and panels, the empty box
// beside the result row) and frames that only outline: nothing for a
// screen reader.
bool isDecoration(int label)
{
    const layout::LabelSpec &spec = layout::Labels[std::size_t(label)];
    return spec.layer == layout::Layer::Shadow || spec.layer == layout::Layer::Panel ||
           spec.name == "Label1";
}

/// Places @p element at @p box, in CSS pixels.
Element &place(Element &element, const layout::PixelRect &box)
{
    return element.style("left", px(box.x))
        .style("top", px(box.y))
        .style("width", px(box.width))
        .style("height", px(box.height));
}

/// Draws @p element's text of @p kind at the smallest drawn size, in a box of
/// @p width x @p height as much larger, scaled down from its top-left corner
/// (see small_text.h).
Element &drawSmallText(Element &element, layout::FontKind kind, double width, double height)
{
    const double scale = smallTextScale(kind);
    if (scale == 1.0)
        return element;
    return element.style("font", cssFont(kind, SmallestDrawnPixels))
        .style("width", cssPixels(width / scale))
        .style("height", cssPixels(height / scale))
        .style("transform-origin", "0 0")
        .style("transform", "scale(" + std::to_string(scale) + ")");
}

/// The caption of a button in a span, which a small caption is drawn in as
/// drawSmallText() says, inside the button's border of @p box.
Element &captionButton(Element &button, std::string_view caption, layout::FontKind kind,
                       const layout::PixelRect &box)
{
    Element text("span");
    text.text(std::string(caption));
    if (smallTextScale(kind) != 1.0) {
        drawSmallText(text, kind, box.width - 2, box.height - 2);
        text.attribute("class", "scaled");
    }
    return button.append(std::move(text));
}

Element operandBox(std::string id, int widget)
{
    Element box("input", std::move(id));
    // No maxlength in the window: a browser counts it in UTF-16 units and in
    // clusters of its own; the page keeps whole characters.
    box.attribute("type", "text")
        .attribute("autocomplete", "off")
        .attribute("spellcheck", "false")
        .attribute("inputmode", OperandKeyboard)
        .attribute("aria-label", form::widgetAccessibleName(widget));
    return box;
}

// What the canvas shows, for a screen reader, as the desktop's surface tells
// it: each label with its caption, each ring while it shows, each wire with
// its value, each picture box while it shows. The canvas's own content is not
// drawn.
Element surface(const form::MainForm &form)
{
    Element canvas("canvas", "surface");
    canvas.attribute("role", "group")
        .attribute("aria-label", std::string(form::SurfaceAccessibleName));
    std::vector<Element> items;
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        if (hasSurfaceItem(i))
            items.resize(std::max(items.size(), std::size_t(labelItem(i)) + 1), Element("p"));
    for (int i = 0; i < int(layout::Labels.size()); ++i)
        if (hasSurfaceItem(i))
            items[std::size_t(labelItem(i))].text(labelItemText(form, i));
    for (Element &item : items)
        canvas.append(std::move(item));
    for (int i = 0; i < int(layout::Shapes.size()); ++i) {
        if (ringItem(i) < 0)
            continue;
        Element ring("p");
        ring.attribute("role", "img").attribute("aria-label", form::shapeAccessibleName(i));
        if (!form.isShapeVisible(i))
            ring.attribute("hidden");
        canvas.append(std::move(ring));
    }
    for (int net = 1; net <= layout::NetCount; ++net) {
        Element wire("p");
        wire.attribute("role", "img").attribute("aria-label", wireItemText(form, net));
        canvas.append(std::move(wire));
    }
    for (int i = 0; i < int(layout::Pictures.size()); ++i) {
        Element box("p");
        box.attribute("role", "img").attribute("aria-label", form::pictureAccessibleName(i));
        if (!form.isPictureVisible(i))
            box.attribute("hidden");
        canvas.append(std::move(box));
    }
    return canvas;
}

// The text boxes and buttons above the canvas, in tab order, then the credits
// link, which the keyboard reaches last.
std::string window(const form::MainForm &form, std::string &css)
{
    std::string html = surface(form).html(css);
    for (int i = 0; i < int(layout::Widgets.size()); ++i) {
        const layout::WidgetSpec &spec = layout::Widgets[std::size_t(i)];
        Element widget("button");
        if (spec.kind == layout::WidgetKind::TextBox) {
            widget = operandBox(std::string(spec.name), i);
        } else {
            widget = Element("button", std::string(spec.name));
            widget.attribute("type", "button");
            if (!form.isEnabled(i))
                widget.attribute("disabled");
            captionButton(widget, spec.caption, spec.font, layout::widgetRect(i));
        }
        widget.style("font", cssFont(spec.font));
        place(widget, layout::widgetRect(i));
        html += widget.html(css);
    }
    const layout::LabelSpec &link = layout::Labels[std::size_t(layout::CreditsLink)];
    Element linkElement("span", std::string(link.name));
    linkElement.attribute("tabindex", "0")
        .attribute("role", "button")
        .attribute("aria-label", form::labelAccessibleName(layout::CreditsLink));
    place(linkElement, layout::labelRect(layout::CreditsLink));
    return html + linkElement.html(css);
}

// The touch bar under the window, shown on a coarse pointer only: the two
// boxes, the four buttons and the credits link of the window as controls a
// finger can hit, each the same control as its original (the same caption
// and name, the same enabled state, the same handler of the form), while the
// window draws as it does.
std::string touchBar(const form::MainForm &form, std::string &css)
{
    std::string html;
    for (int widget = 0; widget < int(layout::Widgets.size()); ++widget) {
        const layout::WidgetSpec &spec = layout::Widgets[std::size_t(widget)];
        const std::string id = "touch-" + std::string(spec.name);
        if (spec.kind == layout::WidgetKind::TextBox) {
            Element box = operandBox(id, widget);
            box.attribute("maxlength", std::to_string(spec.maxLength));
            html += box.html(css);
            continue;
        }
        Element button("button", id);
        button.attribute("type", "button").text(std::string(spec.caption));
        if (!form.isEnabled(widget))
            button.attribute("disabled");
        html += button.html(css);
    }
    Element link("button",
                 "touch-" + std::string(layout::Labels[std::size_t(layout::CreditsLink)].name));
    link.attribute("type", "button")
        .attribute("aria-label", form::labelAccessibleName(layout::CreditsLink))
        .text(form::utf8(form.caption(layout::CreditsLink)));
    return html + link.html(css);
}

namespace credits = layout::credits;

// A label of the credits box at its design place, in its colour, its text on
// one line.
Element creditsLabel(const credits::Box &box, std::string_view text)
{
    Element element("span", "about-" + std::string(box.name));
    const layout::PixelRect design = box.pixels();
    place(element, design);
    drawSmallText(element, CreditsFont, design.width, design.height);
    element.style("color", cssColour(box.fore)).text(std::string(text));
    return element;
}

Element creditsText(const credits::Box &box, std::string_view name)
{
    Element element("textarea", "about-" + std::string(box.name));
    const layout::PixelRect design = box.pixels();
    place(element, design);
    drawSmallText(element, CreditsFont, design.width, design.height);
    element.attribute("aria-label", std::string(name)).attribute("spellcheck", "false");
    return element;
}

// The credits box's client area: the photograph's alternative text, then the
// Thai name over its foot; the Latin name in English, after words, unseen,
// that say what it is; the two contact lines; in the desktop box's tab order
// the upper text, the close button, the lower text.
std::string creditsBox(std::string &css)
{
    Element pictureBox("div", "about-Picture1");
    place(pictureBox, credits::Picture1.pixels());
    const layout::AssetSpec &asset = layout::assetSpec(layout::Asset::CreditsPhoto);
    Element photo("img");
    photo.attribute("src", picture(asset.name))
        .attribute("alt", std::string(form::CreditsPhotoName))
        .attribute("width", std::to_string(asset.width))
        .attribute("height", std::to_string(asset.height))
        .style("left", "0px")
        .style("top", "0px");
    pictureBox.append(std::move(photo));
    // Over the foot of the photograph, inside the picture box; it sizes
    // itself to its text (see CreditsDialog::fitThaiName()).
    pictureBox.append(creditsLabel(credits::Label1, form::TeamNameThai));
    pictureBox.lastChild().style("width", "auto");

    Element latinName = creditsLabel(credits::Label2, "");
    Element prefix("span");
    prefix.attribute("class", "unseen").text(std::string(form::CreditsLatinNamePrefix));
    Element latin("span");
    latin.attribute("lang", "en").text(std::string(form::TeamNameLatin));
    latinName.append(std::move(prefix)).append(std::move(latin));

    Element close("button", "about-Command1");
    close.attribute("type", "button");
    place(close, credits::Command1.pixels());
    captionButton(close, form::CreditsCloseCaption, CreditsFont, credits::Command1.pixels());

    std::string html;
    for (const Element &element :
         {pictureBox, latinName, creditsLabel(credits::Label3, form::PageContactHelp),
          creditsLabel(credits::Label4, form::PageContactManual),
          creditsText(credits::Text1, form::CreditsText1Name), close,
          creditsText(credits::Text2, form::CreditsText2Name)})
        html += element.html(css);
    css += "#about-client#about-client#about-client { font: " + cssFont(CreditsFont) + "; }\n";
    return html;
}

/// The positions of the label items among the canvas's children, -1 for none.
const std::vector<int> &labelItems()
{
    static const std::vector<int> items = [] {
        std::vector<int> at(layout::Labels.size(), -1);
        int next = 0;
        for (bool blocks : {false, true})
            for (int i = 0; i < int(layout::Labels.size()); ++i)
                if (!isDecoration(i) && i != layout::CreditsLink &&
                    (layout::Labels[std::size_t(i)].layer == layout::Layer::Block) == blocks)
                    at[std::size_t(i)] = next++;
        return at;
    }();
    return items;
}

int labelItemCount()
{
    const std::vector<int> &items = labelItems();
    return int(std::count_if(items.begin(), items.end(), [](int at) { return at >= 0; }));
}

const std::vector<int> &ringItems()
{
    static const std::vector<int> items = [] {
        std::vector<int> at(layout::Shapes.size(), -1);
        int next = labelItemCount();
        for (int i = 0; i < int(layout::Shapes.size()); ++i)
            if (layout::isCircle(i))
                at[std::size_t(i)] = next++;
        return at;
    }();
    return items;
}

} // namespace

Element::Element(std::string tag, std::string id)
    : m_tag(std::move(tag))
    , m_id(std::move(id))
{
}

Element &Element::attribute(std::string name, std::string value)
{
    m_attributes.emplace_back(std::move(name), std::move(value));
    return *this;
}

Element &Element::style(std::string property, std::string value)
{
    const auto at = std::find_if(m_style.begin(), m_style.end(),
                                 [&](const auto &set) { return set.first == property; });
    if (at != m_style.end())
        at->second = std::move(value);
    else
        m_style.emplace_back(std::move(property), std::move(value));
    return *this;
}

Element &Element::text(std::string text)
{
    m_text = std::move(text);
    return *this;
}

Element &Element::append(Element child)
{
    m_children.push_back(std::move(child));
    return *this;
}

std::string Element::html(std::string &css, const std::string &selector) const
{
    const std::string own = m_id.empty() ? selector : "#" + m_id + "#" + m_id + "#" + m_id;
    if (!m_style.empty()) {
        css += own + " {";
        for (const auto &[property, value] : m_style)
            css += " " + property + ": " + value + ";";
        css += " }\n";
    }
    std::string html = "<" + m_tag;
    if (!m_id.empty())
        html += " id=\"" + escapeHtml(m_id) + '"';
    for (const auto &[name, value] : m_attributes)
        html += " " + name + (value.empty() ? "" : "=\"" + escapeHtml(value) + '"');
    html += ">" + escapeHtml(m_text);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        html += m_children[i].html(css, own + " > :nth-child(" + std::to_string(i + 1) + ")");
    // A void element has no end tag.
    if (m_tag != "img" && m_tag != "input" && m_tag != "link")
        html += "</" + m_tag + ">";
    return html;
}

std::string escapeHtml(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool hasSurfaceItem(int label)
{
    return labelItem(label) >= 0;
}

int labelItem(int label)
{
    return labelItems()[std::size_t(label)];
}

int ringItem(int shape)
{
    return ringItems()[std::size_t(shape)];
}

std::string labelItemText(const form::MainForm &form, int label)
{
    return form::labelDescription(label, form::utf8(form.caption(label)));
}

std::string wireItemText(const form::MainForm &form, int net)
{
    return form::wireAccessibleName(net) + " " + form.wireValueText(net);
}

int wireItem(int net)
{
    return labelItemCount() +
           int(std::count_if(ringItems().begin(), ringItems().end(),
                             [](int at) { return at >= 0; })) +
           net - 1;
}

int pictureItem(int picture)
{
    return wireItem(layout::NetCount) + 1 + picture;
}

PageMarkup pageMarkup(const form::MainForm &form)
{
    PageMarkup markup;
    markup.title = escapeHtml(layout::MainCaption);
    markup.caption = markup.title;
    markup.head = "<link rel=\"icon\" href=\"" + picture("window_icon") + "\">";
    markup.form = window(form, markup.style);
    markup.touch = touchBar(form, markup.style);
    markup.aboutTitle = escapeHtml(form::CreditsCaption);
    markup.about = creditsBox(markup.style);
    // Every text of the page in the Thai families, the embedded one last.
    markup.style = ":root { --adder-sim-fonts: " + fontFamilies() + "; }\n" + markup.style;
    return markup;
}

} // namespace web
