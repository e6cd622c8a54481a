#pragma once

// The moments of the start-up that main() passes, for the start-up benchmark. The
// program as shipped links the empty definitions of src/desktop/startup_unmeasured.cpp;
// the benchmark's copy of it links the first-frame probe's instead
// (benchmarks/startup_probe.cpp), which records them and reports the first frame.

class QApplication;

namespace desktop {

/// Marks the end of the start-up phase @p name.
void markStartupPhase(const char *name);

/// Hands the application object over once it exists, before any window is made.
void startupApplicationMade(QApplication &application);

} // namespace desktop
