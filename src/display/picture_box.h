#pragma once

#include "display/layout_types.h"

#include <QWidget>

namespace display {

/// A picture box: shows one asset at its natural size, no border, on the
/// window background.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(Asset asset, QWidget *parent = nullptr);

    Asset asset() const { return m_asset; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Asset m_asset;
};

} // namespace display
