// Thai and surrogates typed key by key into the real text boxes: whatever a
// keyboard sends, the box and the form stay consistent and nothing crashes.
// (Every two-character text and long walks of presses are tested on the
// form itself.)
#include "desktop/fonts.h"
#include "desktop/main_window.h"
#include "desktop/text.h"
#include "layout/tables.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

bool isBitCaption(const QString &caption)
{
    bool ok = false;
    const double value = caption.toDouble(&ok);
    // A whole operand gives 0, 1 or -1 per bit; only bit 0 carries a
    // fraction, which stays within one either way.
    return ok && value > -1.5 && value < 1.5 && !caption.contains(QLatin1Char(','));
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { desktop::installFontSubstitutions(); }

    void typedThaiAndSurrogatesKeyByKey()
    {
        desktop::MainWindow window;
        window.show();
        QLineEdit *box = window.textBox(layout::widget("Text1"));
        const auto bit = [&](int i) {
            return desktop::toQString(
                window.form().caption(layout::Operands[0].entry[std::size_t(i)]));
        };
        const QString texts[] = {QStringLiteral("ก่"),    QStringLiteral("กิ้"), QStringLiteral("๙๙"),
                                 QString(QChar(0xD83D)), QStringLiteral("😀"), QStringLiteral("1๑")};
        for (const QString &text : texts) {
            box->clear();
            for (QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
            }
            QCOMPARE(desktop::toQString(window.form().text(layout::widget("Text1"))), box->text());
            window.button(layout::widget("Command1"))->click();
            for (int i = 0; i < 4; ++i)
                QVERIFY2(isBitCaption(bit(i)), qPrintable(text));
        }
        // "1๑" reads as 1: the Thai digit is not a digit of the number.
        QCOMPARE(bit(0), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
