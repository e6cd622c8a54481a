#pragma once

// The page's static markup: the window "main" in its loaded state, its touch
// bar and the credits box, written once at build time (page_markup.cpp) from
// the layout tables and the form, so that the page finds its elements at
// start-up instead of building them. Nothing here reaches a document.

#include "layout/tables.h"

#include <string>
#include <utility>
#include <vector>

namespace form {
class MainForm;
} // namespace form

namespace web {

/// The font of the credits box's texts, its default one: smaller than a
/// browser may draw Thai, so drawn larger and scaled down (small_text.h).
inline constexpr layout::FontKind CreditsFont = layout::FontKind::Default;

/// An element to be written as HTML: its attributes in order, the
/// declarations of its own style rule (see PageMarkup::style), its text and
/// its children. A declaration set again keeps its place, as in a style.
class Element {
public:
    explicit Element(std::string tag, std::string id = {});

    Element &attribute(std::string name, std::string value = {});
    Element &style(std::string property, std::string value);
    Element &text(std::string text);
    Element &append(Element child);
    Element &lastChild() { return m_children.back(); }

    /// The element as HTML; its style goes into @p css as a rule of its own,
    /// whose selector @p selector (the id, or a parent's id with this
    /// element's tag) outweighs every rule of page.css, as an element's own
    /// style does.
    std::string html(std::string &css, const std::string &selector = {}) const;

private:
    std::string m_tag;
    std::string m_id;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<std::pair<std::string, std::string>> m_style;
    std::string m_text;
    std::vector<Element> m_children;
};

/// @p text with the characters that HTML reads specially written as
/// references.
std::string escapeHtml(std::string_view text);

/// The page's markup in pieces, each for its place in page.html.in. A
/// picture's data: URL is written "{{picture:NAME}}", in the markup or in
/// the style, which inline_page.py replaces with the SVG file of that asset.
struct PageMarkup {
    std::string title;      ///< the document's title: the window's caption
    std::string head;       ///< the window's icon
    std::string caption;    ///< the title bar above the window
    std::string form;       ///< the canvas with its items, boxes, buttons, link
    std::string touch;      ///< the touch bar's controls
    std::string aboutTitle; ///< the credits box's caption
    std::string about;      ///< the credits box's client area
    std::string style;      ///< the rules that place and size them, and the families
};

/// The markup of @p form, which has loaded (Form_Load) and told its changes.
PageMarkup pageMarkup(const form::MainForm &form);

// The canvas's children for a screen reader, in order: the labels other than
// the decorations and the credits link (the stages' block areas last), the
// rings round the gates, the wires by net, the picture boxes.

/// Whether @p label has an item in the canvas.
bool hasSurfaceItem(int label);
/// The position among the canvas's children of the item of @p label, of the
/// ring @p shape, of the wire of @p net, of the picture box @p picture; -1 for
/// a label or shape without one.
int labelItem(int label);
int ringItem(int shape);
int wireItem(int net);
int pictureItem(int picture);
/// The text of the item of @p label, and the name of the item of @p net, as
/// @p form shows them.
std::string labelItemText(const form::MainForm &form, int label);
std::string wireItemText(const form::MainForm &form, int net);

} // namespace web
