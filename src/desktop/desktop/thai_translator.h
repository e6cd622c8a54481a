#pragma once

#include <QTranslator>

namespace desktop {

/// Thai for the few texts of Qt's own that the program can show: the
/// context menus of the text boxes and of the scroll bars. Everything else
/// is left as it is (an empty translation).
class ThaiTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace desktop
