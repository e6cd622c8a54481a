#!/usr/bin/python3
"""Pictures of the window in a fixed series of states, to tell whether two builds
draw the same pixels: a developer's tool, not a test.

    tools/screens.py shoot OUT [--build DIR] [--page PAGE] [--scales 1,1.5,2]
                              [--desktop offscreen,xcb] [--engines chromium,firefox]
    tools/screens.py compare BEFORE AFTER [--diffs DIR]

shoot writes PNGs into OUT, one folder per front-end, platform or engine, and
ratio (desktop-offscreen-1.5/, desktop-xcb-2/, page-chromium-1/, ...), with the
same states in each: 01-first (the first frame), 02-typed-5-3, 03-calculated,
04-next-1, 05-next-17, 06-next-49 (the sum), 07-previous-to-start (the
previous step's button until it gives up), 08-credits (the credits box),
09-credits-closed, 10-typed-15-15, 11-calculated-15-15, 12-15-15-next-to-end,
13-emptied (both boxes emptied) and 14-calculated-empty. Clicks and keys reach
the window as a user's do.

The desktop: tools/window_states of the build DIR (default build/release, or
build/debug where only that is built) at QT_SCALE_FACTOR = each scale, on Qt's
offscreen platform and on a private Xvfb (1920 x 1200, 96 dpi, no window
manager); NAME.grab.png is the window painted whole, NAME.screen.png what the
window system holds (the backing store, the X server's pixels), where a missed
repaint area shows. The page: PAGE (default build/web/src/web/adder-sim.html)
in headless Chromium (and Firefox ESR when asked) at each device pixel ratio,
through tests/web/browsers.py; NAME.canvas-ID.png is each canvas's backing
store, NAME.screenshot.png the viewport (1000 x 900 CSS pixels). The text
cursor is kept steady on the desktop and transparent on the page, so that a
blink is in no picture.

compare matches BEFORE's pictures with AFTER's by path and prints for each
"identical" or the number of pixels that differ, their bounding box and a
diff picture (BEFORE faded, the differing pixels red) written under DIFFS
(default AFTER-diff); a picture missing on either side counts as differing.
Exits 1 when any differs. Needs ImageMagick's compare and convert (scripts/setup
installs them).
"""

import argparse
import base64
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import types

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests/web"))

SCREEN = (1920, 1200)

# --- the desktop -------------------------------------------------------------


def driver_of(build):
    """The window_states program of the build folder BUILD."""
    program = pathlib.Path(build) / "tools/window_states"
    if not program.is_file():
        sys.exit(f"no {program}: build the window_states target of that build")
    return program


def desktop_environment(platform, scale, display=None):
    """The environment of a run: the machine's, without what would change the
    window's scale, theme or display, plus PLATFORM and SCALE."""
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                                "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                                "WAYLAND_DISPLAY", "DISPLAY", "ADDER_SIM_FITTED_SCALE")}
    environment.update(QT_QPA_PLATFORM=platform, QT_SCALE_FACTOR=str(scale), LC_ALL="C.UTF-8")
    # The debug build's leak check would fail a run over what Qt keeps at exit.
    environment["ASAN_OPTIONS"] = ":".join(
        filter(None, (os.environ.get("ASAN_OPTIONS"), "detect_leaks=0")))
    if display:
        environment["DISPLAY"] = display
    return environment


class Xvfb:
    """A private X server on a display number it picks itself among the free ones."""

    def __init__(self, runtime):
        reading, writing = os.pipe()
        self.log = open(pathlib.Path(runtime) / "xvfb.log", "wb")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset", "-dpi", "96"],
            pass_fds=(writing,), stdout=self.log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL)
        os.close(writing)
        # The server writes its number once it takes clients.
        with os.fdopen(reading) as numbers:
            number = numbers.readline().strip()
        if not number.isdigit():
            self.stop()
            sys.exit(f"Xvfb did not start: see {self.log.name}")
        self.display = f":{number}"

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


def shoot_desktop(program, platform, scale, out, runtime, display=None):
    environment = desktop_environment(platform, scale, display)
    environment["XDG_RUNTIME_DIR"] = runtime
    run = subprocess.run([str(program), str(out)], env=environment, capture_output=True,
                         text=True, stdin=subprocess.DEVNULL)
    written = run.stdout.split()
    if run.returncode != 0:
        sys.exit(f"{program} ({platform}, scale {scale}) failed:\n{run.stderr}")
    return len(written)


# --- the page ----------------------------------------------------------------

# Every canvas's backing store, as PNG data URLs by the canvas's id.
CANVASES = """
const pictures = {};
document.querySelectorAll('canvas').forEach((canvas, i) => {
  pictures[canvas.id || ('canvas' + i)] = canvas.toDataURL('image/png');
});
return pictures;
"""

# No text cursor: it blinks, and would be in some pictures only.
STEADY = "document.documentElement.style.caretColor = 'transparent';"


class PageWalk:
    """The page in one browser, walked through the states that the desktop's are."""

    def __init__(self, browser, page, out):
        self.browser, self.page, self.out = browser, page, pathlib.Path(out)
        self.written = 0

    def shoot(self, name):
        b = self.browser
        b.next_frames(2)
        for id_, url in b.script(CANVASES).items():
            self.write(f"{name}.canvas-{id_}.png", base64.b64decode(url.split(",", 1)[1]))
        self.write(f"{name}.screenshot.png", b.screenshot())

    def write(self, name, data):
        (self.out / name).write_bytes(data)
        self.written += 1

    def click(self, id_):
        if not self.browser.enabled(id_):
            raise RuntimeError(f"{id_} is disabled")
        self.browser.click(id_)

    def retype(self, id_, text):
        """Into the box with a click, its text selected and deleted by a key, then
        TEXT typed key by key."""
        from browsers import Keys
        b = self.browser
        b.click(id_)
        b.script("document.getElementById(arguments[0]).select()", id_)
        b.key(Keys.BACKSPACE)
        if text:
            b.type(text)

    def walk(self):
        b = self.browser
        self.out.mkdir(parents=True, exist_ok=True)
        b.open(self.page)
        b.script(STEADY)
        self.shoot("01-first")
        self.retype("Text1", "5")
        self.retype("Text2", "3")
        self.shoot("02-typed-5-3")
        self.click("Command1")
        self.shoot("03-calculated")
        for name, presses in (("04-next-1", 1), ("05-next-17", 16), ("06-next-49", 32)):
            for _ in range(presses):
                self.click("Command3")
            self.shoot(name)
        for _ in range(49):
            if not b.enabled("Command2"):
                break
            self.click("Command2")
        self.shoot("07-previous-to-start")
        self.click("Label4")
        b.wait_for("return document.getElementById('about').open")
        self.shoot("08-credits")
        self.click("about-Command1")
        b.wait_for("return !document.getElementById('about').open")
        self.shoot("09-credits-closed")
        self.retype("Text1", "15")
        self.retype("Text2", "15")
        self.shoot("10-typed-15-15")
        self.click("Command1")
        self.shoot("11-calculated-15-15")
        for _ in range(49):
            if not b.enabled("Command3"):
                break
            self.click("Command3")
        self.shoot("12-15-15-next-to-end")
        self.retype("Text1", "")
        self.retype("Text2", "")
        self.shoot("13-emptied")
        self.click("Command1")
        self.shoot("14-calculated-empty")


def start_browser(engine, ratio):
    import browsers
    if engine != "chromium":
        return browsers.start(engine, ratio=ratio)
    import chromium

    class Options(chromium.webdriver.ChromeOptions):
        """Chromium's options as the tests give them, and no partial raster: at a
        fractional ratio, the edges of a repainted area are rounded a little
        differently with the frames' timing (two rounded corners of a button, one
        run in two or three)."""

        def __init__(self):
            super().__init__()
            self.add_argument("--disable-partial-raster")

    if not isinstance(chromium.webdriver, types.SimpleNamespace):  # once
        chromium.webdriver = types.SimpleNamespace(ChromeOptions=Options,
                                                   Chrome=chromium.webdriver.Chrome)

    class Chromium(browsers.Chromium):
        """At a fractional ratio, Chromium's window keeps a viewport a pixel taller
        than asked: the viewport is then the one its device metrics give."""

        def set_viewport(self, width, height):
            try:
                super().set_viewport(width, height)
            except RuntimeError:
                self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=self.ratio, mobile=False)

    return Chromium(ratio=ratio)


def shoot_page(engine, ratio, page, out):
    browser = start_browser(engine, ratio)
    try:
        walk = PageWalk(browser, page, out)
        walk.walk()
        return walk.written
    finally:
        browser.quit()


def ratio_name(value):
    return f"{value:g}"


def shoot(arguments):
    out = pathlib.Path(arguments.out)
    if out.exists() and any(out.iterdir()):
        sys.exit(f"{out} is not empty: the pictures go into a new folder")
    scales = [float(s) for s in arguments.scales.split(",")]
    platforms = [p for p in arguments.desktop.split(",") if p]
    engines = [e for e in arguments.engines.split(",") if e]
    with tempfile.TemporaryDirectory(prefix="adder-sim-screens-") as runtime:
        os.chmod(runtime, 0o700)
        if platforms:
            build = arguments.build
            if build is None:
                build = next((b for b in ("build/release", "build/debug")
                              if (ROOT / b / "tools/window_states").is_file()), "build/release")
                build = ROOT / build
            program = driver_of(build)
            for platform in platforms:
                server = Xvfb(runtime) if platform == "xcb" else None
                try:
                    for scale in scales:
                        folder = out / f"desktop-{platform}-{ratio_name(scale)}"
                        count = shoot_desktop(program, platform, ratio_name(scale), folder,
                                              runtime, server.display if server else None)
                        print(f"{folder}: {count} pictures")
                finally:
                    if server:
                        server.stop()
        if engines:
            page = pathlib.Path(arguments.page).resolve()
            if not page.is_file():
                sys.exit(f"no page at {page}: build it with scripts/web")
            for engine in engines:
                for scale in scales:
                    folder = out / f"page-{engine}-{ratio_name(scale)}"
                    count = shoot_page(engine, scale, page, folder)
                    print(f"{folder}: {count} pictures")


# --- comparing ---------------------------------------------------------------


def png_size(path):
    """The width and height in a PNG's header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def tool(name):
    found = shutil.which(name)
    if not found:
        sys.exit(f"no {name}: install ImageMagick (scripts/setup does)")
    return found


def differing_pixels(before, after, mask):
    """The number of pixels of BEFORE and AFTER that differ in any channel; MASK
    becomes them white on black."""
    run = subprocess.run([tool("compare"), "-metric", "AE", "-fuzz", "0", "-highlight-color",
                          "white", "-lowlight-color", "black", "-compose", "src",
                          str(before), str(after), str(mask)],
                         capture_output=True, text=True)
    if run.returncode not in (0, 1):
        raise RuntimeError(f"compare {before} {after}: {run.stderr.strip()}")
    return int(float(run.stderr.split()[0]))


def bounding_box(mask):
    """The box WxH+X+Y around the white pixels of MASK (a black border added first,
    so that a white corner is not taken for the background)."""
    run = subprocess.run([tool("convert"), str(mask), "-bordercolor", "black", "-border", "1",
                          "-format", "%@", "info:"], capture_output=True, text=True, check=True)
    width, height, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)",
                                                 run.stdout.strip()).groups())
    return f"{width}x{height}+{x - 1}+{y - 1}"


def compare(arguments):
    before, after = pathlib.Path(arguments.before), pathlib.Path(arguments.after)
    diffs = pathlib.Path(arguments.diffs or f"{str(after).rstrip('/')}-diff")
    names = sorted({p.relative_to(before) for p in before.rglob("*.png")}
                   | {p.relative_to(after) for p in after.rglob("*.png")})
    if not names:
        sys.exit(f"no pictures in {before} or {after}")
    differing = 0
    with tempfile.TemporaryDirectory(prefix="adder-sim-compare-") as work:
        mask = pathlib.Path(work) / "mask.png"
        for name in names:
            a, b = before / name, after / name
            if not a.is_file() or not b.is_file():
                verdict = f"only in {after if b.is_file() else before}"
            elif a.read_bytes() == b.read_bytes():
                verdict = "identical"
            elif png_size(a) != png_size(b):
                verdict = "sizes differ: {}x{} and {}x{}".format(*png_size(a), *png_size(b))
            else:
                count = differing_pixels(a, b, mask)
                if count == 0:
                    verdict = "identical"
                else:
                    picture = diffs / name
                    picture.parent.mkdir(parents=True, exist_ok=True)
                    subprocess.run([tool("compare"), "-fuzz", "0", str(a), str(b), str(picture)],
                                   capture_output=True)
                    verdict = f"{count} pixels differ in {bounding_box(mask)} (diff: {picture})"
            if verdict != "identical":
                differing += 1
            print(f"{name}: {verdict}")
    print(f"{len(names) - differing} identical, {differing} differ")
    return 1 if differing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 2)[2])
    commands = parser.add_subparsers(dest="command", required=True)
    shooting = commands.add_parser("shoot", help="write the pictures into OUT")
    shooting.add_argument("out")
    shooting.add_argument("--build", help="the desktop build (default build/release, "
                          "else build/debug)")
    shooting.add_argument("--page", default=str(ROOT / "build/web/src/web/adder-sim.html"))
    shooting.add_argument("--scales", default="1,1.5,2")
    shooting.add_argument("--desktop", default="offscreen,xcb",
                          help="Qt platforms, comma-separated; empty for none")
    shooting.add_argument("--engines", default="chromium",
                          help="browser engines (chromium, firefox), comma-separated; "
                          "empty for none")
    comparing = commands.add_parser("compare", help="compare two folders of pictures")
    comparing.add_argument("before")
    comparing.add_argument("after")
    comparing.add_argument("--diffs")
    arguments = parser.parse_args()
    if arguments.command == "shoot":
        shoot(arguments)
        return 0
    return compare(arguments)


if __name__ == "__main__":
    sys.exit(main())
