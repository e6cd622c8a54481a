// adder-sim in the browser: the window "main" of the Qt-free form, drawn
// on a canvas with images and the page's own inputs and buttons, in one
// offline HTML file.

#include "dom.h"
#include "fonts.h"
#include "page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>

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

// Starts the program anew after it ended: a new window, as a new start gives.
void onRestart(val)
{
    page.reset();
    web::byId("ended").set("hidden", true);
    web::byId("form")["style"].set("display", std::string());
    web::byId("caption")["style"].set("display", std::string());
    page = std::make_unique<web::Page>();
    page->resized();
    page->fragmentChanged();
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
    page = std::make_unique<web::Page>();
    page->resized();
    page->fragmentChanged();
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
    emscripten::function("adderSimFit", &onFit);
    emscripten::function("adderSimHashChange", &onHashChange);
    emscripten::function("adderSimRestart", &onRestart);
    emscripten::function("adderSimStart", &start);
    emscripten::function("adderSimFirstFrame", &firstFrame);
}

int main()
{
    mark("adder-sim main");
    val window = val::global("window");
    window.call<void>("addEventListener", std::string("resize"),
                      val::module_property("adderSimResize"));
    window.call<void>("addEventListener", std::string("hashchange"),
                      val::module_property("adderSimHashChange"));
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
