#!/usr/bin/python3
"""The built page on the devices pupils hold, in headless Chromium.

    test_devices.py PAGE

A phone held upright (390 x 844 CSS pixels at a device pixel ratio of 3) and a
tablet (820 x 1180 at 2), both with touch input, and a desk (1000 x 900 with a
mouse): the window is never cut off, fits and centres, a finger reaches every
control, the keyboard comes back after the credits box, every text has a Thai
font on a machine without one, the captions fit under a minimum font size,
the canvas shows whole device pixels where the browser cannot say which it
covers, the slanted wires stay connected at a fractional zoom, and the end of
the program on a page opened directly.

The scenarios use the few helpers of Device (script, element, tap, click,
type, press, wait); what only Chromium can do (device emulation, its
protocol's font query and screenshots, its minimum font size) is in the
functions named chromium_*.
"""

import base64
import os
import pathlib
import sys
import tempfile
import unittest

import chromium
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Long enough for a loaded machine; nothing is timed.
WAIT_SECONDS = 60
CLIENT_WIDTH, CLIENT_HEIGHT = 705, 522
RED = (255, 0, 0)
PAGE = None
SHOTS = os.environ.get("ADDER_SIM_SCREENSHOTS")  # a folder for the views' screenshots

PHONE = {"width": 390, "height": 844, "ratio": 3, "touch": True}
PHONE_TURNED = {"width": 844, "height": 390, "ratio": 3, "touch": True}
TABLET = {"width": 820, "height": 1180, "ratio": 2, "touch": True}

# The window's controls that a pupil taps, and their twins under the window.
TWINS = {"Text1": "touch-Text1", "Text2": "touch-Text2", "Command1": "touch-Command1",
         "Command2": "touch-Command2", "Command3": "touch-Command3",
         "Command4": "touch-Command4", "Label4": "touch-Label4"}

# Removes the browser's report of a box's device pixels before the page runs.
WITHOUT_DEVICE_PIXEL_BOX = ("delete ResizeObserverEntry.prototype.devicePixelContentBoxSize;"
                            "delete ResizeObserverSize;")

# Where an element lies on the screen, its text's width, and the page's layout area.
RECT = ("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.right, r.bottom];")
AREA = ("return [document.documentElement.clientWidth, document.documentElement.clientHeight,"
        " document.documentElement.scrollWidth, document.documentElement.scrollHeight];")


def px(twips):
    return (2 * twips + 15) // 30


# --- Chromium only ----------------------------------------------------------


def chromium_start(ratio=1, device=None, prefs=None, environment=None, scripts=()):
    """A headless Chromium; with DEVICE, emulating its screen (and touch);
    PREFS for its profile; ENVIRONMENT for the browser's process; SCRIPTS
    run in every new document before the page's own."""
    profile = tempfile.TemporaryDirectory(prefix="adder-sim-devices-")
    driver = chromium.start(profile.name, device["ratio"] if device else ratio, prefs=prefs,
                            environment=environment)
    driver.adder_sim_profile = profile
    for source in scripts:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
    if device:
        chromium_emulate(driver, device)
    return driver


def chromium_emulate(driver, device):
    """The screen of DEVICE, as a phone's browser lays a page out (its
    viewport tag honoured), with touch input and a coarse pointer."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": device["width"], "height": device["height"],
        "deviceScaleFactor": device["ratio"], "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": device["touch"], "maxTouchPoints": 5})


def chromium_screenshot(driver):
    return base64.b64decode(
        driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])


def chromium_fonts_of(driver, element_id):
    """The fonts the browser drew the text of an element's subtree with: each
    with its family and whether it is the page's own (@font-face)."""
    driver.execute_cdp_cmd("DOM.enable", {})
    driver.execute_cdp_cmd("CSS.enable", {})
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector",
                                  {"nodeId": root, "selector": "#" + element_id})["nodeId"]
    fonts = []
    pending = [node]
    while pending:
        current = pending.pop()
        fonts += driver.execute_cdp_cmd("CSS.getPlatformFontsForNode",
                                        {"nodeId": current})["fonts"]
        described = driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": current, "depth": 1})
        children = described["node"].get("children", [])
        if children:
            pushed = driver.execute_cdp_cmd("DOM.pushNodesByBackendIdsToFrontend", {
                "backendNodeIds": [c["backendNodeId"] for c in children
                                   if c["nodeType"] == 1]})["nodeIds"]
            pending += pushed
    return fonts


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


# --- the driver-neutral helpers ---------------------------------------------


class Device:
    """A page in a browser, driven as a user does: by mouse or by finger."""

    def __init__(self, driver, touch=False):
        self.driver = driver
        self.touch = touch

    def open(self, fragment=""):
        self.driver.get("about:blank")
        self.driver.get(pathlib.Path(PAGE).resolve().as_uri() + fragment)
        self.wait(lambda: self.script("return document.documentElement.dataset.ready === 'true'"))
        self.settle()

    def settle(self):
        """Until the browser has laid out and painted what changed."""
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")

    def wait(self, condition):
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda _: condition())

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def rect(self, id_):
        return self.script(RECT, id_)

    def active(self):
        return self.script("return document.activeElement.id")

    def tap(self, id_):
        """A finger's tap in the middle of the element, or a click with a mouse."""
        if not self.touch:
            ActionChains(self.driver).click(self.element(id_)).perform()
            return
        left, top, right, bottom = self.rect(id_)
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to_location(int((left + right) / 2), int((top + bottom) / 2))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pointer_up()
        actions.perform()

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def status(self):
        return self.element("status").get_property("textContent").replace("\u00a0", "")

    def device_area(self, x, y, width, height):
        data = self.script(
            "const c = document.getElementById('surface').getContext('2d');"
            "return Array.from(c.getImageData(...arguments).data);", x, y, width, height)
        return [tuple(data[i:i + 3]) for i in range(0, len(data), 4)]


class DeviceTest(unittest.TestCase):
    device = None  # the screen emulated, or a desk

    @classmethod
    def setUpClass(cls):
        cls.driver = chromium_start(device=cls.device)
        cls.page = Device(cls.driver, touch=bool(cls.device and cls.device["touch"]))

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.driver.adder_sim_profile.cleanup()

    def setUp(self):
        if self.device:
            chromium_emulate(self.driver, self.device)
        self.page.open()

    def assertInside(self, id_, width, height):
        left, top, right, bottom = self.page.rect(id_)
        self.assertTrue(left >= -0.01 and top >= -0.01 and right <= width + 0.01
                        and bottom <= height + 0.01, f"{id_} at {left},{top}-{right},{bottom}")

    def assertCentred(self, id_, width, height):
        left, top, right, bottom = self.page.rect(id_)
        self.assertAlmostEqual((left + right) / 2, width / 2, delta=0.51)
        self.assertAlmostEqual((top + bottom) / 2, height / 2, delta=0.51)

    def assertTargetsLarge(self, ids):
        for id_ in ids:
            with self.subTest(control=id_):
                left, top, right, bottom = self.page.rect(id_)
                self.assertTrue(self.page.element(id_).is_displayed())
                self.assertGreaterEqual(right - left, 44)
                self.assertGreaterEqual(bottom - top, 44)

    def canvas_is_whole_device_pixels(self):
        """The canvas's box covers a whole number of device pixels each way,
        the backing store's."""
        width, height, box_width, box_height = self.page.script(
            "const c = document.getElementById('surface');"
            "const r = c.getBoundingClientRect();"
            "return [c.width, c.height, r.width * devicePixelRatio, r.height * devicePixelRatio];")
        self.assertAlmostEqual(box_width, width, delta=0.05)
        self.assertAlmostEqual(box_height, height, delta=0.05)

    def screenshot(self, name):
        if SHOTS:
            pathlib.Path(SHOTS, name + ".png").write_bytes(chromium_screenshot(self.driver))


class Phone(DeviceTest):
    device = PHONE

    def test_starts_fitted_with_nothing_outside(self):
        self.screenshot("phone")
        width, height, scroll_width, scroll_height = self.page.script(AREA)
        self.assertEqual((width, height), (390, 844))
        self.assertTrue(self.page.script("return document.body.classList.contains('fit')"))
        for id_ in ("frame", "below"):
            self.assertInside(id_, width, height)
        self.assertEqual((scroll_width, scroll_height), (width, height))
        self.assertCentred("frame", width, height)
        # As wide as the layout area allows, at whole device pixels.
        left, _, right, _ = self.page.rect("frame")
        self.assertGreater(right - left, width - 1)
        self.canvas_is_whole_device_pixels()
        # The fragment was not asked for; the control still turns the mode off,
        # and then the page scrolls to every part of the window.
        self.assertEqual(self.page.script("return location.hash"), "")
        self.page.tap("fit")
        self.page.settle()
        self.assertFalse(self.page.script("return document.body.classList.contains('fit')"))
        left, _, right, _ = self.page.rect("frame")
        self.assertGreaterEqual(left, 0)
        width, _, scroll_width, _ = self.page.script(AREA)
        self.assertGreaterEqual(scroll_width, right)

    def test_turning_the_phone_fits_anew(self):
        zoom = self.page.script("return document.getElementById('frame').style.zoom")
        chromium_emulate(self.driver, PHONE_TURNED)
        self.page.wait(lambda: self.page.script(
            "return document.getElementById('frame').style.zoom") != zoom)
        self.page.settle()
        self.screenshot("phone-turned")
        width, height, scroll_width, scroll_height = self.page.script(AREA)
        self.assertEqual((width, height), (844, 390))
        for id_ in ("frame", "below"):
            self.assertInside(id_, width, height)
        self.assertEqual((scroll_width, scroll_height), (width, height))
        self.canvas_is_whole_device_pixels()

    def test_every_control_is_large_enough_for_a_finger(self):
        self.assertTargetsLarge(list(TWINS.values()) + ["fit"])
        # The credits box fits the phone, and its close button takes a tap
        # around itself.
        self.page.tap("touch-Label4")
        self.assertTrue(self.page.script("return document.getElementById('about').open"))
        self.screenshot("phone-credits")
        width, height, _, _ = self.page.script(AREA)
        self.assertInside("about", width, height)
        # Across and down through its middle, the points where a tap hits it.
        across, down = self.page.script(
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
        self.page.tap("about-Command1")
        self.assertFalse(self.page.script("return document.getElementById('about').open"))

    def test_the_touch_bar_is_the_window_s_controls(self):
        def same_state():
            for original, twin in TWINS.items():
                if original.startswith("Command"):
                    self.assertEqual(self.page.element(twin).is_enabled(),
                                     self.page.element(original).is_enabled(), twin)
                    self.assertEqual(self.page.element(twin).text,
                                     self.page.element(original).text, twin)
                if original.startswith("Text"):
                    self.assertEqual(self.page.element(twin).get_property("value"),
                                     self.page.element(original).get_property("value"), twin)
        same_state()
        # Typed into the twins: the window's boxes and bits follow.
        steps = [
            ("touch-Text1", "9", lambda: self.assertTrue(self.page.element("Command1").is_enabled())),
            ("touch-Text2", "3", lambda: self.assertTrue(self.page.element("Command3").is_enabled())),
            ("touch-Command3", None,
             lambda: self.assertTrue(self.page.status().startswith("ลำดับที่ 1 "))),
            ("touch-Command3", None,
             lambda: self.assertTrue(self.page.element("Command2").is_enabled())),
            ("touch-Command2", None,
             lambda: self.assertFalse(self.page.element("Command2").is_enabled())),
            ("touch-Command1", None,
             lambda: self.assertTrue(self.page.status().endswith("ผลบวกคือ 12"))),
        ]
        for id_, text, check in steps:
            with self.subTest(control=id_):
                self.page.tap(id_)
                if text:
                    self.page.press(text)
                check()
                same_state()
        # A twin that disabled itself under the focus handed it on in the bar.
        self.page.tap("touch-Command3")
        self.page.tap("touch-Command2")
        self.assertEqual(self.page.active(), "touch-Command3")
        # Typed into the window's own box: the twin follows.
        self.page.script("document.getElementById('Text1').focus()")
        self.page.press(Keys.BACKSPACE, "7")
        same_state()
        self.assertEqual(self.page.element("touch-Text1").get_property("value"), "7")
        # Enter in a twin box calculates, as in the window's.
        self.page.tap("touch-Text2")
        self.page.press(Keys.ENTER)
        self.assertTrue(self.page.status().endswith("ผลบวกคือ 10"))
        # The credits twin opens the box; Command4's twin ends the program.
        self.page.tap("touch-Command4")
        self.assertTrue(self.page.element("ended").is_displayed())

    def test_boxes_ask_for_the_number_keyboard(self):
        for id_ in ("Text1", "Text2", "touch-Text1", "touch-Text2"):
            self.assertEqual(self.page.element(id_).get_attribute("inputmode"), "decimal", id_)

    def test_a_tap_on_the_credits_label_gives_the_keyboard_back(self):
        self.page.tap("touch-Text1")
        self.page.press("4")
        for link in ("Label4", "touch-Label4"):
            with self.subTest(link=link):
                self.page.tap(link)
                self.assertEqual(self.page.active(), "about-Text1")
                self.page.tap("about-Command1")
                self.assertEqual(self.page.active(), "touch-Text1")
        self.page.press("2")
        self.assertEqual(self.page.element("Text1").get_property("value"), "42")


class Tablet(DeviceTest):
    device = TABLET

    def test_fits_centred_as_it_is(self):
        self.screenshot("tablet")
        width, height, scroll_width, _ = self.page.script(AREA)
        self.assertEqual((width, height), (820, 1180))
        self.assertFalse(self.page.script("return document.body.classList.contains('fit')"))
        self.assertEqual(scroll_width, width)
        self.assertCentred("frame", width, height)
        self.assertEqual(self.page.script("return document.getElementById('surface').width"),
                         CLIENT_WIDTH * 2)
        self.assertTargetsLarge(list(TWINS.values()) + ["fit"])


class Desk(DeviceTest):
    def test_a_mouse_sees_the_window_as_designed(self):
        width, height, _, _ = self.page.script(AREA)
        self.assertCentred("frame", width, height)
        # No touch bar, and the window's controls in their places.
        self.assertFalse(self.page.element("touch").is_displayed())
        form = self.page.rect("form")
        self.assertEqual([round(v - w) for v, w in zip(self.page.rect("Command2"), form)][:2],
                         [px(7155), px(6390)])
        self.assertFalse(self.page.script("return document.body.classList.contains('fit')"))

    def test_a_narrow_window_scrolls_to_every_part(self):
        # Too narrow at the start: fitted; out of the mode the page scrolls
        # to either side of the window.
        self.driver.set_window_size(600, 900)
        try:
            self.page.open()
            self.assertTrue(self.page.script("return document.body.classList.contains('fit')"))
            width, height, scroll_width, _ = self.page.script(AREA)
            self.assertInside("frame", width, height)
            self.page.tap("fit")
            self.page.settle()
            self.assertGreaterEqual(self.page.rect("frame")[0], 0)
            self.page.script("scrollTo(document.documentElement.scrollWidth, 0)")
            width, _, _, _ = self.page.script(AREA)
            self.assertLessEqual(self.page.rect("frame")[2], width + 0.01)
            self.assertGreater(self.page.script("return scrollX"), 0)
        finally:
            self.driver.set_window_size(1000, 900)

    def test_the_keyboard_comes_back_after_the_credits_box(self):
        # Opened by a click, by Enter and by Space on the link; closed by the
        # button or Esc: the focus returns to where it was before the opening.
        cases = [("click", "button", "Text1"), ("click", "Esc", "Text1"),
                 ("Enter", "Esc", "Label4"), ("Space", "button", "Label4")]
        for opened, closed, expected in cases:
            with self.subTest(opened=opened, closed=closed):
                self.page.open()
                self.page.tap("Text1")
                self.page.press("3")
                if opened == "click":
                    self.page.tap("Label4")
                else:
                    self.page.script("document.getElementById('Label4').focus()")
                    self.page.press(Keys.ENTER if opened == "Enter" else Keys.SPACE)
                self.assertEqual(self.page.active(), "about-Text1")
                if closed == "Esc":
                    self.page.press(Keys.ESCAPE)
                else:
                    self.page.tap("about-Command1")
                self.page.wait(lambda: self.page.active() == expected)
                if expected == "Text1":
                    self.page.press("1")
                    self.assertEqual(self.page.element("Text1").get_property("value"), "31")

    def test_command4_on_a_page_opened_directly_shows_the_notice(self):
        # A tab of one page, as a pupil opens the file: the tab stays, with the
        # notice and its restart button.
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.page.open()
        self.page.tap("Command4")
        self.assertTrue(self.page.element("ended").is_displayed())
        self.assertIn(self.driver.current_window_handle, self.driver.window_handles)
        self.assertEqual(self.page.active(), "restart")
        self.driver.close()
        self.driver.switch_to.window(first)

    def test_command4_in_a_window_a_script_opened_closes_it(self):
        first = self.driver.current_window_handle
        self.page.script("window.open(arguments[0], 'adder-sim')",
                         pathlib.Path(PAGE).resolve().as_uri())
        self.page.wait(lambda: len(self.driver.window_handles) == 2)
        opened = [h for h in self.driver.window_handles if h != first][0]
        self.driver.switch_to.window(opened)
        self.page.wait(lambda: self.page.script(
            "return document.documentElement.dataset.ready === 'true'"))
        self.page.tap("Command4")
        self.page.wait(lambda: self.driver.window_handles == [first])
        self.driver.switch_to.window(first)


class WithoutDevicePixelBox(unittest.TestCase):
    """A browser that cannot say which device pixels a box covers (WebKit)."""

    @classmethod
    def setUpClass(cls):
        cls.driver = chromium_start(ratio=2, scripts=[WITHOUT_DEVICE_PIXEL_BOX])
        cls.page = Device(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.driver.adder_sim_profile.cleanup()

    def test_the_canvas_is_backed_at_whole_device_pixels(self):
        self.page.open()
        self.assertFalse(self.page.script("return 'devicePixelContentBoxSize' in "
                                          "ResizeObserverEntry.prototype"))
        self.assertEqual(self.page.script(
            "const c = document.getElementById('surface'); return [c.width, c.height]"),
            [1410, 1044])
        # In the fit mode, at window sizes of several zooms: the box is whole
        # device pixels, the backing store's, and the slanted wires connected.
        self.page.open("#fit")
        ratios = []
        for width, height in ((1000, 900), (900, 900), (1061, 700), (1333, 1000)):
            with self.subTest(window=(width, height)):
                self.driver.set_window_size(width, height)
                self.page.settle()
                DeviceTest.canvas_is_whole_device_pixels(self)
                ratio = self.page.script("return document.getElementById('surface').width") \
                    / CLIENT_WIDTH
                ratios.append(ratio)
                self.assertSlantedWiresConnected(ratio)
        # The sizes give fractional ratios, where the browser would scale.
        self.assertTrue(all(r != round(r) for r in ratios), ratios)

    def assertSlantedWiresConnected(self, ratio):
        # Line6(1), Line18(1) and Line21(1): 45-degree wires in the open. Their
        # red device pixels join the one end to the other through neighbours.
        for name, (x1, y1, x2, y2) in {"Line6(1)": (5805, 915, 5685, 795),
                                        "Line18(1)": (5535, 2655, 5400, 2520)}.items():
            left = round(min(px(x1), px(x2)) * ratio) - 1
            top = round(min(px(y1), px(y2)) * ratio) - 1
            size = round((abs(px(x1) - px(x2)) + 1) * ratio) + 3
            colours = self.page.device_area(left, top, size, size)
            red = {(i % size, i // size) for i, c in enumerate(colours) if c == RED}
            start = (round(px(x1) * ratio) - left, round(px(y1) * ratio) - top)
            end = (round(px(x2) * ratio) - left, round(px(y2) * ratio) - top)
            self.assertIn(start, red, name)
            reached, pending = {start}, [start]
            while pending:
                x, y = pending.pop()
                for n in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    if n in red and n not in reached:
                        reached.add(n)
                        pending.append(n)
            self.assertIn(end, reached, f"{name} at ratio {ratio}")


class WithoutThaiFonts(unittest.TestCase):
    """A machine with no Thai font: every text has the page's own."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="adder-sim-fonts-")
        environment = dict(os.environ, FONTCONFIG_FILE=no_thai_fonts(cls.folder.name))
        cls.driver = chromium_start(device=TABLET, environment=environment)
        cls.page = Device(cls.driver, touch=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.driver.adder_sim_profile.cleanup()
        cls.folder.cleanup()

    def assertThaiInThePageFont(self, ids):
        for id_ in ids:
            with self.subTest(element=id_):
                fonts = chromium_fonts_of(self.driver, id_)
                self.assertTrue(fonts, id_)
                # Every glyph from the page's font, or Latin ones (a digit, a
                # colon) from DejaVu Sans; never Thai drawn as boxes.
                self.assertTrue(any(f["isCustomFont"] for f in fonts), fonts)
                thai = self.page.script(
                    "return (document.getElementById(arguments[0]).textContent"
                    "  .match(/[\\u0e00-\\u0e7f]/g) || []).length", id_)
                drawn = sum(f["glyphCount"] for f in fonts if f["isCustomFont"])
                self.assertGreaterEqual(drawn, thai, fonts)

    def test_every_text_has_a_thai_font(self):
        self.page.open()
        self.page.script("document.getElementById('licences').open = true")
        self.assertThaiInThePageFont(["caption", "fit", "help-title", "help", "touch-Command2",
                                      "touch-Label4", "Command2"])
        self.page.tap("touch-Label4")
        self.assertThaiInThePageFont(["about-caption", "about-Command1"])
        self.page.tap("about-Command1")
        self.page.tap("touch-Command4")
        self.assertThaiInThePageFont(["ended"])


class UnderAMinimumFontSize(unittest.TestCase):
    """Firefox draws Thai no smaller than 13 pixels; Chromium's minimum font
    size does the same to every text."""

    @classmethod
    def setUpClass(cls):
        cls.driver = chromium_start(prefs={"webkit.webprefs.minimum_font_size": 13})
        cls.page = Device(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.driver.adder_sim_profile.cleanup()

    def test_button_captions_fit_their_buttons(self):
        self.page.open()
        self.page.settle()
        for id_ in ("Command1", "Command2", "Command3", "Command4"):
            with self.subTest(button=id_):
                text, inside, size = self.page.script(
                    "const b = document.getElementById(arguments[0]);"
                    "const range = document.createRange();"
                    "range.selectNodeContents(b.firstElementChild ? b.firstElementChild.firstChild"
                    "                                             : b.firstChild);"
                    "const t = range.getBoundingClientRect(), r = b.getBoundingClientRect();"
                    "return [[t.left, t.top, t.right, t.bottom],"
                    "        [r.left + b.clientLeft, r.top + b.clientTop,"
                    "         r.left + b.clientLeft + b.clientWidth,"
                    "         r.top + b.clientTop + b.clientHeight],"
                    "        getComputedStyle(b.firstElementChild || b).fontSize];", id_)
                self.assertEqual(size, "13px")
                self.assertGreaterEqual(text[0], inside[0] - 0.01, (text, inside))
                self.assertLessEqual(text[2], inside[2] + 0.01, (text, inside))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PAGE = sys.argv[1]
    if not pathlib.Path(PAGE).is_file():
        sys.exit(f"no page at {PAGE}: build it with scripts/web")
    unittest.main(argv=sys.argv[:1], verbosity=2)
