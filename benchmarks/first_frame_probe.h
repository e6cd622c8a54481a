#pragma once

// Reports the first painted frame of a program for benchmarks/startup.sh:
// with ADDER_SIM_FIRST_FRAME set, it prints
//     first-frame <ns since the process started> <CLOCK_REALTIME ns>
// on stdout once the first frame is painted, and with
// ADDER_SIM_FIRST_FRAME=exit the program quits right after it. Just before
// it prints, it calls adder_sim_first_frame(), where a profiler can stop
// counting (valgrind --dump-before=adder_sim_first_frame). Built only into
// the benchmark copies of the programs (adder-sim-probe through
// startup_probe.cpp), never into adder-sim itself.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// Called once, when the first frame has been painted and flushed: never
// inlined, so that a profiler finds it by this name.
extern "C" __attribute__((noinline)) inline void adder_sim_first_frame()
{
    asm volatile("");
}

namespace {

long long nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// /proc/self/stat gives the start in clock ticks (10 ms) of the boot-time
// clock; the script gets a finer figure from the second, absolute field.
long long sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Field 2 (the command) may hold spaces; field 3 follows its ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    long long ticks = 0;
    fields >> ticks;
    return nanoseconds(CLOCK_BOOTTIME) - ticks * (1'000'000'000LL / sysconf(_SC_CLK_TCK));
}

// The start-up's phases as the program marks them, at CLOCK_REALTIME;
// printed after the first frame when ADDER_SIM_PHASES is set, in nanoseconds
// since ADDER_SIM_PHASES itself (the realtime stamp, in nanoseconds, at which
// the program was started).
struct Phase {
    const char *name;
    long long at;
};
inline Phase phases[16];
inline int phaseCount = 0;

/// Marks the end of the start-up phase @p name.
inline void markPhase(const char *name)
{
    if (phaseCount < 16)
        phases[phaseCount++] = {name, nanoseconds(CLOCK_REALTIME)};
}

class FirstFrameProbe final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The whole paint pass and its flush to the display run inside
            // this turn of the event loop; report on the next one.
            markPhase("first paint event");
            QTimer::singleShot(0, [] {
                adder_sim_first_frame();
                std::printf("first-frame %lld %lld\n", sinceProcessStart(),
                            nanoseconds(CLOCK_REALTIME));
                if (const char *started = std::getenv("ADDER_SIM_PHASES"))
                    for (int i = 0; i < phaseCount; ++i)
                        std::printf("phase %s %lld\n", phases[i].name,
                                    phases[i].at - std::atoll(started));
                std::fflush(stdout);
                if (std::strcmp(std::getenv("ADDER_SIM_FIRST_FRAME"), "exit") == 0)
                    QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

/// Installs the probe on @p application when ADDER_SIM_FIRST_FRAME is set.
inline void installFirstFrameProbe(QCoreApplication &application)
{
    static FirstFrameProbe probe;
    if (std::getenv("ADDER_SIM_FIRST_FRAME"))
        application.installEventFilter(&probe);
}

} // namespace
