#pragma once

#include <QDialog>

namespace desktop {

/// The credits box "about": the team's photograph and names, two contact
/// lines and two scrollable Thai texts, closed by its button, its close box
/// or Esc. Every control carries its design name as object name.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *owner = nullptr);

    /// Builds a new box, centres it over @p owner's window, runs it modally
    /// and deletes it when it closes, so that no edit, scroll position or
    /// focus survives a closing.
    static void showModal(QWidget *owner);

    /// Moves the box so that its frame is centred over @p owner's window
    /// frame, or over the primary screen when there is no owner.
    void centreOver(const QWidget *owner);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace desktop
