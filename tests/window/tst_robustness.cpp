// Whatever is typed and however often the buttons are pressed, the window
// keeps a consistent state and never crashes.
#include "app/main_window.h"
#include "display/fonts.h"
#include "display/layout_data.h"
#include "display/surface.h"
#include "model/netlist.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace display;

namespace {

// Printable ASCII, Thai consonants, vowels, tone marks and digits, control
// characters, a combining mark, both halves of an emoji on their own, and
// a few oddities.
std::vector<QChar> alphabet()
{
    std::vector<QChar> chars;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        chars.emplace_back(c);
    for (char16_t c = 0x0E01; c <= 0x0E2E; ++c) // ก .. ฮ
        chars.emplace_back(c);
    for (char16_t c = 0x0E30; c <= 0x0E4E; ++c) // vowels, tone marks, signs
        chars.emplace_back(c);
    for (char16_t c = 0x0E50; c <= 0x0E59; ++c) // Thai digits
        chars.emplace_back(c);
    for (char16_t c = 0x00; c < 0x20; ++c)
        chars.emplace_back(c);
    for (char16_t c : {u'\x7F', u'\x301', u'\xD83D', u'\xDE00', u'\xFEFF', u'\xFFFD', u'\x2212',
                       u'\xFF15', u'\x00A0'})
        chars.emplace_back(c);
    return chars;
}

bool isBitCaption(const QString &caption)
{
    bool ok = false;
    const double value = caption.toDouble(&ok);
    // A whole operand gives 0, 1 or -1 per bit; only bit 0 carries a
    // fraction, which stays within one either way.
    return ok && value > -1.5 && value < 1.5 && !caption.contains(QLatin1Char(','));
}

int visibleCircles(const Surface &surface)
{
    int n = 0;
    for (int i = FirstCircle; i < FirstCircle + CircleCount; ++i)
        n += surface.isShapeVisible(i) ? 1 : 0;
    return n;
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void everyTwoCharacterTextInBothBoxes()
    {
        app::MainWindow window;
        window.show();
        QLineEdit *boxes[] = {window.form().textBox("Text1"), window.form().textBox("Text2")};
        const std::vector<QChar> chars = alphabet();
        for (QLineEdit *box : boxes) {
            for (QChar first : chars) {
                for (QChar second : chars) {
                    const QString text = QString(first) + second;
                    box->setText(text);
                    const bool primary = box == boxes[0];
                    for (int i = 0; i < 4; ++i) {
                        const QString caption =
                            window.form().caption(primary ? "PriDigi" : "SecDigi", i);
                        if (!isBitCaption(caption))
                            QFAIL(qPrintable(QStringLiteral("text U+%1 U+%2 gave bit %3 '%4'")
                                                 .arg(first.unicode(), 4, 16, QLatin1Char('0'))
                                                 .arg(second.unicode(), 4, 16, QLatin1Char('0'))
                                                 .arg(i)
                                                 .arg(caption)));
                        const int net = (primary ? model::FirstOperandNets
                                                 : model::SecondOperandNets)[std::size_t(i)];
                        const model::Signal value = window.signalTable()[net];
                        QVERIFY(value == 0 || value == 1);
                    }
                }
            }
        }
        window.form().button("Command1")->click();
        QCOMPARE(visibleCircles(window.form().surface()), 1);
    }

    void typedThaiAndSurrogatesKeyByKey()
    {
        app::MainWindow window;
        window.show();
        QLineEdit *box = window.form().textBox("Text1");
        const QString texts[] = {QStringLiteral("ก่"),    QStringLiteral("กิ้"), QStringLiteral("๙๙"),
                                 QString(QChar(0xD83D)), QStringLiteral("😀"), QStringLiteral("1๑")};
        for (const QString &text : texts) {
            box->clear();
            for (QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
            }
            window.form().button("Command1")->click();
            for (int i = 0; i < 4; ++i)
                QVERIFY(isBitCaption(window.form().caption("PriDigi", i)));
        }
        // "1๑" reads as 1: the Thai digit is not a digit of the number.
        QCOMPARE(window.form().caption("PriDigi", 0), QStringLiteral("1"));
    }

    // A long random walk over the three buttons, the operand boxes changing
    // now and then: after each press exactly the ring of the counter's step
    // (or of gate 49 past it) is visible and the counter stays in range.
    void randomWalkOfPresses()
    {
        app::MainWindow window;
        window.show();
        QLineEdit *text1 = window.form().textBox("Text1");
        QLineEdit *text2 = window.form().textBox("Text2");
        QPushButton *calculate = window.form().button("Command1");
        QPushButton *previous = window.form().button("Command2");
        QPushButton *next = window.form().button("Command3");
        QRandomGenerator random(20261222);
        const Surface &surface = window.form().surface();
        for (int press = 0; press < 5000; ++press) {
            const quint32 choice = random.bounded(10u);
            if (choice == 0) {
                text1->setText(QString::number(random.bounded(100)));
                text2->setText(QString::number(random.bounded(100)));
                continue;
            }
            QPushButton *button = choice < 2 ? calculate : choice < 6 ? previous : next;
            if (!button->isEnabled())
                continue;
            button->click();
            const int step = window.Current_Step();
            QVERIFY(step >= 0);
            if (button == calculate || step > 0)
                QCOMPARE(visibleCircles(surface), 1);
            if (button != calculate && step >= 1 && step <= 49) {
                const int circle = findShape(model::gateStep(step).circle);
                QVERIFY(surface.isShapeVisible(circle));
            }
        }
    }
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
