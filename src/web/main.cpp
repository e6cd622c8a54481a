// A first page for the browser build: it draws on the surface canvas at the device
// pixel ratio and writes what the number routines make of a typed operand, so that the
// whole way from C++ to one offline HTML file is built and tested before the real
// front-end stands on it.

#include "operands/number_routines.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>

namespace {

using emscripten::val;

/// The client area of the window, in CSS pixels.
constexpr int SurfaceWidth = 705;
constexpr int SurfaceHeight = 522;

/// What is added to the typed operand.
constexpr double Addend = 3;

val element(const char *id)
{
    return val::global("document").call<val>("getElementById", std::string(id));
}

/// Sizes the canvas to the surface in CSS pixels with a backing store of device pixels,
/// and scales its context so that drawing stays in CSS pixels.
val prepareSurface()
{
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    val canvas = element("surface");
    canvas.set("width", static_cast<int>(std::lround(SurfaceWidth * ratio)));
    canvas.set("height", static_cast<int>(std::lround(SurfaceHeight * ratio)));
    canvas["style"].set("width", std::to_string(SurfaceWidth) + "px");
    canvas["style"].set("height", std::to_string(SurfaceHeight) + "px");
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.call<void>("setTransform", ratio, 0, 0, ratio, 0, 0);
    return context;
}

void fill(val &context, const char *colour, int x, int y, int width, int height)
{
    context.set("fillStyle", std::string(colour));
    context.call<void>("fillRect", x, y, width, height);
}

/// Writes the operand read from @p text plus the addend into the answer.
void showAnswer(const std::u16string &text)
{
    const std::string answer = operands::Number_Text(operands::Read_Number(text) + Addend);
    element("answer").set("textContent", answer);
}

/// The operand box's input handler.
void onOperandInput(val event)
{
    showAnswer(event["target"]["value"].as<std::u16string>());
}

} // namespace

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("onOperandInput", &onOperandInput);
}

int main()
{
    val context = prepareSurface();
    fill(context, "#ffffff", 0, 0, SurfaceWidth, SurfaceHeight);
    fill(context, "#ff0000", 20, 20, 40, 30);  // a block of the colour of a 1
    fill(context, "#000000", 50, 100, 600, 1); // a wire one CSS pixel high

    val operand = element("operand");
    operand.set("oninput", val::module_property("onOperandInput"));
    showAnswer(operand["value"].as<std::u16string>());

    // The tests wait for this mark before they look.
    val root = val::global("document")["documentElement"];
    root.call<void>("setAttribute", std::string("data-ready"), std::string("true"));
    return 0;
}
