#include "desktop/application.h"

#include "desktop/command_line.h"
#include "desktop/display_check.h"
#include "desktop/fonts.h"
#include "desktop/thai_translator.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStyle>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace desktop {

namespace {

// Set for the program started again at the scale that fits: that scale.
constexpr char FittedScaleVariable[] = "ADDER_SIM_FITTED_SCALE";

// Whether all of @p text reached the stream.
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// The marker of the program started again: the fitted scale and the
// process's id, which execv keeps, so that a marker set by hand (or left in
// the environment of a later program) is not taken for one.
QByteArray fittedMarker(const QByteArray &factor)
{
#ifdef Q_OS_UNIX
    return factor + '@' + QByteArray::number(qint64(::getpid()));
#else
    return factor;
#endif
}

// The scale of a marker this very process set before it started again; empty
// for any other.
QByteArray fittedScaleOf(const QByteArray &marker)
{
    const qsizetype at = marker.lastIndexOf('@');
    if (at < 0 || fittedMarker(marker.left(at)) != marker)
        return {};
    return marker.left(at);
}

// The screen's available geometry, in logical pixels without a scale of
// ours, and this program's file, from a short-lived application object:
// the screen is known only once one exists.
QSize measureScreen(int argc, char **argv, QString *program)
{
    // Qt takes its own options out of the arguments it is given: give it a
    // copy, so that the program can start again with the same arguments.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    // Only measuring: no session manager is to see this application come
    // and go.
    const QByteArray sessionManager = qgetenv("SESSION_MANAGER");
    qunsetenv("SESSION_MANAGER");
    QSize available;
    {
        const QGuiApplication measuring(count, arguments.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            available = screen->availableGeometry().size();
        *program = QCoreApplication::applicationFilePath();
    }
    if (!sessionManager.isNull())
        qputenv("SESSION_MANAGER", sessionManager);
    return available;
}

// Qt reads its scale factor, QT_SCALE_FACTOR, as the application object is
// made. The program measures the screen, lowers the scale to what fits and
// starts itself again with QT_SCALE_FACTOR set and the fitted scale in
// ADDER_SIM_FITTED_SCALE, which the new process takes as it is.
void applyScale(const ScaleRequest &request, int argc, char **argv)
{
    const QByteArray fitted = fittedScaleOf(qgetenv(FittedScaleVariable));
    qunsetenv(FittedScaleVariable);
    const auto previous = parseScale(QString::fromLatin1(fitted));
    if (const ScaleRequest *scale = std::get_if<ScaleRequest>(&previous);
        scale && !scale->largestThatFits && scale->quarters <= request.quarters) {
        qputenv("QT_SCALE_FACTOR", fitted);
        return;
    }
    if (request.quarters == SmallestScale) {
        qputenv("QT_SCALE_FACTOR", "1");
        return;
    }

    // --scale replaces any scale factor of the environment.
    qunsetenv("QT_SCALE_FACTOR");
    QString program;
    const QSize available = measureScreen(argc, argv, &program);
    const int quarters =
        available.isEmpty() ? request.quarters : fittingScale(available, request.quarters);
    print(stderr, scaleNote(request, quarters, available.isEmpty() || fitsAt(available, quarters)));
    const QByteArray factor = scaleText(quarters).toLatin1();
    qputenv("QT_SCALE_FACTOR", factor);
#ifdef Q_OS_UNIX
    qputenv(FittedScaleVariable, fittedMarker(factor));
    ::execv(QFile::encodeName(program).constData(), argv);
    // The program could not start again: it goes on in this process, whose
    // next application object reads the scale factor afresh.
    qunsetenv(FittedScaleVariable);
#endif
}

} // namespace

std::optional<int> beforeApplication(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(arguments, QtOptions::MayFollow);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        // As command-line tools do: output that went nowhere is a failure.
        if (!print(stdout, line.text)) {
            print(stderr, writeFailure(QString::fromLocal8Bit(std::strerror(errno))));
            return 1;
        }
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, line.text);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (mayLackDisplay()) {
        const DisplayCheck display = findGraphicalDisplay(DisplaySettings::ofProcess(arguments),
                                                          DisplayConnectors::system());
        if (!display.found) {
            print(stderr, display.problem);
            return 1;
        }
    }
    if (line.scale) {
        applyScale(*line.scale, argc, argv);
    } else {
        // A factor of the environment that --scale would refuse (0, -1, 100,
        // nan, inf) makes Qt draw nothing, a huge window or out of bounds.
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!factor.trimmed().isEmpty()) {
            const auto parsed = parseScale(QString::fromLocal8Bit(factor));
            const ScaleRequest *scale = std::get_if<ScaleRequest>(&parsed);
            if (!scale || scale->largestThatFits) {
                print(stderr, ignoredScaleFactorNote(QString::fromLocal8Bit(factor)));
                qunsetenv("QT_SCALE_FACTOR");
            }
        }
    }
    return std::nullopt;
}

std::optional<int> refuseLeftoverArguments()
{
    const CommandLine line = readCommandLine(QCoreApplication::arguments(), QtOptions::Removed);
    if (line.action != CommandLine::Action::Refuse)
        return std::nullopt;
    print(stderr, line.text);
    return 2;
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("adder-sim"));
    QApplication::setApplicationVersion(QStringLiteral(ADDER_SIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("adder-sim"));

    // The diagram's panels, pictures and colour pairs are drawn for a light
    // window: a dark desktop theme would hide the 0 boxes and the dark wires.
    // The style's own light palette keeps the window as designed everywhere.
    QApplication::setPalette(QApplication::style()->standardPalette());

    static ThaiTranslator translator;
    QApplication::installTranslator(&translator);
    installFontSubstitutions();
    QApplication::setFont(fontFor(layout::FontKind::Default));
}

} // namespace desktop
