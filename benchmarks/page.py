#!/usr/bin/python3
"""Measures the page in each browser engine: not a test, it prints figures.

    benchmarks/page.py [PAGE] [--floor FLOOR] [--markup-floor MARKUP] [--runs N] [--rounds R]
                       [--engine ENGINE]

PAGE is adder-sim.html (default build/web/src/web/adder-sim.html, which
scripts/web builds), FLOOR the floor page beside it (adder-sim-floor.html: one
canvas of the window's size drawing the wires and the caption in the same
embedded font, from the same tables), MARKUP the markup floor beside it
(adder-sim-floor-markup.html: the page's style and the markup of its first
frame, with the floor's drawing in the window's canvas in place of the
program). Prints the file's size; then, for each engine (Chromium, Firefox
ESR, WebKitGTK under Xvfb; or only ENGINE), the page against its floors: R
rounds (default 3), each of N loads of each page (default 15) in turn,
interleaved, at full speed and, in Chromium, with its CPU throttled 4x and 6x
(a cheap phone, an old school PC); the three pages' moments (medians of the
round) and the ratios of the first frames shown, page/floor, page/markup floor
and markup floor/floor, as the median over the rounds with their lowest and
highest. Then the medians over N loads
(default 15) of the moments of the start-up, from the navigation's start
to the window drawn (the canvas painted and every control built) and to the
first frame that shows it, once the browser has rendered it (a task that the
frame's animation callback queues); and the medians over N calculations of a click on calculate
through its handler (the form's replay and the canvas's drawing commands)
and through to the canvas's pixels drawn, each after an operand change, so
that most wires, the answer and the zoom panel repaint. Starts the browsers
as the page's tests do (tests/web/browsers.py).
"""

import argparse
import pathlib
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests/web"))
import browsers  # noqa: E402  (the page tests' way of starting a browser)

CALCULATIONS = """
const done = arguments[arguments.length - 1];
const runs = arguments[0];
const text1 = document.getElementById('Text1');
const calculate = document.getElementById('Command1');
const surface = document.getElementById('surface').getContext('2d');
const handler = [], pixels = [];
let i = 0;
function one() {
  if (i === runs) { done([handler, pixels]); return; }
  // A new first operand, so that the calculation changes most of the window.
  text1.value = String(i % 2 ? 15 : 6);
  text1.dispatchEvent(new Event('input'));
  requestAnimationFrame(() => {
    const start = performance.now();
    calculate.click();
    handler.push(performance.now() - start);
    // Reading a pixel back waits for the canvas to have drawn every command.
    surface.getImageData(0, 0, 1, 1);
    pixels.push(performance.now() - start);
    ++i;
    requestAnimationFrame(one);
  });
}
document.getElementById('Text2').value = '9';
document.getElementById('Text2').dispatchEvent(new Event('input'));
one();
"""


# The moments of a load, in milliseconds since the navigation started.
MOMENTS = [
    ("page read", "the file read and parsed"),
    ("adder-sim main", "the wasm compiled and started"),
    ("adder-sim fonts ready", "the Thai font loaded"),
    ("adder-sim drawn", "the window built and drawn"),
    ("adder-sim shown", "the first frame that shows it, rendered"),
]
READ_MOMENTS = """
const at = {'page read': performance.getEntriesByType('navigation')[0].domInteractive};
for (const mark of performance.getEntriesByType('mark')) at[mark.name] = mark.startTime;
return at;
"""


# CPU throttling rates; 1 is none. Only Chromium can throttle (DevTools Protocol).
RATES = (1, 4, 6)


def load_moments(browser, path):
    """Opens PATH and returns the moments of its start-up."""
    browser.open(path)
    browser.wait_for("return performance.getEntriesByName('adder-sim shown').length > 0")
    return browser.script(READ_MOMENTS)


def compare(engine, pages, runs, rounds):
    """The moments of PAGES, loaded in turn RUNS times a round:
    {rate: [moments of each page, each a {name: median}, for each round]}."""
    rates = RATES if engine == "chromium" else (1,)
    browser = browsers.start(engine)
    try:
        results = {rate: [] for rate in rates}
        for path in pages:  # fills the browser's caches
            load_moments(browser, path)
        for _ in range(rounds):
            for rate in rates:
                if engine == "chromium":
                    browser.cdp("Emulation.setCPUThrottlingRate", rate=rate)
                loads = {path: [] for path in pages}
                for run in range(runs):
                    # The order turns round each time, so that none gains from it.
                    for path in pages if run % 2 == 0 else pages[::-1]:
                        loads[path].append(load_moments(browser, path))
                results[rate].append([
                    {name: statistics.median(at[name] for at in loads[path])
                     for name, _ in MOMENTS} for path in pages])
        if engine == "chromium":
            browser.cdp("Emulation.setCPUThrottlingRate", rate=1)
        return results
    finally:
        browser.quit()


# The ratios of the first frames shown: the indices in compare()'s pages of
# the measured and of the page it is measured against, and the goal.
RATIOS = [("page/floor", 0, 1, " (goal under 1.5x)"),
          ("page/markup floor", 0, 2, ""),
          ("markup floor/floor", 2, 1, "")]


def report_comparison(results):
    for rate, per_round in results.items():
        print(f"  CPU {'at full speed' if rate == 1 else f'throttled {rate}x'}, "
              f"{len(per_round)} rounds: the first frame shown,")
        for label, measured, against, goal in RATIOS:
            ratios = [pages[measured]["adder-sim shown"] / pages[against]["adder-sim shown"]
                      for pages in per_round]
            print(f"    {label} {statistics.median(ratios):.2f}x "
                  f"(rounds {min(ratios):.2f}-{max(ratios):.2f}x){goal}")
        print(f"    {'page':>8} {'floor':>8} {'markup':>8}  (ms, median of the rounds' medians)")
        for name, what in MOMENTS:
            print("    " + " ".join(f"{statistics.median(pages[i][name] for pages in per_round):8.1f}"
                                    for i in range(len(per_round[0]))) + f"  {what}")


def measure(engine, page, runs):
    """The moments of RUNS loads and the times of RUNS calculations in ENGINE."""
    browser = browsers.start(engine)
    try:
        moments = {name: [] for name, _ in MOMENTS}
        # One load more than measured: the first fills the browser's caches.
        for run in range(runs + 1):
            browser.open(page)
            browser.wait_for(
                "return performance.getEntriesByName('adder-sim shown').length > 0")
            if run:
                for name, at in browser.script(READ_MOMENTS).items():
                    moments[name].append(at)
        handler, pixels = browser.async_script(CALCULATIONS, runs + 5)
        return moments, handler[5:], pixels[5:]  # the first runs warm the code up
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page", nargs="?", default=str(ROOT / "build/web/src/web/adder-sim.html"))
    parser.add_argument("--floor")
    parser.add_argument("--markup-floor")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--engine", choices=browsers.ENGINES)
    arguments = parser.parse_args()
    page = pathlib.Path(arguments.page).resolve()
    if not page.is_file():
        sys.exit(f"no page at {page}: build it with scripts/web")
    floor = pathlib.Path(arguments.floor or page.with_name("adder-sim-floor.html")).resolve()
    markup_floor = pathlib.Path(
        arguments.markup_floor or page.with_name("adder-sim-floor-markup.html")).resolve()
    for path in (floor, markup_floor):
        if not path.is_file():
            sys.exit(f"no floor page at {path}: build it with scripts/web")

    print(f"page: {page} ({page.stat().st_size / 1024:.0f} KiB, "
          f"{page.stat().st_size:,} bytes; goal under 1 MiB)")
    for engine in [arguments.engine] if arguments.engine else browsers.ENGINES:
        print(f"{engine}: {browsers.version(engine)}")
        print(f"  the page against its floor ({floor.name}, {floor.stat().st_size:,} bytes) "
              f"and its markup floor ({markup_floor.name}, {markup_floor.stat().st_size:,} "
              f"bytes), {arguments.runs} loads of each a round, interleaved:")
        report_comparison(compare(engine, [page, floor, markup_floor], arguments.runs,
                                  arguments.rounds))
        moments, handler, pixels = measure(engine, page, arguments.runs)
        print(f"  start-up, medians of {len(moments['page read'])} loads "
              "(goal: drawn under 150 ms):")
        for name, what in MOMENTS:
            print(f"    {statistics.median(moments[name]):6.1f} ms  {what}")
        print(f"  calculate: {statistics.median(handler):.2f} ms in its handler, "
              f"{statistics.median(pixels):.2f} ms to the canvas's pixels drawn "
              f"(medians of {len(handler)}; slowest {max(pixels):.2f} ms; goal under 2 ms)")


if __name__ == "__main__":
    main()
