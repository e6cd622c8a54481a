// The command line and the start-up checks, without an application object
// and without a display, as the program meets them before Qt starts: the
// --scale values, the lowering of a scale to what a screen takes, the
// options with and without Qt's own among them, and the check for a
// graphical display with the connections replaced.
#include "desktop/command_line.h"
#include "desktop/display_check.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace desktop;

// Table-driven tests of the functions that run before Qt starts. Text goes through parseScale and
// readCommandLine, a scale through fittingScale and scaleNote, and display settings through
// findGraphicalDisplay, whose connections are replaced by the fakes below. The fakes and
// displays() share two globals: the case says what can be reached, the fakes record what was
// tried, and both are set anew before each check. Messages meant for standard error go through
// verifyTwoLines. The three types are declared to Qt's meta-type system because addColumn and
// QFETCH carry them as table values.
Q_DECLARE_METATYPE(desktop::ScaleError)
Q_DECLARE_METATYPE(desktop::CommandLine::Action)
Q_DECLARE_METATYPE(desktop::QtOptions)

namespace {

// Looks for one code unit in the Thai block, U+0E00 to U+0E7F. The block lies in the basic plane,
// so no surrogate pair has to be put together. An empty text has none and gives false.
bool containsThai(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F)
            return true;
    return false;
}

// A message for standard error: two lines, the Thai one first, each
// starting with the program's name.
void verifyTwoLines(const QString &text)
{
    // A failed check in a helper ends the helper and marks the test as failed, but the calling
    // test goes on with its next statement. Here the check also guards chopped(1), which needs at
    // least one character.
    QVERIFY2(text.endsWith(QLatin1Char('\n')), qPrintable(text));
    // The final line break is cut off first; otherwise split would give an empty third entry and
    // the count of 2 below would fail for a correct message.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    // Stops here on a wrong count, so that lines[0] and lines[1] below are not read out of range.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QLatin1String("adder-sim: ")));
    QVERIFY(lines[1].startsWith(QLatin1String("adder-sim: ")));
    QVERIFY2(containsThai(lines[0]), qPrintable(lines[0]));
    // Only the English line must be free of the other language. The Thai line may hold Latin text,
    // as it does for the program's name and for the values and option names that a message
    // repeats.
    QVERIFY2(!containsThai(lines[1]), qPrintable(lines[1]));
}

// Connections that reach exactly the displays of the current case, and
// remember what was tried.
QSet<QByteArray> reachable;
// One entry for each connection tried, in order, such as "x11 :0". The fakes add it before they
// look into reachable, so a refused attempt is listed too. It outlives a table row and has to be
// cleared for each one.
QStringList attempts;

// The display ":8" is a server of 8 bits per pixel, every other 24.
int fakeX11(const QByteArray &display)
{
    attempts << QStringLiteral("x11 ") + QString::fromLatin1(display);
    // Zero stands for no connection. Any other result is the depth of the display, so a server can
    // answer and still be turned down, as ":8" is.
    if (!reachable.contains(display))
        return 0;
    return display == ":8" ? 8 : 24;
}

// Qt has the plugins xcb, wayland, wayland-egl, offscreen and minimal; "broken" is there
// but does not load.
QString fakePlatformProblem(const QByteArray &platform, const QByteArray &,
                            QByteArrayList *available)
{
    *available = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal", "broken"};
    // An empty result means the plugin can be used, "none" that there is no such plugin, and any
    // other text is the loader's own message. "broken" is in the list of available plugins, so it
    // must be caught before the lookup below, which would pass it.
    if (platform == "broken")
        return QStringLiteral("libbroken.so: cannot open shared object file");
    return available->contains(platform) ? QString() : QStringLiteral("none");
}

// Takes the full path of the socket, not the bare value of WAYLAND_DISPLAY, so a case lists
// "/run/user/1000/wayland-1" as reachable rather than "wayland-1".
bool fakeWayland(const QByteArray &path)
{
    attempts << QStringLiteral("wayland ") + QString::fromLatin1(path);
    return reachable.contains(path);
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without the
// ending, which Qt Test then runs once for each row.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void scaleValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quarters"); // 0 for an error
        QTest::addColumn<bool>("largest");
        QTest::addColumn<ScaleError>("error");
        // Scales are counted in quarters, so "1.25" is 5 and "3.75" is 15. The error in these rows
        // only fills the column: scaleValues() does not read it when quarters is not 0.
        const auto valid = [](const char *text, int quarters) {
            QTest::newRow(text) << QString::fromLatin1(text) << quarters << false
                                << ScaleError::NotANumber;
        };
        const auto invalid = [](const char *name, const char *text, ScaleError error) {
            QTest::newRow(name) << QString::fromLatin1(text) << 0 << false << error;
        };
        valid("1", 4);
        valid("1.25", 5);
        valid("1.5", 6);
        valid("2", 8);
        valid("2.50", 10);
        valid("3.75", 15);
        valid("4", 16);
        valid("4.0", 16);
        valid(" 3 ", 12);
        // "max" reads as the largest scale, 16 quarters, with the flag largest set. The flag tells
        // it from a plain "4", which gives the same 16 quarters but is worded differently by
        // scaleNote once lowered.
        QTest::newRow("max") << QStringLiteral("max") << 16 << true << ScaleError::NotANumber;
        QTest::newRow("MAX") << QStringLiteral("MAX") << 16 << true << ScaleError::NotANumber;
        // Inside the range but not on a quarter: 1.3 is 5.2 quarters, 1.125 is 4.5 and 3.99 is
        // 15.96. None of them may be rounded to the nearest step.
        invalid("between steps", "1.3", ScaleError::NotAStep);
        invalid("an eighth", "1.125", ScaleError::NotAStep);
        invalid("just below 4", "3.99", ScaleError::NotAStep);
        // The range decides before the step does for values outside it: 0.75 is exactly three
        // quarters, yet it is reported as out of range.
        invalid("below 1", "0.75", ScaleError::OutOfRange);
        invalid("above 4", "4.25", ScaleError::OutOfRange);
        invalid("zero", "0", ScaleError::OutOfRange);
        invalid("negative", "-2", ScaleError::OutOfRange);
        // Infinity counts as a number that is too large, and so does 1e309, which is above the
        // largest double of about 1.8e308. Only "nan" is treated as no number at all.
        invalid("infinity", "inf", ScaleError::OutOfRange);
        invalid("beyond a double", "1e309", ScaleError::OutOfRange);
        invalid("below a double's least", "-1e309", ScaleError::OutOfRange);
        invalid("nan", "nan", ScaleError::NotANumber);
        invalid("a word", "big", ScaleError::NotANumber);
        invalid("empty", "", ScaleError::NotANumber);
        invalid("a unit", "2x", ScaleError::NotANumber);
        invalid("hexadecimal", "0x2", ScaleError::NotANumber);
        // A single comma gets its own error, so that the message can show the form with a point.
        // "1,000" falls under it as well, since it looks the same as a decimal comma; two commas
        // cannot be one and make the text no number.
        invalid("decimal comma", "2,5", ScaleError::DecimalComma);
        invalid("thousands separator", "1,000", ScaleError::DecimalComma);
        invalid("two commas", "2,5,0", ScaleError::NotANumber);
    }

    void scaleValues()
    {
        QFETCH(QString, text);
        QFETCH(int, quarters);
        QFETCH(bool, largest);
        QFETCH(ScaleError, error);
        const auto parsed = parseScale(text);
        if (quarters == 0) {
            QVERIFY(std::holds_alternative<ScaleError>(parsed));
            QCOMPARE(std::get<ScaleError>(parsed), error);
        } else {
            QVERIFY(std::holds_alternative<ScaleRequest>(parsed));
            QCOMPARE(std::get<ScaleRequest>(parsed), (ScaleRequest{quarters, largest}));
        }
    }

    // What the program writes into QT_SCALE_FACTOR, and passes on to itself,
    // reads back as the same scale, for every step.
    void scaleTextReadsBack()
    {
        // The loop visits each step from SmallestScale to LargestScale, both included, so a change
        // of either limit is covered without a change here.
        for (int quarters = SmallestScale; quarters <= LargestScale; ++quarters) {
            const auto parsed = parseScale(scaleText(quarters));
            QVERIFY2(std::holds_alternative<ScaleRequest>(parsed), qPrintable(scaleText(quarters)));
            QCOMPARE(std::get<ScaleRequest>(parsed).quarters, quarters);
        }
        // Reading back would also pass for "2.50", so these three fix the exact text: no trailing
        // zeros, and no point for a whole number.
        QCOMPARE(scaleText(4), QStringLiteral("1"));
        QCOMPARE(scaleText(10), QStringLiteral("2.5"));
        QCOMPARE(scaleText(15), QStringLiteral("3.75"));
    }

    // The window's outer size: the client area and a frame with a title bar.
    void outerSizeHasRoomForTheFrame()
    {
        // The bounds put the outer size between 706x546 and 725x570. The expected scales in the
        // table of loweringToWhatFits hold for any size in that range; a frame outside it could
        // shift them.
        const QSize outer = windowOuterSize();
        QVERIFY(outer.width() > 705 && outer.width() <= 705 + 20);
        QVERIFY(outer.height() >= 522 + 24 && outer.height() <= 522 + 48);
    }

    void loweringToWhatFits_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("fitted");
        // Taken from the code under test, so that the rows at the exact limit below follow the
        // real frame size instead of repeating it.
        const QSize outer = windowOuterSize();
        // Width decides here: at 8 quarters the window needs at least 1412 pixels of the 1280,
        // while at 7 it needs at most 1269.
        QTest::newRow("3 on 1280x1024") << QSize(1280, 1024) << 12 << 7;
        // Height decides here: twice the outer height is at least 1092, just over 1080, so the
        // result is 7. With 1200 lines, as in the next row, 8 fits.
        QTest::newRow("4 on 1920x1080") << QSize(1920, 1080) << 16 << 7;
        QTest::newRow("4 on 1920x1200") << QSize(1920, 1200) << 16 << 8;
        // The scale is only ever lowered. A request that fits is kept, even where a larger one
        // would fit too, as 8 would for the 6 asked in the next row.
        QTest::newRow("2 on 1920x1200 fits") << QSize(1920, 1200) << 8 << 8;
        QTest::newRow("1.5 on 1920x1200 fits") << QSize(1920, 1200) << 6 << 6;
        QTest::newRow("4 on 3840x2160") << QSize(3840, 2160) << 16 << 15;
        QTest::newRow("4 fits on 3840x2400") << QSize(3840, 2400) << 16 << 16;
        QTest::newRow("4 on 1024x768") << QSize(1024, 768) << 16 << 5;
        QTest::newRow("2 on 800x600") << QSize(800, 600) << 8 << 4;
        QTest::newRow("wide and low") << QSize(2560, 600) << 16 << 4;
        QTest::newRow("narrow and tall") << QSize(800, 2400) << 16 << 4;
        // Scale 1 is the floor: the result is 4 quarters even though the window does not fit. That
        // is why scaleNote is told separately whether it fits.
        QTest::newRow("not even 1 fits") << QSize(640, 480) << 8 << 4;
        QTest::newRow("1 asked, not even 1 fits") << QSize(640, 480) << 4 << 4;
        // A window that fills the available area exactly still fits; the next two rows take away
        // one pixel in each direction in turn and drop to 7.
        QTest::newRow("exactly twice the outer size") << outer * 2 << 16 << 8;
        QTest::newRow("a pixel too narrow for 2") << outer * 2 - QSize(1, 0) << 16 << 7;
        QTest::newRow("a pixel too low for 2") << outer * 2 - QSize(0, 1) << 16 << 7;
    }

    void loweringToWhatFits()
    {
        QFETCH(QSize, available);
        QFETCH(int, requested);
        QFETCH(int, fitted);
        QCOMPARE(fittingScale(available, requested), fitted);
    }

    void notes()
    {
        // Lowered: both scales in both lines.
        const QString lowered = scaleNote(ScaleRequest{12, false}, 7);
        verifyTwoLines(lowered);
        // The spaces around the 3 matter: they make sure that the scale asked for stands there as
        // a number of its own and is not a digit of another value.
        for (const QString &line : lowered.chopped(1).split(QLatin1Char('\n')))
            QVERIFY2(line.contains(QLatin1String(" 3 ")) && line.contains(QLatin1String("1.75")),
                     qPrintable(line));
        QVERIFY(lowered.contains(QLatin1String("would not fit")));
        // As asked: nothing to say.
        QVERIFY(scaleNote(ScaleRequest{8, false}, 8).isEmpty());
        // "max" chose: a plain statement of the scale, no warning.
        const QString chosen = scaleNote(ScaleRequest{16, true}, 7);
        verifyTwoLines(chosen);
        QVERIFY(chosen.contains(QLatin1String("scale 1.75, the largest that fits")));
        QVERIFY(!chosen.contains(QLatin1String("not fit")));
        // Not even scale 1 fits: said plainly, whatever was asked for.
        for (const ScaleRequest &request : {ScaleRequest{16, true}, ScaleRequest{12, false}}) {
            // The third argument says that not even the scale given fits. It must win over both
            // other wordings, the warning about lowering and the one for "max", hence the two
            // requests.
            const QString tooSmall = scaleNote(request, 4, false);
            verifyTwoLines(tooSmall);
            QVERIFY2(
                tooSmall.contains(QLatin1String("does not fit on this screen even at scale 1")),
                qPrintable(tooSmall));
            QVERIFY(!tooSmall.contains(QLatin1String("the largest that fits")));
        }
        QVERIFY(fitsAt(windowOuterSize(), 4));
        QVERIFY(!fitsAt(QSize(640, 480), 4));
        QVERIFY(!fitsAt(windowOuterSize(), 5));
    }

    void commandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QtOptions>("qtOptions");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<int>("quarters"); // 0 without a scale
        QTest::addColumn<QString>("contains");
        using A = CommandLine::Action;
        const auto row = [](const char *name, QStringList arguments, QtOptions qt, A action,
                            int quarters, const char *contains) {
            // The program's name goes in front as in a real argument list, so the rows hold only
            // what a user types.
            arguments.prepend(QStringLiteral("adder-sim"));
            QTest::newRow(name) << arguments << qt << action << quarters
                                << QString::fromUtf8(contains);
        };
        const QtOptions before = QtOptions::MayFollow;
        const QtOptions after = QtOptions::Removed;
        row("no arguments", {}, before, A::Run, 0, "");
        row("no arguments, after Qt", {}, after, A::Run, 0, "");
        row("--help", {"--help"}, before, A::ShowHelp, 0, "Usage: adder-sim [options]");
        row("-h", {"-h"}, before, A::ShowHelp, 0, "วิธีใช้: adder-sim");
        row("-?", {"-?"}, before, A::ShowHelp, 0, "--scale <FACTOR>");
        row("--version", {"--version"}, before, A::ShowVersion, 0, "adder-sim " ADDER_SIM_VERSION);
        row("-v", {"-v"}, before, A::ShowVersion, 0, "adder-sim " ADDER_SIM_VERSION);
        row("--scale 2", {"--scale", "2"}, before, A::Run, 8, "");
        row("--scale=1.5", {"--scale=1.5"}, before, A::Run, 6, "");
        row("-scale 3", {"-scale", "3"}, before, A::Run, 12, "");
        // Reading the command line does not look at a screen: "max" comes out as 16 quarters, and
        // lowering it is a separate step.
        row("--scale max", {"--scale", "max"}, before, A::Run, 16, "");
        row("--scale 5", {"--scale", "5"}, before, A::Refuse, 0, "from 1 to 4, not \"5\"");
        row("--scale 2,5", {"--scale", "2,5"}, before, A::Refuse, 0, "such as 2.5");
        row("--scale 1.3", {"--scale", "1.3"}, before, A::Refuse, 0, "such as 1.25 or 1.5");
        row("--scale nan", {"--scale", "nan"}, before, A::Refuse, 0, "not \"nan\"");
        row("--scale without a value", {"--scale"}, before, A::Refuse, 0, "needs a value");
        // A request for help wins over an error that stands before it, so --scale 9 is not
        // reported.
        row("help before a bad scale", {"--scale", "9", "--help"}, before, A::ShowHelp, 0, "");
        // Qt's own options are left for QApplication, which takes them out.
        row("Qt's options and a scale", {"-platform", "xcb", "--scale", "2"}, before, A::Run, 8,
            "");
        row("Qt's options and a bad scale", {"-display", ":0", "--scale", "1.1"}, before, A::Refuse,
            0, "steps of 0.25");
        row("Qt's options and help", {"-style", "fusion", "--help"}, before, A::ShowHelp, 0, "");
        row("unknown option, before Qt", {"--bogus"}, before, A::Refuse, 0,
            "unknown option --bogus (see adder-sim --help)");
        row("a Qt option misspelt", {"-platfrom", "xcb"}, before, A::Refuse, 0,
            "unknown option -platfrom");
        row("-display without a value", {"-display"}, before, A::Refuse, 0,
            "-display needs a value");
        // The scale is valid, but the line is still refused, because -platform is the last
        // argument and nothing follows for it to take.
        row("-platform without a value", {"--scale", "2", "-platform"}, before, A::Refuse, 0,
            "-platform needs a value");
        row("a word after a valid scale", {"--scale", "2", "extra"}, before, A::Refuse, 0,
            "unexpected argument \"extra\"");
        row("Qt's options with = and flags", {"-style=fusion", "-reverse", "--scale", "2"}, before,
            A::Run, 8, "");
        // The first --scale is the title, the value that -title takes, and only the second one is
        // the option. Skipping Qt's option without its value would read "--scale" as the scale's
        // value and refuse the line.
        row("the value of a Qt option is not ours", {"-title", "--scale", "--scale", "3"}, before,
            A::Run, 12, "");
        row("--scale 1e309 as inf", {"--scale", "1e309"}, before, A::Refuse, 0,
            "--scale must be from 1 to 4, not \"1e309\"");
        row("--scale inf", {"--scale", "inf"}, before, A::Refuse, 0,
            "--scale must be from 1 to 4, not \"inf\"");
        row("unknown option, after Qt", {"--bogus"}, after, A::Refuse, 0,
            "unknown option --bogus (see adder-sim --help)");
        row("unknown letter, after Qt", {"-x"}, after, A::Refuse, 0, "unknown option -x");
        row("a word, before Qt", {"numbers.txt"}, before, A::Refuse, 0,
            "unexpected argument \"numbers.txt\"");
        row("a word, after Qt", {"numbers.txt"}, after, A::Refuse, 0,
            "unexpected argument \"numbers.txt\"");
        // Two things are wrong here, since -platform is unknown once Qt's options have been
        // removed and --scale has no value. The empty text leaves open which of them is reported.
        row("missing value after an unknown option", {"-platform", "xcb", "--scale"}, after,
            A::Refuse, 0, "");
        row("scale after Qt", {"--scale", "2.5"}, after, A::Run, 10, "");
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QtOptions, qtOptions);
        QFETCH(CommandLine::Action, action);
        QFETCH(int, quarters);
        QFETCH(QString, contains);
        const CommandLine line = readCommandLine(arguments, qtOptions);
        QCOMPARE(line.action, action);
        // A missing scale is compared as 0, which cannot be mistaken for a real one because the
        // smallest valid scale is 4 quarters.
        QCOMPARE(line.scale ? line.scale->quarters : 0, quarters);
        // An empty expected text is contained in any string, so such rows check nothing here; for
        // Run the text must be empty, which is checked below.
        QVERIFY2(line.text.contains(contains), qPrintable(line.text));
        if (action == CommandLine::Action::Refuse)
            verifyTwoLines(line.text);
        else if (action == CommandLine::Action::Run)
            QVERIFY(line.text.isEmpty());
    }

    // The help: the usage and every description in Thai, each followed by
    // its English.
    void helpIsThaiThenEnglish()
    {
        const QString help =
            readCommandLine({QStringLiteral("adder-sim"), QStringLiteral("--help")},
                            QtOptions::MayFollow)
                .text;
        // indexOf gives -1 for a text that is absent. The condition then fails for either one: t
        // >= 0 catches the Thai text, and e > t cannot hold for an e of -1.
        const auto before = [&help](const char *thai, const char *english) {
            const qsizetype t = help.indexOf(QString::fromUtf8(thai));
            const qsizetype e = help.indexOf(QString::fromUtf8(english));
            return t >= 0 && e > t;
        };
        QVERIFY(before("วิธีใช้: adder-sim [ตัวเลือก]", "Usage: adder-sim [options]"));
        QVERIFY(before("จำลองวงจรบวกเลขฐานสอง 4 บิตซึ่งสร้างจากเกต AND, OR และ NOT ให้ดูการทำงานได้ทีละเกต",
                       "Simulates a 4-bit binary adder"));
        QVERIFY(before("แสดงวิธีใช้นี้", "Show this help"));
        QVERIFY(before("แสดงรุ่นของโปรแกรม", "Show the version"));
        QVERIFY(before("ขยายทั้งหน้าต่าง FACTOR เท่า", "Draw the whole window FACTOR"));
        // Both are texts that QCommandLineParser puts into its own help: a placeholder for the
        // name when there is no application object, and an option for Qt's generic options.
        QVERIFY(!help.contains(QLatin1String("<executable_name>")));
        QVERIFY(!help.contains(QLatin1String("--help-all")));
    }

    void displays_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("xDisplay");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("runtimeDir");
        QTest::addColumn<bool>("waylandSocket");
        QTest::addColumn<QByteArrayList>("reached");
        QTest::addColumn<bool>("found");
        // The complete list of attempts in order, so a connection that should not have been tried
        // fails the row just as a missing one does.
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("reason"); // in the English line

        const QByteArray run = "/run/user/1000";
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << run << false << QByteArrayList{}
            << false << QStringList{} << "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
        QTest::newRow("DISPLAY answers")
            << QByteArray() << QByteArray(":0") << QByteArray() << run << false
            << QByteArrayList{":0"} << true << QStringList{"x11 :0"} << "";
        QTest::newRow("DISPLAY refuses")
            << QByteArray() << QByteArray(":5") << QByteArray() << run << false << QByteArrayList{}
            << false << QStringList{"x11 :5"} << "(cannot connect to the X display \":5\")";
        // Wayland is asked first, and its answer ends the search: DISPLAY is set to ":9", but no X
        // attempt may appear.
        QTest::newRow("Wayland answers first")
            << QByteArray() << QByteArray(":9") << QByteArray("wayland-1") << run << false
            << QByteArrayList{run + "/wayland-1"} << true
            << QStringList{"wayland /run/user/1000/wayland-1"} << "";
        QTest::newRow("Wayland refuses, X answers")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-1") << run << false
            << QByteArrayList{":0"} << true
            << QStringList{"wayland /run/user/1000/wayland-1", "x11 :0"} << "";
        QTest::newRow("both refuse")
            << QByteArray() << QByteArray(":9") << QByteArray("wayland-1") << run << false
            << QByteArrayList{} << false
            << QStringList{"wayland /run/user/1000/wayland-1", "x11 :9"}
            << "(cannot connect to the Wayland display \"/run/user/1000/wayland-1\"; "
               "cannot connect to the X display \":9\")";
        // A socket handed down by the parent process counts as a display without being tried, so
        // the list of attempts stays empty.
        QTest::newRow("WAYLAND_SOCKET handed down")
            << QByteArray() << QByteArray() << QByteArray() << run << true << QByteArrayList{}
            << true << QStringList{} << "";
        QTest::newRow("offscreen needs no display")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray() << false
            << QByteArrayList{} << true << QStringList{} << "";
        QTest::newRow("minimal with parameters")
            << QByteArray("minimal:enable_fonts") << QByteArray(":9") << QByteArray() << run
            << false << QByteArrayList{} << true << QStringList{} << "";
        QTest::newRow("xcb answers")
            << QByteArray("xcb") << QByteArray(":1") << QByteArray("wayland-0") << run << false
            << QByteArrayList{":1"} << true << QStringList{"x11 :1"} << "";
        // The Wayland display could be reached, but a platform named explicitly rules out the
        // others: nothing is tried and the reason speaks of DISPLAY alone.
        QTest::newRow("xcb without DISPLAY, Wayland not asked for")
            << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << run << false
            << QByteArrayList{run + "/wayland-0"} << false << QStringList{}
            << "(DISPLAY is not set)";
        QTest::newRow("wayland without WAYLAND_DISPLAY tries wayland-0")
            << QByteArray("wayland") << QByteArray() << QByteArray() << run << false
            << QByteArrayList{run + "/wayland-0"} << true
            << QStringList{"wayland /run/user/1000/wayland-0"} << "";
        // An absolute path is used as it is, so this case succeeds with no runtime directory. A
        // bare name needs one, as the next row shows.
        QTest::newRow("WAYLAND_DISPLAY as a path")
            << QByteArray("wayland-egl") << QByteArray() << QByteArray("/tmp/wl") << QByteArray()
            << false << QByteArrayList{"/tmp/wl"} << true << QStringList{"wayland /tmp/wl"} << "";
        QTest::newRow("wayland without XDG_RUNTIME_DIR")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray()
            << false << QByteArrayList{":0"} << false << QStringList{}
            << "(XDG_RUNTIME_DIR is not set for Wayland)";
        QTest::newRow("a list falls back to xcb")
            << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-0") << run
            << false << QByteArrayList{":0"} << true
            << QStringList{"wayland /run/user/1000/wayland-0", "x11 :0"} << "";
        QTest::newRow("an 8-bit X display")
            << QByteArray() << QByteArray(":8") << QByteArray() << run << false
            << QByteArrayList{":8"} << false << QStringList{"x11 :8"}
            << "the X display \":8\" has only 8 bits per pixel; the program needs at least 16";
        // The plugin is checked before the connection: ":0" would answer, yet it is not tried. The
        // names in the message come in the order in which fakePlatformProblem lists them.
        QTest::newRow("a platform Qt has no plugin for")
            << QByteArray("nonsense") << QByteArray(":0") << QByteArray() << run << false
            << QByteArrayList{":0"} << false << QStringList{}
            << "cannot open a window (Qt has no platform plugin \"nonsense\"; there are xcb, "
               "wayland, wayland-egl, offscreen, minimal, broken)";
        QTest::newRow("a plugin that does not load")
            << QByteArray("broken") << QByteArray(":0") << QByteArray() << run << false
            << QByteArrayList{":0"} << false << QStringList{}
            << "cannot open a window (Qt's platform plugin \"broken\" does not load: "
               "libbroken.so: cannot open shared object file)";
        QTest::newRow("a list skips a platform without a plugin")
            << QByteArray("nonsense;xcb") << QByteArray(":0") << QByteArray() << run << false
            << QByteArrayList{":0"} << true << QStringList{"x11 :0"} << "";
    }

    void displays()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, xDisplay);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, runtimeDir);
        QFETCH(bool, waylandSocket);
        QFETCH(QByteArrayList, reached);
        QFETCH(bool, found);
        QFETCH(QStringList, tried);
        QFETCH(QString, reason);
        // Both globals still hold the values of the previous row, so they are set before the call
        // that uses them.
        reachable = QSet<QByteArray>(reached.begin(), reached.end());
        attempts.clear();
        const DisplaySettings settings{platform,   xDisplay,      waylandDisplay,
                                       runtimeDir, waylandSocket, {}};
        const DisplayCheck check =
            findGraphicalDisplay(settings, {fakeX11, fakeWayland, fakePlatformProblem});
        QCOMPARE(check.found, found);
        QCOMPARE(attempts, tried);
        if (found) {
            QVERIFY(check.problem.isEmpty());
        } else {
            verifyTwoLines(check.problem);
            // Everything after the first line break, which is the English line once the final
            // break is cut off.
            const QString english = check.problem.chopped(1).section(QLatin1Char('\n'), 1);
            // A reason in brackets is one of those for which no display is
            // found.
            const QString expected = reason.startsWith(QLatin1Char('('))
                                         ? QStringLiteral("no graphical display found %1; run it "
                                                          "inside a desktop session")
                                               .arg(reason)
                                         : reason;
            // Compares the whole line, not a part of it, so the fixed words around a bracketed
            // reason are checked as well.
            QCOMPARE(english, QStringLiteral("adder-sim: ") + expected);
        }
    }

    // The check of the system's platform plugins: a file that has a
    // plugin's usual name but is none does not pass for it, and the plugins
    // of every folder Qt looks in are still found and named.
    void systemPlatformPlugins_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("found");
        QTest::newRow("a false libqminimal.so before Qt's") << QByteArray("minimal") << true;
        QTest::newRow("only a false libqnothing.so") << QByteArray("nothing") << false;
    }

    void systemPlatformPlugins()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, found);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile fake(folder.filePath(QStringLiteral("libq") + QString::fromLatin1(platform) +
                                   QStringLiteral(".so")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a plugin");
        fake.close();
        QByteArrayList available;
        // This uses the real connector, not the fake. The folder with the false file is handed
        // over as an extra place to look, so "minimal" passes only if the search goes on past a
        // file that is no plugin.
        const QString problem = DisplayConnectors::system().platformProblem(
            platform, QFile::encodeName(folder.path()), &available);
        QCOMPARE(problem.isEmpty(), found);
        if (!found) {
            QCOMPARE(problem, QStringLiteral("none"));
            // Qt's own folder, after the empty one.
            QVERIFY2(available.contains("minimal") && available.contains("offscreen"),
                     available.join(", ").constData());
        }
    }

    // Qt's options -platform and -display win over the environment.
    void settingsOfTheProcess()
    {
        // These changes last until the process ends. Qt Test runs the slots in the order of their
        // declaration and this is the last one, so no other test sees them.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", ":3");
        qputenv("WAYLAND_DISPLAY", "wayland-2");
        const DisplaySettings plain = DisplaySettings::ofProcess({QStringLiteral("adder-sim")});
        QCOMPARE(plain.platform, QByteArray("xcb"));
        QCOMPARE(plain.xDisplay, QByteArray(":3"));
        QCOMPARE(plain.waylandDisplay, QByteArray("wayland-2"));
        // Checks three things at once: an option replaces the variable, two dashes work as well as
        // one, and a final -platform without a value leaves the earlier "offscreen" in place.
        const DisplaySettings options = DisplaySettings::ofProcess(
            {QStringLiteral("adder-sim"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
             QStringLiteral("--display"), QStringLiteral(":7"), QStringLiteral("-platform")});
        QCOMPARE(options.platform, QByteArray("offscreen"));
        QCOMPARE(options.xDisplay, QByteArray(":7"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// makes for it has to be included after it.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
