#pragma once

#include "display/layout_types.h"

#include <QString>

#include <string_view>
#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

namespace display {

class PictureBox;
class Surface;

/// Every control of the main window, created on @p window at its place
/// from the layout tables: the painted surface at the back, then the
/// picture boxes, text boxes and buttons above it.
///
/// Controls are found by name and, for control arrays, element index.
class MainForm {
public:
    explicit MainForm(QWidget *window);

    Surface &surface() const { return *m_surface; }

    /// Position in Labels, Shapes, Segments of a named windowless control;
    /// the program asks only for controls that exist, so a missing one is
    /// a programming error and aborts.
    static int label(std::string_view name, int index = -1);
    static int shape(std::string_view name);

    PictureBox *picture(std::string_view name, int index = -1) const;
    QLineEdit *textBox(std::string_view name) const;
    QPushButton *button(std::string_view name) const;

    /// Convenience for windowless labels.
    QString caption(std::string_view name, int index = -1) const;
    void setCaption(std::string_view name, int index, const QString &caption) const;

private:
    /// The windowed control @p name, which must be a @p Widget.
    template <typename Widget> Widget *widget(std::string_view name) const;

    Surface *m_surface = nullptr;
    std::vector<PictureBox *> m_pictures; // in the order of Pictures
    std::vector<QWidget *> m_widgets;     // in the order of Widgets
};

/// The object name of a control: "Name" or "Name(index)" for an array element.
QString controlName(std::string_view name, int index);

} // namespace display
