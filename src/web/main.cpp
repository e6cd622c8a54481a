// adder-sim in the browser: the window "main" of the Qt-free form, drawn
// on a canvas with the page's own inputs and buttons, in one offline HTML
// file.

#include "web/dom.h"
#include "web/fonts.h"
#include "web/page.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>

// The page's events reach the program through one function, adderSimEvent(),
// with their kind: listeners on the document for the controls of
// the window, of its touch bar and of the credits box (the pressed control
// is the nearest button, or element acting as one, round the event's
// target), the window's own events, and the moments of the start-up.
// clang-format off
// What the program needs before the page has been read: a function that
// tells it of a moment to come.
EM_JS(void, adderSimPrepare, (), {
    Module["adderSimLater"] = kind => () => Module["adderSimEvent"](kind, null, null);
});

// Starts the program once the page has been read (its script comes before the
// window's markup) and the font of @p font has loaded, or failed to.
EM_JS(void, adderSimStartWhenRead, (const char *font, const char *sample), {
    const start = Module["adderSimLater"](Module["AdderSimEvent"].Start);
    const read = new Promise(resolve => {
        if (document.readyState === "loading")
            document.addEventListener("DOMContentLoaded", () => resolve());
        else
            resolve();
    });
    const loaded = document.fonts.load(UTF8ToString(font), UTF8ToString(sample));
    Promise.all([loaded.catch(() => null), read]).then(start);
});

// The listeners, once the page has been read.
EM_JS(void, adderSimListen, (), {
    const kinds = Module["AdderSimEvent"];
    const on = (kind, event, target) => Module["adderSimEvent"](kind, event, target);
    const control = event =>
        event.target instanceof Element ? event.target.closest("button, [role=button]") : null;
    // In the capture phase: an event reaches the program whether it bubbles or
    // not, as one that a script makes (new Event("input")) does not.
    for (const type of ["input", "compositionend"])
        document.addEventListener(type, event => on(kinds.Input, event, event.target), true);
    document.addEventListener("keydown", event => on(kinds.KeyDown, event, event.target));
    const pressed = kind => event => {
        const target = control(event);
        if (target)
            on(kind, event, target);
    };
    document.addEventListener("mousedown", pressed(kinds.PointerDown), true);
    document.addEventListener("click", pressed(kinds.Click), true);
    window.addEventListener("resize", event => on(kinds.Resize, event, null));
    window.addEventListener("hashchange", event => on(kinds.HashChange, event, null));
    document.getElementById("fit").addEventListener("click", event => on(kinds.Fit, event, null));
    document.getElementById("restart").addEventListener(
        "click", event => on(kinds.Restart, event, null));
    // What a new start of the program puts back: the window and its touch
    // bar as the markup has them.
    Module["adderSimPristine"] = ["form", "touch"].map(
        id => document.getElementById(id).cloneNode(true));
});

// Tells the program when the first frame with the window in it has been
// rendered: in a task that the frame's animation callback queues, which runs
// after the frame's style, layout and paint.
EM_JS(void, adderSimTellFirstFrame, (), {
    const told = Module["adderSimLater"](Module["AdderSimEvent"].FirstFrame);
    requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = told;
        channel.port2.postMessage(null);
    });
});

// A moment of the start-up, for the benchmark.
EM_JS(void, adderSimMark, (const char *name), {
    performance.mark(UTF8ToString(name));
});

// Tells the program of the moment to take the focus: @p ms after the page
// finished loading and after now, whichever is later.
EM_JS(void, adderSimFocusSoon, (int ms), {
    const focus = Module["adderSimLater"](Module["AdderSimEvent"].Focus);
    const wait = () => setTimeout(focus, ms);
    if (document.readyState === "complete")
        wait();
    else
        window.addEventListener("load", wait);
});

// Puts back the window and its touch bar as the markup has them.
EM_JS(void, adderSimRestoreMarkup, (), {
    for (const pristine of Module["adderSimPristine"])
        document.getElementById(pristine.id).replaceWith(pristine.cloneNode(true));
});

// Tells the program the device pixels that the canvas's box covers, each
// time they change, where the browser can say (ResizeObserver's
// device-pixel-content-box); a browser that cannot keeps the canvas backed at
// its CSS size times the device pixel ratio.
EM_JS(void, adderSimObserveCanvas, (), {
    if (Module.adderSimObserver)
        Module.adderSimObserver.disconnect();
    if (typeof ResizeObserverEntry === "undefined" ||
        !("devicePixelContentBoxSize" in ResizeObserverEntry.prototype))
        return;
    const deviceSize = Module["AdderSimEvent"].DeviceSize;
    Module.adderSimObserver = new ResizeObserver(function (entries) {
        const size = entries[entries.length - 1].devicePixelContentBoxSize[0];
        Module["adderSimEvent"](deviceSize, size, null);
    });
    Module.adderSimObserver.observe(document.getElementById("surface"),
                                    {box: "device-pixel-content-box"});
});
// clang-format on

namespace {

using emscripten::val;

/// What reaches the program: an event of the page, or a moment of its start.
enum class Event {
    Input,       ///< a box's text changed, or an input method committed it
    KeyDown,     ///< a key anywhere in the page
    PointerDown, ///< a pointer pressed on a control
    Click,       ///< a control pressed
    Resize,      ///< the browser's window
    HashChange,  ///< the URL's fragment
    Fit,         ///< the fit control pressed
    DeviceSize,  ///< the canvas's box in device pixels, as the browser measures it
    Restart,     ///< the ended notice's button pressed
    HideNotice,  ///< a moment after a restart
    Start,       ///< the fonts are ready
    FirstFrame,  ///< the first frame with the window in it has been shown
    Focus,       ///< a moment after the page has loaded and been shown whole
};

// A moment for the browser to tell a screen reader what happened before the
// next change: that the page has loaded (Orca then names it by its title), or
// where the focus went.
constexpr int ScreenReaderMomentMs = 100;

std::unique_ptr<web::Page> page;

/// A function that tells the program of @p moment when it is called.
val later(Event moment)
{
    return val::module_property("adderSimLater")(moment);
}

// Builds the window and draws it at the page's size and mode.
void openWindow()
{
    page = std::make_unique<web::Page>();
    page->chooseMode();
    adderSimObserveCanvas();
}

// The keyboard goes into the window once a screen reader has heard that the
// page loaded and has taken in what followed the first frame: a focus before
// that (the markup's window is there as soon as the page is) leaves Orca in
// Chromium naming the box instead of the page, or not at all.
// The tests wait for the mark.
void focusWindow()
{
    // Unless a press has put the keyboard somewhere already, or ended the
    // program.
    if (page && !page->hasEnded() && web::document()["activeElement"] == web::document()["body"])
        page->takeFocus();
    web::setAttribute(web::document()["documentElement"], "data-ready", "true");
}

// Starts the program anew after it ended: a new window, as a new start gives.
//
// The new window takes the focus into Text1 from the notice's button, and
// the notice goes a moment later, once the browser has told a screen reader
// of the focus: a screen reader (Orca in Chromium) whose focus is removed
// from under it finds the new focus in silence and stays in browse mode,
// where the first digit typed would be its command.
void restart()
{
    page.reset();
    adderSimRestoreMarkup();
    openWindow();
    page->takeFocus();
    val::global("window").call<void>("setTimeout", later(Event::HideNotice), ScreenReaderMomentMs);
}

void hideNotice()
{
    // Unless the new window has ended already.
    if (page && !page->hasEnded())
        web::byId("ended").set("hidden", true);
}

// The fonts are ready: the window is built and drawn. The tests and the
// benchmark wait for the mark.
void start()
{
    adderSimMark("adder-sim fonts ready");
    adderSimListen();
    openWindow();
    adderSimMark("adder-sim drawn");
    adderSimTellFirstFrame();
}

// The window has been shown: what the first frame did without follows, and
// the focus a moment after that has reached a screen reader.
void firstFrame()
{
    adderSimMark("adder-sim shown");
    web::insertLater();
    adderSimFocusSoon(ScreenReaderMomentMs);
}

void dispatch(Event kind, val event, val target)
{
    switch (kind) {
    case Event::Restart:
        restart();
        return;
    case Event::HideNotice:
        hideNotice();
        return;
    case Event::Start:
        start();
        return;
    case Event::FirstFrame:
        firstFrame();
        return;
    case Event::Focus:
        focusWindow();
        return;
    default:
        break;
    }
    if (!page)
        return;
    switch (kind) {
    case Event::Input:
        page->input(event);
        break;
    case Event::KeyDown:
        page->keyDown(event);
        break;
    case Event::PointerDown:
        page->pointerDown(event, target);
        break;
    case Event::Click:
        page->click(target);
        break;
    case Event::Resize:
        page->resized();
        break;
    case Event::HashChange:
        page->fragmentChanged();
        break;
    case Event::Fit:
        page->toggleFit();
        break;
    case Event::DeviceSize:
        page->deviceSizeChanged(event["inlineSize"].as<int>(), event["blockSize"].as<int>());
        break;
    default:
        break;
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::enum_<Event>("AdderSimEvent")
        .value("Input", Event::Input)
        .value("KeyDown", Event::KeyDown)
        .value("PointerDown", Event::PointerDown)
        .value("Click", Event::Click)
        .value("Resize", Event::Resize)
        .value("HashChange", Event::HashChange)
        .value("Fit", Event::Fit)
        .value("DeviceSize", Event::DeviceSize)
        .value("Restart", Event::Restart)
        .value("HideNotice", Event::HideNotice)
        .value("Start", Event::Start)
        .value("FirstFrame", Event::FirstFrame)
        .value("Focus", Event::Focus);
    emscripten::function("adderSimEvent", &dispatch);
}

int main()
{
    adderSimMark("adder-sim main");
    adderSimPrepare();
    // The canvas draws Thai with the first preferred family the machine has,
    // else with the page's own font, which is loaded from the page itself
    // before the first paint.
    adderSimStartWhenRead(web::cssFont(layout::FontKind::Regular12).c_str(), "กข");
    return 0;
}
