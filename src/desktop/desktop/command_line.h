#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace desktop {

/// A scale of the whole window, in quarters: 4 is the window as designed,
/// 16 four times larger.
inline constexpr int SmallestScale = 4;
inline constexpr int LargestScale = 16;

/// The value of --scale.
struct ScaleRequest {
    int quarters = SmallestScale;
    bool largestThatFits = false; ///< "max": the largest scale the screen takes
    bool operator==(const ScaleRequest &) const = default;
};

enum class ScaleError {
    NotANumber,
    DecimalComma, ///< "2,5": a number with a comma for its point
    OutOfRange,   ///< below 1 or above 4
    NotAStep,     ///< not a multiple of 0.25
};

/// Reads a --scale value: a number from 1 to 4 in steps of 0.25 ("1.5",
/// "2", "2.50"), or "max".
std::variant<ScaleRequest, ScaleError> parseScale(const QString &text);

/// A scale as the command line and QT_SCALE_FACTOR write it: "1", "1.25",
/// "2.5".
QString scaleText(int quarters);

/// The main window's outer size at scale 1, in logical pixels: its client
/// area of 705 x 522 and an allowance for the frame and the title bar.
QSize windowOuterSize();

/// The largest scale from 1 up to @p requestedQuarters, in steps of 0.25, at
/// which the window's outer size fits in @p available (the screen's
/// available geometry, in logical pixels at scale 1). Scale 1 when none fits.
int fittingScale(QSize available, int requestedQuarters);

/// Whether the window's outer size at @p quarters fits in @p available.
bool fitsAt(QSize available, int quarters);

/// What the command line asks for.
struct CommandLine {
    enum class Action {
        Run,         ///< start the program, at @c scale if one is given
        ShowHelp,    ///< print @c text on standard output and end
        ShowVersion, ///< print @c text on standard output and end
        Refuse,      ///< print @c text (Thai, then English) on standard error
                     ///< and end with status 2
    };
    Action action = Action::Run;
    std::optional<ScaleRequest> scale;
    QString text;
};

/// Whether options the program does not know may be Qt's own (-platform,
/// -display, -style, ...), which the application object takes out of the
/// arguments when it is made.
enum class QtOptions { MayFollow, Removed };

/// Reads the program's arguments, the program's name first. Before the
/// application object exists, pass QtOptions::MayFollow: options the program
/// does not know, and the words after them, are then left to a second
/// reading of QCoreApplication::arguments() with QtOptions::Removed, which
/// refuses them.
CommandLine readCommandLine(const QStringList &arguments, QtOptions qtOptions);

/// Two lines, Thai then English, each starting "adder-sim: ".
QString twoLines(const QString &thai, const QString &english);

/// The note on standard error when the screen takes a smaller scale than
/// the one asked for, or the scale "max" has chosen, or when not even scale 1
/// fits (@p fits false); empty when the scale is the one asked for.
QString scaleNote(const ScaleRequest &request, int fittedQuarters, bool fits = true);

/// The note on standard error when QT_SCALE_FACTOR holds @p value, which
/// --scale would refuse: the program ignores it and opens at scale 1.
QString ignoredScaleFactorNote(const QString &value);

/// The two lines on standard error when --help or --version could not be
/// written to standard output; @p reason is the system's word for why.
QString writeFailure(const QString &reason);

} // namespace desktop
