#pragma once

#include <optional>

namespace desktop {

/// Runs before the QApplication is made, with main's arguments: --help and
/// --version, a refused option or --scale value, the check for a graphical
/// display, and the scale of the window (which may start the program again
/// with Qt's scale factor set). Returns the exit status when the program
/// ends here: 0 after the help or the version, 1 without a display, 2 for a
/// refused command line.
std::optional<int> beforeApplication(int argc, char **argv);

/// Runs right after the QApplication is made: once Qt has taken its own
/// options out of the arguments, refuses what the program does not know.
/// Returns 2 when it refuses.
std::optional<int> refuseLeftoverArguments();

/// Prepares the running QApplication for the program's windows: its name,
/// Qt's own texts in Thai, the Thai font substitutes and the default font.
/// Call once, right after the QApplication is created.
void prepareApplication();

} // namespace desktop
