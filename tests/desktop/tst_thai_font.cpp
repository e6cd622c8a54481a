// Every Thai text of the program is drawn with real glyphs, whatever Thai
// fonts the machine has. The test runs twice: with the machine's own fonts,
// where an installed Thai family comes first, and under a private fontconfig
// configuration that has one Latin font and no Thai one (CTest sets
// FONTCONFIG_FILE and ADDER_SIM_NO_THAI_FONTS), where only the program's
// embedded font can draw Thai. Either way no character may come out as the
// missing-glyph box.

#include "desktop/about_box.h"
#include "desktop/application.h"
#include "desktop/circuit_view.h"
#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/surface.h"
#include "desktop/text.h"
#include "layout/tables.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A text as the program draws it: where it is, its words and its font.
struct Caption {
    QString where;
    QString text;
    QFont font;
};

bool isThai(char32_t c)
{
    return c >= 0x0E00 && c <= 0x0E7F;
}

bool containsThai(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return std::any_of(ucs4.begin(), ucs4.end(), [](uint c) { return isThai(c); });
}

// The glyphs of @p text in @p font as Qt shapes it for painting, each run
// in the font that the run was resolved to.
QList<QGlyphRun> shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The family name that the font file of @p font gives itself (its 'name'
// table): QRawFont::familyName() is the name it was asked for, which may be
// a substitute's.
QString familyOf(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    const auto word = [&table](qsizetype at) {
        return at + 2 <= table.size() ? quint16(quint8(table[at]) << 8 | quint8(table[at + 1]))
                                      : quint16(0);
    };
    const int count = word(2);
    const int strings = word(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        // Windows, Unicode BMP, family name: UTF-16 big-endian.
        if (word(record) != 3 || word(record + 2) != 1 || word(record + 6) != 1)
            continue;
        const int length = word(record + 8);
        const qsizetype start = strings + word(record + 10);
        QString name;
        for (qsizetype at = start; at + 1 < start + length; at += 2)
            name += QChar(word(at));
        return name;
    }
    return {};
}

// What is wrong with the glyphs of @p caption: characters that come out as
// the missing glyph (with the font that was tried for them), a Thai caption
// that @p thaiFamily has no part in, or the embedded font drawing beside an
// installed Thai family; empty when all is well.
QString glyphProblems(const Caption &caption, const QString &thaiFamily)
{
    QStringList missing;
    QStringList families;
    for (const QGlyphRun &run : shape(caption.text, caption.font)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        families << familyOf(run.rawFont());
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            missing << familyOf(run.rawFont());
    }
    const QString where = QStringLiteral("%1 \"%2\"").arg(caption.where, caption.text);
    if (!missing.isEmpty())
        return QStringLiteral("%1: missing glyphs in %2").arg(where, missing.join(u", "));
    if (containsThai(caption.text) && !families.contains(thaiFamily))
        return QStringLiteral("%1: drawn in %2, not in %3")
            .arg(where, families.join(u", "), thaiFamily);
    // The embedded font stands back for an installed Thai family.
    const QString embedded = QString::fromLatin1(desktop::EmbeddedThaiFamily);
    if (thaiFamily != embedded && families.contains(embedded))
        return QStringLiteral("%1: drawn in part in %2, though %3 is installed")
            .arg(where, embedded, thaiFamily);
    return {};
}

// The family that should draw Thai: the first substitute of the design
// family that is installed and covers Thai. Without any installed Thai
// family that is the embedded one, the last substitute.
QString expectedThaiFamily()
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Thai);
    // Qt keeps the substitutes in lower case.
    const QStringList substitutes = QFont::substitutes(QString::fromLatin1(desktop::DesignFamily));
    for (const QString &substitute : substitutes) {
        for (const QString &family : installed) {
            if (family.compare(substitute, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return {};
}

// The ink of a caption: the pixels of @p area (logical) that differ clearly
// between a grab with the caption and one without it.
int inkBetween(const QImage &with, const QImage &without, const QRect &area)
{
    const qreal ratio = with.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int before = without.pixelColor(x, y).lightness();
            if (qAbs(with.pixelColor(x, y).lightness() - before) > 64)
                ++ink;
        }
    }
    return ink;
}

// Sends @p text as the text of one key press, as a Thai keyboard layout does.
void typeThai(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

} // namespace

class TestThaiFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void thaiComesFromTheFirstInstalledSubstitute();
    void everyCaptionHasItsGlyphs_data();
    void everyCaptionHasItsGlyphs();
    void thaiCaptionsLeaveInk_data();
    void thaiCaptionsLeaveInk();

private:
    QList<Caption> captions() const;

    std::unique_ptr<desktop::MainWindow> m_window;
    bool m_noThaiFonts = false;
};

void TestThaiFont::initTestCase()
{
    desktop::prepareApplication();
    m_noThaiFonts = qEnvironmentVariableIsSet("ADDER_SIM_NO_THAI_FONTS");
    if (m_noThaiFonts) {
        // The fixture itself: no Thai family installed, at most the program's own.
        QStringList installed = QFontDatabase::families(QFontDatabase::Thai);
        installed.removeAll(QString::fromLatin1(desktop::EmbeddedThaiFamily));
        QVERIFY2(installed.isEmpty(), qPrintable(installed.join(u", ")));
    }
}

void TestThaiFont::init()
{
    m_window = std::make_unique<desktop::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Thai typed into both boxes, and the numbers they stand for computed.
    for (int box : {layout::widget("Text1"), layout::widget("Text2")}) {
        QLineEdit *edit = m_window->textBox(box);
        edit->setFocus();
        typeThai(edit, QStringLiteral("ปู"));
        QCOMPARE(edit->text(), QStringLiteral("ปู"));
    }
    m_window->button(layout::widget("Command1"))->click();
}

void TestThaiFont::cleanup()
{
    m_window.reset();
}

// Every text that the main window, the credits box and Qt's own context
// menu of a text box draw, each with the font it is drawn in.
QList<Caption> TestThaiFont::captions() const
{
    QList<Caption> all;
    for (std::size_t i = 0; i < layout::Labels.size(); ++i) {
        const layout::LabelSpec &spec = layout::Labels[i];
        all.append({desktop::controlName(spec.name, spec.index),
                    desktop::toQString(m_window->form().caption(int(i))),
                    desktop::fontFor(spec.font)});
    }
    for (int w = 0; w < int(layout::Widgets.size()); ++w) {
        const layout::WidgetSpec &spec = layout::Widgets[std::size_t(w)];
        const QString name = desktop::controlName(spec.name, -1);
        if (spec.kind == layout::WidgetKind::CommandButton) {
            const QPushButton *button = m_window->button(w);
            all.append({name, button->text(), button->font()});
        } else {
            const QLineEdit *edit = m_window->textBox(w);
            all.append({name, edit->text(), edit->font()});
        }
    }

    const desktop::AboutBox about(m_window.get());
    for (const QLabel *label : about.findChildren<QLabel *>())
        all.append({QStringLiteral("about.") + label->objectName(), label->text(), label->font()});
    for (const QPlainTextEdit *edit : about.findChildren<QPlainTextEdit *>()) {
        const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            all.append({QStringLiteral("about.") + edit->objectName(), line, edit->font()});
    }
    for (const QPushButton *button : about.findChildren<QPushButton *>())
        all.append(
            {QStringLiteral("about.") + button->objectName(), button->text(), button->font()});

    const std::unique_ptr<QMenu> menu(
        m_window->textBox(layout::widget("Text1"))->createStandardContextMenu());
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            all.append({QStringLiteral("context menu"), action->text().remove(QLatin1Char('&')),
                        menu->font()});
    }

    all.removeIf([](const Caption &c) { return c.text.trimmed().isEmpty(); });
    return all;
}

void TestThaiFont::thaiComesFromTheFirstInstalledSubstitute()
{
    const QString expected = expectedThaiFamily();
    QVERIFY2(!expected.isEmpty(), "no substitute of the design family draws Thai");
    if (m_noThaiFonts)
        QCOMPARE(expected, QString::fromLatin1(desktop::EmbeddedThaiFamily));
    else if (QFontDatabase::families(QFontDatabase::Thai).size() > 1)
        QVERIFY2(expected != QString::fromLatin1(desktop::EmbeddedThaiFamily),
                 "the embedded font is taken before an installed Thai family");

    for (layout::FontKind kind :
         {layout::FontKind::Default, layout::FontKind::Edit, layout::FontKind::Regular12,
          layout::FontKind::Bold12, layout::FontKind::Regular14, layout::FontKind::Regular18}) {
        const QRawFont raw = QRawFont::fromFont(desktop::fontFor(kind), QFontDatabase::Thai);
        QCOMPARE(familyOf(raw), expected);
    }
}

void TestThaiFont::everyCaptionHasItsGlyphs_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("Thai captions") << QStringLiteral("thai");
    QTest::newRow("other captions") << QStringLiteral("other");
}

void TestThaiFont::everyCaptionHasItsGlyphs()
{
    QFETCH(QString, which);
    const QString thaiFamily = expectedThaiFamily();
    int checked = 0;
    QStringList failures;
    for (const Caption &caption : captions()) {
        if (containsThai(caption.text) != (which == QLatin1String("thai")))
            continue;
        ++checked;
        const QString problems = glyphProblems(caption, thaiFamily);
        if (!problems.isEmpty())
            failures << problems;
    }
    QVERIFY2(checked > 0, "no caption of this kind");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestThaiFont::thaiCaptionsLeaveInk_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("label on the surface") << QStringLiteral("Label2");
    QTest::newRow("button") << QStringLiteral("Command1");
    QTest::newRow("text box with typed Thai") << QStringLiteral("Text1");
}

// The glyphs are not only there but have outlines that rasterise: inside its
// control the caption leaves ink that is gone once the caption is cleared.
void TestThaiFont::thaiCaptionsLeaveInk()
{
    QFETCH(QString, control);
    const std::string name = control.toStdString();
    QWidget *widget = nullptr;
    QRect area;
    std::function<void()> clear;
    bool transparentLabel = false;
    if (control.startsWith(QLatin1String("Label"))) {
        // A transparent label on the window background: without its caption
        // its area is the background.
        widget = &m_window->surface();
        area = desktop::Surface::labelArea(layout::findLabel(name));
        transparentLabel = true;
    } else if (control.startsWith(QLatin1String("Command"))) {
        QPushButton *button = m_window->button(layout::findWidget(name));
        widget = button;
        area = button->rect();
        clear = [button] { button->setText(QString()); };
    } else {
        QLineEdit *edit = m_window->textBox(layout::findWidget(name));
        edit->clearFocus(); // no text cursor in the grabs
        widget = edit;
        area = edit->rect();
        clear = [edit] { edit->clear(); };
    }
    const QImage with = widget->grab().toImage();
    QImage without = with;
    if (transparentLabel) {
        without.fill(desktop::qColor(layout::WindowBackground));
    } else {
        clear();
        QApplication::processEvents();
        without = widget->grab().toImage();
    }

    // Even the two letters of "ปู" at 13 pixels ink 35 pixels or more.
    const int ink = inkBetween(with, without, area);
    const qreal ratio = with.devicePixelRatio();
    QVERIFY2(ink >= 20 * ratio * ratio, qPrintable(QStringLiteral("%1 pixels of ink").arg(ink)));
}

QTEST_MAIN(TestThaiFont)
#include "tst_thai_font.moc"
