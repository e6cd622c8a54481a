#pragma once

#include <emscripten/val.h>

namespace web {

/// The credits box "about" as a modal dialog of the page: the portrait with
/// the team's Thai name over its foot, the Latin name, the page's two
/// contact lines, the two editable texts and the close button, at the places
/// of the desktop's box. Every opening shows the texts as written, scrolled
/// to the top, with the focus in the upper one: nothing of an opening
/// survives its closing. Esc, the close button and the dialog's own closing
/// close it.
class CreditsDialog {
public:
    /// The box of the page's markup, in the dialog element @p dialog.
    explicit CreditsDialog(emscripten::val dialog);
    /// Closes the dialog, for the next start of the program.
    ~CreditsDialog();
    CreditsDialog(const CreditsDialog &) = delete;
    CreditsDialog &operator=(const CreditsDialog &) = delete;

    void open();
    void close();
    bool isOpen() const;
    const emscripten::val &closeButton() const { return m_close; }

private:
    void fitThaiName();

    emscripten::val m_dialog;
    emscripten::val m_thaiName;
    emscripten::val m_text1;
    emscripten::val m_text2;
    emscripten::val m_close;
};

} // namespace web
