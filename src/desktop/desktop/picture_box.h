#pragma once

#include "layout/types.h"

#include <QWidget>

namespace desktop {

/// A picture box: shows one asset at its natural size, no border, on the
/// window background.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(layout::Asset asset, QWidget *parent = nullptr);

    layout::Asset asset() const { return m_asset; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    layout::Asset m_asset;
};

} // namespace desktop
