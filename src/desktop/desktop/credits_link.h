#pragma once

#include <QAbstractButton>

namespace desktop {

/// The keyboard's way to the credits label, which the surface paints: an
/// invisible button over the label, last in the tab order, pressed by the
/// keys the window's key map gives it, as a click on the label does; while
/// it has the focus it draws a focus frame around the label, and nothing
/// else.
class CreditsLink : public QAbstractButton {
    Q_OBJECT
public:
    explicit CreditsLink(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace desktop
