#include "desktop/command_line.h"

#include "layout/tables.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QMargins>

#include <cmath>

namespace desktop {

namespace {

// Room for a window manager's frame around the client area: a title bar of
// up to 32 pixels and thin borders.
constexpr QMargins FrameAllowance(4, 32, 4, 4);

QString seeHelp(const QString &line)
{
    return line + QStringLiteral(" (ดูวิธีใช้ด้วย adder-sim --help)");
}

QString seeHelpEnglish(const QString &line)
{
    return line + QStringLiteral(" (see adder-sim --help)");
}

// Unknown options as the user typed them, near enough: "--bogus", "-x".
QString optionList(const QStringList &names)
{
    QStringList typed;
    for (const QString &name : names)
        typed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return typed.join(QStringLiteral(", "));
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString scaleErrorText(ScaleError error, const QString &value)
{
    switch (error) {
    case ScaleError::NotANumber:
        return twoLines(QStringLiteral("ค่าของ --scale ต้องเป็นตัวเลข 1 ถึง 4 เพิ่มทีละ 0.25 "
                                       "หรือ max ไม่ใช่ %1")
                            .arg(quoted(value)),
                        QStringLiteral("--scale takes a number from 1 to 4 in steps of 0.25, "
                                       "or max, not %1")
                            .arg(quoted(value)));
    case ScaleError::DecimalComma: {
        const QString point = value.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        return twoLines(
            QStringLiteral("ค่าของ --scale ต้องใช้จุดคั่นทศนิยม เช่น %1 ไม่ใช่ %2").arg(point, quoted(value)),
            QStringLiteral("write --scale with a decimal point, such as %1, not %2")
                .arg(point, quoted(value)));
    }
    case ScaleError::OutOfRange:
        return twoLines(
            QStringLiteral("ค่าของ --scale ต้องอยู่ระหว่าง 1 ถึง 4 ไม่ใช่ %1").arg(quoted(value)),
            QStringLiteral("--scale must be from 1 to 4, not %1").arg(quoted(value)));
    case ScaleError::NotAStep: {
        // The two steps either side of the value; it lies within 1 to 4.
        const double quarters = QLocale::c().toDouble(value.trimmed()) * 4;
        const QString below = scaleText(int(std::floor(quarters)));
        const QString above = scaleText(int(std::ceil(quarters)));
        return twoLines(QStringLiteral("ค่าของ --scale ต้องเพิ่มทีละ 0.25 เช่น %1 หรือ %2 "
                                       "ไม่ใช่ %3")
                            .arg(below, above, quoted(value)),
                        QStringLiteral("--scale goes in steps of 0.25, such as %1 or %2, not %3")
                            .arg(below, above, quoted(value)));
    }
    }
    return {};
}

CommandLine refuse(const QString &text)
{
    return {CommandLine::Action::Refuse, std::nullopt, text};
}

// The usage lines that replace the parser's own first line, which names
// the program only when an application object exists.
QString helpText(const QCommandLineParser &parser)
{
    const QString generated = parser.helpText();
    const qsizetype firstLineEnd = generated.indexOf(QLatin1Char('\n'));
    return QStringLiteral("วิธีใช้: adder-sim [ตัวเลือก]\nUsage: adder-sim [options]\n\n") +
           generated.mid(firstLineEnd + 1);
}

} // namespace

std::variant<ScaleRequest, ScaleError> parseScale(const QString &text)
{
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
        return ScaleRequest{LargestScale, true};
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double scale = c.toDouble(value, &ok);
    if (!ok || std::isnan(scale)) {
        bool withPoint = false;
        c.toDouble(QString(value).replace(QLatin1Char(','), QLatin1Char('.')), &withPoint);
        return value.contains(QLatin1Char(',')) && withPoint ? ScaleError::DecimalComma
                                                             : ScaleError::NotANumber;
    }
    if (!(scale >= SmallestScale / 4.0 && scale <= LargestScale / 4.0))
        return ScaleError::OutOfRange;
    const double quarters = scale * 4;
    if (quarters != std::floor(quarters))
        return ScaleError::NotAStep;
    return ScaleRequest{int(quarters), false};
}

QString scaleText(int quarters)
{
    static const char *const fractions[] = {"", ".25", ".5", ".75"};
    return QString::number(quarters / 4) + QLatin1String(fractions[quarters % 4]);
}

QSize windowOuterSize()
{
    const QSize client(layout::toPixels(layout::ClientWidth),
                       layout::toPixels(layout::ClientHeight));
    return client.grownBy(FrameAllowance);
}

int fittingScale(QSize available, int requestedQuarters)
{
    const QSize outer = windowOuterSize();
    for (int quarters = requestedQuarters; quarters > SmallestScale; --quarters) {
        // Whole numbers: the outer size times quarters/4 against the screen.
        if (outer.width() * quarters <= available.width() * 4 &&
            outer.height() * quarters <= available.height() * 4)
            return quarters;
    }
    return SmallestScale;
}

QString twoLines(const QString &thai, const QString &english)
{
    return QStringLiteral("adder-sim: ") + thai + QStringLiteral("\nadder-sim: ") + english +
           QLatin1Char('\n');
}

QString scaleNote(const ScaleRequest &request, int fittedQuarters)
{
    const QString fitted = scaleText(fittedQuarters);
    if (request.largestThatFits) {
        return twoLines(
            QStringLiteral("ขยายหน้าต่าง %1 เท่า ใหญ่ที่สุดที่พอดีกับจอนี้ (ไม่เกิน 4 เท่า)").arg(fitted),
            QStringLiteral("scale %1, the largest that fits this screen (up to 4)").arg(fitted));
    }
    if (fittedQuarters >= request.quarters)
        return {};
    const QString asked = scaleText(request.quarters);
    return twoLines(
        QStringLiteral("หน้าต่างขยาย %1 เท่าจะล้นจอนี้ จึงขยายเพียง %2 เท่า").arg(asked, fitted),
        QStringLiteral("at scale %1 the window would not fit on this screen; using scale %2")
            .arg(asked, fitted));
}

CommandLine readCommandLine(const QStringList &arguments, QtOptions qtOptions)
{
    QCommandLineParser parser;
    // "-scale 2" as well as "--scale 2", and Qt's own "-platform xcb" read
    // as one unknown option rather than eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "จำลองวงจรบวกเลขฐานสอง 4 บิตซึ่งสร้างจากเกต AND, OR และ NOT "
        "ให้ดูการทำงานได้ทีละเกต\nSimulates a 4-bit binary adder of AND, OR and NOT gates, "
        "gate by gate."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QStringLiteral("แสดงวิธีใช้นี้โดยไม่เปิดหน้าต่างโปรแกรม\nShow this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("แสดงรุ่นของโปรแกรมโดยไม่เปิดหน้าต่าง\nShow the "
                                                    "version and end."));
    const QCommandLineOption scale(
        QStringList{QStringLiteral("scale")},
        QStringLiteral("ขยายทั้งหน้าต่าง FACTOR เท่า สำหรับฉายด้วยโปรเจกเตอร์ FACTOR เป็น 1 ถึง 4 "
                       "เพิ่มทีละ 0.25 หรือ max เพื่อให้ใหญ่ที่สุดที่พอดีกับจอ\nDraw the whole window FACTOR "
                       "times larger, for a projector: 1 to 4 in steps of 0.25, or max for "
                       "the largest that fits the screen."),
        QStringLiteral("FACTOR"));
    parser.addOptions({help, version, scale});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // A missing value: --scale is the last argument.
            if (!arguments.isEmpty() && (arguments.last() == QLatin1String("--scale") ||
                                         arguments.last() == QLatin1String("-scale")))
                return refuse(twoLines(QStringLiteral("--scale ต้องมีค่าตามหลัง เช่น --scale 2"),
                                       QStringLiteral("--scale needs a value, such as --scale 2")));
            return refuse(twoLines(seeHelp(QStringLiteral("อ่านตัวเลือกไม่ได้")),
                                   seeHelpEnglish(parser.errorText())));
        }
        if (qtOptions == QtOptions::Removed)
            return refuse(
                twoLines(seeHelp(QStringLiteral("ไม่รู้จักตัวเลือก ") + optionList(unknown)),
                         seeHelpEnglish(QStringLiteral("unknown option ") + optionList(unknown))));
    }
    if (qtOptions == QtOptions::Removed && !parser.positionalArguments().isEmpty()) {
        const QString words = parser.positionalArguments().join(QLatin1Char(' '));
        return refuse(
            twoLines(seeHelp(QStringLiteral("ไม่รับอาร์กิวเมนต์ ") + quoted(words)),
                     seeHelpEnglish(QStringLiteral("unexpected argument ") + quoted(words))));
    }
    if (parser.isSet(help))
        return {CommandLine::Action::ShowHelp, std::nullopt, helpText(parser)};
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion, std::nullopt,
                QStringLiteral("adder-sim " ADDER_SIM_VERSION "\n")};
    CommandLine line;
    if (parser.isSet(scale)) {
        const QString value = parser.value(scale);
        const auto parsed = parseScale(value);
        if (const ScaleError *error = std::get_if<ScaleError>(&parsed))
            return refuse(scaleErrorText(*error, value));
        line.scale = std::get<ScaleRequest>(parsed);
    }
    return line;
}

} // namespace desktop
