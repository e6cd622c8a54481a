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

/// The window "main" in the page: the canvas of the diagram, an image for
/// each picture box, an input for each text box, a button for each command
/// button and a focusable element over the credits link, all placed from
/// the layout tables in #form. It forwards every event to the form and shows
/// what the form changed, as the desktop does.
class Page final : public form::WindowSystem {
public:
    Page();
    ~Page() override;
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    const form::MainForm &form() const { return m_form; }
    /// Whether the program has ended: the window takes no more input.
    bool hasEnded() const { return m_ended; }

    // The events of the page's elements.
    void input(emscripten::val event);
    void keyDown(emscripten::val event);
    void click(emscripten::val event);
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
    /// @p pictures: the data: URL of each picture by its asset's name.
    explicit Page(emscripten::val pictures);
    /// Runs @p handler of the form, then shows what it changed.
    template <typename Handler> void forward(Handler handler);
    void applyChanges();
    void moveFocusFrom(int widget, int target);
    form::KeyFocus keyFocus(const emscripten::val &target) const;
    void buildTouchBar();
    emscripten::val touchControl(int widget) const;
    bool windowFits() const;
    void announce();
    bool creditsOpen() const;
    void describeSurface();
    void describeLabel(int label);
    void describeWire(int net);

    form::MainForm m_form;
    emscripten::val m_root;
    emscripten::val m_canvas;
    CanvasSurface m_surface;
    std::vector<emscripten::val> m_pictures;
    std::vector<emscripten::val> m_widgets; // in the order of Widgets
    emscripten::val m_link;
    emscripten::val m_icon;
    emscripten::val m_status;
    // The touch bar: twins of Text1, Text2 and Command1-Command4, and of the
    // credits link.
    emscripten::val m_touch = byId("touch");
    std::vector<emscripten::val> m_touchWidgets;
    emscripten::val m_touchLink = emscripten::val::null();
    CreditsDialog m_credits;
    // The canvas's content for a screen reader: by label, shape and net.
    std::vector<emscripten::val> m_labelItems;
    std::vector<emscripten::val> m_shapeItems;
    std::vector<emscripten::val> m_wireItems;
    std::vector<std::string> m_wireTexts = std::vector<std::string>(layout::NetCount);
    double m_ratio = 0; // device pixels to a CSS pixel that the canvas was last backed for
    bool m_fit = false;
    bool m_spokenMark = false;
    bool m_ended = false; // the program has ended: the window takes no more input
};

} // namespace web
