#pragma once

#include "form/main_form.h"
#include "layout/tables.h"

#include <QWidget>

#include <array>

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace desktop {

class CreditsLink;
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
    /// The diagram: labels, wires, rings and pictures.
    Surface &surface() const { return *m_surface; }
    /// The text box or the button at position @p widget of Widgets.
    QLineEdit *textBox(int widget) const;
    QPushButton *button(int widget) const;
    /// The credits label's place in the tab order.
    QAbstractButton *creditsLink() const;

    // What the form asks of the window system.
    void centreOnScreen() override;
    void endProgram() override;
    void showCredits() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Shows what the last event changed: the diagram and the buttons, each
    /// repainted once.
    void applyChanges();
    bool takeKey(QObject *receiver, const QKeyEvent &event);
    /// Runs @p handler of the form, then shows what it changed.
    template <typename Handler> void forward(Handler handler);

    form::MainForm m_form;
    Surface *m_surface = nullptr;
    CreditsLink *m_creditsLink = nullptr;
    std::array<QWidget *, layout::Widgets.size()> m_widgets{};
    bool m_centredWithFrame = false;
};

} // namespace desktop
