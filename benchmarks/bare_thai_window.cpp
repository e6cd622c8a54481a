// The floor of any Thai program: a bare Qt Widgets window of adder-sim's
// client size that draws one Thai caption, with whatever font the machine
// gives Thai text. benchmarks/startup.sh compares adder-sim with it and with
// bare_window.
//
// It carries the first-frame probe of first_frame_probe.h.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "first_frame_probe.h"

namespace {

class CaptionWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // At a point: one line, no line breaking.
        painter.drawText(QPointF(20, 40), QStringLiteral("โปรแกรมจำลองวงจรบวกเลข"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    markPhase("main");
    QApplication application(argc, argv);
    markPhase("QApplication");
    installFirstFrameProbe(application);

    CaptionWindow window;
    window.setFixedSize(705, 522);
    markPhase("window");
    window.show();
    markPhase("show");
    return QApplication::exec();
}
