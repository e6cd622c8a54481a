// The main window driven as a user drives it: keys into the operand boxes,
// clicks on the buttons, paste, Page Down / Page Up and Return. What the
// window then shows is read back through the controls' captions, colours,
// enabled states and visibility, and in a few places from a grab's pixels.

#include "app/main_window.h"
#include "display/fonts.h"
#include "display/geometry.h"
#include "display/layout_data.h"
#include "display/layout_types.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/surface.h"
#include "model/netlist.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace display {

// Readable failure messages when two colours differ.
char *toString(const Colour &colour)
{
    // The eight colours a failure message can name. A colour outside this table still prints, as
    // its hexadecimal value.
    struct Named {
        Colour colour;
        const char *name;
    };
    static constexpr Named names[] = {
        {Red, "Red"},
        {White, "White"},
        {DarkPurple, "DarkPurple"},
        {WindowText, "WindowText"},
        {WindowBackground, "WindowBackground"},
        {Magenta, "Magenta"},
        {Green, "Green"},
        {LightGrey, "LightGrey"},
    };
    for (const Named &n : names) {
        // The result comes from qstrdup, so it is a new[] array owned by the caller. Qt Test frees
        // it after a failed QCOMPARE, and wireError() does so through unique_ptr<char[]>.
        // Returning n.name itself would make them free a literal.
        if (n.colour == colour)
            return qstrdup(n.name);
    }
    // The number is printed in upper-case hexadecimal between &H and &, without leading zeros, so
    // a value of 0x400040 reads &H400040&.
    return qstrdup(QByteArray("&H" + QByteArray::number(colour.value, 16).toUpper() + "&"));
}

} // namespace display

namespace {

using display::Colour;

// One operand's controls: its box, entry row, stage rows, decimal labels
// and its four input nets, bit 0 first.
struct OperandControls {
    // Control names as the form knows them. They are views of string literals, which is why data()
    // can be passed to a %s format further down.
    std::string_view box;
    std::string_view entry;
    // The rows that repeat the operand's bits beside the gates. They must show the same four
    // captions as the entry row, but coloured by bitBack().
    std::array<std::string_view, 4> stages;
    std::string_view decimal;
    // Net numbers as used by the signal table and the wire groups, in the same bit order as the
    // label indices 0 to 3.
    std::array<int, 4> nets;
};

// Index 0 is the first operand and 1 the second. Tests rely on there being exactly two, since they
// reach the other box as 1 - operand.
constexpr std::array<OperandControls, 2> Operands{{
    {"Text1",
     "PriDigi",
     {"PrimaryGate1", "PrimaryGate2", "PrimaryGate3", "PrimaryGate4"},
     "PriDec",
     {1, 7, 24, 41}},
    {"Text2",
     "SecDigi",
     {"SecondaryGate1", "SecondaryGate2", "SecondaryGate3", "SecondaryGate4"},
     "SecDec",
     {2, 13, 35, 47}},
}};

// How a text gets into a box.
enum class Entry { Keys, Paste, InputMethod };

// The nets of both Operands entries in one list, for tests that treat all input wires alike. It
// has to be kept in step with the nets fields above. These wires show 0 in DarkPurple, where gate
// outputs show it in WindowText.
constexpr std::array<int, 8> OperandNets{1, 7, 24, 41, 2, 13, 35, 47};
// The gate outputs that are 1 after a calculation of 0 + 0, because a NOT gate drives them. In
// that state they are the red wires, so both the wire colour test and the partial replay test use
// this list to work out the expected value.
constexpr std::array<int, 7> NotOutputNets{5, 9, 15, 26, 31, 43, 54};

// The zoom panel's pictures, in the order in which visibleZoomPictures()
// lists the visible ones.
constexpr std::array<std::string_view, 11> ZoomPictureNames{
    "Input_X0", "Input_X1", "Input_ForNot0", "Input_ForNot1", "Input_Y0", "Input_Y1",
    "And_Gate", "Or_Gate",  "Not_Gate",      "Output_0",      "Output_1"};

bool contains(const auto &range, int value)
{
    // A linear search is enough for lists of seven or eight nets, and the template lets both array
    // sizes share one helper.
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

QString qs(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The highlight circle of a gate step: CC001 to CC008, Circle_Loop at 9,
// then the circle number is the step less one.
QString expectedCircle(int step)
{
    // Step 9 has a ring with a name of its own, so from step 10 on the numbering lags by one: step
    // 8 gives CC008, step 10 gives CC009 and step 49 gives CC048. The number is padded with zeros
    // to three digits.
    if (step == 9)
        return QStringLiteral("Circle_Loop");
    return QStringLiteral("CC%1").arg(step < 9 ? step : step - 1, 3, 10, QLatin1Char('0'));
}

QString gatePicture(int step)
{
    // The expected picture is taken from the model's own gate list, so the walk test checks that
    // window and model agree on the gate kind of each step.
    switch (model::gateStep(step).gate) {
    case model::GateKind::And:
        return QStringLiteral("And_Gate");
    case model::GateKind::Or:
        return QStringLiteral("Or_Gate");
    case model::GateKind::Not:
        return QStringLiteral("Not_Gate");
    }
    // Reached only for a value outside the three kinds. The empty name matches no picture, so a
    // check that looks for it among the visible ones fails.
    return {};
}

// Back colour of a coloured bit box: red only for exactly "1".
Colour bitBack(const QString &caption)
{
    // The comparison is on the caption text, not on a number. So "-1" and "0.5" get the dark back
    // colour, even though the net of such an input bit can be 1 and its wire red.
    return caption == QLatin1String("1") ? display::Red : display::WindowText;
}

// Sends @p text as the text of one key press, as a keyboard with a Thai
// layout or an emoji picker does; QTest::keyClicks handles Latin-1 only.
void sendKeyText(QWidget *widget, const QString &text)
{
    // The line edit takes the characters to insert from the event's text, so the unknown key code
    // does not matter. sendEvent() delivers at once, and the window has reacted by the time the
    // helper returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Types @p keys into @p edit one key at a time; '\b' is Backspace. A
// surrogate pair goes in one key press.
void typeInto(QLineEdit *edit, const QString &keys)
{
    // Keys are added to what the box already holds; nothing is cleared first. To replace a text
    // the caller puts enough backspaces in front, as in "\b4" for a box that holds one character.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QString text(c);
            // A character beyond the 16-bit range takes two QChars. U+1F600 arrives as a high and
            // a low surrogate, and ++i consumes the second so that it is not sent again as a key
            // of its own. A surrogate without its partner is sent alone.
            if (c.isHighSurrogate() && i + 1 < keys.size() && keys.at(i + 1).isLowSurrogate())
                text += keys.at(++i);
            sendKeyText(edit, text);
        }
    }
}

// What an input method hands over when the user picks a text.
void commitText(QLineEdit *edit, const QString &text)
{
    // The event carries a commit string and no preedit text, so the whole text enters the box in
    // one change and without key events. This is also how the tests bring in lone surrogates.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

void paste(QLineEdit *edit, const QString &text)
{
    // This overwrites the clipboard of the session the test runs in. The whole text is offered to
    // the box in one edit, so any shortening happens to the pasted text as a whole and not key by
    // key.
    QApplication::clipboard()->setText(text);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Everything the window shows that a handler can change, except the
// buttons' enabled states.
struct Snapshot {
    // The lists have no names in them; a position is the index in the matching display table. The
    // captions, backs and fores all follow display::Labels, so one label index addresses the three
    // of them.
    QStringList captions;
    // Colours are stored as plain numbers. The segments list follows display::Segments, where the
    // wires of one net lie next to each other.
    QList<quint32> backs, fores, segments;
    QList<bool> shapes, pictures;
    // Indexed by net number. Entry 0 is stored as well, so that no offset is needed.
    QList<int> nets;
};

// The first difference between two snapshots, named; empty when equal.
QString difference(const Snapshot &expected, const Snapshot &actual)
{
    // The tables are compared in the order labels, wires, shapes, pictures, nets, and the first
    // mismatch ends the search. Both snapshots must come from snapshot(), because the length of
    // the expected lists bounds the loops and the actual ones are indexed without a check.
    for (qsizetype i = 0; i < expected.captions.size(); ++i) {
        const QString name = display::controlName(display::Labels[std::size_t(i)].name,
                                                  display::Labels[std::size_t(i)].index);
        if (expected.captions[i] != actual.captions[i])
            return QStringLiteral("%1: caption \"%2\", expected \"%3\"")
                .arg(name, actual.captions[i], expected.captions[i]);
        if (expected.backs[i] != actual.backs[i] || expected.fores[i] != actual.fores[i])
            return QStringLiteral("%1: colours changed").arg(name);
    }
    for (qsizetype i = 0; i < expected.segments.size(); ++i) {
        if (expected.segments[i] != actual.segments[i]) {
            const display::SegmentSpec &s = display::Segments[std::size_t(i)];
            // The wire is named by its group and its index in the group, and both colours are
            // printed in hexadecimal, so the message leads straight to one entry of the segment
            // table.
            return QStringLiteral("Line%1(%2): colour %3, expected %4")
                .arg(s.net)
                .arg(s.index)
                .arg(actual.segments[i], 0, 16)
                .arg(expected.segments[i], 0, 16);
        }
    }
    for (qsizetype i = 0; i < expected.shapes.size(); ++i) {
        if (expected.shapes[i] != actual.shapes[i])
            return QStringLiteral("%1: visible %2")
                .arg(qs(display::Shapes[std::size_t(i)].name))
                .arg(actual.shapes[i]);
    }
    for (qsizetype i = 0; i < expected.pictures.size(); ++i) {
        if (expected.pictures[i] != actual.pictures[i]) {
            const display::PictureSpec &p = display::Pictures[std::size_t(i)];
            return QStringLiteral("%1: visible %2")
                .arg(display::controlName(p.name, p.index))
                .arg(actual.pictures[i]);
        }
    }
    // Starts at 1 because nets are numbered from 1; entry 0 is not compared.
    for (qsizetype i = 1; i < expected.nets.size(); ++i) {
        if (expected.nets[i] != actual.nets[i])
            return QStringLiteral("net %1: %2, expected %3")
                .arg(i)
                .arg(actual.nets[i])
                .arg(expected.nets[i]);
    }
    return {};
}

// Makes @p expected take @p actual's state of label @p label.
void adoptLabel(Snapshot &expected, const Snapshot &actual, int label)
{
    // Used to leave a label out of a later difference() call. Once adopted, neither its caption
    // nor its colours can fail that comparison, so the calling test has to check them separately,
    // as operandEntry() does beforehand.
    expected.captions[label] = actual.captions[label];
    expected.backs[label] = actual.backs[label];
    expected.fores[label] = actual.fores[label];
}

// Makes @p expected take @p actual's value of @p net and its wire colours.
void adoptNet(Snapshot &expected, const Snapshot &actual, int net)
{
    expected.nets[net] = actual.nets[net];
    // The value and the wires are taken over together, since an operand edit changes both. The
    // segments of a net are the segmentCount(net) entries from firstSegment(net) on.
    const int first = display::firstSegment(net);
    for (int s = first; s < first + display::segmentCount(net); ++s)
        expected.segments[s] = actual.segments[s];
}

// The colour of every segment of wire group Line@p net; empty when all are
// @p expected.
QString wireError(const display::Surface &surface, int net, Colour expected)
{
    const int first = display::firstSegment(net);
    const int count = display::segmentCount(net);
    // A net without wires is reported as an error. Otherwise the loop below would run zero times
    // and a mistyped net number would pass every colour check.
    if (first < 0 || count == 0)
        return QStringLiteral("Line%1 has no segments").arg(net);
    for (int s = first; s < first + count; ++s) {
        const Colour actual = surface.segmentColour(s);
        if (actual != expected) {
            // toString() hands over memory made by qstrdup, which has to be released with
            // delete[]. The array form of unique_ptr does that after the message has been built.
            std::unique_ptr<char[]> a(display::toString(actual));
            std::unique_ptr<char[]> e(display::toString(expected));
            return QStringLiteral("Line%1 segment %2 is %3, expected %4")
                .arg(net)
                .arg(s - first)
                .arg(QLatin1String(a.get()), QLatin1String(e.get()));
        }
    }
    return {};
}

// A pixel in the middle of a straight segment of wire group Line@p net that
// no picture, shape or other segment covers; (-1, -1) if there is none.
QPoint uncoveredWirePixel(int net)
{
    using display::toPixels;
    // The pixel is computed from the layout tables, so the pixel tests keep working when the
    // layout moves. The candidates are tried in table order and the first free midpoint wins.
    const int first = display::firstSegment(net);
    for (int s = first; s < first + display::segmentCount(net); ++s) {
        const display::SegmentSpec &spec = display::Segments[std::size_t(s)];
        const QPoint a(toPixels(spec.x1), toPixels(spec.y1));
        const QPoint b(toPixels(spec.x2), toPixels(spec.y2));
        // Slanted segments are skipped because their rounded midpoint may miss the drawn line. For
        // a straight one the Manhattan length is its length, so pieces under 6 pixels are skipped
        // too: from (10, 20) to (10, 25) is 5 and drops out.
        if ((a.x() != b.x() && a.y() != b.y()) || (a - b).manhattanLength() < 6)
            continue;
        const QPoint mid = (a + b) / 2;
        bool covered = false;
        for (const display::PictureSpec &p : display::Pictures) {
            const display::AssetSpec &asset = display::assetSpec(p.asset);
            const QRect area(toPixels(p.left), toPixels(p.top), asset.width, asset.height);
            // The picture's area is widened by one pixel on each side, so that a midpoint directly
            // beside a picture's edge is not used either.
            covered = covered || area.adjusted(-1, -1, 1, 1).contains(mid);
        }
        for (int shape = 0; shape < int(display::Shapes.size()); ++shape)
            covered = covered || display::Surface::shapeArea(shape).contains(mid);
        // Every other segment counts as a cover, including those of the same net. The segment
        // itself has to be left out, since its own area contains its midpoint.
        for (int other = 0; other < int(display::Segments.size()); ++other)
            covered = covered || (other != s && display::Surface::segmentArea(other).contains(mid));
        if (!covered)
            return mid;
    }
    return {-1, -1};
}

QColor pixelAt(QWidget *window, QPoint logical)
{
    // The grab paints the window afresh and comes back in device pixels. On a screen with a ratio
    // of 2, the logical point (10, 20) is read at (20, 40); without the scaling a test would look
    // at the wrong spot there.
    const QImage image = window->grab().toImage();
    const QPoint device = (QPointF(logical) * image.devicePixelRatio()).toPoint();
    return QColor(image.pixel(device));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first to get the rows of the test of that name. init() and cleanup() surround each row, so
// every row starts with a new window, empty boxes and the counter at 0. The private helpers read
// the state back through the form, the surface and the signal table, and send input through real
// widget events.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void operandEntry_data();
    void operandEntry();
    void startUpShowsNoZoomPictureOrCircle();
    void zoomPanelOnOperandEdits_data();
    void zoomPanelOnOperandEdits();
    void answerReadout_data();
    void answerReadout();
    void walkToTheAnswerAndBack();
    void previousFromOneReachedFromZero();
    void calculateInTheMiddleOfAWalk();
    void operandChangeAfterTheLastGateCountsOn();
    void calculateAndPreviousWithAnEmptyBox();
    void laterGatesKeepAnEarlierReplay();
    void pageKeysAndReturn();
    void zoomPictureSets_data();
    void zoomPictureSets();
    void wireColours();
    void unusualText_data();
    void unusualText();
    void wirePixels();
    void resultBoxPixel_data();
    void resultBoxPixel();

private:
    const display::MainForm &form() const { return m_window->form(); }
    const display::Surface &surface() const { return form().surface(); }
    // Operand 0 is the first box and 1 the second; other values would index outside Operands.
    QLineEdit *box(int operand) const { return form().textBox(Operands[std::size_t(operand)].box); }
    QPushButton *button(std::string_view name) const { return form().button(name); }
    QString caption(std::string_view name, int index = -1) const
    {
        return form().caption(name, index);
    }
    // Reads the value the window holds for the net at this moment. It can differ from what the
    // current operands would give, because gate outputs change only when their gate is replayed.
    int net(int n) const { return m_window->signalTable()[n]; }
    int step() const { return m_window->Current_Step(); }

    // The click goes to the widget as mouse events, so a disabled button ignores it. Several tests
    // depend on this to show that a step beyond the limit has no effect.
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void calculate() { click("Command1"); }
    void previous() { click("Command2"); }
    void next() { click("Command3"); }
    // Appends to both boxes, first operand first, so it suits boxes that are still empty. An empty
    // string leaves its box untouched.
    void enter(const QString &first, const QString &second)
    {
        typeInto(box(0), first);
        typeInto(box(1), second);
    }

    QStringList visibleZoomPictures() const;
    QStringList visibleCircles() const;
    bool zoomFocusVisible() const
    {
        // Zoom_Focus is a shape painted by the surface and not a picture widget, so
        // visibleZoomPictures() does not cover it and the tests ask for it separately.
        return surface().isShapeVisible(display::MainForm::shape("Zoom_Focus"));
    }
    QStringList resultCaptions() const;
    Snapshot snapshot() const;

    // Created by init() and destroyed by cleanup(); the accessors above may be used only between
    // the two.
    std::unique_ptr<app::MainWindow> m_window;
};

QStringList TestMainWindow::visibleZoomPictures() const
{
    // The order is that of ZoomPictureNames, whatever order the pictures were shown in, so tests
    // can compare with a fixed list. isVisible() is true only while the window itself is shown,
    // which init() takes care of.
    QStringList shown;
    for (std::string_view name : ZoomPictureNames) {
        if (form().picture(name)->isVisible())
            shown << qs(name);
    }
    return shown;
}

QStringList TestMainWindow::visibleCircles() const
{
    // Lists every visible ring and not just the first one, so a ring left over from an earlier
    // step shows up as a second entry and fails the comparison.
    QStringList shown;
    for (std::string_view name : display::CircleNames) {
        if (surface().isShapeVisible(display::MainForm::shape(name)))
            shown << qs(name);
    }
    return shown;
}

QStringList TestMainWindow::resultCaptions() const
{
    // Bit 0 comes first, so an answer of 8 reads "0", "0", "0", "1".
    QStringList captions;
    for (int i = 0; i < 4; ++i)
        captions << caption("Result", i);
    return captions;
}

Snapshot TestMainWindow::snapshot() const
{
    // The loops fill the lists in table order, which is what lets difference() turn a position
    // back into a name. The copy is independent of the window, so it stays as it was while the
    // test goes on.
    Snapshot s;
    for (int i = 0; i < int(display::Labels.size()); ++i) {
        s.captions << surface().caption(i);
        s.backs << surface().backColour(i).value;
        s.fores << surface().foreColour(i).value;
    }
    for (int i = 0; i < int(display::Segments.size()); ++i)
        s.segments << surface().segmentColour(i).value;
    for (int i = 0; i < int(display::Shapes.size()); ++i)
        s.shapes << surface().isShapeVisible(i);
    for (const display::PictureSpec &p : display::Pictures)
        s.pictures << form().picture(p.name, p.index)->isVisible();
    // LastNet itself is included, which makes the list one longer than the highest net number and
    // lets a net number serve as the index.
    for (int n = 0; n <= model::LastNet; ++n)
        s.nets << net(n);
    return s;
}

void TestMainWindow::initTestCase()
{
    // Runs once, before init() creates the first window, so that each window is built with the
    // substitutions in place.
    display::installFontSubstitutions();
}

void TestMainWindow::init()
{
    m_window = std::make_unique<app::MainWindow>();
    m_window->show();
    // Grabs, focus and key handling need a window that is on screen and active, and showing it
    // takes effect only after some event processing. If either wait fails, Qt Test does not run
    // the test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // Also runs after a failed row, so a half-finished walk cannot carry over into the next
    // window.
    m_window.reset();
}

// ---------------------------------------------------------------------------
// Operand entry
// ---------------------------------------------------------------------------

void TestMainWindow::operandEntry_data()
{
    // Columns are fetched by name in operandEntry(), and the order here must match the order in
    // which the values are streamed in below.
    QTest::addColumn<int>("operand");
    QTest::addColumn<QString>("other");    // typed into the other box first
    QTest::addColumn<QString>("keys");     // '\b' is Backspace
    QTest::addColumn<QStringList>("bits"); // captions of bits 0 to 3
    QTest::addColumn<QString>("nets");     // the four input nets, bit 0 first
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<bool>("nextEnabled");

    struct Row {
        const char *name;
        const char *other;
        const char *keys;
        std::array<const char *, 4> bits;
        const char *nets;
        const char *decimal;
        bool next;
    };
    // The bits have weights 1, 2, 4 and 8. So 20 = 16 + 4 leaves only bit 2, and 99 = 64 + 32 + 2
    // + 1 leaves bits 0 and 1. A negative number puts its sign on each set bit: -5 shows -1, 0,
    // -1, 0, while the nets read 1010. For .5 the caption of bit 0 is "0.5" and its net is 1. Text
    // without a leading number counts as 0. Next depends on both boxes holding some text, and one
    // blank is enough.
    const Row rows[] = {
        {"emptied", "3", "7\b", {"0", "0", "0", "0"}, "0000", "", false},
        {"5", "3", "5", {"1", "0", "1", "0"}, "1010", "5", true},
        {"15", "3", "15", {"1", "1", "1", "1"}, "1111", "15", true},
        {"20 loses the 16", "3", "20", {"0", "0", "1", "0"}, "0010", "20", true},
        {"99", "3", "99", {"1", "1", "0", "0"}, "1100", "99", true},
        {"minus sign, first key of -5", "3", "-", {"0", "0", "0", "0"}, "0000", "-", true},
        {"-5", "3", "-5", {"-1", "0", "-1", "0"}, "1010", "-5", true},
        {"-8", "3", "-8", {"0", "0", "0", "-1"}, "0001", "-8", true},
        {"-0", "3", "-0", {"0", "0", "0", "0"}, "0000", "-0", true},
        {".5", "3", ".5", {"0.5", "0", "0", "0"}, "1000", ".5", true},
        {"ab", "3", "ab", {"0", "0", "0", "0"}, "0000", "ab", true},
        {"07", "3", "07", {"1", "1", "1", "0"}, "1110", "07", true},
        {"1e", "3", "1e", {"1", "0", "0", "0"}, "1000", "1e", true},
        {"&H", "3", "&H", {"0", "0", "0", "0"}, "0000", "&H", true},
        {"one blank", "3", " ", {"0", "0", "0", "0"}, "0000", " ", true},
        {"blank after a digit", "3", "9 ", {"1", "0", "0", "1"}, "1001", "9 ", true},
        {"51 shortened to 5", "3", "51\b", {"1", "0", "1", "0"}, "1010", "5", true},
        {"other box empty", "", "5", {"1", "0", "1", "0"}, "1010", "5", false},
        {"other box one blank", " ", "5", {"1", "0", "1", "0"}, "1010", "5", true},
    };
    // Each of the 19 rows runs once per operand, which gives 38 rows. The box name is part of the
    // row name, because rows are told apart by it.
    for (int operand = 0; operand < 2; ++operand) {
        for (const Row &r : rows) {
            QStringList bits;
            for (const char *b : r.bits)
                bits << QString::fromLatin1(b);
            QTest::addRow("%s %s", Operands[std::size_t(operand)].box.data(), r.name)
                << operand << QString::fromLatin1(r.other) << QString::fromLatin1(r.keys) << bits
                << QString::fromLatin1(r.nets) << QString::fromLatin1(r.decimal) << r.next;
        }
    }
}

void TestMainWindow::operandEntry()
{
    QFETCH(int, operand);
    QFETCH(QString, other);
    QFETCH(QString, keys);
    QFETCH(QStringList, bits);
    QFETCH(QString, nets);
    QFETCH(QString, decimal);
    QFETCH(bool, nextEnabled);

    const OperandControls &op = Operands[std::size_t(operand)];
    typeInto(box(1 - operand), other);
    // Taken after the other box has been filled, so that everything differing later was caused by
    // the edit under test. The second box to be filled is also the one that can enable next.
    const Snapshot before = snapshot();

    typeInto(box(operand), keys);

    for (int i = 0; i < 4; ++i) {
        // The entry row shows the bits without colouring.
        QCOMPARE(caption(op.entry, i), bits[i]);
        const int entry = display::MainForm::label(op.entry, i);
        QCOMPARE(surface().backColour(entry), display::WindowBackground);
        QCOMPARE(surface().foreColour(entry), display::WindowText);
        // Every stage row shows all four bits, white on red for "1".
        for (std::string_view stage : op.stages) {
            // A failing QCOMPARE returns from the function at once, and its message does not say
            // which loop pass it was in. The guard runs on that return too and adds the row and
            // bit; in a pass that succeeds it prints nothing.
            const auto where = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("at %s(%d)", stage.data(), i);
            });
            QCOMPARE(caption(stage, i), bits[i]);
            const int label = display::MainForm::label(stage, i);
            QCOMPARE(surface().backColour(label), bitBack(bits[i]));
            QCOMPARE(surface().foreColour(label), display::White);
        }
        QCOMPARE(caption(op.decimal, i), decimal);
    }
    for (int bit = 0; bit < 4; ++bit) {
        const int inputNet = op.nets[std::size_t(bit)];
        // The expected net value comes from a column of its own, since it cannot be read off the
        // caption: "-1" and "0.5" both go with a net of 1.
        const bool one = nets.at(bit) == QLatin1Char('1');
        QCOMPARE(net(inputNet), one ? 1 : 0);
        const QString wrong =
            wireError(surface(), inputNet, one ? display::Red : display::DarkPurple);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QCOMPARE(button("Command3")->isEnabled(), nextEnabled);
    // Previous depends on the counter, which is still 0, and not on the texts.
    QVERIFY(!button("Command2")->isEnabled());

    // Nothing else changes: no gate is evaluated, the other operand, the
    // counter, the answer, the rings and the zoom panel stay as they were.
    const Snapshot after = snapshot();
    // Starts from the state before the edit and adopts the 24 labels and 4 nets of the edited
    // operand. These were checked one by one above; whatever else differs is a side effect and
    // fails the test.
    Snapshot expected = before;
    for (int i = 0; i < 4; ++i) {
        adoptLabel(expected, after, display::MainForm::label(op.entry, i));
        adoptLabel(expected, after, display::MainForm::label(op.decimal, i));
        for (std::string_view stage : op.stages)
            adoptLabel(expected, after, display::MainForm::label(stage, i));
        adoptNet(expected, after, op.nets[std::size_t(i)]);
    }
    const QString changed = difference(expected, after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// ---------------------------------------------------------------------------
// Zoom panel and rings around operand edits
// ---------------------------------------------------------------------------

void TestMainWindow::startUpShowsNoZoomPictureOrCircle()
{
    QCOMPARE(visibleZoomPictures(), QStringList());
    QCOMPARE(visibleCircles(), QStringList());
    QVERIFY(!zoomFocusVisible());
    QVERIFY(!button("Command2")->isEnabled());
    QVERIFY(!button("Command3")->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(step(), 0);
    // The start captions are not uniform: Order and the digit rows hold one blank, while Answer
    // and the Result boxes are empty. Code that tests a caption for emptiness sees a difference
    // between them.
    QCOMPARE(caption("Order"), QStringLiteral(" "));
    QCOMPARE(caption("Answer"), QString());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(caption("Result", i), QString());
        QCOMPARE(caption("Ans_Digi", i), QStringLiteral(" "));
        QCOMPARE(caption("PriDigi", i), QStringLiteral(" "));
        QCOMPARE(caption("SecondaryGate3", i), QStringLiteral(" "));
    }

    // Typing and deleting operands shows nothing until a step is taken.
    enter(QStringLiteral("5"), QStringLiteral("3"));
    // This takes the second box from "3" through empty to "4", and the next line empties the first
    // box, so both the emptying and the refilling paths run without a panel to hide.
    typeInto(box(1), QStringLiteral("\b4"));
    typeInto(box(0), QStringLiteral("\b"));
    QCOMPARE(visibleZoomPictures(), QStringList());
    QCOMPARE(visibleCircles(), QStringList());
    QVERIFY(!zoomFocusVisible());
}

void TestMainWindow::zoomPanelOnOperandEdits_data()
{
    // The rows show that the two boxes are not treated alike: emptying the first box hides the
    // panel, emptying the second does not.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("byNext");             // show a gate by next, else by calculate
    QTest::addColumn<QString>("secondBoxBefore"); // keys into the second box first
    QTest::addColumn<int>("editedBox");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("hides");

    QTest::newRow("first box emptied") << "5"
                                       << "3" << true << "" << 0 << "\b" << true;
    // Refilling the box does not bring the pictures back; they return with the next replay.
    QTest::newRow("first box emptied and refilled") << "5"
                                                    << "3" << false << "" << 0 << "\b7" << true;
    QTest::newRow("second box emptied") << "5"
                                        << "3" << true << "" << 1 << "\b" << false;
    QTest::newRow("second box emptied and refilled") << "5"
                                                     << "3" << false << "" << 1 << "\b4" << false;
    QTest::newRow("typing into the first box") << "5"
                                               << "3" << false << "" << 0 << "1" << false;
    QTest::newRow("first box shortened, not empty") << "51"
                                                    << "3" << true << "" << 0 << "\b" << false;
    // Deleting the second operand leaves the panel as it is, but the next edit of the first box
    // hides it, even though that edit adds a digit. What counts is that a box is empty while the
    // first one changes.
    QTest::newRow("first box typed while the second is empty")
        << "5"
        << "3" << false << "\b" << 0 << "1" << true;
}

void TestMainWindow::zoomPanelOnOperandEdits()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, byNext);
    QFETCH(QString, secondBoxBefore);
    QFETCH(int, editedBox);
    QFETCH(QString, keys);
    QFETCH(bool, hides);

    enter(first, second);
    if (byNext)
        next();
    else
        calculate();
    const QStringList shown = visibleZoomPictures();
    // Next shows step 1 and calculate ends on step 49. Both are OR gates, so there are four
    // pictures either way: two inputs, the gate and the output. A NOT gate would give three.
    QCOMPARE(shown.size(), 4);
    const QStringList rings = visibleCircles();
    QCOMPARE(rings.size(), 1);

    typeInto(box(1), secondBoxBefore);
    // The keys sent to the second box beforehand must leave the panel alone, otherwise the check
    // after the real edit would prove nothing about that edit.
    QCOMPARE(visibleZoomPictures(), shown);

    typeInto(box(editedBox), keys);
    QCOMPARE(visibleZoomPictures(), hides ? QStringList() : shown);
    // The ring stays until the next replay, whatever happens to the panel.
    QCOMPARE(visibleCircles(), rings);
    QVERIFY(!zoomFocusVisible());
}

// ---------------------------------------------------------------------------
// Answer readout
// ---------------------------------------------------------------------------

void TestMainWindow::answerReadout_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("bits"); // bits 0 to 3

    // Keeps the rows short; the arguments are in the order bit 0 to bit 3.
    const auto bits = [](const char *b0, const char *b1, const char *b2, const char *b3) {
        return QStringList{QString::fromLatin1(b0), QString::fromLatin1(b1),
                           QString::fromLatin1(b2), QString::fromLatin1(b3)};
    };
    // The answer text is the full sum, while the four bits leave out multiples of 16. So 9 + 9
    // gives 18 = 16 + 2 and only bit 1 is set, and 99 + 99 gives 198 = 128 + 64 + 4 + 2, where
    // bits 1 and 2 remain.
    QTest::newRow("5 + 3") << "5"
                           << "3"
                           << "8" << bits("0", "0", "0", "1");
    QTest::newRow("9 + 9") << "9"
                           << "9"
                           << "18" << bits("0", "1", "0", "0");
    QTest::newRow("20 + 30") << "20"
                             << "30"
                             << "50" << bits("0", "1", "0", "0");
    QTest::newRow("99 + 99") << "99"
                             << "99"
                             << "198" << bits("0", "1", "1", "0");
    QTest::newRow("both empty") << ""
                                << ""
                                << "0" << bits("0", "0", "0", "0");
    QTest::newRow("-5 + 3") << "-5"
                            << "3"
                            << "-2" << bits("0", "-1", "0", "0");
    // A fraction ends up in bit 0, which can then be negative. For 3.5 the bits are -0.5, 0, 1, 0,
    // and -0.5 + 4 is 3.5 again. For 2.5 they are 0.5, 1, 0, 0, that is 0.5 + 2.
    QTest::newRow(".5 + 3") << ".5"
                            << "3"
                            << "3.5" << bits("-0.5", "0", "1", "0");
    QTest::newRow(".5 + 2") << ".5"
                            << "2"
                            << "2.5" << bits("0.5", "1", "0", "0");
    // In binary floating point .1 + .2 is not exactly 0.3. The row makes sure that neither the
    // answer nor bit 0 shows the trailing digits.
    QTest::newRow(".1 + .2") << ".1"
                             << ".2"
                             << "0.3" << bits("0.3", "0", "0", "0");
    // Here 1.8 is split as -0.2 + 2, so bit 1 is "1" and bit 0 carries the negative rest.
    QTest::newRow(".9 + .9") << ".9"
                             << ".9"
                             << "1.8" << bits("-0.2", "1", "0", "0");
    QTest::newRow("-0 + -0") << "-0"
                             << "-0"
                             << "0" << bits("0", "0", "0", "0");
    QTest::newRow("15 + 1") << "15"
                            << "1"
                            << "16" << bits("0", "0", "0", "0");
    QTest::newRow("-1 + empty") << "-1"
                                << ""
                                << "-1" << bits("-1", "0", "0", "0");
}

void TestMainWindow::answerReadout()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    QFETCH(QStringList, bits);

    enter(first, second);
    // Remembered because it differs between rows: next is disabled when a box is empty, and
    // calculate works in both cases.
    const bool nextBefore = button("Command3")->isEnabled();
    calculate();

    QCOMPARE(caption("Answer"), answer);
    for (int i = 0; i < 4; ++i) {
        const auto where = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning("at bit %d", i);
        });
        QCOMPARE(caption("Ans_Digi", i), bits[i]);
        const int ans = display::MainForm::label("Ans_Digi", i);
        QCOMPARE(surface().backColour(ans), display::WindowBackground);
        QCOMPARE(surface().foreColour(ans), display::WindowText);
        QCOMPARE(caption("Result", i), bits[i]);
        const int result = display::MainForm::label("Result", i);
        QCOMPARE(surface().backColour(result), bitBack(bits[i]));
        QCOMPARE(surface().foreColour(result), display::White);
    }
    QCOMPARE(caption("Label1"), QString());
    // Calculate leaves the counter and the step buttons alone.
    QCOMPARE(step(), 0);
    QCOMPARE(caption("Order"), QStringLiteral(" "));
    QVERIFY(!button("Command2")->isEnabled());
    QCOMPARE(button("Command3")->isEnabled(), nextBefore);
    // Calculate replays all the gates and the ring rests on the last one, step 49, although the
    // counter is still 0.
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC048")});

    // Calculating twice with the same operands must give the same picture; a value that fed back
    // into the next run would show up here.
    const Snapshot once = snapshot();
    calculate();
    const QString changed = difference(once, snapshot());
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// ---------------------------------------------------------------------------
// Step navigation
// ---------------------------------------------------------------------------

void TestMainWindow::walkToTheAnswerAndBack()
{
    enter(QStringLiteral("5"), QStringLiteral("3"));
    QVERIFY(button("Command3")->isEnabled());
    QVERIFY(!button("Command2")->isEnabled());

    // The walk covers all 49 gates. At every step exactly one ring is visible, next is enabled up
    // to step 48, and the answer appears only on arriving at step 49.
    for (int n = 1; n <= 49; ++n) {
        next();
        const auto where = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning("after next to %d", n);
        });
        QCOMPARE(step(), n);
        QCOMPARE(caption("Order"), QString::number(n));
        QVERIFY(button("Command2")->isEnabled());
        QCOMPARE(button("Command3")->isEnabled(), n < 49);
        QCOMPARE(visibleCircles(), QStringList{expectedCircle(n)});
        QVERIFY(visibleZoomPictures().contains(gatePicture(n)));
        QCOMPARE(caption("Answer"), n < 49 ? QString() : QStringLiteral("8"));
    }
    QCOMPARE(resultCaptions(), (QStringList{"0", "0", "0", "1"}));

    // Next has disabled itself: a click does nothing.
    next();
    QCOMPARE(step(), 49);

    // Back again: next stays disabled, the answer stays shown, previous is
    // disabled on arriving at 1.
    for (int n = 48; n >= 1; --n) {
        previous();
        const auto where = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning("after previous to %d", n);
        });
        QCOMPARE(step(), n);
        QCOMPARE(caption("Order"), QString::number(n));
        // Arriving at 1 from above disables previous. Arriving at 1 from 0 leaves it enabled,
        // which previousFromOneReachedFromZero() shows, so the button's state depends on the way
        // taken and not on the counter alone.
        QCOMPARE(button("Command2")->isEnabled(), n >= 2);
        QVERIFY(!button("Command3")->isEnabled());
        QCOMPARE(visibleCircles(), QStringList{expectedCircle(n)});
        QVERIFY(visibleZoomPictures().contains(gatePicture(n)));
        QCOMPARE(caption("Answer"), QStringLiteral("8"));
    }
    // Previous is disabled here, so this click must leave the counter at 1.
    previous();
    QCOMPARE(step(), 1);
    QCOMPARE(caption("Order"), QStringLiteral("1"));
}

void TestMainWindow::previousFromOneReachedFromZero()
{
    enter(QStringLiteral("5"), QStringLiteral("3"));
    next();
    QCOMPARE(step(), 1);
    // The first next enables previous, so from here one more step back to 0 is possible.
    QVERIFY(button("Command2")->isEnabled());
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC001")});
    const Snapshot atOne = snapshot();

    previous();
    QCOMPARE(step(), 0);
    // Back at 0 the label reads "0" and not the single blank of a new window, so the two states
    // can be told apart.
    QCOMPARE(caption("Order"), QStringLiteral("0"));
    QVERIFY(!button("Command2")->isEnabled());
    QVERIFY(button("Command3")->isEnabled());
    // Counter 0 replays nothing: only Order changes.
    Snapshot expected = atOne;
    // Ring, zoom panel, wires and nets of step 1 all stay on screen, so the expected snapshot is
    // the earlier one with a single caption replaced.
    expected.captions[display::MainForm::label("Order")] = QStringLiteral("0");
    const QString changed = difference(expected, snapshot());
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    previous();
    QCOMPARE(step(), 0);
}

void TestMainWindow::calculateInTheMiddleOfAWalk()
{
    enter(QStringLiteral("5"), QStringLiteral("3"));
    for (int n = 1; n <= 5; ++n)
        next();
    calculate();
    QCOMPARE(step(), 5);
    QCOMPARE(caption("Order"), QStringLiteral("5"));
    // The display shows the last gate while the counter is still at 5. With 5 + 3 there is no
    // carry out of bit 3, hence the OR of 0 and 0 in the panel.
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC048")});
    QCOMPARE(visibleZoomPictures(), (QStringList{"Input_X0", "Input_Y0", "Or_Gate", "Output_0"}));
    QCOMPARE(caption("Answer"), QStringLiteral("8"));
    QVERIFY(button("Command2")->isEnabled());
    QVERIFY(button("Command3")->isEnabled());
    const Snapshot calculated = snapshot();

    // The walk goes on from the counter and not from the gate that calculate displayed, so this
    // replays step 6.
    next();
    QCOMPARE(step(), 6);
    QCOMPARE(caption("Order"), QStringLiteral("6"));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC006")});
    QVERIFY(visibleZoomPictures().contains(QStringLiteral("Not_Gate")));
    // Gates 7 to 49 keep the calculation's values and colours, and the
    // answer stays: apart from the ring, the zoom panel and Order nothing
    // differs from the calculation.
    const Snapshot now = snapshot();
    Snapshot expected = calculated;
    // Rings are shapes and the zoom panel consists of pictures, so both lists are taken over
    // whole. Captions, wire colours and nets are still compared.
    expected.shapes = now.shapes;
    expected.pictures = now.pictures;
    expected.captions[display::MainForm::label("Order")] = QStringLiteral("6");
    const QString changed = difference(expected, now);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestMainWindow::operandChangeAfterTheLastGateCountsOn()
{
    enter(QStringLiteral("5"), QStringLiteral("3"));
    for (int n = 1; n <= 49; ++n)
        next();
    QVERIFY(!button("Command3")->isEnabled());

    // Emptying a box does not enable next; the digit typed afterwards does, even though the
    // counter stands on the last gate.
    typeInto(box(1), QStringLiteral("\b"));
    QVERIFY(!button("Command3")->isEnabled());
    typeInto(box(1), QStringLiteral("4"));
    QVERIFY(button("Command3")->isEnabled());

    next();
    // The counter is not limited to 49. Each operand edit allows one more next, which replays the
    // last gate with the new values: 5 + 4 gives 9, with bits 0 and 3 set. The ring therefore
    // stays at CC048 while Order counts up.
    QCOMPARE(step(), 50);
    QCOMPARE(caption("Order"), QStringLiteral("50"));
    QVERIFY(!button("Command3")->isEnabled());
    QVERIFY(button("Command2")->isEnabled());
    QCOMPARE(caption("Answer"), QStringLiteral("9"));
    QCOMPARE(resultCaptions(), (QStringList{"1", "0", "0", "1"}));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC048")});

    typeInto(box(0), QStringLiteral("\b6"));
    QVERIFY(button("Command3")->isEnabled());
    // Same path with the first operand changed: 6 + 4 gives 10 and the counter goes to 51.
    next();
    QCOMPARE(step(), 51);
    QCOMPARE(caption("Order"), QStringLiteral("51"));
    QVERIFY(!button("Command3")->isEnabled());
    QCOMPARE(caption("Answer"), QStringLiteral("10"));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC048")});
}

void TestMainWindow::calculateAndPreviousWithAnEmptyBox()
{
    enter(QStringLiteral("5"), QStringLiteral("3"));
    for (int n = 1; n <= 3; ++n)
        next();
    // An empty box blocks next but not previous or calculate; both are used below while next stays
    // disabled.
    typeInto(box(1), QStringLiteral("\b"));
    QVERIFY(!button("Command3")->isEnabled());

    previous();
    QCOMPARE(step(), 2);
    QCOMPARE(caption("Order"), QStringLiteral("2"));
    QVERIFY(button("Command2")->isEnabled());
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC002")});
    // Step 2 is a0 AND b0 with the empty box read as 0.
    QCOMPARE(visibleZoomPictures(), (QStringList{"Input_X1", "Input_Y0", "And_Gate", "Output_0"}));

    calculate();
    // The empty box counts as 0, so 5 alone gives 5, with bits 0 and 2 set.
    QCOMPARE(caption("Answer"), QStringLiteral("5"));
    QCOMPARE(resultCaptions(), (QStringList{"1", "0", "1", "0"}));
    QCOMPARE(caption("Order"), QStringLiteral("2"));
    QVERIFY(!button("Command3")->isEnabled());
}

void TestMainWindow::laterGatesKeepAnEarlierReplay()
{
    enter(QStringLiteral("15"), QStringLiteral("1"));
    calculate();
    QCOMPARE(caption("Answer"), QStringLiteral("16"));
    const Snapshot full = snapshot();
    // 15 + 1 produces a carry at every bit position, so these four nets are 1 and remain
    // recognisable when they go stale later.
    for (int carry : {3, 23, 40, 52})
        QCOMPARE(net(carry), 1);

    // Two backspaces remove "15" and one removes "1". The calculation left the counter at 0, so
    // the ten steps that follow are gates 1 to 10.
    typeInto(box(0), QStringLiteral("\b\b0"));
    typeInto(box(1), QStringLiteral("\b0"));
    for (int n = 1; n <= 10; ++n)
        next();
    QCOMPARE(step(), 10);

    const Snapshot now = snapshot();
    // Goes through all gates by their output net. Up to step 10 the nets must have the values for
    // 0 + 0; beyond that, values and wire colours must be those of the earlier 15 + 1.
    for (int s = 1; s <= model::GateCount; ++s) {
        const int out = model::gateStep(s).output;
        const auto where = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning("output net %d of step %d", out, s);
        });
        if (s <= 10) {
            // Replayed with 0 and 0: only the NOT outputs are 1.
            const int value = contains(NotOutputNets, out) ? 1 : 0;
            QCOMPARE(net(out), value);
            const QString wrong =
                wireError(surface(), out, value == 1 ? display::Red : display::WindowText);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        } else {
            QCOMPARE(now.nets[out], full.nets[out]);
            const int first = display::firstSegment(out);
            for (int seg = first; seg < first + display::segmentCount(out); ++seg)
                QCOMPARE(now.segments[seg], full.segments[seg]);
        }
    }
    // Both operands are 0 now, yet these nets still hold 1, because a step replays its own gate
    // and does not recalculate the gates behind it.
    for (int stale : {19, 23, 52})
        QCOMPARE(net(stale), 1);
    // The operand wires follow the boxes at once, without any gate being replayed.
    for (int operandNet : OperandNets) {
        const QString wrong = wireError(surface(), operandNet, display::DarkPurple);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QCOMPARE(caption("Answer"), QStringLiteral("16"));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC009")});
}

void TestMainWindow::pageKeysAndReturn()
{
    QLineEdit *text1 = box(0);
    QLineEdit *text2 = box(1);
    text1->setFocus(Qt::OtherFocusReason);
    // Page Down is sent to the text box that has the focus and not to a button, and it follows the
    // same enabled state as the next button.
    QTest::keyClick(text1, Qt::Key_PageDown); // next is disabled
    QCOMPARE(step(), 0);
    QCOMPARE(caption("Order"), QStringLiteral(" "));

    enter(QStringLiteral("5"), QStringLiteral("3"));
    text2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text2, Qt::Key_PageUp); // previous is disabled
    QCOMPARE(step(), 0);
    QTest::keyClick(text2, Qt::Key_PageDown);
    QCOMPARE(step(), 1);
    QCOMPARE(caption("Order"), QStringLiteral("1"));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC001")});
    QTest::keyClick(text2, Qt::Key_PageDown);
    QCOMPARE(step(), 2);
    QTest::keyClick(text2, Qt::Key_PageUp);
    QCOMPARE(step(), 1);
    // The counter went 1, 2, 1, so previous is disabled on this arrival and the Page Up that
    // follows has no effect.
    QVERIFY(!button("Command2")->isEnabled());
    QTest::keyClick(text2, Qt::Key_PageUp);
    QCOMPARE(step(), 1);

    // Return in either box calculates; the counter stays.
    QTest::keyClick(text2, Qt::Key_Return);
    QCOMPARE(caption("Answer"), QStringLiteral("8"));
    QCOMPARE(visibleCircles(), QStringList{QStringLiteral("CC048")});
    QCOMPARE(step(), 1);
    // The first box changes from 5 to 6, so Return in it must give 6 + 3 = 9, while Order still
    // shows the step reached with the page keys.
    typeInto(text1, QStringLiteral("\b6"));
    text1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(caption("Answer"), QStringLiteral("9"));
    QCOMPARE(caption("Order"), QStringLiteral("1"));

    // Page Down stops where next disables itself.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(text1, Qt::Key_PageDown);
    QCOMPARE(step(), 49);
    QVERIFY(!button("Command3")->isEnabled());
}

// ---------------------------------------------------------------------------
// Zoom panel pictures of a step
// ---------------------------------------------------------------------------

void TestMainWindow::zoomPictureSets_data()
{
    // A row types the operands, takes the given number of steps forward and back, may then
    // calculate, and lists the complete set of pictures expected at the end.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("nexts");
    QTest::addColumn<int>("previouses");
    QTest::addColumn<bool>("calculateAfter");
    QTest::addColumn<QStringList>("pictures"); // in the order of ZoomPictureNames

    using L = QStringList;
    QTest::newRow("step 1 OR 0 0 gives 0")
        << "0"
        << "0" << 1 << 0 << false << L{"Input_X0", "Input_Y0", "Or_Gate", "Output_0"};
    QTest::newRow("step 1 OR 1 0 gives 1")
        << "1"
        << "0" << 1 << 0 << false << L{"Input_X1", "Input_Y0", "Or_Gate", "Output_1"};
    QTest::newRow("step 1 OR 0 1 gives 1")
        << "0"
        << "1" << 1 << 0 << false << L{"Input_X0", "Input_Y1", "Or_Gate", "Output_1"};
    QTest::newRow("step 1 OR 1 1 gives 1")
        << "1"
        << "1" << 1 << 0 << false << L{"Input_X1", "Input_Y1", "Or_Gate", "Output_1"};
    QTest::newRow("step 2 AND 0 0 gives 0")
        << "0"
        << "0" << 2 << 0 << false << L{"Input_X0", "Input_Y0", "And_Gate", "Output_0"};
    QTest::newRow("step 2 AND 1 0 gives 0")
        << "1"
        << "0" << 2 << 0 << false << L{"Input_X1", "Input_Y0", "And_Gate", "Output_0"};
    QTest::newRow("step 2 AND 0 1 gives 0")
        << "0"
        << "1" << 2 << 0 << false << L{"Input_X0", "Input_Y1", "And_Gate", "Output_0"};
    QTest::newRow("step 2 AND 1 1 gives 1")
        << "1"
        << "1" << 2 << 0 << false << L{"Input_X1", "Input_Y1", "And_Gate", "Output_1"};
    // A NOT gate has one input with pictures of its own, so three pictures are expected. Coming
    // from the AND of step 2, its two input pictures must have gone.
    QTest::newRow("step 3 NOT 0 gives 1, after an AND")
        << "0"
        << "0" << 3 << 0 << false << L{"Input_ForNot0", "Not_Gate", "Output_1"};
    QTest::newRow("step 3 NOT 1 gives 0, after an AND")
        << "1"
        << "1" << 3 << 0 << false << L{"Input_ForNot1", "Not_Gate", "Output_0"};
    QTest::newRow("step 4 AND 1 0 gives 0, after a NOT")
        << "0"
        << "0" << 4 << 0 << false << L{"Input_X1", "Input_Y0", "And_Gate", "Output_0"};
    // With 1 and 0 the AND of step 2 gives 0 and the NOT of step 3 turns that into 1, so step 4
    // sees 1 on both inputs. With 0 and 0, in the row before, one input is 0.
    QTest::newRow("step 4 AND 1 1 gives 1, after a NOT")
        << "1"
        << "0" << 4 << 0 << false << L{"Input_X1", "Input_Y1", "And_Gate", "Output_1"};
    QTest::newRow("step 6 NOT 0 gives 1")
        << "0"
        << "0" << 6 << 0 << false << L{"Input_ForNot0", "Not_Gate", "Output_1"};
    QTest::newRow("back from step 4 to the NOT of step 3")
        << "1"
        << "1" << 4 << 1 << false << L{"Input_ForNot1", "Not_Gate", "Output_0"};
    // The last OR shows whether the sum leaves the four bits: 15 + 1 = 16 does, through one of its
    // inputs. 15 + 15 = 30 below sets both.
    QTest::newRow("calculate 15 + 1: step 49 OR 1 0 gives 1")
        << "15"
        << "1" << 0 << 0 << true << L{"Input_X1", "Input_Y0", "Or_Gate", "Output_1"};
    QTest::newRow("calculate 0 + 0: step 49 OR 0 0 gives 0")
        << "0"
        << "0" << 0 << 0 << true << L{"Input_X0", "Input_Y0", "Or_Gate", "Output_0"};
    QTest::newRow("calculate 15 + 15: step 49 OR 1 1 gives 1")
        << "15"
        << "15" << 0 << 0 << true << L{"Input_X1", "Input_Y1", "Or_Gate", "Output_1"};
    // Step 3 has put the pictures of a NOT gate on the panel, and the calculation has to replace
    // them by those of an OR gate.
    QTest::newRow("calculate after a NOT step")
        << "0"
        << "0" << 3 << 0 << true << L{"Input_X0", "Input_Y0", "Or_Gate", "Output_0"};
}

void TestMainWindow::zoomPictureSets()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, nexts);
    QFETCH(int, previouses);
    QFETCH(bool, calculateAfter);
    QFETCH(QStringList, pictures);

    enter(first, second);
    for (int i = 0; i < nexts; ++i) {
        next();
        // Checked after each single step, so that a Zoom_Focus shown briefly on the way is noticed
        // as well.
        QVERIFY(!zoomFocusVisible());
    }
    for (int i = 0; i < previouses; ++i)
        previous();
    if (calculateAfter)
        calculate();
    // The list has to match exactly, so a picture left over from an earlier step fails the row
    // just as a missing one does.
    QCOMPARE(visibleZoomPictures(), pictures);
    QVERIFY(!zoomFocusVisible());
}

// ---------------------------------------------------------------------------
// Wire colours
// ---------------------------------------------------------------------------

void TestMainWindow::wireColours()
{
    // As the window is created every segment is red, although every net is 0.
    for (int s = 0; s < int(display::Segments.size()); ++s)
        QCOMPARE(surface().segmentColour(s), display::Red);

    enter(QStringLiteral("0"), QStringLiteral("0"));
    for (int n = 1; n <= model::LastNet; ++n) {
        // Typing two zeros repaints the eight operand groups only. The gate wires keep the red of
        // the new window until they are replayed.
        const Colour expected = contains(OperandNets, n) ? display::DarkPurple : display::Red;
        const QString wrong = wireError(surface(), n, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    calculate();
    for (int n = 1; n <= model::LastNet; ++n) {
        // After the calculation there are three cases: operand wires at 0 are DarkPurple, NOT
        // outputs are 1 and red, and the remaining gate outputs are 0 and shown in WindowText.
        Colour expected = display::WindowText;
        if (contains(OperandNets, n))
            expected = display::DarkPurple;
        else if (contains(NotOutputNets, n))
            expected = display::Red;
        const QString wrong = wireError(surface(), n, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // An operand changed afterwards recolours only its own four groups.
    const Snapshot calculated = snapshot();
    typeInto(box(0), QStringLiteral("\b7"));
    // 7 is 1 + 2 + 4, so the nets of bits 0 to 2 turn red, while net 41, bit 3, keeps DarkPurple.
    for (int n : {1, 7, 24}) {
        const QString wrong = wireError(surface(), n, display::Red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    const QString wrong = wireError(surface(), 41, display::DarkPurple);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const Snapshot now = snapshot();
    Snapshot expected = calculated;
    for (int n : Operands[0].nets)
        adoptNet(expected, now, n);
    // Only the segments are compared, because the captions of the edited operand are meant to
    // differ here.
    QCOMPARE(now.segments, expected.segments);
}

// ---------------------------------------------------------------------------
// Text that is not a number, and more text than fits
// ---------------------------------------------------------------------------

void TestMainWindow::unusualText_data()
{
    QTest::addColumn<int>("operand");
    // The Entry value travels as an int and is cast back in the test.
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("input");
    // Only the beginning is fixed, because the box may cut a text in the middle of a surrogate
    // pair. For "7" and an emoji the row requires the 7 and leaves open what follows it.
    QTest::addColumn<QString>("boxStart"); // what the box holds begins so
    QTest::addColumn<QStringList>("bits");
    QTest::addColumn<QString>("nets");

    struct Row {
        const char *name;
        Entry how;
        // UTF-16 views can hold a lone surrogate, which could not be written as valid UTF-8.
        std::u16string_view input;
        std::u16string_view boxStart;
        // One character per bit, which is enough since no row here expects a caption such as "-1".
        // The pasted 12345 is cut to 12 = 4 + 8, hence 0011.
        const char *bits;
        const char *nets;
    };
    const Row rows[] = {
        {"pasted 12345", Entry::Paste, u"12345", u"12", "0011", "0011"},
        {"pasted Thai word", Entry::Paste, u"กินข้าว", u"กิ", "0000", "0000"},
        {"typed Thai consonant and tone mark", Entry::Keys, u"ก่", u"ก่", "0000", "0000"},
        {"typed Thai consonant and vowel", Entry::Keys, u"กิ", u"กิ", "0000", "0000"},
        {"committed Thai consonant and vowel", Entry::InputMethod, u"กิ", u"กิ", "0000", "0000"},
        {"typed Thai digits", Entry::Keys, u"๑๒", u"๑๒", "0000", "0000"},
        {"typed emoji", Entry::Keys, u"\U0001F600", u"\U0001F600", "0000", "0000"},
        {"pasted digit and emoji", Entry::Paste, u"7\U0001F600", u"7", "1110", "1110"},
        {"committed lone high surrogate", Entry::InputMethod, u"\xD83D", u"\xD83D", "0000", "0000"},
        {"committed digit and lone low surrogate", Entry::InputMethod, u"5\xDE00", u"5\xDE00",
         "1010", "1010"},
    };
    for (int operand = 0; operand < 2; ++operand) {
        for (const Row &r : rows) {
            QStringList bits;
            for (const char *b = r.bits; *b; ++b)
                bits << QString(QLatin1Char(*b));
            QTest::addRow("%s %s", Operands[std::size_t(operand)].box.data(), r.name)
                << operand << int(r.how) << QStringView(r.input).toString()
                << QStringView(r.boxStart).toString() << bits << QString::fromLatin1(r.nets);
        }
    }
}

void TestMainWindow::unusualText()
{
    QFETCH(int, operand);
    QFETCH(int, how);
    QFETCH(QString, input);
    QFETCH(QString, boxStart);
    QFETCH(QStringList, bits);
    QFETCH(QString, nets);

    const OperandControls &op = Operands[std::size_t(operand)];
    QLineEdit *edit = box(operand);
    edit->setFocus(Qt::OtherFocusReason);
    // The three ways reach the line edit by different routes: key events, a paste shortcut and an
    // input method event. The limits on the text must hold for each of them.
    switch (Entry(how)) {
    case Entry::Keys:
        typeInto(edit, input);
        break;
    case Entry::Paste:
        paste(edit, input);
        break;
    case Entry::InputMethod:
        commitText(edit, input);
        break;
    }

    const QString text = edit->text();
    // size() counts UTF-16 units and not visible characters, so one emoji fills the box, and so
    // does a Thai consonant with its vowel sign.
    QVERIFY2(text.size() <= 2, qPrintable(text));
    QVERIFY2(text.startsWith(boxStart), qPrintable(text));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(caption(op.entry, i), bits[i]);
        for (std::string_view stage : op.stages) {
            QCOMPARE(caption(stage, i), bits[i]);
            QCOMPARE(surface().backColour(display::MainForm::label(stage, i)), bitBack(bits[i]));
        }
        // The decimal labels repeat the box's text as it is, even where the bits treat it as 0.
        QCOMPARE(caption(op.decimal, i), text);
        QCOMPARE(net(op.nets[std::size_t(i)]), nets.at(i) == QLatin1Char('1') ? 1 : 0);
    }
    // The decimal labels paint whatever the box holds.
    QVERIFY(!m_window->grab().isNull());
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

void TestMainWindow::wirePixels()
{
    const QColor red(255, 0, 0);
    // Going through rgb() reduces the palette colour to plain 8-bit RGB, the form in which
    // pixelAt() returns its result; comparing QColors also compares how they are stored.
    const QColor text(surface().palette().color(QPalette::Active, QPalette::Text).rgb());
    const QPoint carry = uncoveredWirePixel(3);
    const QPoint operandWire = uncoveredWirePixel(1);
    // An x of -1 means that no free pixel was found. Without these checks the test would go on to
    // read outside the image.
    QVERIFY(carry.x() >= 0);
    QVERIFY(operandWire.x() >= 0);
    QCOMPARE(pixelAt(m_window.get(), carry), red);
    QCOMPARE(pixelAt(m_window.get(), operandWire), red);

    enter(QStringLiteral("0"), QStringLiteral("0"));
    // This is the DarkPurple of an operand wire at 0, checked here as painted and not as stored in
    // the surface.
    QCOMPARE(pixelAt(m_window.get(), operandWire), QColor(64, 0, 64));
    calculate();
    QCOMPARE(pixelAt(m_window.get(), carry), text);

    // The carry wire turns red again only at the next replay.
    typeInto(box(0), QStringLiteral("\b1"));
    typeInto(box(1), QStringLiteral("\b1"));
    // The operand wire shows its new 1 straight after typing, whereas net 3 keeps the colour of
    // the 0 + 0 calculation until the second calculate() below.
    QCOMPARE(pixelAt(m_window.get(), operandWire), red);
    QCOMPARE(pixelAt(m_window.get(), carry), text);
    calculate();
    QCOMPARE(pixelAt(m_window.get(), carry), red);
}

void TestMainWindow::resultBoxPixel_data()
{
    // The red column states whether the box must be painted red; the other rows expect the
    // palette's text colour as background.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("red");

    QTest::newRow("5 + 3, bit 3 is 1") << "5"
                                       << "3" << 3 << true;
    QTest::newRow("5 + 3, bit 0 is 0") << "5"
                                       << "3" << 0 << false;
    QTest::newRow("1 + 0, bit 0 is 1") << "1"
                                       << "0" << 0 << true;
    // Bit 0 of 2.5 is shown as "0.5". It is not zero, but since its caption is not exactly "1" the
    // box stays dark.
    QTest::newRow(".5 + 2, bit 0 is 0.5") << ".5"
                                          << "2" << 0 << false;
}

void TestMainWindow::resultBoxPixel()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, bit);
    QFETCH(bool, red);

    // Just inside the box's one-pixel border, away from the centred digit.
    const QRect area = display::Surface::labelArea(display::MainForm::label("Result", bit));
    // Two pixels in from the corner on both axes clears the border and still lies far from the
    // digit, so the pixel shows the pure back colour.
    const QPoint inside = area.topLeft() + QPoint(2, 2);
    const QPalette &pal = surface().palette();
    // Before the first answer the box shows the window background.
    QCOMPARE(pixelAt(m_window.get(), inside),
             QColor(pal.color(QPalette::Active, QPalette::Base).rgb()));

    enter(first, second);
    calculate();
    const QColor expected =
        red ? QColor(255, 0, 0) : QColor(pal.color(QPalette::Active, QPalette::Text).rgb());
    QCOMPARE(pixelAt(m_window.get(), inside), expected);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// after the class, because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
