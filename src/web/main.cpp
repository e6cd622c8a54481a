// adder-sim in the browser: the window "main" of the Qt-free form, drawn
// on a canvas with images and the page's own inputs and buttons, in one
// offline HTML file.

#include "web/dom.h"
#include "web/fonts.h"
#include "web/page.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>

// Tells the program the device pixels that the canvas's box covers, each
// time they change, where the browser can say (ResizeObserver's
// device-pixel-content-box); a browser that cannot keeps the canvas backed at
// its CSS size times the device pixel ratio.
// clang-format off
EM_JS(void, adderSimObserveCanvas, (), {
    if (Module.adderSimObserver)
        Module.adderSimObserver.disconnect();
    if (typeof ResizeObserverEntry === "undefined" ||
        !("devicePixelContentBoxSize" in ResizeObserverEntry.prototype))
        return;
    Module.adderSimObserver = new ResizeObserver(function (entries) {
        const size = entries[entries.length - 1].devicePixelContentBoxSize[0];
        Module.adderSimDeviceSize(size.inlineSize, size.blockSize);
    });
    Module.adderSimObserver.observe(document.getElementById("surface"),
                                    {box: "device-pixel-content-box"});
});
// clang-format on

namespace {

using emscripten::val;

std::unique_ptr<web::Page> page;

void onInput(val event)
{
    if (page)
        page->input(event);
}

void onKeyDown(val event)
{
    if (page)
        page->keyDown(event);
}

void onClick(val event)
{
    if (page)
        page->click(event);
}

void onResize(val)
{
    if (page)
        page->resized();
}

// A press that must not move the keyboard focus.
void keepFocus(val event)
{
    event.call<void>("preventDefault");
}

void onDeviceSize(int width, int height)
{
    if (page)
        page->deviceSizeChanged(width, height);
}

void onFit(val)
{
    if (page)
        page->toggleFit();
}

void onHashChange(val)
{
    if (page)
        page->fragmentChanged();
}

// Builds the window and draws it at the page's size and mode.
void openWindow()
{
    page = std::make_unique<web::Page>();
    page->chooseMode();
    adderSimObserveCanvas();
}

// Starts the program anew after it ended: a new window, as a new start gives.
//
// The new window takes the focus into Text1 from the notice's button, and
// the notice goes a moment later, once the browser has told a screen reader
// of the focus: a screen reader (Orca in Chromium) whose focus is removed
// from under it finds the new focus in silence and stays in browse mode,
// where the first digit typed would be its command.
void onRestart(val)
{
    page.reset();
    web::byId("form")["style"].set("display", std::string());
    openWindow();
    constexpr int NoticeStaysMs = 100;
    val::global("window").call<void>("setTimeout", val::module_property("adderSimHideNotice"),
                                     NoticeStaysMs, val::null());
}

void hideNotice(val)
{
    // Unless the new window has ended already.
    if (page && !page->hasEnded())
        web::byId("ended").set("hidden", true);
}

// A moment of the start-up, for the benchmark.
void mark(const char *name)
{
    val::global("performance").call<val>("mark", std::string(name));
}

// The first frame with the window in it has been shown.
void firstFrame(val)
{
    mark("adder-sim shown");
}

// The fonts are ready: the window is built and drawn. The tests and the
// benchmark wait for the mark.
void start(val)
{
    mark("adder-sim fonts ready");
    openWindow();
    mark("adder-sim drawn");
    val::global("window").call<void>("requestAnimationFrame",
                                     val::module_property("adderSimFirstFrame"));
    web::setAttribute(web::document()["documentElement"], "data-ready", "true");
}

} // namespace

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("adderSimInput", &onInput);
    emscripten::function("adderSimKeyDown", &onKeyDown);
    emscripten::function("adderSimClick", &onClick);
    emscripten::function("adderSimResize", &onResize);
    emscripten::function("adderSimDeviceSize", &onDeviceSize);
    emscripten::function("adderSimKeepFocus", &keepFocus);
    emscripten::function("adderSimFit", &onFit);
    emscripten::function("adderSimHashChange", &onHashChange);
    emscripten::function("adderSimRestart", &onRestart);
    emscripten::function("adderSimHideNotice", &hideNotice);
    emscripten::function("adderSimStart", &start);
    emscripten::function("adderSimFirstFrame", &firstFrame);
}

int main()
{
    mark("adder-sim main");
    // Every text of the page in the Thai families, the embedded one last.
    web::document()["documentElement"]["style"].call<void>(
        "setProperty", std::string("--adder-sim-fonts"), web::fontFamilies());
    val window = val::global("window");
    window.call<void>("addEventListener", std::string("resize"),
                      val::module_property("adderSimResize"));
    window.call<void>("addEventListener", std::string("hashchange"),
                      val::module_property("adderSimHashChange"));
    web::document().call<void>("addEventListener", std::string("keydown"),
                               val::module_property("adderSimKeyDown"));
    web::byId("fit").call<void>("addEventListener", std::string("click"),
                                val::module_property("adderSimFit"));
    web::byId("restart").call<void>("addEventListener", std::string("click"),
                                    val::module_property("adderSimRestart"));
    // The canvas draws Thai with the first preferred family the machine has,
    // else with the page's own font, which is loaded from the page itself
    // before the first paint.
    val fonts = web::document()["fonts"];
    fonts.call<val>("load", web::cssFont(layout::FontKind::Regular12), std::string("กข"))
        .call<val>("then", val::module_property("adderSimStart"),
                   val::module_property("adderSimStart"));
    return 0;
}
