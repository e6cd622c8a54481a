#pragma once

#include <QLineEdit>

namespace desktop {

/// An operand box: a one-line text box whose text sits where a typed Thai
/// syllable fits whole.
///
/// The box is as high as the design font's line, and a Thai font's line is
/// taller (its marks stack above and below the letters): centred as a line
/// edit centres its font's line, a lower vowel ("ปู") or a letter's foot
/// ("ญ") would be cut at the bottom. The box places its text so that the ink
/// of the tallest syllables, a tone mark over a tall letter and a lower vowel
/// under a letter with a foot, is centred in the box's inside.
///
/// It holds at most a given number of whole characters (code points, see
/// form::fitToLength) whichever way its text changes: typing, pasting,
/// dropping, a middle-click or an input method. A line edit's own maximum
/// length counts UTF-16 units and would keep half of an emoji.
class OperandBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OperandBox(QWidget *parent = nullptr);

    void setMaxCharacters(int characters);
    int maxCharacters() const { return m_maxCharacters; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Limit;
    friend class Limit;

    /// Places the text now when the box shows a text or has the focus, and
    /// so its cursor; else it waits for a text, a paint with the focus or a
    /// drag over the box.
    void placeTextWhenShown();
    void placeText();

    int m_maxCharacters = 32767;
    QString m_accepted;        // the text before the edit being checked
    bool m_textPlaced = false; // the margins fit the font and the size
};

} // namespace desktop
