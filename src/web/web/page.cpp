#include "web/page.h"

#include "form/accessible_names.h"
#include "form/key_map.h"
#include "form/operand_text.h"
#include "form/text.h"
#include "form/widget_operations.h"
#include "layout/credits_box.h"
#include "web/dom.h"
#include "web/markup.h"
#include "web/small_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace web {

namespace {

using emscripten::val;

using namespace layout::widgets;

// KeyboardEvent.location of a key of the numeric keypad.
constexpr int KeypadLocation = 3;

// The fit control says what a press of it does: fit the window into the
// browser's window, larger or smaller, or, while it is fitted, undo that.
constexpr std::string_view FitCaption = "ปรับขนาดให้พอดีกับหน้าต่างเบราว์เซอร์";
constexpr std::string_view UnfitCaption = "กลับเป็นขนาดปกติ";

} // namespace

// The page's markup (web/markup.h) holds the window as it is when the form
// has loaded: the program finds its elements and writes only what changes
// after that.
Page::Page()
    : m_form(*this)
    , m_root(byId("form"))
    , m_canvas(byId("surface"))
    , m_surface(m_form, m_canvas)
    , m_link(byId(layout::Labels[std::size_t(layout::CreditsLink)].name))
    , m_status(byId("status"))
    , m_touchLink(byId("touch-" + std::string(layout::Labels[layout::CreditsLink].name)))
    , m_credits(byId("about"))
    , m_items(std::size_t(pictureItem(int(layout::Pictures.size()))), val::undefined())
{
    for (const layout::WidgetSpec &spec : layout::Widgets) {
        m_widgets.push_back(byId(spec.name));
        m_touchWidgets.push_back(byId("touch-" + std::string(spec.name)));
    }
    m_form.Form_Load();
    // What the form changed as it loaded is in the markup already, and the
    // canvas is painted whole when it is first backed (resized()).
    m_form.takeChanges();
    for (int net = 1; net <= layout::NetCount; ++net)
        m_wireTexts[std::size_t(net - 1)] = wireItemText(m_form, net);
}

void Page::takeFocus()
{
    m_widgets[Text1].call<void>("focus");
}

Page::~Page()
{
    setText(m_status, "");
}

/// The touch bar's twin of @p widget of the window.
val Page::touchControl(int widget) const
{
    return m_touchWidgets[std::size_t(widget)];
}

// The canvas's children tell a screen reader what it shows (web/markup.h);
// each is found the first time it changes.
val Page::surfaceItem(int child)
{
    val &element = m_items[std::size_t(child)];
    if (element.isUndefined())
        element = m_canvas["children"][child];
    return element;
}

void Page::describeLabel(int label)
{
    if (hasSurfaceItem(label))
        setText(surfaceItem(labelItem(label)), labelItemText(m_form, label));
}

// By the value the form gives its net (before anything has written it, a red
// wire has no value yet); only a changed text is written.
void Page::describeWire(int net)
{
    std::string text = wireItemText(m_form, net);
    std::string &told = m_wireTexts[std::size_t(net - 1)];
    if (text == told)
        return;
    told = std::move(text);
    setAttribute(surfaceItem(wireItem(net)), "aria-label", told);
}

template <typename Handler> void Page::forward(Handler handler)
{
    handler();
    applyChanges();
}

void Page::applyChanges()
{
    const form::Changes changes = m_form.takeChanges();
    m_surface.repaint(changes);
    for (int label : changes.captions)
        describeLabel(label);
    for (int shape : changes.shapes)
        if (ringItem(shape) >= 0)
            surfaceItem(ringItem(shape)).set("hidden", !m_form.isShapeVisible(shape));
    // A net can gain its value without a change of colour.
    for (int net = 1; net <= layout::NetCount; ++net)
        describeWire(net);
    for (int picture : changes.pictures)
        surfaceItem(pictureItem(picture)).set("hidden", !m_form.isPictureVisible(picture));
    // The window's buttons and their twins in the touch bar alike.
    for (const form::WidgetOperation &operation : form::widgetOperations(changes, m_form)) {
        const std::size_t widget = std::size_t(operation.widget);
        switch (operation.kind) {
        case form::WidgetOperation::Kind::Enable:
            m_widgets[widget].set("disabled", false);
            touchControl(operation.widget).set("disabled", false);
            break;
        case form::WidgetOperation::Kind::Disable:
            if (operation.focusTarget >= 0)
                moveFocusFrom(operation.widget, operation.focusTarget);
            m_widgets[widget].set("disabled", true);
            touchControl(operation.widget).set("disabled", true);
            break;
        case form::WidgetOperation::Kind::Speak:
            announce();
            break;
        }
    }
}

// A button that disables itself while it has the keyboard focus would leave
// the focus nowhere; it goes to @p target of the same set: the window's or
// the touch bar's.
void Page::moveFocusFrom(int widget, int target)
{
    const val active = document()["activeElement"];
    if (active == m_widgets[std::size_t(widget)])
        m_widgets[std::size_t(target)].call<void>("focus");
    else if (active == touchControl(widget))
        touchControl(target).call<void>("focus");
}

void Page::announce()
{
    // A live region speaks a change of its text; the same sentence twice in
    // a row is told apart by a no-break space, so that it is spoken again.
    m_spokenMark = !m_spokenMark;
    setText(m_status, form::utf8(m_form.sentence()) + (m_spokenMark ? "" : "\u00a0"));
}

bool Page::creditsOpen() const
{
    return m_credits.isOpen();
}

void Page::input(val event)
{
    // An input method's text counts once it is committed, as on the desktop.
    if (m_ended || event["isComposing"].isTrue())
        return;
    val target = event["target"];
    // A box and its twin in the touch bar are one box: either's text is both's.
    int widget = -1;
    for (int box : {Text1, Text2})
        if (target == m_widgets[std::size_t(box)] || target == touchControl(box))
            widget = box;
    if (widget < 0)
        return;
    // At most the box's number of whole characters, as on the desktop.
    const std::u16string typed = target["value"].as<std::u16string>();
    const form::BoxText box =
        form::fitToLength(m_form.text(widget), typed, target["selectionEnd"].as<std::size_t>(),
                          std::size_t(layout::Widgets[std::size_t(widget)].maxLength));
    if (box.text != typed) {
        target.set("value", box.text);
        target.call<void>("setSelectionRange", box.cursor, box.cursor);
    }
    for (val other : {m_widgets[std::size_t(widget)], touchControl(widget)})
        if (other != target)
            other.set("value", box.text);
    if (widget == Text1)
        forward([&] { m_form.Text1_Change(box.text); });
    else
        forward([&] { m_form.Text2_Change(box.text); });
}

void Page::click(val target)
{
    if (m_ended)
        return;
    if (target == m_link || target == m_touchLink) {
        forward([&] { m_form.labelClicked(layout::CreditsLink); });
        return;
    }
    if (target == m_credits.closeButton()) {
        m_credits.close();
        return;
    }
    for (int widget = 0; widget < int(layout::Widgets.size()); ++widget) {
        if (target == m_widgets[std::size_t(widget)] || target == touchControl(widget)) {
            forward([&] { m_form.press(widget); });
            return;
        }
    }
}

// A click or tap on the link leaves the keyboard where it was, as a click on
// a desktop label does: the credits box, a modal dialog, gives it back to that
// control when it closes.
void Page::pointerDown(val event, val target)
{
    if (target == m_link || target == m_touchLink)
        event.call<void>("preventDefault");
}

// Where a key is pressed, for the key map. While the credits box is open the
// window takes no input (the dialog closes itself on Esc), and after the end
// none at all; elsewhere than the window, as on the fit control, the page
// keeps its keys.
form::KeyFocus Page::keyFocus(const val &target) const
{
    if (m_ended || creditsOpen())
        return form::KeyFocus::Outside;
    if (target == m_link || target == m_touchLink)
        return form::KeyFocus::CreditsLink;
    for (int widget = 0; widget < int(layout::Widgets.size()); ++widget)
        if (target == m_widgets[std::size_t(widget)] || target == touchControl(widget))
            return layout::Widgets[std::size_t(widget)].kind == layout::WidgetKind::TextBox
                       ? form::KeyFocus::TextBox
                       : form::KeyFocus::Button;
    // The keyboard on no control is in the window too.
    if (target == document()["body"] || m_root.call<bool>("contains", target) ||
        m_touch.call<bool>("contains", target))
        return form::KeyFocus::Window;
    return form::KeyFocus::Outside;
}

void Page::keyDown(val event)
{
    // A key of an input method's composition is the input method's.
    if (event["isComposing"].isTrue())
        return;
    const std::string key = event["key"].as<std::string>();
    form::KeyPress press;
    press.key = key == "Enter"      ? form::Key::Enter
                : key == " "        ? form::Key::Space
                : key == "PageDown" ? form::Key::PageDown
                : key == "PageUp"   ? form::Key::PageUp
                                    : form::Key::Other;
    press.modified = event["altKey"].isTrue() || event["ctrlKey"].isTrue() ||
                     event["metaKey"].isTrue() || event["shiftKey"].isTrue();
    press.keypad = event["location"].as<int>() == KeypadLocation;
    press.repeated = event["repeat"].isTrue();
    press.focus = keyFocus(event["target"]);
    const form::KeyAction action = form::keyAction(press);
    // The browser presses a focused button itself, with a click (see click()).
    if (action == form::KeyAction::None || action == form::KeyAction::PressButton)
        return;
    event.call<void>("preventDefault");
    forward([&] { m_form.act(action); });
}

// A write of a style property or of a text, even of the value that an
// element has, makes the browser compute the style and the layout of the
// element and of all it holds anew: these write only what changes. An
// element's own style left unset counts as @p unset, what the style sheet
// gives it.
static void setStyleWhereChanged(val element, const char *property, const std::string &value,
                                 const std::string &unset)
{
    const std::string own = element["style"][property].as<std::string>();
    if ((own.empty() ? unset : own) != value)
        setStyle(element, property, value);
}

static void setTextWhereChanged(val element, std::string_view text)
{
    if (element["textContent"].as<std::string>() != text)
        setText(element, text);
}

// The visible layout area: the browser's window less its scroll bars; on a
// phone, the width the page is laid out for, however far it is zoomed out.
// The visual viewport's height is not used: an on-screen keyboard shrinks it.
static double layoutWidth()
{
    return document()["documentElement"]["clientWidth"].as<double>();
}

static double layoutHeight()
{
    return document()["documentElement"]["clientHeight"].as<double>();
}

// The frame's height at a zoom of 1, as the window shows in it: a moment
// after a restart the ended notice is still there under the new window (see
// restart() in main.cpp), and the window is what is fitted.
static double frameHeight()
{
    const double frame = byId("frame")["offsetHeight"].as<double>();
    const val ended = byId("ended");
    if (ended["hidden"].isTrue() || byId("form")["offsetHeight"].as<double>() == 0)
        return frame;
    return frame - ended["offsetHeight"].as<double>();
}

bool Page::windowFits() const
{
    val frame = byId("frame");
    setStyle(frame, "zoom", "1");
    const double below = byId("below")["offsetHeight"].as<double>() + 16;
    return frame["offsetWidth"].as<double>() <= layoutWidth() &&
           frameHeight() + below <= layoutHeight();
}

void Page::chooseMode()
{
    // "#fit" asks for the fit mode; a window that does not fit the browser's
    // at the start starts in it too (its control still leaves it).
    m_fit = val::global("location")["hash"].as<std::string>() == "#fit" || !windowFits();
    resized();
}

void Page::resized()
{
    val window = val::global("window");
    const double deviceRatio = window["devicePixelRatio"].as<double>();
    double scale = 1;
    double ratio = deviceRatio;
    val frame = byId("frame");
    val body = document()["body"];
    body["classList"].call<void>("toggle", std::string("fit"), m_fit);
    setStyleWhereChanged(frame, "zoom", "1", "1");
    const double clientWidth = layout::toPixels(layout::ClientWidth);
    const double clientHeight = layout::toPixels(layout::ClientHeight);
    double canvasHeight = clientHeight;
    if (m_fit) {
        // The whole window with its title bar, and under it the controls,
        // which keep their size, in the visible layout area.
        const double width = frame["offsetWidth"].as<double>();
        const double height = frameHeight();
        const double below = byId("below")["offsetHeight"].as<double>() + 16;
        const double largest =
            std::max(0.25, std::min(layoutWidth() / width, (layoutHeight() - below) / height));
        // A scale at which the canvas's box is a whole number of device
        // pixels across, and its height the whole number nearest, so that a
        // browser that cannot say which device pixels the box covers shows
        // the backing store pixel for pixel.
        ratio = std::floor(largest * deviceRatio * clientWidth) / clientWidth;
        // A hair over, so that a browser that keeps its lengths in fractions
        // of a pixel and cuts them does not come out a device pixel short.
        scale = (ratio + 1e-6) / deviceRatio;
        canvasHeight = (std::round(clientHeight * ratio) + 1e-3) / ratio;
    }
    char zoom[32];
    std::snprintf(zoom, sizeof zoom, "%.9g", scale);
    setStyleWhereChanged(frame, "zoom", zoom, "1");
    setTextWhereChanged(byId("fit"), m_fit ? UnfitCaption : FitCaption);
    // The credits box, which is not zoomed with the window, inside the
    // browser's window too.
    const double creditsScale =
        std::min({1.0, (layoutWidth() - 16) / (layout::credits::ClientWidth / 15.0 + 2),
                  (layoutHeight() - 16) / (layout::credits::ClientHeight / 15.0 + 25)});
    std::snprintf(zoom, sizeof zoom, "%.9g", std::max(0.25, creditsScale));
    setStyleWhereChanged(byId("about"), "zoom", zoom, "1");
    // The canvas is as many CSS pixels as the client area, backed at the
    // device pixels they come to. Where the browser rounds the box to other
    // device pixels (a zoom, a fractional ratio), it says so and the canvas is
    // backed anew at what it covers: see deviceSizeChanged().
    setStyleWhereChanged(m_canvas, "width", px(int(clientWidth)), px(int(clientWidth)));
    setStyleWhereChanged(m_canvas, "height", cssPixels(canvasHeight), cssPixels(clientHeight));
    if (ratio != m_ratio) {
        m_ratio = ratio;
        m_surface.setRatio(ratio);
    }
}

void Page::deviceSizeChanged(int width, int height)
{
    m_surface.setDeviceSize(width, height);
}

void Page::toggleFit()
{
    m_fit = !m_fit;
    // The fragment says the mode, so that a bookmark or a shared link keeps
    // it; replacing it loads nothing.
    std::string address = val::global("location")["href"].as<std::string>();
    address = address.substr(0, address.find('#')) + (m_fit ? "#fit" : "");
    val::global("history").call<void>("replaceState", val::null(), std::string(), address);
    resized();
}

void Page::fragmentChanged()
{
    const bool fit = val::global("location")["hash"].as<std::string>() == "#fit";
    if (fit != m_fit) {
        m_fit = fit;
        resized();
    }
}

void Page::centreOnScreen()
{
    // The page centres the window with its style.
}

void Page::endProgram()
{
    // A page cannot end itself: the window gives way to a notice with a
    // button that starts the program again. A window that a script opened
    // (a school's launcher page, say) closes, as the desktop's window does;
    // a page that a pupil opened is not closed under them, even where the
    // browser would let it close a tab of one page.
    m_ended = true;
    m_credits.close();
    byId("form")["style"].set("display", std::string("none"));
    byId("ended").set("hidden", false);
    byId("restart").call<void>("focus");
    val window = val::global("window");
    if (window["opener"].isNull() || window["opener"].isUndefined())
        return;
    window.call<void>("close");
}

void Page::showCredits()
{
    // The last sentence would be read again as the window comes back from
    // under the modal box: the status is emptied first, which is not spoken.
    setText(m_status, "");
    m_credits.open();
}

} // namespace web
