#!/usr/bin/python3
"""The built page on the devices pupils hold, in one browser engine.

    test_devices.py PAGE ENGINE RATIO

A phone held upright (390 x 844 CSS pixels at a device pixel ratio of 3) and a
tablet (820 x 1180 at 2), both with touch input, where the engine can emulate
them; and in every engine a desk with a mouse: the window is never cut off,
fits and centres, a finger reaches every control, the keyboard comes back after
the credits box, every text has a Thai font on a machine without one, the
captions fit under a minimum font size, the canvas shows whole device pixels
where the browser cannot say which it covers and the slanted wires stay
connected at a fractional zoom, and the end of the program in a tab a pupil
opened and in a window a script opened. The scenarios are written once against
browsers.py.
"""

import base64
import os
import pathlib
import tempfile
import time

import browsers
from browsers import Keys

CLIENT_WIDTH, CLIENT_HEIGHT = 705, 522
RED = (255, 0, 0)
ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
# Two gate icons as the layout tables place them (twips) with their assets and
# the assets' sizes in pixels: their one-pixel strokes show a blur first.
ICONS = {"Picture2": ("or_icon", 2100, 645, 15, 14), "Picture1": ("not_icon", 2520, 1005, 17, 13)}

# Draws the SVG file (base64) at WIDTH x HEIGHT device pixels on white, as the
# browser draws that file as an image, and counts the device pixels of the
# canvas's backing store from X, Y on that differ from it by more than a blend
# of an antialiased edge would.
DIFFERS_FROM_SVG = browsers.SVG_AS_IMAGE + """
const [svg, x, y, width, height, done] = arguments;
svgAsImage(svg, width, height, g => {
  const expected = g.getImageData(0, 0, width, height).data;
  const shown = document.getElementById('surface').getContext('2d')
    .getImageData(x, y, width, height).data;
  let count = 0;
  for (let i = 0; i < shown.length; i += 4)
    if (Math.max(Math.abs(shown[i] - expected[i]), Math.abs(shown[i + 1] - expected[i + 1]),
                 Math.abs(shown[i + 2] - expected[i + 2])) > 96)
      ++count;
  done(count);
});"""
SHOTS = os.environ.get("ADDER_SIM_SCREENSHOTS")  # a folder for the views' screenshots

# The window's controls that a pupil taps, and their twins under the window.
TWINS = {"Text1": "touch-Text1", "Text2": "touch-Text2", "Command1": "touch-Command1",
         "Command2": "touch-Command2", "Command3": "touch-Command3",
         "Command4": "touch-Command4", "Label4": "touch-Label4"}

# Removes the browser's report of a box's device pixels before the page runs,
# as WebKit lacks it.
WITHOUT_DEVICE_PIXEL_BOX = ("delete ResizeObserverEntry.prototype.devicePixelContentBoxSize;"
                            "delete window.ResizeObserverSize;")
# A browser that cannot decode base64 itself: the page's wasm decoded by the
# older loop.
WITHOUT_NATIVE_BASE64 = "delete Uint8Array.fromBase64;"
WITHOUT_DECOMPRESSION_STREAM = "delete window.DecompressionStream;"
WITHOUT_STREAMING_COMPILE = "delete WebAssembly.instantiateStreaming;"
WITHOUT_WEBASSEMBLY = "delete window.WebAssembly;"

# Where an element lies in the viewport, and the page's layout area. WebKit
# gives the box of an element in or under a zoomed one divided by the zoom
# (UNZOOMED): multiplied back.
RECT = """
const [id, unzoomed] = arguments;
const e = document.getElementById(id);
let zoom = 1;
for (let a = e; unzoomed && a; a = a.parentElement)
  zoom *= parseFloat(getComputedStyle(a).zoom) || 1;
const r = e.getBoundingClientRect();
return [r.left * zoom, r.top * zoom, r.right * zoom, r.bottom * zoom];"""
AREA = ("return [document.documentElement.clientWidth, document.documentElement.clientHeight,"
        " document.documentElement.scrollWidth, document.documentElement.scrollHeight];")

# The element that holds the text an element shows: a caption's span, or a
# label's last span (its first may hold words that only a screen reader hears).
SHOWN = """
const shown = e => e.lastElementChild && e.lastElementChild.tagName === 'SPAN'
    ? e.lastElementChild : e;
"""

# The rectangle of an element's text, and of the inside of its box (within its
# border), in the viewport's CSS pixels.
TEXT_AND_BOX = SHOWN + """
const e = document.getElementById(arguments[0]);
const node = shown(e);
const range = document.createRange();
range.selectNodeContents(node);
const t = range.getBoundingClientRect(), r = e.getBoundingClientRect();
const scale = r.width / e.offsetWidth;
return [[t.left, t.top, t.right, t.bottom],
        [r.left + e.clientLeft * scale, r.top + e.clientTop * scale,
         r.left + (e.clientLeft + e.clientWidth) * scale,
         r.top + (e.clientTop + e.clientHeight) * scale],
        parseFloat(getComputedStyle(node).fontSize)];"""

# The window's default font, 8.25 points, in CSS pixels.
DESIGN_PIXELS = 11

# The width of an element's text in its family at a size, as a canvas
# measures it, which no minimum font size touches.
DESIGNED_WIDTH = SHOWN + """
const [id, pixels] = arguments;
const e = document.getElementById(id);
const g = document.createElement('canvas').getContext('2d');
const style = getComputedStyle(shown(e));
g.font = `${style.fontWeight} ${pixels}px ${style.fontFamily}`;
return g.measureText(shown(e).textContent).width;"""

# The width of an element's text as drawn, and as drawn in the page's own font
# alone; equal where the page's font drew it.
IN_THE_PAGE_FONT = """
const [id, done] = arguments;
const e = document.getElementById(id);
const families = getComputedStyle(document.documentElement)
    .getPropertyValue('--adder-sim-fonts').split(',');
const own = families.filter(f => f.includes('adder-sim'))[0];
// The widths of the runs of Thai letters only: the Latin ones may come from
// another font in either case.
const width = () => {
  let sum = 0;
  const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (const run of node.data.matchAll(/[\u0e00-\u0e7f]+/g)) {
      const range = document.createRange();
      range.setStart(node, run.index);
      range.setEnd(node, run.index + run[0].length);
      for (const r of range.getClientRects()) sum += r.width;
    }
  }
  return sum;
};
document.fonts.ready.then(() => {
  const drawn = width();
  const all = [e, ...e.querySelectorAll('*')];
  for (const element of all) element.style.setProperty('font-family', own, 'important');
  document.fonts.ready.then(() => {
    const alone = width();
    for (const element of all) element.style.removeProperty('font-family');
    done([drawn, alone, own || null]);
  });
});"""


def px(twips):
    return (2 * twips + 15) // 30


def no_thai_fonts(folder):
    """A fontconfig configuration with DejaVu Sans only, no Thai font."""
    fonts = pathlib.Path(folder, "fonts")
    fonts.mkdir()
    (fonts / "DejaVuSans.ttf").symlink_to("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    config = pathlib.Path(folder, "fonts.conf")
    config.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>{fonts}</dir><cachedir>{folder}/cache</cachedir></fontconfig>
""")
    return str(config)


def poll(condition, what):
    """Polls CONDITION until it returns something true, and returns that; never
    a fixed sleep that a slow machine could outlast."""
    deadline = time.monotonic() + browsers.WAIT_SECONDS
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"never: {what}")


def connected(red, start, end):
    """Whether END is reached from START through 8-connected pixels of RED."""
    reached, pending = {start}, [start]
    while pending:
        x, y = pending.pop()
        for n in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if n in red and n not in reached:
                reached.add(n)
                pending.append(n)
    return end in reached


class DeviceTest(browsers.PageTestCase):
    """The page in a class's window; the helpers its scenarios share."""

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def rect(self, id_):
        return self.script(RECT, id_, self.engine == "webkit")

    def fitted(self):
        return self.script("return document.body.classList.contains('fit')")

    def status(self):
        return self.browser.value("status", "textContent").replace("\u00a0", "")

    def settle(self):
        self.browser.next_frames(2)

    def screenshot(self, name):
        if SHOTS:
            pathlib.Path(SHOTS, f"{name}-{self.engine}.png").write_bytes(
                self.browser.screenshot())

    def assertInside(self, id_, width, height):
        left, top, right, bottom = self.rect(id_)
        self.assertTrue(left >= -0.01 and top >= -0.01 and right <= width + 0.01
                        and bottom <= height + 0.01, f"{id_} at {left},{top}-{right},{bottom}")

    def assertCentred(self, id_, width, height):
        left, top, right, bottom = self.rect(id_)
        self.assertAlmostEqual((left + right) / 2, width / 2, delta=0.51)
        self.assertAlmostEqual((top + bottom) / 2, height / 2, delta=0.51)

    def assertTargetsLarge(self, ids):
        for id_ in ids:
            with self.subTest(control=id_):
                left, top, right, bottom = self.rect(id_)
                self.assertTrue(self.browser.displayed(id_))
                self.assertGreaterEqual(right - left, 44)
                self.assertGreaterEqual(bottom - top, 44)

    def assertWholeDevicePixels(self):
        """The canvas's box covers a whole number of device pixels each way, the
        backing store's."""
        left, top, right, bottom = self.rect("surface")
        width, height, ratio = self.script(
            "const c = document.getElementById('surface');"
            "return [c.width, c.height, devicePixelRatio];")
        self.assertAlmostEqual((right - left) * ratio, width, delta=0.05)
        self.assertAlmostEqual((bottom - top) * ratio, height, delta=0.05)


    def assertIconsCrisp(self):
        """The canvas draws the gate icons at the ratio it is backed at, fractional
        too, as crisp as the browser draws their SVG files at that size: each
        fills the device pixels of its box, where its logical edges round to, a
        little wider or taller than the ratio makes it (so drawn, the SVG file
        keeps no aspect ratio of its own)."""
        ratio = self.script("return document.getElementById('surface').width") / CLIENT_WIDTH

        def device(logical):
            return int(logical * ratio + 0.5)

        for name, (asset, left, top, width, height) in ICONS.items():
            with self.subTest(icon=name, ratio=ratio):
                x, y = device(px(left)), device(px(top))
                box = (device(px(left) + width) - x, device(px(top) + height) - y)
                svg = (ASSETS / f"{asset}.svg").read_bytes().replace(
                    b"<svg ", b'<svg preserveAspectRatio="none" ', 1)
                differing = self.browser.async_script(
                    DIFFERS_FROM_SVG, base64.b64encode(svg).decode("ascii"), x, y, *box)
                self.assertLessEqual(differing, box[0] * box[1] // 50,
                                     f"{name} at ratio {ratio}")


class Phone(DeviceTest):
    """A phone held upright, touched by a finger."""

    VIEWPORT = (390, 844)
    DEVICE_RATIO = 3
    TOUCH = True
    MOBILE = True

    def test_starts_fitted_with_nothing_outside(self):
        self.screenshot("phone")
        width, height, scroll_width, scroll_height = self.script(AREA)
        self.assertEqual((width, height), (390, 844))
        self.assertTrue(self.fitted())
        for id_ in ("frame", "below"):
            self.assertInside(id_, width, height)
        self.assertEqual((scroll_width, scroll_height), (width, height))
        self.assertCentred("frame", width, height)
        # As wide as the layout area allows, at whole device pixels.
        left, _, right, _ = self.rect("frame")
        self.assertGreater(right - left, width - 1)
        self.assertWholeDevicePixels()
        self.assertIconsCrisp()
        # The fragment was not asked for; the control still turns the mode off,
        # and then the page scrolls to every part of the window.
        self.assertEqual(self.script("return location.hash"), "")
        self.browser.click("fit")
        self.settle()
        self.assertFalse(self.fitted())
        self.assertIconsCrisp()  # at the phone's own ratio, 3
        left, _, right, _ = self.rect("frame")
        self.assertGreaterEqual(left, 0)
        _, _, scroll_width, _ = self.script(AREA)
        self.assertGreaterEqual(scroll_width, right)

    def test_turning_the_phone_fits_anew(self):
        zoom = self.script("return document.getElementById('frame').style.zoom")
        self.browser.set_viewport(844, 390)
        try:
            self.browser.wait_for(
                "return document.getElementById('frame').style.zoom !== arguments[0]", zoom)
            self.settle()
            self.screenshot("phone-turned")
            width, height, scroll_width, scroll_height = self.script(AREA)
            self.assertEqual((width, height), (844, 390))
            for id_ in ("frame", "below"):
                self.assertInside(id_, width, height)
            self.assertEqual((scroll_width, scroll_height), (width, height))
            self.assertWholeDevicePixels()
        finally:
            self.browser.set_viewport(*self.VIEWPORT)

    def test_every_control_is_large_enough_for_a_finger(self):
        self.assertTargetsLarge(list(TWINS.values()) + ["fit"])
        # The credits box fits the phone, and its close button takes a tap
        # around itself.
        self.browser.click("touch-Label4")
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.screenshot("phone-credits")
        width, height, _, _ = self.script(AREA)
        self.assertInside("about", width, height)
        # Across and down through its middle, the points where a tap hits it.
        across, down = self.script(
            "const b = document.getElementById('about-Command1');"
            "const r = b.getBoundingClientRect();"
            "const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;"
            "let across = 0, down = 0;"
            "for (let d = -100; d <= 100; d += 0.5) {"
            "  if (b.contains(document.elementFromPoint(cx + d, cy))) across += 0.5;"
            "  if (b.contains(document.elementFromPoint(cx, cy + d))) down += 0.5;"
            "}"
            "return [across, down];")
        self.assertGreaterEqual(across, 44)
        self.assertGreaterEqual(down, 44)
        self.browser.click("about-Command1")
        self.assertFalse(self.script("return document.getElementById('about').open"))

    def test_the_touch_bar_is_the_window_s_controls(self):
        def same_state():
            for original, twin in TWINS.items():
                if original.startswith("Command"):
                    self.assertEqual(self.browser.enabled(twin), self.browser.enabled(original),
                                     twin)
                    self.assertEqual(self.browser.text(twin), self.browser.text(original), twin)
                if original.startswith("Text"):
                    self.assertEqual(self.browser.value(twin), self.browser.value(original),
                                     twin)
        same_state()
        # Typed into the twins: the window's boxes and bits follow.
        steps = [
            ("touch-Text1", "9", lambda: self.assertTrue(self.browser.enabled("Command1"))),
            ("touch-Text2", "3", lambda: self.assertTrue(self.browser.enabled("Command3"))),
            ("touch-Command3", None, lambda: self.assertTrue(self.status().startswith("ลำดับที่ 1 "))),
            ("touch-Command3", None, lambda: self.assertTrue(self.browser.enabled("Command2"))),
            ("touch-Command2", None, lambda: self.assertFalse(self.browser.enabled("Command2"))),
            ("touch-Command1", None, lambda: self.assertTrue(self.status().endswith("ผลบวกในฐานสิบคือ 12"))),
        ]
        for id_, text, check in steps:
            with self.subTest(control=id_):
                self.browser.click(id_)
                if text:
                    self.browser.type(text)
                check()
                same_state()
        # A twin that disabled itself under the focus handed it on in the bar.
        self.browser.click("touch-Command3")
        self.browser.click("touch-Command2")
        self.assertEqual(self.browser.active(), "touch-Command3")
        # Typed into the window's own box: the twin follows.
        self.browser.key(Keys.BACKSPACE, "7", into="Text1")
        same_state()
        self.assertEqual(self.browser.value("touch-Text1"), "7")
        # Enter in a twin box calculates, as in the window's.
        self.browser.click("touch-Text2")
        self.browser.key(Keys.ENTER)
        self.assertTrue(self.status().endswith("ผลบวกในฐานสิบคือ 10"))
        # Command4's twin ends the program.
        self.browser.click("touch-Command4")
        self.assertTrue(self.browser.displayed("ended"))

    def test_boxes_ask_for_the_number_keyboard(self):
        for id_ in ("Text1", "Text2", "touch-Text1", "touch-Text2"):
            self.assertEqual(self.browser.attribute(id_, "inputmode"), "decimal", id_)

    def test_a_tap_on_the_credits_label_gives_the_keyboard_back(self):
        self.browser.type_into("touch-Text1", "4")
        for link in ("Label4", "touch-Label4"):
            with self.subTest(link=link):
                self.browser.click(link)
                self.assertEqual(self.browser.active(), "about-Text1")
                self.browser.click("about-Command1")
                self.assertEqual(self.browser.active(), "touch-Text1")
        self.browser.type("2")
        self.assertEqual(self.browser.value("Text1"), "42")


class Tablet(DeviceTest):
    """A tablet held upright, touched by a finger: the window fits as it is."""

    VIEWPORT = (820, 1180)
    DEVICE_RATIO = 2
    TOUCH = True
    MOBILE = True

    def test_fits_centred_as_it_is(self):
        self.screenshot("tablet")
        width, height, scroll_width, _ = self.script(AREA)
        self.assertEqual((width, height), (820, 1180))
        self.assertFalse(self.fitted())
        self.assertEqual(scroll_width, width)
        self.assertCentred("frame", width, height)
        self.assertEqual(self.script("return document.getElementById('surface').width"),
                         CLIENT_WIDTH * 2)
        self.assertTargetsLarge(list(TWINS.values()) + ["fit"])


class Desk(DeviceTest):
    """A desk's browser with a mouse, in every engine."""

    def test_a_mouse_sees_the_window_as_designed(self):
        width, height, _, _ = self.script(AREA)
        self.assertCentred("frame", width, height)
        # No touch bar, and the window's controls in their places.
        self.assertFalse(self.browser.displayed("touch"))
        form = self.rect("form")
        self.assertEqual([round(v - w) for v, w in zip(self.rect("Command2"), form)][:2],
                         [px(7155), px(6390)])
        self.assertFalse(self.fitted())

    def test_a_narrow_window_scrolls_to_every_part(self):
        # Too narrow at the start: fitted; out of the mode the page scrolls
        # to either side of the window.
        self.browser.set_viewport(600, 900)
        try:
            self.browser.open(self.page)
            self.assertTrue(self.fitted())
            width, height, _, _ = self.script(AREA)
            self.assertInside("frame", width, height)
            self.browser.click("fit")
            self.settle()
            self.assertFalse(self.fitted())
            self.assertGreaterEqual(self.rect("frame")[0], 0)
            self.script("scrollTo(document.documentElement.scrollWidth, 0)")
            self.settle()
            width, _, _, _ = self.script(AREA)
            self.assertLessEqual(self.rect("frame")[2], width + 0.01)
            self.assertGreater(self.script("return scrollX"), 0)
        finally:
            self.browser.set_viewport(*self.VIEWPORT)

    def test_the_keyboard_comes_back_after_the_credits_box(self):
        # Opened by a click, by Enter and by Space on the link; closed by the
        # button or Esc: the focus returns to where it was before the opening.
        cases = [("click", "button", "Text1"), ("click", "Esc", "Text1"),
                 ("Enter", "Esc", "Label4"), ("Space", "button", "Label4")]
        for opened, closed, expected in cases:
            with self.subTest(opened=opened, closed=closed):
                self.browser.open(self.page)
                self.browser.type_into("Text1", "3")
                if opened == "click":
                    self.browser.click("Label4")
                else:
                    self.browser.key(Keys.ENTER if opened == "Enter" else Keys.SPACE,
                                     into="Label4")
                self.assertEqual(self.browser.active(), "about-Text1")
                if closed == "Esc":
                    self.browser.key(Keys.ESCAPE)
                else:
                    self.browser.click("about-Command1")
                self.browser.wait_for("return document.activeElement.id === arguments[0]",
                                      expected)
                if expected == "Text1":
                    self.browser.type("1")
                    self.assertEqual(self.browser.value("Text1"), "31")

    def test_small_texts_as_large_as_designed(self):
        # The window's buttons and the credits box's texts are in its 11-pixel
        # font, smaller than a browser may draw Thai: on the screen they are as
        # wide as that font makes them, and inside their boxes.
        texts = [("Command1", "box"), ("Command2", "box"), ("Command3", "box"),
                 ("Command4", "box"), ("about-Label2", "client"), ("about-Label3", "client"),
                 ("about-Label4", "client"), ("about-Command1", "box"),
                 ("about-Label1", "about-Picture1")]
        self.browser.click("Label4")
        self.screenshot(f"credits-{type(self).__name__}")
        client = self.rect("about-client")
        for id_, within in texts:
            with self.subTest(text=id_):
                text, inside, _ = self.script(TEXT_AND_BOX, id_)
                designed = self.script(DESIGNED_WIDTH, id_, DESIGN_PIXELS)
                if id_ != "about-Label1":  # condensed where it is wider than its box
                    self.assertAlmostEqual(text[2] - text[0], designed, delta=designed * 0.03)
                bounds = {"box": inside, "client": client}.get(within) or \
                    self.script(TEXT_AND_BOX, within)[1]
                self.assertGreaterEqual(text[0], bounds[0] - 0.01, (text, bounds))
                self.assertLessEqual(text[2], bounds[2] + 0.01, (text, bounds))

    def test_command4_ends_the_program_where_it_was_opened(self):
        # A pupil opens the file in a tab of its own (no opener): the tab stays,
        # with the notice and its restart button. A launcher page's script opens
        # it (an opener): the window closes, as the desktop's does. Both opened
        # by a click on a link in another page.
        for relation, closes in (("noopener", False), ("opener", True)):
            with self.subTest(relation=relation):
                first = self.browser.windows()[0]
                self.script(
                    "const a = document.createElement('a');"
                    "a.id = 'launcher'; a.href = arguments[0]; a.target = '_blank';"
                    "a.rel = arguments[1]; a.textContent = 'adder-sim';"
                    "a.style.cssText = 'position: fixed; left: 0; top: 0; z-index: 9';"
                    "document.body.append(a);", self.browser.url, relation)
                self.browser.click("launcher")
                opened = poll(lambda: ([h for h in self.browser.windows() if h != first]
                                       or [None])[0], "a window opened")
                self.browser.switch_to(opened)
                try:
                    # A new window may have no document yet at the first look.
                    poll(lambda: self.script(
                        "return !!document.documentElement"
                        "  && document.documentElement.dataset.ready === 'true'"),
                        "the page started in the new window")
                    self.assertEqual(self.script("return history.length"), 1)
                    self.assertEqual(self.script("return window.opener !== null"), closes)
                    self.browser.click("Command4")
                    if closes:
                        poll(lambda: opened not in self.browser.windows(), "the window closed")
                    else:
                        self.assertTrue(self.browser.displayed("ended"))
                        self.assertEqual(self.browser.active(), "restart")
                        self.assertIn(opened, self.browser.windows())
                finally:
                    if opened in self.browser.windows():
                        self.script("window.close()")
                        poll(lambda: opened not in self.browser.windows(), "the window closed")
                    self.browser.switch_to(first)


class UnderAMinimumFontSize(Desk):
    """The same desk where the browser draws text no smaller than 13 pixels,
    as Firefox does Thai."""

    @classmethod
    def options(cls):
        return {"minimum_font_size": 13}


class WithoutNativeBase64(DeviceTest):
    """A browser without Uint8Array.fromBase64 (older versions of every engine)."""

    @classmethod
    def options(cls):
        return {"preload": [WITHOUT_NATIVE_BASE64]}

    def test_the_program_starts_and_calculates(self):
        self.assertFalse(self.script("return 'fromBase64' in Uint8Array"))
        self.assertEqual(self.load.errors, [])
        self.assertEqual(self.browser.active(), "Text1")
        self.browser.type_into("Text1", "9")
        self.browser.type_into("Text2", "8")
        self.browser.click("Command1")
        self.assertIn("17", self.status())


class WithoutNativeGzip(DeviceTest):
    """Browsers without DecompressionStream (Safari before 16.4), and without
    WebAssembly.instantiateStreaming too: the page unpacks the wasm itself."""

    PRELOADS = ([WITHOUT_DECOMPRESSION_STREAM],
                [WITHOUT_DECOMPRESSION_STREAM, WITHOUT_STREAMING_COMPILE])

    @classmethod
    def options(cls):
        return {"preload": cls.PRELOADS[0]}

    def calculates(self):
        self.assertFalse(self.script("return 'DecompressionStream' in window"))
        self.assertEqual(self.load.errors, [])
        self.browser.type_into("Text1", "5")
        self.browser.type_into("Text2", "3")
        self.browser.click("Command1")
        self.assertIn("8", self.status())

    def test_the_program_starts_and_calculates(self):
        self.calculates()


class WithoutNativeGzipOrStreamingCompile(WithoutNativeGzip):
    @classmethod
    def options(cls):
        return {"preload": cls.PRELOADS[1]}

    def test_the_program_starts_and_calculates(self):
        self.assertFalse(self.script("return 'instantiateStreaming' in WebAssembly"))
        self.calculates()


class WithoutWebAssembly(DeviceTest):
    """A browser that cannot run WebAssembly: a notice in the window's place."""

    @classmethod
    def options(cls):
        return {"preload": [WITHOUT_WEBASSEMBLY]}

    def setUp(self):
        # The program never starts: the page is loaded without waiting for it.
        self.browser.navigate("about:blank")
        self.browser._before_load()
        self.browser.navigate(self.browser._instrumented(self.page))
        self.browser.wait_for("return !document.getElementById('cannot-start').hidden")

    def test_a_notice_says_the_program_cannot_start(self):
        self.assertEqual(self.script(
            "const n = document.getElementById('cannot-start'); return [n.hidden, "
            "n.getAttribute('role'), getComputedStyle(document.getElementById('stage')).display]"),
            [False, "alert", "none"])
        self.assertIn("Chrome", self.script(
            "return document.getElementById('cannot-start').textContent"))


class WithoutDevicePixelBox(DeviceTest):
    """A browser that cannot say which device pixels a box covers (WebKit)."""

    DEVICE_RATIO = 2

    @classmethod
    def options(cls):
        return {"preload": [WITHOUT_DEVICE_PIXEL_BOX]}

    def test_the_canvas_is_backed_at_whole_device_pixels(self):
        self.skip_engine_before("firefox", 153, browsers.FIREFOX_ZOOM_ROUNDED)
        self.assertFalse(self.script("return 'devicePixelContentBoxSize' in "
                                     "ResizeObserverEntry.prototype"))
        self.assertEqual(self.script(
            "const c = document.getElementById('surface'); return [c.width, c.height]"),
            [1410, 1044])
        # In the fit mode, at window sizes of several zooms: the box is whole
        # device pixels, the backing store's, the screen shows it pixel for
        # pixel, and the slanted wires are connected.
        self.browser.open(self.page, "fit")
        ratios = []
        try:
            for width, height in ((1000, 757), (900, 757), (1061, 700), (1333, 1000)):
                with self.subTest(window=(width, height)):
                    self.browser.set_viewport(width, height)
                    self.settle()
                    self.assertWholeDevicePixels()
                    ratio = self.script("return document.getElementById('surface').width") \
                        / CLIENT_WIDTH
                    ratios.append(ratio)
                    self.assertSlantedWiresConnected(ratio)
                    self.assertShownPixelForPixel(ratio)
                    self.assertIconsCrisp()
        finally:
            self.browser.set_viewport(*self.VIEWPORT)
        # The sizes give fractional ratios, where the browser would scale.
        self.assertTrue(all(r != round(r) for r in ratios), ratios)

    def assertSlantedWiresConnected(self, ratio):
        # Line6(1) and Line18(1): 45-degree wires in the open. Their red device
        # pixels join the one end to the other through neighbours.
        for name, (x1, y1, x2, y2) in {"Line6(1)": (5805, 915, 5685, 795),
                                        "Line18(1)": (5535, 2655, 5400, 2520)}.items():
            left = round(min(px(x1), px(x2)) * ratio) - 1
            top = round(min(px(y1), px(y2)) * ratio) - 1
            size = round((abs(px(x1) - px(x2)) + 1) * ratio) + 3
            colours = self.browser.canvas_area(left, top, size, size)
            red = {(i % size, i // size) for i, c in enumerate(colours) if c == RED}
            start = (round(px(x1) * ratio) - left, round(px(y1) * ratio) - top)
            end = (round(px(x2) * ratio) - left, round(px(y2) * ratio) - top)
            self.assertIn(start, red, name)
            self.assertTrue(connected(red, start, end), f"{name} at ratio {ratio}")

    def assertShownPixelForPixel(self, ratio):
        # Two areas of the diagram, one left and one right of its middle: the
        # screen shows each exactly as the backing store holds it, at one and
        # the same offset (a seam would shift the one against the other).
        left, top, _, _ = self.rect("surface")
        device = self.script("return devicePixelRatio")
        x0, y0 = round(left * device), round(top * device)
        areas = [(round(px(1500) * ratio), round(px(2300) * ratio)),   # Line7, left
                 (round(px(5400) * ratio), round(px(2520) * ratio))]   # Line18(1), right
        size, slack = round(20 * ratio), 3
        offsets = []
        for x, y in areas:
            stored = self.browser.canvas_area(x, y, size, size)
            shown = self.browser.screen_area(x0 + x - slack, y0 + y - slack, size + 2 * slack,
                                             size + 2 * slack)
            width = size + 2 * slack
            found = [(dx, dy) for dx in range(2 * slack + 1) for dy in range(2 * slack + 1)
                     if all(shown[(dy + j) * width + dx + i] == stored[j * size + i]
                            for j in range(size) for i in range(size))]
            self.assertTrue(found, f"area at {x},{y} at ratio {ratio}: not shown as stored")
            offsets.append(found)
        self.assertTrue(set(offsets[0]) & set(offsets[1]), offsets)


class WithoutThaiFonts(DeviceTest):
    """A machine with no Thai font: every text has the page's own."""

    @classmethod
    def options(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adder-sim-fonts-")
        return {"environment": {"FONTCONFIG_FILE": no_thai_fonts(cls.folder.name)}}

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.folder.cleanup()

    def assertInThePageFont(self, ids):
        for id_ in ids:
            with self.subTest(element=id_):
                drawn, alone, own = self.browser.async_script(IN_THE_PAGE_FONT, id_)
                self.assertTrue(own, "the page names its own font")
                self.assertGreater(drawn, 0, id_)
                # Thai in another font (boxes, or nothing in WebKit) would be
                # of another width.
                self.assertAlmostEqual(drawn, alone, delta=0.5)

    def test_every_text_has_a_thai_font(self):
        self.script("document.getElementById('licences').open = true")
        self.assertInThePageFont(["caption", "fit", "help-title", "help", "Command2"])
        self.browser.click("Label4")
        self.assertInThePageFont(["about-caption", "about-Command1", "about-Label3"])
        self.browser.click("about-Command1")
        self.browser.click("Command4")
        self.assertInThePageFont(["ended"])


if __name__ == "__main__":
    browsers.main(__doc__)
