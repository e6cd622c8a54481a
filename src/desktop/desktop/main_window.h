#pragma once

#include "desktop/circuit_view.h"
#include "form/main_form.h"
#include "layout/tables.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace desktop {

class PictureBox;
class Surface;

/// The window "main": builds its controls from the layout tables, forwards
/// their events to the form and shows what the form changed. What only a
/// window system can do is done here: centring on the screen, the keyboard
/// focus and shortcuts, the credits box, ending the program.
class MainWindow final : public QWidget, public form::WindowSystem {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    const form::MainForm &form() const { return m_form; }
    Surface &surface() const { return m_view.surface(); }
    /// The picture box at position @p picture of Pictures.
    PictureBox *picture(int picture) const { return m_view.picture(picture); }
    /// The text box or the button at position @p widget of Widgets.
    QLineEdit *textBox(int widget) const;
    QPushButton *button(int widget) const;

    // What the form asks of the window system.
    void centreOnScreen() override;
    void endProgram() override;
    void showCredits() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Shows what the last event changed: the diagram, the pictures and the
    /// buttons, each repainted once.
    void applyChanges();
    void moveFocusFrom(int button);
    /// Runs @p handler of the form, then shows what it changed.
    template <typename Handler> void forward(Handler handler);

    form::MainForm m_form;
    CircuitView m_view;
    std::array<QWidget *, layout::Widgets.size()> m_widgets{};
    bool m_centredWithFrame = false;
};

} // namespace desktop
