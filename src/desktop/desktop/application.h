#pragma once

namespace desktop {

/// Prepares the running QApplication for the program's windows: its name,
/// Qt's own texts in Thai, the Thai font substitutes and the default font.
/// Call once, right after the QApplication is created.
void prepareApplication();

} // namespace desktop
