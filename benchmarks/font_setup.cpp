// The fonts' share of the start-up, as the program meets it: after the
// QApplication, app::prepareApplication() (which registers the embedded Thai
// font), then the first Thai caption measured in the design font (font
// database, font engines). And, in a process whose font database is loaded
// already, display::installFontSubstitutions() alone: the registration
// itself. Each happens once per process, so the program runs itself once per
// sample and prints the medians and ranges in microseconds.
//
//   font_setup [SAMPLES]     default 21; QT_QPA_PLATFORM defaults to offscreen
#include "app/application.h"
#include "display/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One sample: prints "<prepare ns> <first caption ns> <registration ns>".
int measureOnce(int argc, char **argv)
{
    QElapsedTimer timer;
    qint64 prepare = 0, first = 0, registration = 0;
    QApplication application(argc, argv);
    if (argc > 2 && std::strcmp(argv[2], "loaded") == 0) {
        QFontDatabase::families();
        timer.start();
        display::installFontSubstitutions();
        registration = timer.nsecsElapsed();
    } else {
        timer.start();
        app::prepareApplication();
        prepare = timer.nsecsElapsed();
        timer.restart();
        const QFontMetrics metrics(display::fontFor(display::FontKind::Default));
        metrics.horizontalAdvance(QStringLiteral("เกี่ยวกับผู้จัดทำ :"));
        first = timer.nsecsElapsed();
    }
    std::printf("%lld %lld %lld\n", static_cast<long long>(prepare), static_cast<long long>(first),
                static_cast<long long>(registration));
    return 0;
}

// Runs one sample in a new process; false when it fails.
bool sample(const QString &mode, long long figures[3])
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), mode});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "font_setup: a sample failed\n%s\n",
                     child.readAllStandardError().constData());
        return false;
    }
    return std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %lld", &figures[0],
                       &figures[1], &figures[2]) == 3;
}

void report(const char *what, std::vector<double> microseconds)
{
    std::sort(microseconds.begin(), microseconds.end());
    const std::size_t n = microseconds.size();
    const double median =
        n % 2 ? microseconds[n / 2] : (microseconds[n / 2 - 1] + microseconds[n / 2]) / 2;
    std::printf("%-56s median %8.1f us  range %.1f-%.1f us\n", what, median, microseconds.front(),
                microseconds.back());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0)
        return measureOnce(argc, argv);

    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QCoreApplication application(argc, argv);
    std::vector<double> prepare, first, total, registration;
    // One unmeasured run of each fills the page cache and fontconfig's caches.
    for (int i = -1; i < samples; ++i) {
        long long start[3], loaded[3];
        if (!sample(QStringLiteral("start"), start) || !sample(QStringLiteral("loaded"), loaded))
            return 1;
        if (i < 0)
            continue;
        prepare.push_back(start[0] / 1000.0);
        first.push_back(start[1] / 1000.0);
        total.push_back((start[0] + start[1]) / 1000.0);
        registration.push_back(loaded[2] / 1000.0);
    }
    std::printf("%d samples, each in a new process\n", samples);
    report("prepareApplication()", prepare);
    report("then the first Thai caption", first);
    report("both", total);
    report("installFontSubstitutions(), font database loaded before", registration);
    return 0;
}
