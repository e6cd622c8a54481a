/*
 * Reads the program's arguments into an action, a text to print and an optional scale, and does
 * the arithmetic that fits the window to a screen. readCommandLine() first drops Qt's own options
 * where they may still be present, lets QCommandLineParser sort the rest, and turns a problem into
 * a Refuse with a Thai and an English line. Scales travel as whole quarters, so 1.5 is 6, and
 * fitsAt() can compare in integers. Nothing here prints or ends the program: the caller acts on
 * what is returned.
 */
#include "desktop/command_line.h"

#include "layout/tables.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QMargins>
#include <QRegularExpression>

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
        // Shows the user's own number corrected: "1,5" gives the example "1.5".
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
        // A value of 1.3 is 5.2 quarters, so the hints are 1.25 (5) and 1.5 (6). parseScale()
        // reports NotAStep only for a fraction of a quarter, so the two always differ.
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

// With an empty example the message ends at the missing value, as it does for Qt's options;
// --scale supplies an example.
CommandLine missingValue(const QString &option, const QString &example)
{
    if (example.isEmpty())
        return refuse(twoLines(QStringLiteral("%1 ต้องมีค่าตามหลัง").arg(option),
                               QStringLiteral("%1 needs a value").arg(option)));
    return refuse(twoLines(QStringLiteral("%1 ต้องมีค่าตามหลัง เช่น %2").arg(option, example),
                           QStringLiteral("%1 needs a value, such as %2").arg(option, example)));
}

// The options that Qt takes out of the arguments as the application object
// is made (QGuiApplication, QApplication and the xcb platform plugin), with
// one or two dashes; those with a value take it as the next argument, and
// those marked also after "=".
struct QtOwnOption {
    const char *name;
    bool takesValue;
};
constexpr QtOwnOption QtOwnOptions[] = {
    {"platform", true},       {"platformpluginpath", true},
    {"platformtheme", true},  {"display", true},
    {"name", true},           {"visual", true},
    {"geometry", true},       {"qwindowgeometry", true},
    {"title", true},          {"qwindowtitle", true},
    {"icon", true},           {"qwindowicon", true},
    {"plugin", true},         {"session", true},
    {"style", true},          {"stylesheet", true},
    {"qmljsdebugger", false}, {"reverse", false},
    {"widgetcount", false},   {"testability", false},
    {"nograb", false},        {"dograb", false},
    {"sync", false},
};

// The option's name without its dashes and without "=value".
QString optionName(const QString &argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // "--scale=2" gives "scale". Without "=" the index is -1, and left() then returns the whole
    // name.
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Matches the whole name, case included. The result points into the constant table, so it stays
// valid; it is null for plain words, "-", "--" and options that Qt does not own.
const QtOwnOption *qtOwnOption(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") ||
        argument == QLatin1String("--"))
        return nullptr;
    const QString name = optionName(argument);
    for (const QtOwnOption &option : QtOwnOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// The arguments without Qt's own options and their values; a refusal when
// one of them lacks its value.
std::variant<QStringList, CommandLine> withoutQtOptions(const QStringList &arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // "--" ends the options, so it and everything after it are kept, even words that look like
        // Qt's options.
        if (argument == QLatin1String("--")) {
            ours << arguments.mid(i);
            break;
        }
        // The first argument is the program's name, not an option, and is kept whatever it looks
        // like.
        const QtOwnOption *option = i > 0 ? qtOwnOption(argument) : nullptr;
        if (!option) {
            ours << argument;
            continue;
        }
        // "-style=fusion" carries its value with it, so dropping this one argument is enough.
        if (!option->takesValue || argument.contains(QLatin1Char('=')))
            continue;
        if (i + 1 >= arguments.size())
            return missingValue(argument, {});
        // Steps over the value unseen, so that "-platform xcb --scale 2" leaves "--scale 2" and
        // "xcb" is not refused as a stray word.
        ++i;
    }
    return ours;
}

// An unknown option as the user typed it: "--bogus", "-x", "-platfrom".
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1Char('-')) && optionName(argument) == name)
            return argument.left(argument.indexOf(QLatin1Char('=')));
    // No argument matched, so the dashes follow from the length: "x" becomes "-x" and "bogus"
    // becomes "--bogus".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The usage lines that replace the parser's own first line, which names
// the program only when an application object exists.
QString helpText(const QCommandLineParser &parser)
{
    const QString generated = parser.helpText();
    const qsizetype firstLineEnd = generated.indexOf(QLatin1Char('\n'));
    // If the generated text had no line break, the index would be -1 and mid(0) would keep all of
    // it.
    return QStringLiteral("วิธีใช้: adder-sim [ตัวเลือก]\nUsage: adder-sim [options]\n\n") +
           generated.mid(firstLineEnd + 1);
}

} // namespace

// The checks run from form to range to step, and the first that fails names the error: 4.1 is
// OutOfRange although it is not a step either.
std::variant<ScaleRequest, ScaleError> parseScale(const QString &text)
{
    const QString value = text.trimmed();
    // "max" starts from the upper limit with its flag set; fittingScale() then walks down from
    // there to what the screen holds.
    if (value.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
        return ScaleRequest{LargestScale, true};
    QLocale c = QLocale::c();
    // A comma is the group separator of the C locale. Rejecting it makes "1,500" fail here and
    // reach the decimal comma test below, instead of being read as 1500.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double scale = c.toDouble(value, &ok);
    // A number too large or too small for a double ("1e309") is out of
    // range, as "inf" is.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!ok && number.match(value).hasMatch())
        return ScaleError::OutOfRange;
    // NaN would fail the range comparison too; catching it here reports it as not a number.
    if (!ok || std::isnan(scale)) {
        bool withPoint = false;
        c.toDouble(QString(value).replace(QLatin1Char(','), QLatin1Char('.')), &withPoint);
        // Both conditions are needed: "1,5" reads as 1.5 and is a DecimalComma, "1,2,3" still
        // fails with points, and a NaN without a comma may convert but is no comma mistake.
        return value.contains(QLatin1Char(',')) && withPoint ? ScaleError::DecimalComma
                                                             : ScaleError::NotANumber;
    }
    if (!(scale >= SmallestScale / 4.0 && scale <= LargestScale / 4.0))
        return ScaleError::OutOfRange;
    // Multiplying by four is exact in binary floating point, so the comparison needs no tolerance:
    // 1.25 gives 5 and passes, 1.3 gives about 5.2 and does not.
    const double quarters = scale * 4;
    if (quarters != std::floor(quarters))
        return ScaleError::NotAStep;
    return ScaleRequest{int(quarters), false};
}

// Six quarters are 6 / 4 = 1 and remainder 2, so "1.5"; eight give plain "2". The count must not
// be negative, because the remainder indexes the table.
QString scaleText(int quarters)
{
    static const char *const fractions[] = {"", ".25", ".5", ".75"};
    return QString::number(quarters / 4) + QLatin1String(fractions[quarters % 4]);
}

QSize windowOuterSize()
{
    const QSize client(layout::toPixels(layout::ClientWidth),
                       layout::toPixels(layout::ClientHeight));
    // The allowance adds 8 pixels to the width (4 + 4) and 36 to the height (32 + 4).
    return client.grownBy(FrameAllowance);
}

bool fitsAt(QSize available, int quarters)
{
    // Whole numbers: the outer size times quarters/4 against the screen.
    const QSize outer = windowOuterSize();
    // An exact fit counts. With an outer width of 800 at 6 quarters, 4800 is compared with four
    // times the screen's width, so 1200 pixels are just enough. The frame allowance is scaled
    // along with the client area.
    return outer.width() * quarters <= available.width() * 4 &&
           outer.height() * quarters <= available.height() * 4;
}

// Tries one quarter less each time: a request of 8 is tested at 8, 7, 6 and 5. The smallest scale
// is returned untested, so a caller that must know whether it fits has to ask fitsAt().
int fittingScale(QSize available, int requestedQuarters)
{
    for (int quarters = requestedQuarters; quarters > SmallestScale; --quarters) {
        if (fitsAt(available, quarters))
            return quarters;
    }
    return SmallestScale;
}

// Both lines carry the program's name and end in a line break, so the result can be printed as it
// is.
QString twoLines(const QString &thai, const QString &english)
{
    return QStringLiteral("adder-sim: ") + thai + QStringLiteral("\nadder-sim: ") + english +
           QLatin1Char('\n');
}

QString scaleNote(const ScaleRequest &request, int fittedQuarters, bool fits)
{
    // Comes before the "max" case, which would otherwise claim that a window too large for the
    // screen fits it.
    if (!fits)
        return twoLines(QStringLiteral("หน้าต่างใหญ่เกินจอนี้แม้ที่ขนาด 1 เท่า จึงเปิดที่ขนาด 1 เท่า "
                                       "และบางส่วนจะล้นออกนอกจอ"),
                        QStringLiteral("the window does not fit on this screen even at scale 1; "
                                       "it opens at scale 1, partly off the screen"));
    const QString fitted = scaleText(fittedQuarters);
    if (request.largestThatFits) {
        return twoLines(
            QStringLiteral("ขยายหน้าต่าง %1 เท่า ใหญ่ที่สุดที่พอดีกับจอนี้ (ไม่เกิน 4 เท่า)").arg(fitted),
            QStringLiteral("scale %1, the largest that fits this screen (up to 4)").arg(fitted));
    }
    // The request was met in full, so there is nothing to tell and the note is empty.
    if (fittedQuarters >= request.quarters)
        return {};
    const QString asked = scaleText(request.quarters);
    return twoLines(
        QStringLiteral("หน้าต่างขยาย %1 เท่าจะล้นจอนี้ จึงขยายเพียง %2 เท่า").arg(asked, fitted),
        QStringLiteral("at scale %1 the window would not fit on this screen; using scale %2")
            .arg(asked, fitted));
}

QString ignoredScaleFactorNote(const QString &value)
{
    return twoLines(QStringLiteral("ไม่ใช้ QT_SCALE_FACTOR=%1 เพราะต้องเป็น 1 ถึง 4 เพิ่มทีละ 0.25 "
                                   "จึงเปิดหน้าต่างขนาด 1 เท่า")
                        .arg(value),
                    QStringLiteral("ignoring QT_SCALE_FACTOR=%1, which must be from 1 to 4 in "
                                   "steps of 0.25; using scale 1")
                        .arg(value));
}

QString writeFailure(const QString &reason)
{
    return twoLines(QStringLiteral("เขียนลงเอาต์พุตมาตรฐานไม่ได้ (%1)").arg(reason),
                    QStringLiteral("cannot write to standard output (%1)").arg(reason));
}

// Errors in the options win over everything, then help, version and scale in that order: "--help
// --bogus" is refused, while "--help --scale 9" shows the help without looking at the 9.
CommandLine readCommandLine(const QStringList &given, QtOptions qtOptions)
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

    QStringList arguments = given;
    // With QtOptions::Removed the arguments are parsed unchanged, so a Qt option still among them
    // is reported as unknown.
    if (qtOptions == QtOptions::MayFollow) {
        auto stripped = withoutQtOptions(given);
        if (CommandLine *refused = std::get_if<CommandLine>(&stripped))
            return *refused;
        arguments = std::get<QStringList>(stripped);
    }
    // parse() only returns false on an error, where process() would print a message and end the
    // program itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // A missing value: --scale is the last argument.
            if (!arguments.isEmpty() && optionName(arguments.last()) == QLatin1String("scale"))
                return missingValue(arguments.last(), QStringLiteral("--scale 2"));
            // Other failures, such as a value given to --help, have the parser's own message in
            // the English line and a general one in Thai.
            return refuse(twoLines(seeHelp(QStringLiteral("อ่านตัวเลือกไม่ได้")),
                                   seeHelpEnglish(parser.errorText())));
        }
        QStringList typed;
        // The parser gives the names without dashes; the message shows them as they were typed.
        for (const QString &name : unknown)
            typed << typedOption(arguments, name);
        const QString list = typed.join(QStringLiteral(", "));
        return refuse(twoLines(seeHelp(QStringLiteral("ไม่รู้จักตัวเลือก ") + list),
                               seeHelpEnglish(QStringLiteral("unknown option ") + list)));
    }
    if (!parser.positionalArguments().isEmpty()) {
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
        // When --scale is given more than once, value() returns the last one.
        const QString value = parser.value(scale);
        const auto parsed = parseScale(value);
        if (const ScaleError *error = std::get_if<ScaleError>(&parsed))
            return refuse(scaleErrorText(*error, value));
        line.scale = std::get<ScaleRequest>(parsed);
    }
    return line;
}

} // namespace desktop
