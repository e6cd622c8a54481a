// A click on the main window measured through to its repaint: the click's
// handler, then the pending update painted into the offscreen backing store.
#include "desktop/application.h"
#include "desktop/main_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Shared by all the benchmarks: main creates it before they run and deletes it at the end. One
// benchmark replaces it, so widget pointers taken from it must be fetched anew in each benchmark
// function and not kept between them.
desktop::MainWindow *window = nullptr;

// Runs the pending events, the posted repaint among them. Called inside a timed region it adds the
// painting to the measurement; called outside, it keeps earlier work out of it.
void settle()
{
    QApplication::processEvents();
}

// Enters the text as key events, one per character, so the box's key handling runs as it does for
// a user, which setText would bypass.
void type(const char *text, int box)
{
    QLineEdit *edit = window->textBox(box);
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

void BM_CalculateWithRepaint(benchmark::State &state)
{
    type("9", layout::widget("Text1"));
    type("7", layout::widget("Text2"));
    QPushButton *calculate = window->button(layout::widget("Command1"));
    settle();
    for (auto _ : state) {
        calculate->click();
        settle();
    }
}
BENCHMARK(BM_CalculateWithRepaint)->Unit(benchmark::kMicrosecond);

// Calculate after the operands changed, so that most wires, the answer and
// the zoom panel repaint.
void BM_CalculateNewOperandsWithRepaint(benchmark::State &state)
{
    QPushButton *calculate = window->button(layout::widget("Command1"));
    QLineEdit *text1 = window->textBox(layout::widget("Text1"));
    QLineEdit *text2 = window->textBox(layout::widget("Text2"));
    bool toggle = false;
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass enters 0 and 0, the next 15 and 15, so each click meets operands unlike
        // those of the click before. The boxes' own repaint is settled while the clock is stopped.
        text1->setText(toggle ? QStringLiteral("15") : QStringLiteral("0"));
        text2->setText(toggle ? QStringLiteral("15") : QStringLiteral("0"));
        toggle = !toggle;
        settle();
        state.ResumeTiming();
        calculate->click();
        settle();
    }
}
BENCHMARK(BM_CalculateNewOperandsWithRepaint)->Unit(benchmark::kMicrosecond);

// The click's handler alone, without painting, to tell the two costs apart.
void BM_CalculateHandlerOnly(benchmark::State &state)
{
    QPushButton *calculate = window->button(layout::widget("Command1"));
    for (auto _ : state)
        calculate->click();
    // Paints what the clicks left pending, outside the timed loop, so that the next benchmark does
    // not pay for it.
    settle();
}
BENCHMARK(BM_CalculateHandlerOnly)->Unit(benchmark::kMicrosecond);

void BM_CalculateWithFullRender(benchmark::State &state)
{
    // Sized in device pixels: at a ratio of 2, a window 100 units wide needs 200 pixels. Setting
    // the same ratio on the image makes render() fill it.
    QImage image(window->size() * window->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(window->devicePixelRatioF());
    QPushButton *calculate = window->button(layout::widget("Command1"));
    for (auto _ : state) {
        calculate->click();
        window->render(&image);
    }
}
BENCHMARK(BM_CalculateWithFullRender)->Unit(benchmark::kMicrosecond);

void BM_NextFrom48To49WithRepaint(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh window for each press: the counter only counts upwards.
        delete window;
        window = new desktop::MainWindow;
        window->show();
        type("9", layout::widget("Text1"));
        type("7", layout::widget("Text2"));
        QPushButton *next = window->button(layout::widget("Command3"));
        for (int i = 0; i < 48; ++i)
            next->click();
        settle();
        state.ResumeTiming();
        // Only this 49th press and its repaint are timed; building the window and the 48 presses
        // before it are not.
        next->click();
        settle();
    }
}
// The count is fixed because the library would otherwise choose it from the timed part alone, and
// the untimed setup of each pass would make the run very long.
BENCHMARK(BM_NextFrom48To49WithRepaint)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TypeOneCharacterWithRepaint(benchmark::State &state)
{
    QLineEdit *edit = window->textBox(layout::widget("Text1"));
    edit->setText(QStringLiteral("1"));
    settle();
    bool toggle = false;
    for (auto _ : state) {
        // The text alternates between "15" and "1", starting with the typed 5, so it never grows
        // beyond two characters.
        QTest::keyClick(edit, toggle ? Qt::Key_Backspace : Qt::Key_5);
        toggle = !toggle;
        settle();
    }
}
BENCHMARK(BM_TypeOneCharacterWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    desktop::prepareApplication();
    window = new desktop::MainWindow;
    window->show();
    settle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // May be a later window than the one made above. It has to go while the QApplication still
    // exists.
    delete window;
    return 0;
}
