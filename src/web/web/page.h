#pragma once

#include "form/main_form.h"
#include "layout/tables.h"
#include "web/canvas_surface.h"
#include "web/credits_dialog.h"
#include "web/dom.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace web {

/// The window "main" in the page: the canvas of the diagram and its picture
/// boxes, an input for each text box, a button for each command button and
/// a focusable element over the credits link, all placed from
/// the layout tables in #form by the page's markup (web/markup.h), which
/// shows the window as it is when the form has loaded. It forwards every
/// event to the form and shows what the form changed, as the desktop does.
class Page final : public form::WindowSystem {
public:
    Page();
    /// Puts the keyboard into Text1, where a program starts.
    void takeFocus();
    ~Page() override;
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    const form::MainForm &form() const { return m_form; }
    /// Whether the program has ended: the window takes no more input.
    bool hasEnded() const { return m_ended; }

    // The events of the page's elements.
    void input(emscripten::val event);
    void keyDown(emscripten::val event);
    /// A press of @p target: a control of the window, of the touch bar or of
    /// the credits box; any other is not the window's.
    void click(emscripten::val target);
    /// A pointer pressed on @p target, before its click.
    void pointerDown(emscripten::val event, emscripten::val target);
    /// The window's size or device pixel ratio changed, or the fit mode.
    void resized();
    /// The mode at the start: fit when the fragment says so or the window
    /// does not fit the browser's; then resized().
    void chooseMode();
    void toggleFit();
    /// The URL's fragment changed: "#fit" fits the window to the browser's.
    void fragmentChanged();
    /// The browser's measure of the canvas's box in device pixels changed.
    void deviceSizeChanged(int width, int height);

    // What the form asks of the window system.
    void centreOnScreen() override;
    void endProgram() override;
    void showCredits() override;

private:
    /// Runs @p handler of the form, then shows what it changed.
    template <typename Handler> void forward(Handler handler);
    void applyChanges();
    void moveFocusFrom(int widget, int target);
    form::KeyFocus keyFocus(const emscripten::val &target) const;
    emscripten::val touchControl(int widget) const;
    emscripten::val surfaceItem(int child);
    bool windowFits() const;
    void announce();
    bool creditsOpen() const;
    void describeLabel(int label);
    void describeWire(int net);

    form::MainForm m_form;
    emscripten::val m_root;
    emscripten::val m_canvas;
    CanvasSurface m_surface;
    std::vector<emscripten::val> m_widgets; // in the order of Widgets
    emscripten::val m_link;
    emscripten::val m_status;
    // The touch bar: twins of Text1, Text2 and Command1-Command4, and of the
    // credits link.
    emscripten::val m_touch = byId("touch");
    std::vector<emscripten::val> m_touchWidgets;
    emscripten::val m_touchLink;
    CreditsDialog m_credits;
    // Found when first written: the canvas's children for a screen reader
    // (undefined until then).
    std::vector<emscripten::val> m_items;
    std::vector<std::string> m_wireTexts = std::vector<std::string>(layout::NetCount);
    double m_ratio = 0; // device pixels to a CSS pixel that the canvas was last backed for
    bool m_fit = false;
    bool m_spokenMark = false;
    bool m_ended = false; // the program has ended: the window takes no more input
};

} // namespace web
