#pragma once

#include <QWidget>

#include <vector>

namespace form {
class MainForm;
struct Changes;
} // namespace form

namespace desktop {

class PictureBox;
class Surface;

/// The diagram as the window shows it: the painted surface (labels, bit
/// boxes, wires, frames and rings) at the back and the 60 picture boxes (the
/// gate icons and the zoom panel's pictures) above it, all placed on
/// @p window from the layout tables and showing the form's state.
class CircuitView {
public:
    CircuitView(const form::MainForm &form, QWidget *window);

    Surface &surface() const { return *m_surface; }
    /// The picture box at position @p picture of Pictures.
    PictureBox *picture(int picture) const { return m_pictures.at(std::size_t(picture)); }

    /// Repaints what @p changes lists and shows or hides the pictures that
    /// changed, each once.
    void apply(const form::Changes &changes);

private:
    const form::MainForm &m_form;
    Surface *m_surface = nullptr;
    std::vector<PictureBox *> m_pictures; // in the order of Pictures
};

/// The object name of a control: "Name" or "Name(index)" for an array element.
QString controlName(std::string_view name, int index);

} // namespace desktop
