// The start-up of the program as shipped: its phases are not measured.
#include "desktop/startup_phases.h"

namespace desktop {

void markStartupPhase(const char *) {}

void startupApplicationMade(QApplication &) {}

} // namespace desktop
