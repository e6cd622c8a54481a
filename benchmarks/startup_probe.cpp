// The start-up phases of adder-sim, recorded by the first-frame probe: linked into the
// benchmark's copy of the program (adder-sim-probe) in place of the empty
// definitions the shipped program has.
#include "desktop/startup_phases.h"
#include "first_frame_probe.h"

#include <QApplication>

namespace desktop {

void markStartupPhase(const char *name)
{
    markPhase(name);
}

void startupApplicationMade(QApplication &application)
{
    installFirstFrameProbe(application);
}

} // namespace desktop
