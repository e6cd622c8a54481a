#!/usr/bin/python3
"""The built page in one browser engine at one device pixel ratio.

    test_page.py PAGE ENGINE self.ratio

ENGINE is chromium, firefox or webkit (see browsers.py). Opens PAGE
(adder-sim.html) over file:// and drives it as a user does, with trusted input
(clicks, typing, keys): it checks the window's controls and their places, what
the canvas shows after typing, calculating and stepping (read from its backing
store's pixels), the credits dialog, the end of the program, the scale-to-fit
mode, and that the page made no request and broke no rule of its
Content-Security-Policy. The behaviour itself is tested on the Qt-free form;
this is the page's end-to-end test.
"""

import base64
import html
import pathlib
import tempfile

import browsers
from browsers import Keys

CLIENT_WIDTH, CLIENT_HEIGHT = 705, 522
RED, BLACK, WHITE = (255, 0, 0), (0, 0, 0), (255, 255, 255)
DARK_PURPLE, MAGENTA = (64, 0, 64), (255, 0, 255)
ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
# The pictures the checks look at, by their box's name: the asset, the box's
# corner in twips from the form's (from the layout tables), the name a screen
# reader hears. A box is its asset's size, in pixels.
PICTURES = {
    "Picture1": ("not_icon", 2520, 1005, "ลำดับที่ 3 เกตน็อต"),
    "Picture2": ("or_icon", 2100, 645, "ลำดับที่ 1 เกตออร์"),
    "Picture3": ("and_icon", 2115, 1020, "ลำดับที่ 2 เกตแอนด์"),
    "oR": ("or_icon", 2910 + 15, 2820 + 1725, "ลำดับที่ 34 เกตออร์"),
    "Picture24-1": ("or_icon", 2910 + 30, 2820 + 3450, "ลำดับที่ 49 เกตออร์"),
    "Input_X0": ("arrow_0", 6045, 3285, "ลูกศรขาเข้าแรก ค่า 0 สีดำ"),
    "Input_X1": ("arrow_1", 6030, 3285, "ลูกศรขาเข้าแรก ค่า 1 สีแดง"),
    "Input_ForNot0": ("arrow_0", 6045, 3585, "ลูกศรขาเข้าของเกตน็อต ค่า 0 สีดำ"),
    "Input_ForNot1": ("arrow_1", 6045, 3585, "ลูกศรขาเข้าของเกตน็อต ค่า 1 สีแดง"),
    "Input_Y0": ("arrow_0", 6045, 3960, "ลูกศรขาเข้าที่สอง ค่า 0 สีดำ"),
    "Input_Y1": ("arrow_1", 6030, 3960, "ลูกศรขาเข้าที่สอง ค่า 1 สีแดง"),
    "And_Gate": ("and_large", 7515, 3315, "เกตแอนด์ในแผงขยาย"),
    "Or_Gate": ("or_large", 7530, 3270, "เกตออร์ในแผงขยาย"),
    "Not_Gate": ("not_large", 7500, 3315, "เกตน็อตในแผงขยาย"),
    "Output_0": ("arrow_0", 9045, 3615, "ลูกศรขาออก ค่า 0 สีดำ"),
    "Output_1": ("arrow_1", 9045, 3630, "ลูกศรขาออก ค่า 1 สีแดง"),
}
ZOOM = [name for name in PICTURES if not name.startswith(("Picture", "oR"))]
ASSET_SIZES = {"and_icon": (15, 13), "or_icon": (15, 14), "not_icon": (17, 13),
               "and_large": (104, 88), "or_large": (106, 94), "not_large": (110, 91),
               "arrow_0": (99, 45), "arrow_1": (100, 46)}

# Draws the SVG file (base64) at WIDTH x HEIGHT device pixels on white, as the
# browser draws that file as an image, and counts the device pixels of its
# first SHOWN columns that differ in the canvas's backing store from X, Y on by
# more than a blend of an antialiased edge would: for the place itself and for
# the places a device pixel away, keyed "dx,dy".
COMPARE_WITH_SVG = browsers.SVG_AS_IMAGE + """
const [svg, x, y, width, height, shownWidth, done] = arguments;
svgAsImage(svg, width, height, g => {
  const expected = g.getImageData(0, 0, shownWidth, height).data;
  const surface = document.getElementById('surface').getContext('2d');
  const differing = {};
  for (const dy of [-1, 0, 1])
    for (const dx of [-1, 0, 1]) {
      const shown = surface.getImageData(x + dx, y + dy, shownWidth, height).data;
      let count = 0;
      for (let i = 0; i < shown.length; i += 4)
        if (Math.max(Math.abs(shown[i] - expected[i]), Math.abs(shown[i + 1] - expected[i + 1]),
                     Math.abs(shown[i + 2] - expected[i + 2])) > 96)
          ++count;
      differing[dx + ',' + dy] = count;
    }
  done(differing);
});"""

def px(twips):
    """Twips to CSS pixels, to the nearest, as the program rounds them."""
    return (2 * twips + 15) // 30


def box(left, top, width, height):
    """The CSS pixel rectangle of a box given in twips: x, y, width, height."""
    x, y = px(left), px(top)
    return x, y, px(left + width) - x, px(top + height) - y


def inside_box(left, top):
    """A pixel just inside a bit box's border, clear of its digit."""
    return px(left) + 2, px(top) + 2


class PageTest(browsers.PageTestCase):
    # The viewport of a 1000 x 900 window of headless Chromium, for which the
    # scale-to-fit checks were made.
    VIEWPORT = (1000, 757)

    # --- helpers ----------------------------------------------------------

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def type_into(self, id_, text):
        self.browser.type_into(id_, text)

    def click(self, id_):
        self.browser.click(id_)

    def press(self, *keys, **where):
        self.browser.key(*keys, **where)

    def device_pixel(self, x, y):
        """The colour of the canvas's backing store at device pixel x, y."""
        return self.browser.canvas_area(x, y, 1, 1)[0]

    def pixel(self, x, y):
        """The colour of CSS pixel x, y of the surface: the first of its device pixels."""
        return self.device_pixel(x * self.ratio, y * self.ratio)

    def device_area(self, x, y, width, height):
        """The colours of a rectangle of the backing store, row by row."""
        return self.browser.canvas_area(x, y, width, height)

    def assertColour(self, where, expected, message):
        """An antialiased ring's pen is near its colour; everything else exact."""
        actual = self.pixel(*where)
        if expected == MAGENTA:
            self.assertTrue(actual[0] > 200 and actual[1] < 90 and actual[2] > 200,
                            f"{message}: {actual}")
        else:
            self.assertEqual(actual, expected, message)

    def picture_box(self, name):
        """The CSS pixel rectangle of picture box NAME: x, y, width, height."""
        asset, left, top, _ = PICTURES[name]
        return (px(left), px(top)) + ASSET_SIZES[asset]

    def visible_box(self, name):
        """The CSS pixels of picture box NAME that no later box covers when shown: a
        large gate's right end lies under the output arrows (at 9045 twips)."""
        x, y, width, height = self.picture_box(name)
        if name.endswith("_Gate"):
            width = min(width, px(9045) - x)
        return x, y, width, height

    def picture_shown(self, name):
        """Whether the canvas's item for picture box NAME, the one item of that name,
        tells a screen reader it shows."""
        hidden = self.script(
            "return Array.from(document.querySelectorAll('#surface > p[role=img]'))"
            "  .filter(p => p.getAttribute('aria-label') === arguments[0]).map(p => p.hidden)",
            PICTURES[name][3])
        self.assertEqual(len(hidden), 1, f"the items named for {name}")
        return not hidden[0]

    def assertPictureDrawn(self, name):
        """The canvas shows picture box NAME's asset in that box: its pixels are the
        SVG file's as the browser draws it there, and a device pixel to any side
        they are less so."""
        asset = PICTURES[name][0]
        x, y, width, height = (v * self.ratio for v in self.picture_box(name))
        shown = self.visible_box(name)[2] * self.ratio
        differing = self.browser.async_script(
            COMPARE_WITH_SVG, base64.b64encode((ASSETS / f"{asset}.svg").read_bytes())
            .decode("ascii"), x, y, width, height, shown)
        here = differing.pop("0,0")
        self.assertLessEqual(here, shown * height // 50, f"{name}: {asset} not drawn there")
        self.assertLess(here, min(differing.values()),
                        f"{name}: {asset} drawn off its place: {here} {differing}")

    def assertNothingDrawn(self, x, y, width, height, what):
        """The device pixels of the CSS rectangle show the window background only."""
        r = self.ratio
        self.assertEqual(set(self.device_area(x * r, y * r, width * r, height * r)), {WHITE},
                         what)

    def status(self):
        return self.browser.value("status", "textContent").replace("\u00a0", "")

    def described(self, role=None):
        """What the canvas tells a screen reader it shows: the texts of its
        labels, or the names of its shown rings and wires (role "img")."""
        return self.script(
            "return Array.from(document.querySelectorAll('#surface > p'))"
            "  .filter(p => !p.hidden && (p.getAttribute('role') === arguments[0]))"
            "  .map(p => p.getAttribute('aria-label') || p.textContent);", role)

    # --- the page as a whole ----------------------------------------------

    def test_loads_offline_without_errors(self):
        self.assertEqual(self.load.violations, [])
        self.assertEqual(self.load.resources, [])
        self.assertEqual(self.load.errors, [])
        # The one request is the page itself; its font and pictures are data: URLs,
        # which the browser reads out of the file.
        if browsers.skip_unless(self, self.load.requests, "the requests it sends"):
            self.assertEqual([r for r in self.load.requests
                              if not r.startswith("data:") and r != self.browser.url], [])
            if self.browser.reports_file_requests:
                self.assertIn(self.browser.url, self.load.requests)
        self.assertEqual(self.script("return document.documentElement.lang"), "th")
        self.assertEqual(self.script("return document.characterSet"), "UTF-8")
        self.assertEqual(self.script("return document.title"), "โปรแกรมจำลองวงจรบวกเลข :")
        # The file's own title, which a screen reader may read before the script
        # runs; the file is ASCII, its Thai written as character references.
        text = pathlib.Path(self.page).read_text(encoding="utf-8")
        self.assertTrue(text.isascii())
        self.assertIn("<title>โปรแกรมจำลองวงจรบวกเลข :</title>",
                      html.unescape(text[:text.index("</title>") + 8]))

    def test_policy_refuses_requests_and_script_from_strings(self):
        # The policy and the recorder at work: the page may not fetch even a data: URL,
        # load an image from elsewhere, or make a script or markup of a string; its own
        # pictures and font are data: URLs, which it may show.
        self.script("window.adderSimViolations.length = 0")
        outcome = self.browser.async_script(
            "const done = arguments[arguments.length - 1];"
            "const outcome = {};"
            "function attempt(name, action) {"
            "  try { action(); outcome[name] = 'allowed'; }"
            "  catch (error) { outcome[name] = error.name; }"
            "}"
            "attempt('timer', () => setTimeout('window.adderSimRan = true', 0));"
            "attempt('markup', () => {"
            "  document.getElementById('status').innerHTML = '<b>9</b>';"
            "});"
            "attempt('script', () => {"
            "  const script = document.createElement('script');"
            "  script.append(document.createTextNode('window.adderSimRan = true'));"
            "  document.body.append(script);"
            "});"
            "attempt('image', () => {"
            "  const image = new Image();"
            "  image.src = 'http://127.0.0.1:9/x.png';"
            "  document.body.append(image);"
            "});"
            "fetch('data:text/plain,x').then(() => 'allowed', error => error.name)"
            "  .then(fetched => { outcome.fetch = fetched; outcome.ran = !!window.adderSimRan; })"
            "  .then(() => done(outcome));")
        if self.script("return 'trustedTypes' in window"):
            # Trusted Types refuse a string where a script or markup is made.
            made, refusals = "TypeError", ["require-trusted-types-for"] * 3
        else:
            # An engine without them (Firefox ESR 140) makes them, and the policy
            # still runs no script: the timer's string and the script's text are
            # refused, the markup stays inert.
            made, refusals = "allowed", ["script-src", "script-src-elem"]
        self.assertEqual(outcome, {"timer": made, "markup": made,
                                   "script": "allowed", "image": "allowed",
                                   "fetch": "TypeError", "ran": False})
        # The reports of the refusals arrive as events, one by one.
        expected = sorted(["connect-src", "img-src"] + refusals)
        self.browser.wait_for("return window.adderSimViolations.length >= arguments[0]",
                              len(expected))
        violations = self.script("return window.adderSimViolations.slice()")
        self.assertEqual(sorted(v.split(" ")[0] for v in violations), expected, violations)

    def test_policy_runs_only_the_built_script(self):
        # A second inline script in the same file is refused: the policy names the
        # page's own script by its hash, and the page still starts.
        with open(self.page, encoding="utf-8") as f:
            page = f.read()
        extra = "<script>window.adderSimRan = true</script>"
        self.assertIn("</body>", page)
        with tempfile.TemporaryDirectory(prefix="adder-sim-page-") as folder:
            copy = pathlib.Path(folder, "adder-sim.html")
            copy.write_text(page.replace("</body>", extra + "</body>"), encoding="utf-8")
            self.browser.open(copy)
            self.assertFalse(self.script("return !!window.adderSimRan"))
            self.assertEqual(self.script("return window.adderSimViolations.slice()"),
                             ["script-src-elem inline"])

    def test_window_controls_at_their_places(self):
        self.assertEqual(self.script("return window.devicePixelRatio"), self.ratio)
        size = self.script(
            "const canvas = document.getElementById('surface');"
            "const box = canvas.getBoundingClientRect();"
            "return [canvas.width, canvas.height, box.width, box.height];")
        self.assertEqual(size, [CLIENT_WIDTH * self.ratio, CLIENT_HEIGHT * self.ratio,
                                CLIENT_WIDTH, CLIENT_HEIGHT])
        # Each control by its name, at its place from the form's corner.
        places = {
            "Text1": box(7650, 570, 705, 315), "Text2": box(7650, 975, 720, 315),
            "Command1": box(8445, 930, 870, 360), "Command2": box(7155, 6390, 1185, 450),
            "Command3": box(8430, 6390, 1140, 450), "Command4": box(7200, 6960, 2445, 315),
            "Label4": box(7200, 7440, 2415, 255),
        }
        self.type_into("Text1", "15")
        self.type_into("Text2", "1")
        self.click("Command1")
        # The picture boxes on the canvas, each at its place in PICTURES; the zoom
        # panel's after the calculation of 15 + 1: the OR of 1 and 0, giving 1.
        for name in ("Picture2", "oR", "Picture24-1", "Or_Gate", "Output_1"):
            with self.subTest(picture=name):
                self.assertPictureDrawn(name)
        for name, expected in places.items():
            with self.subTest(control=name):
                actual = self.script(
                    "const form = document.getElementById('form').getBoundingClientRect();"
                    "const box = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [box.left - form.left, box.top - form.top, box.width, box.height];",
                    name)
                self.assertEqual(tuple(round(v) for v in actual), expected)
        self.assertEqual(self.browser.text("Command3"), "ลำดับต่อไป")
        self.assertEqual(self.browser.attribute("Text1", "aria-label"),
                         "ตัวเลขตัวแรก ไม่เกินสองหลัก")
        self.assertTrue(self.picture_shown("Picture24-1"))

    def test_window_as_loaded(self):
        # Previous and next disabled, no zoom picture and no ring shown.
        self.assertFalse(self.browser.enabled("Command2"))
        self.assertFalse(self.browser.enabled("Command3"))
        self.assertTrue(self.browser.enabled("Command1"))
        for zoom in ZOOM:
            with self.subTest(picture=zoom):
                self.assertFalse(self.picture_shown(zoom))
                self.assertNothingDrawn(*self.picture_box(zoom), f"{zoom} drawn")
        self.assertTrue(self.picture_shown("Picture2"))
        self.assertPictureDrawn("Picture2")
        # Every wire red as designed, although every net is 0.
        self.assertEqual(self.pixel(px(1770), px(720)), RED)

    def test_picture_boxes_show_their_pictures(self):
        # On the screen each gate's icon, and a large gate and an arrow of the zoom
        # panel (after 15 + 1: the OR of 1 and 0), shows the strokes of its asset as
        # the browser draws that SVG file at the box's size: each dark pixel of
        # either has a dark one in the other at most a device pixel away (the
        # engines smooth a path they draw a little differently from an image).
        self.type_into("Text1", "15")
        self.type_into("Text2", "1")
        self.click("Command1")
        boxes = ("Picture2", "Picture24-1", "Picture1", "Picture3", "Or_Gate", "Input_Y0")

        def unmatched(dark, other, width):
            near = {at + dy * width + dx for at in other if other[at] < 160
                    for dy in (-1, 0, 1) for dx in (-1, 0, 1)}
            return sorted(at for at in dark if dark[at] < 128 and at not in near)

        for name in boxes:
            with self.subTest(picture=name):
                asset = PICTURES[name][0]
                x, y, width, height = (v * self.ratio for v in self.picture_box(name))
                shown_width = self.visible_box(name)[2] * self.ratio
                left, top = self.script(
                    "const r = document.getElementById('surface').getBoundingClientRect();"
                    "return [r.left, r.top].map(v => Math.round(v * devicePixelRatio));")
                left, top = left + x, top + y
                svg = (ASSETS / f"{asset}.svg").read_bytes()
                drawn = self.browser.async_script(browsers.SVG_AS_IMAGE + """
                    const [svg, width, height, shownWidth, done] = arguments;
                    svgAsImage(svg, width, height, g =>
                      done(Array.from(g.getImageData(0, 0, shownWidth, height).data)));""",
                    base64.b64encode(svg).decode("ascii"), width, height, shown_width)
                expected = [tuple(drawn[i:i + 3]) for i in range(0, len(drawn), 4)]
                self.assertIn(BLACK, expected)
                shown = self.browser.screen_area(left, top, shown_width, height)
                self.assertEqual(len(shown), len(expected))
                shown = dict(enumerate(max(colour) for colour in shown))
                expected = dict(enumerate(max(colour) for colour in expected))
                self.assertEqual(unmatched(expected, shown, shown_width), [], "strokes missing")
                self.assertEqual(unmatched(shown, expected, shown_width), [],
                                 "strokes not the asset's")

    def test_tab_order_ends_at_the_credits_link(self):
        self.assertEqual(self.browser.active(), "Text1")
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        self.click("Text1")
        seen = []
        for _ in range(6):
            self.press(Keys.TAB)
            seen.append(self.browser.active())
        # Previous is disabled until the first step.
        self.assertEqual(seen[:5], ["Text2", "Command1", "Command3", "Command4", "Label4"])

    def test_operand_boxes_keep_whole_characters(self):
        # Typed key by key, and inserted at once as a paste or an input method
        # does (the driver types no character beyond the BMP): at most two
        # code points, never half of an emoji.
        def insert(id_, text):
            self.click(id_)
            try:
                self.browser.insert_text(text)
            except browsers.Unsupported as error:
                self.skipTest(str(error))

        cases = [
            ("Text1", "", "e\u0301x", "e\u0301"),
            ("Text1", "ปู่", "", "ปู"),
            ("Text2", "", "\U0001F600\U0001F600\U0001F600", "\U0001F600\U0001F600"),
            ("Text2", "9", "ปู่", "9ป"),
            ("Text1", "5", "\U0001F600\U0001F600", "5\U0001F600"),
        ]
        for id_, typed, inserted, held in cases:
            with self.subTest(box=id_, typed=typed, inserted=inserted):
                # Emptied as a user does, so that the form sees it.
                self.click(id_)
                self.press("a", held=[Keys.CONTROL])
                self.press(Keys.BACKSPACE + typed)
                if inserted:
                    insert(id_, inserted)
                self.assertEqual(self.browser.value(id_, "value"), held)
                # The cursor stands after what went in.
                self.assertEqual(self.browser.value(id_, "selectionEnd"),
                                 len(held.encode("utf-16-le")) // 2)
        # The form reads what the box holds: "5" and an emoji is 5, whose bit 0 is 1.
        self.assertEqual(self.pixel(*inside_box(1335, 345)), RED)

    # --- a calculation, as the desktop's end-to-end test makes it ------------

    def test_operands_and_calculate(self):
        # 9 = 1001 and 3 = 0011; the sum 12 = 1100 (nets 6 and 18 are 0, 34 and 57
        # are 1; the carries: net 3 is 1, net 40 is 0).
        self.type_into("Text1", "9")
        self.type_into("Text2", "3")
        ring_left, ring_top = px(2850), px(6180)
        ring_width, ring_height = px(2850 + 405) - ring_left, px(6180 + 375) - ring_top
        checks = [
            (inside_box(1335, 345), RED, "PrimaryGate1(0), bit 0 of 9"),
            (inside_box(1080, 345), BLACK, "PrimaryGate1(1), bit 1 of 9"),
            (inside_box(1350, 1200), RED, "SecondaryGate1(0), bit 0 of 3"),
            (inside_box(840, 1200), BLACK, "SecondaryGate1(2), bit 2 of 3"),
            ((px(1770), px(720)), RED, "operand wire Line1 (net 1 = 1)"),
            ((px(1500), px(2385)), DARK_PURPLE, "operand wire Line7 (net 7 = 0)"),
            ((px(4350), px(795)), RED, "gate wire Line6 before calculate (as designed)"),
            ((ring_left + ring_width // 2, ring_top + 1), WHITE, "ring CC048 hidden"),
            (inside_box(5685, 6285), WHITE, "Result(0) empty before calculate"),
        ]
        for where, colour, message in checks:
            self.assertColour(where, colour, message)
        self.assertEqual(self.browser.value("Text1", "value"), "9")
        self.assertTrue(self.browser.enabled("Command3"))

        self.click("Command1")
        checks = [
            ((px(4350), px(795)), BLACK, "gate wire Line6 (sum bit 0 = 0)"),
            ((px(5265), px(5250)), RED, "gate wire Line34 (sum bit 2 = 1)"),
            ((px(2600), px(5175)), BLACK, "gate wire Line40 (carry into bit 3 = 0)"),
            ((px(1770), px(720)), RED, "operand wire Line1 unchanged"),
            ((ring_left + ring_width // 2, ring_top + 1), MAGENTA, "ring CC048, top"),
            ((ring_left + 1, ring_top + ring_height // 2), MAGENTA, "ring CC048, left"),
            (inside_box(4875, 6285), RED, "Result(3), bit 3 of 12"),
            (inside_box(5145, 6285), RED, "Result(2), bit 2 of 12"),
            (inside_box(5415, 6285), BLACK, "Result(1), bit 1 of 12"),
            (inside_box(5685, 6285), BLACK, "Result(0), bit 0 of 12"),
        ]
        for where, colour, message in checks:
            self.assertColour(where, colour, message)
        # The zoom panel shows gate 49, the OR of 0 and 0, and tells a screen
        # reader what it shows.
        shown = [z for z in ZOOM if self.picture_shown(z)]
        self.assertEqual(shown, ["Input_X0", "Input_Y0", "Or_Gate", "Output_0"])
        for name in shown:
            with self.subTest(picture=name):
                self.assertPictureDrawn(name)
        self.assertEqual(self.status(), "คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 12")
        self.assertEqual(self.browser.attribute("status", "aria-live"), "polite")
        # What the canvas tells a screen reader follows it: the answer, the sum's
        # wires, the ring of the last gate.
        self.assertIn("ผลบวกในฐานสิบ 12", self.described())
        self.assertIn("กรอกตัวเลข", self.described())  # a design caption, said once
        shown = self.described("img")
        self.assertIn("สายผลบวกบิต 0 ค่า 0 สีดำ", shown)
        self.assertIn("สายผลบวกบิต 2 ค่า 1 สีแดง", shown)
        self.assertEqual([r for r in shown if r.startswith("วงกลมรอบเกต")], ["วงกลมรอบเกตลำดับที่ 49"])

    def test_a_hidden_zoom_picture_leaves_no_pixel_of_it(self):
        # Shown by the calculation of 15 + 1, hidden when both boxes are emptied:
        # the zoom panel's boxes show the window background again, and a reader
        # hears none of them.
        self.type_into("Text1", "15")
        self.type_into("Text2", "1")
        self.click("Command1")
        self.assertEqual([z for z in ZOOM if self.picture_shown(z)],
                         ["Input_X1", "Input_Y0", "Or_Gate", "Output_1"])
        for id_ in ("Text1", "Text2"):
            self.click(id_)
            self.script("document.getElementById(arguments[0]).select()", id_)
            self.press(Keys.BACKSPACE)
        for zoom in ZOOM:
            with self.subTest(picture=zoom):
                self.assertFalse(self.picture_shown(zoom))
                self.assertNothingDrawn(*self.picture_box(zoom), f"{zoom} left on the canvas")

    def test_enter_calculates_and_page_keys_step(self):
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        self.press(Keys.PAGE_DOWN)
        self.assertEqual(self.status(),
                         "ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 1 ได้ 1")
        self.press(Keys.PAGE_DOWN)
        self.assertTrue(self.status().startswith("ลำดับที่ 2 "))
        self.assertTrue(self.browser.enabled("Command2"))
        self.press(Keys.PAGE_UP)
        self.assertTrue(self.status().startswith("ลำดับที่ 1 "))
        self.assertFalse(self.browser.enabled("Command2"))
        shown = self.described("img")
        self.assertIn("วงกลมรอบเกตลำดับที่ 1", shown)
        self.press(Keys.PAGE_UP)  # previous is disabled: it only says so
        self.assertEqual(self.status(), "กดปุ่มลำดับที่ผ่านมาไม่ได้")
        self.assertEqual(self.described("img"), shown)
        # The window's keys do not act with another key held, nor outside the
        # window, where they scroll the page as usual.
        self.press(Keys.PAGE_DOWN, held=[Keys.SHIFT])
        self.assertEqual(self.described("img"), shown)
        self.press(Keys.PAGE_DOWN, into="fit")
        self.browser.wait_for("return scrollY")
        self.assertEqual(self.described("img"), shown)
        self.click("Text2")
        self.press(Keys.ENTER)  # the focus is in Text2
        self.assertEqual(self.status(), "คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8")
        self.assertColour(inside_box(4875, 6285), RED, "Result(3), bit 3 of 8")

    def test_next_and_previous_move_the_focus_off_a_disabled_button(self):
        self.type_into("Text1", "9")
        self.type_into("Text2", "6")
        self.click("Command3")
        self.click("Command3")
        self.click("Command2")
        # Previous disabled itself at step 1: the focus went to next.
        self.assertFalse(self.browser.enabled("Command2"))
        self.assertEqual(self.browser.active(), "Command3")
        for _ in range(48):
            self.press(Keys.SPACE)
        self.assertFalse(self.browser.enabled("Command3"))
        self.assertEqual(self.browser.active(), "Command2")
        self.assertTrue(self.status().startswith("ลำดับที่ 49 "))
        self.assertTrue(self.status().endswith(" ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 15"))

    def test_what_the_manual_warns_of_the_thai_keyboard(self):
        # The number row of the Thai layout types these instead of 1 to 5;
        # they, and Thai digits, are no digits: the box reads 0, all bits black.
        warning = self.browser.value("help-keyboard", "textContent")
        self.assertIn("ๅ / - ภ ถ", warning)
        self.assertIn("เลขไทย", warning)
        for typed in ("ถ", "ๅ/", "๑๕"):
            with self.subTest(typed=typed):
                self.script("const box = document.getElementById('Text1'); box.value = '';"
                            "box.dispatchEvent(new Event('input'))")
                self.type_into("Text1", typed)
                self.assertEqual(self.browser.value("Text1", "value"), typed)
                for bit in range(4):
                    self.assertColour(inside_box(1335 - 255 * bit, 345), BLACK,
                                      f"PrimaryGate1({bit}) of '{typed}'")
        self.assertEqual(self.browser.text("fit"), "ปรับขนาดให้พอดีกับหน้าต่างเบราว์เซอร์")

    def test_typed_text_is_never_markup(self):
        self.type_into("Text1", "<b")
        self.assertEqual(self.browser.value("Text1", "value"), "<b")
        # A character that is no number reads as 0; all its bits are black.
        self.assertColour(inside_box(1335, 345), BLACK, "PrimaryGate1(0) of '<b'")
        # Longer markup than a box takes, put there as a script can: the box keeps
        # its first two characters, which reach the window, and its screen-reader
        # text, as text.
        images = self.script("return document.images.length")
        self.script("const box = document.getElementById('Text2');"
                    "box.value = '<i>1</i><img src=x onerror=alert(1)>';"
                    "box.dispatchEvent(new Event('input'));")
        self.assertEqual(self.browser.value("Text2", "value"), "<i")
        self.assertEqual(self.script("return document.getElementsByTagName('i').length"), 0)
        self.assertEqual(self.script("return document.images.length"), images)
        self.assertIn("ตัวเลขตัวที่สองในฐานสิบ <i", " ".join(self.described()))

    # --- whole device pixels ----------------------------------------------

    def test_slanted_wires_are_whole_device_pixels(self):
        # Line6(1) and Line18(1), 45-degree wires in the open: every device pixel of
        # their boxes is the wire's red or the background's white, never a blend.
        for name, (x1, y1, x2, y2) in {"Line6(1)": (5805, 915, 5685, 795),
                                        "Line18(1)": (5535, 2655, 5400, 2520)}.items():
            left, top = min(px(x1), px(x2)), min(px(y1), px(y2))
            width, height = abs(px(x1) - px(x2)) + 1, abs(px(y1) - px(y2)) + 1
            colours = self.device_area(left * self.ratio, top * self.ratio, width * self.ratio,
                                       height * self.ratio)
            with self.subTest(wire=name):
                self.assertEqual(set(colours) - {RED, WHITE}, set())
                # The wire itself: a pixel of it at each step along it, whole.
                for step in range(width):
                    x, y = px(x1) - step if px(x1) > px(x2) else px(x1) + step, \
                           px(y1) - step if px(y1) > px(y2) else px(y1) + step
                    for d in range(self.ratio):
                        self.assertEqual(self.device_pixel(x * self.ratio + d, y * self.ratio + d), RED,
                                         f"{name} at {x},{y}")

    def test_straight_wires_are_whole_device_pixels(self):
        # Line18's first segment, 4515,2535-5415,2535, on the window background: self.ratio
        # device rows of red with white on either side.
        x, y = px(5000) * self.ratio, px(2535) * self.ratio
        self.assertEqual(self.device_pixel(x, y - 1), WHITE)
        for d in range(self.ratio):
            self.assertEqual(self.device_pixel(x, y + d), RED)
        self.assertEqual(self.device_pixel(x, y + self.ratio), WHITE)

    # --- the credits box, the end, scale to fit ------------------------------

    def test_credits_dialog_is_modal_and_closes_with_esc(self):
        self.type_into("Text1", "9")
        self.click("Label4")
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.assertTrue(self.script("return document.getElementById('about').matches(':modal')"))
        self.assertEqual(self.browser.text("about-caption"), "เกี่ยวกับผู้สร้าง !!")
        self.assertEqual(self.browser.active(), "about-Text1")
        self.assertTrue(self.browser.value("about-Text1", "value")
                        .startswith("รู้จักวงจรบวกเลขฐานสอง"))
        # Typed into the upper text, then closed by Esc: the window took none of it.
        self.press("abc")
        self.press(Keys.ESCAPE)
        self.assertFalse(self.script("return document.getElementById('about').open"))
        self.assertEqual(self.browser.value("Text1", "value"), "9")
        # Opened again by the keyboard: the texts as written, at the top.
        self.press(Keys.ENTER, into="Label4")
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.assertTrue(self.browser.value("about-Text1", "value")
                        .startswith("รู้จักวงจรบวกเลขฐานสอง"))
        self.assertEqual(self.browser.value("about-Text1", "scrollTop"), 0)
        # The desktop box's tab order: the upper text, the close button, the lower text.
        order = []
        for _ in range(2):
            self.press(Keys.TAB)
            order.append(self.browser.active())
        self.assertEqual(order, ["about-Command1", "about-Text2"])
        self.click("about-Command1")
        self.assertFalse(self.script("return document.getElementById('about').open"))

    def test_credits_box_at_its_size_in_its_colours(self):
        # As the design gives them: a client area of 540 x 341 pixels, the team's
        # Thai name in red over the photograph, the other labels in black.
        self.click("Label4")
        self.assertEqual(self.script(
            "const box = document.getElementById('about-client').getBoundingClientRect();"
            "return [box.width, box.height];"), [540, 341])
        self.assertEqual(self.script(
            "return ['about-Label1', 'about-Label2', 'about-Label3', 'about-Label4']"
            "  .map(id => getComputedStyle(document.getElementById(id)).color);"),
            ["rgb(255, 0, 0)", "rgb(0, 0, 0)", "rgb(0, 0, 0)", "rgb(0, 0, 0)"])
        self.click("about-Command1")

    def test_command4_ends_the_program_as_far_as_a_page_can(self):
        told = ("return [...document.getElementById('surface').children].map("
                "p => [p.textContent, p.getAttribute('aria-label'), p.hidden])")
        fresh = self.script(told)
        self.type_into("Text1", "7")
        self.type_into("Text2", "1")
        self.click("Command4")
        self.assertFalse(self.browser.displayed("form"))
        self.assertTrue(self.browser.displayed("ended"))
        self.assertIn("จบการทำงาน", self.browser.text("ended"))
        # The notice in the window's place, at its size.
        self.assertEqual(self.script(
            "const box = document.getElementById('ended').getBoundingClientRect();"
            "return [box.width, box.height];"), [CLIENT_WIDTH, CLIENT_HEIGHT])
        # The ended window takes no keys: Page Down steps nothing and says nothing,
        # and scrolls the page.
        self.press(Keys.PAGE_DOWN)
        self.assertEqual(self.status(), "")
        self.browser.wait_for("return scrollY")
        self.click("restart")
        self.assertTrue(self.browser.displayed("form"))
        # The notice goes a moment after the window is back.
        self.browser.wait_for("return !document.getElementById('ended').checkVisibility()")
        # A new start: both boxes empty, next disabled, every wire red again.
        self.assertEqual(self.browser.value("Text1", "value"), "")
        self.assertFalse(self.browser.enabled("Command3"))
        self.assertEqual(self.pixel(px(1770), px(720)), RED)
        # What the canvas tells a screen reader is as at the first start.
        self.assertEqual(self.script(told), fresh)
        # One of everything, as at the first start: the credits box opens with one
        # set of its controls, and its close button closes it.
        self.click("Label4")
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.assertEqual(self.script("return document.querySelectorAll('#about-client > *')"
                                     ".length"), 7)
        self.click("about-Command1")
        self.assertFalse(self.script("return document.getElementById('about').open"))
        self.assertEqual(self.script("return document.querySelectorAll('link[rel=icon]').length"),
                         1)

    def test_fit_mode_draws_the_window_crisply_larger(self):
        self.skip_engine_before("firefox", 153, browsers.FIREFOX_ZOOM_ROUNDED)
        self.browser.open(self.page, "fit")
        scale = self.script("return parseFloat(document.getElementById('frame').style.zoom)")
        available = self.script("return [innerWidth, innerHeight]")
        self.assertGreater(scale, 1, f"window {available}")
        # While the window is fitted, the control says how to undo it.
        self.assertEqual(self.browser.text("fit"), "กลับเป็นขนาดปกติ")
        width = self.script("return document.getElementById('surface').width")
        self.assertEqual(width, round(CLIENT_WIDTH * self.ratio * scale))
        # Wires stay whole device pixels at the larger ratio: Line18's first segment.
        device = self.ratio * scale
        x, y = round(px(5000) * device), round(px(2535) * device)
        thickness = round(device)
        column = [self.device_pixel(x, y - 2 + d) for d in range(thickness + 4)]
        self.assertEqual(column.count(RED), thickness, column)
        self.assertEqual(set(column) - {RED, WHITE}, set(), column)
        # The control outside the window leaves the mode again, and so does the
        # fragment.
        self.click("fit")
        self.assertEqual(self.script("return document.getElementById('surface').width"),
                         CLIENT_WIDTH * self.ratio)
        self.assertEqual(self.script("return location.hash"), "")
        self.assertEqual(self.browser.text("fit"), "ปรับขนาดให้พอดีกับหน้าต่างเบราว์เซอร์")
        self.script("location.hash = '#fit'")
        self.browser.wait_for("return document.getElementById('surface').width === arguments[0]",
                              width)
        # And the browser shows the backing store pixel for pixel: on the screen
        # the slanted Line18(1) has no colour that the backing store lacks there,
        # as it would if the canvas were scaled to a box of other device pixels.
        # The browser rounds the box to device pixels its own way; these window
        # widths give boxes a pixel off the ratio's rounding in either direction.
        for width in (900, 1061, 1000):
            self.browser.set_viewport(width, 757)
            self.browser.next_frames(2)
            device = self.script("return document.getElementById('surface').width") / CLIENT_WIDTH
            x, y = round(px(5400) * device) - 2, round(px(2520) * device) - 2
            size = round(px(135) * device) + 4
            box = self.script(
                "const r = document.getElementById('surface').getBoundingClientRect();"
                "return [r.left * devicePixelRatio, r.top * devicePixelRatio];")
            stored = self.device_area(x, y, size, size)
            shown = self.browser.screen_area(round(box[0]) + x, round(box[1]) + y, size, size)
            self.assertIn(RED, shown, f"window {width} wide")
            self.assertEqual(set(shown) - set(stored), set(), f"window {width} wide: {shown}")


if __name__ == "__main__":
    browsers.main(__doc__)
