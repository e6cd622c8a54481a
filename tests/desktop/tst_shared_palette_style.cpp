// The style of the credits box's button and scroll bars: what the style it
// forwards to is given when equal palettes of different widgets are drawn.

#include "desktop/shared_palette_style.h"

#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTest>

#include <vector>

namespace {

// What the forwarded-to style was asked to draw.
struct Drawn {
    int type = -1; // QStyleOption::OptionType
    // Identifies the palette's data, not its colours: copies of one palette have the same key,
    // while two palettes built separately from one colour have different keys.
    qint64 cacheKey = 0;
    QColor button;
    QPalette::ColorGroup group = QPalette::Active;
    QRect rect;
    QStyle::State state;
    QString text;   // of a push button
    int value = -1; // of a scroll bar
};

// Draws nothing; records every option it is given.
class RecordingStyle : public QCommonStyle {
public:
    // The vector is borrowed and written to on every draw call, so it must outlive the style. The
    // tests declare it before the style, which destroys it after the style.
    explicit RecordingStyle(std::vector<Drawn> *drawn)
        : m_drawn(drawn)
    {
    }

    void drawPrimitive(PrimitiveElement, const QStyleOption *option, QPainter *,
                       const QWidget *) const override
    {
        record(option);
    }
    void drawControl(ControlElement, const QStyleOption *option, QPainter *,
                     const QWidget *) const override
    {
        record(option);
    }
    void drawComplexControl(ComplexControl, const QStyleOptionComplex *option, QPainter *,
                            const QWidget *) const override
    {
        record(option);
        // record() has just appended the entry, so back() is the one for this call. An option that
        // is not a slider leaves the value at -1.
        if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option))
            m_drawn->back().value = slider->sliderValue;
    }

private:
    void record(const QStyleOption *option) const
    {
        // The values are copied out because the option is a local of draw() and is gone by the
        // time a test looks at the record.
        Drawn drawn;
        drawn.type = option->type;
        drawn.cacheKey = option->palette.cacheKey();
        drawn.button = option->palette.color(QPalette::Button);
        drawn.group = option->palette.currentColorGroup();
        drawn.rect = option->rect;
        drawn.state = option->state;
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            drawn.text = button->text;
        m_drawn->push_back(drawn);
    }

    std::vector<Drawn> *m_drawn;
};

enum class Kind { Button, ScrollBar, Frame };

// Draws an option of @p kind with @p palette, as a widget's paint would.
void draw(const QStyle &style, Kind kind, const QPalette &palette, int n)
{
    // The painter needs a device to be active on; the image itself is never looked at.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    switch (kind) {
    case Kind::Button: {
        QStyleOptionButton option;
        option.palette = palette;
        option.rect = QRect(1, 2, 30, 20 + n);
        option.state = QStyle::State_Enabled | QStyle::State_Sunken;
        option.text = QStringLiteral("ปิด %1").arg(n);
        // A button takes two calls, a control and a primitive, so both of these paths are
        // exercised with one option. The other kinds make one call each.
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
        break;
    }
    case Kind::ScrollBar: {
        QStyleOptionSlider option;
        option.palette = palette;
        option.rect = QRect(3, 0, 16, 30 + n);
        option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        option.minimum = 0;
        option.maximum = 100;
        option.sliderValue = 40 + n;
        style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
        break;
    }
    case Kind::Frame: {
        QStyleOptionFrame option;
        option.palette = palette;
        option.rect = QRect(0, 0, 20 + n, 20);
        option.state = QStyle::State_Enabled;
        style.drawPrimitive(QStyle::PE_Frame, &option, &painter);
        break;
    }
    }
}

QPalette paletteOf(const QColor &button, QPalette::ColorGroup group = QPalette::Active)
{
    // Each call builds a new palette from the button colour, so two calls with equal arguments
    // give equal colours under different cache keys.
    QPalette palette(button);
    palette.setCurrentColorGroup(group);
    return palette;
}

} // namespace

// Lets the test table hold a Kind as column data. The macro has to stand outside the namespace and
// ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(Kind)

class TestSharedPaletteStyle : public QObject {
    Q_OBJECT
private slots:
    void equalPalettesAreDrawnAsOne_data();
    void equalPalettesAreDrawnAsOne();
    void everyPaletteKeepsItsColours();
    void optionsReachTheStyleWhole_data();
    void optionsReachTheStyleWhole();
};

void TestSharedPaletteStyle::equalPalettesAreDrawnAsOne_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("shared");

    QTest::newRow("push button") << Kind::Button << true;
    QTest::newRow("scroll bar") << Kind::ScrollBar << true;
    // Drawn without a pixmap cache: left as it comes.
    QTest::newRow("frame") << Kind::Frame << false;
}

void TestSharedPaletteStyle::equalPalettesAreDrawnAsOne()
{
    QFETCH(Kind, kind);
    QFETCH(bool, shared);

    std::vector<Drawn> drawn;
    const desktop::SharedPaletteStyle style(new RecordingStyle(&drawn));
    // Palettes of the same colours, as two widgets have them: two keys.
    const QPalette first = paletteOf(Qt::gray);
    // Built anew instead of copied from the first: a copy would have the same key, and the check
    // below would fail.
    const QPalette second = paletteOf(Qt::gray);
    QCOMPARE_NE(first.cacheKey(), second.cacheKey());

    draw(style, kind, first, 0);
    // Counted from the first drawing because the number of calls depends on the kind.
    const std::size_t perDraw = drawn.size();
    draw(style, kind, second, 0);
    QVERIFY(perDraw > 0);
    QCOMPARE(drawn.size(), 2 * perDraw);
    for (std::size_t i = 0; i < perDraw; ++i) {
        QCOMPARE(drawn[i].cacheKey, first.cacheKey());
        // Entry i of the second drawing lies perDraw further on. With two calls per button,
        // entries 0 and 1 are compared with 2 and 3.
        QCOMPARE(drawn[perDraw + i].cacheKey, shared ? first.cacheKey() : second.cacheKey());
    }
}

void TestSharedPaletteStyle::everyPaletteKeepsItsColours()
{
    std::vector<Drawn> drawn;
    const desktop::SharedPaletteStyle style(new RecordingStyle(&drawn));
    // More colours than the style keeps palettes for, each drawn twice in
    // each of the three colour groups.
    for (int round = 0; round < 2; ++round) {
        for (int shade = 0; shade < 40; ++shade) {
            // With shade at most 39, the red goes up to 234 and the green down to 21, so all 40
            // colours are valid and distinct.
            const QColor colour(shade * 6, 255 - shade * 6, 128);
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                drawn.clear();
                draw(style, Kind::Button, paletteOf(colour, group), shade);
                QVERIFY(!drawn.empty());
                for (const Drawn &one : drawn) {
                    // Comparing palettes in Qt ignores their current colour group, so equal
                    // palettes may still differ in it. The group that was asked for must arrive
                    // even when the colours have been seen before.
                    QCOMPARE(one.group, group);
                    // The expected colour comes from a fresh palette that never passed through the
                    // style, read by naming the group explicitly.
                    QCOMPARE(one.button, paletteOf(colour).color(group, QPalette::Button));
                }
            }
        }
    }
}

void TestSharedPaletteStyle::optionsReachTheStyleWhole_data()
{
    QTest::addColumn<Kind>("kind");

    QTest::newRow("push button") << Kind::Button;
    QTest::newRow("scroll bar") << Kind::ScrollBar;
}

void TestSharedPaletteStyle::optionsReachTheStyleWhole()
{
    QFETCH(Kind, kind);

    std::vector<Drawn> plain;
    std::vector<Drawn> shared;
    // Called directly, with no forwarding in between, this recorder gives the reference that the
    // forwarded options are compared with.
    const RecordingStyle recording(&plain);
    const desktop::SharedPaletteStyle style(new RecordingStyle(&shared));
    // The second drawing is the one that gets a shared palette.
    for (int n = 0; n < 2; ++n) {
        draw(recording, kind, paletteOf(Qt::gray), n);
        draw(style, kind, paletteOf(Qt::gray), n);
    }
    // Checked before the loop, which indexes both vectors by the length of the plain one.
    QCOMPARE(shared.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        QCOMPARE(shared[i].type, plain[i].type);
        QCOMPARE(shared[i].rect, plain[i].rect);
        QCOMPARE(shared[i].state, plain[i].state);
        QCOMPARE(shared[i].text, plain[i].text);
        QCOMPARE(shared[i].value, plain[i].value);
    }
}

QTEST_MAIN(TestSharedPaletteStyle)
#include "tst_shared_palette_style.moc"
