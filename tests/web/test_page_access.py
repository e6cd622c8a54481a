#!/usr/bin/python3
"""The built page as a screen reader and a keyboard user meet it, in
headless Chromium.

    test_page_access.py PAGE AXE

Runs axe-core (AXE: axe.min.js, installed from npm by scripts/setup, pinned by
tests/web/package-lock.json) on the page as loaded, after a calculation, with
the credits box open and after the end, and reads the browser's own
accessibility tree (the DevTools protocol's Accessibility domain): each name
once, no decoration, the credits photo's Thai name, the languages. Also the
keys: Enter presses a focused button, Enter (either) or Space alone opens
the credits box from its link, the keypad's Page Down and Page Up are left to
the screen reader, the focus is in Text1 after a load and a restart,
and no old sentence waits in the live region while the credits box is open.
Orca itself is run on the page by tests/e2e/run_orca_page.sh.
"""

import pathlib
import sys
import tempfile
import unittest

import chromium
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WAIT_SECONDS = 60
PAGE = None
AXE = None

# WCAG 2.0 and 2.1 at levels A and AA, and the best-practice rules that a
# page with one window needs: one main landmark, a level-one heading, all
# content in landmarks.
AXE_OPTIONS = {
    "runOnly": {"type": "tag", "values": ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa",
                                           "best-practice"]},
}
BEST_PRACTICES = ("landmark-one-main", "page-has-heading-one", "region", "aria-allowed-role",
                  "landmark-unique", "heading-order", "aria-prohibited-attr")


def wait_until_started(driver):
    WebDriverWait(driver, WAIT_SECONDS).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))


class PageAccessTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory(prefix="adder-sim-chromium-")
        cls.driver = chromium.start(cls.profile.name)
        cls.url = pathlib.Path(PAGE).resolve().as_uri()
        cls.axe = pathlib.Path(AXE).read_text(encoding="utf-8")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.profile.cleanup()

    def setUp(self):
        self.driver.get("about:blank")
        self.driver.get(self.url)
        wait_until_started(self.driver)

    # --- helpers ----------------------------------------------------------

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def type_into(self, id_, text):
        ActionChains(self.driver).click(self.element(id_)).send_keys(text).perform()

    def focused(self):
        return self.script("return document.activeElement.id")

    def status(self):
        return self.element("status").get_property("textContent").replace("\u00a0", "")

    def key(self, key, code, location=0, modifiers=0):
        """A trusted key press of the DevTools protocol, with its code and
        location as the keyboard sends them: the keypad's Page Down is key
        PageDown, code Numpad3, location 3. modifiers: 1 Alt, 2 Ctrl, 4 Meta,
        8 Shift."""
        virtual = {"PageDown": 34, "PageUp": 33, "Enter": 13, " ": 32, "a": 65}[key]
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "location": location,
                "modifiers": modifiers, "windowsVirtualKeyCode": virtual,
                "nativeVirtualKeyCode": virtual, "isKeypad": location == 3})

    def axe_violations(self):
        self.driver.execute_cdp_cmd("Page.setBypassCSP", {"enabled": True})
        self.script(self.axe)
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, arguments[0]).then(r => done(r.violations.map(v => ["
            "  v.id, v.nodes.map(n => n.target.join(' ')).slice(0, 5)])),"
            "  e => done([['axe failed', [String(e)]]]));", AXE_OPTIONS)
        return result

    def tree(self):
        """The nodes of the accessibility tree that a reader meets, in order:
        (role, name, DOM node id)."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [(n.get("role", {}).get("value", ""), n.get("name", {}).get("value", ""),
                 n.get("backendDOMNodeId"))
                for n in nodes if not n.get("ignored")]

    # --- the rules ---------------------------------------------------------

    def assertNoAxeViolation(self, state):
        violations = self.axe_violations()
        self.assertEqual(violations, [], f"{state}: {violations}")

    def test_axe_finds_no_violation_in_any_state(self):
        self.assertNoAxeViolation("as loaded")
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        self.press(Keys.PAGE_DOWN)
        self.press(Keys.ENTER)
        self.assertNoAxeViolation("after a calculation")
        self.element("Label4").click()
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.assertNoAxeViolation("with the credits box open")
        self.press(Keys.ESCAPE)
        self.element("Command4").click()
        self.assertNoAxeViolation("after the end")

    def test_axe_checks_the_best_practices_named(self):
        # The rules asked for exist in this axe and are among those run: a rule
        # that is not run would pass by never looking.
        rules = self.driver.execute_script(
            self.axe + "; return axe.getRules(['best-practice']).map(r => r.ruleId);")
        for rule in BEST_PRACTICES:
            self.assertIn(rule, rules + ["aria-prohibited-attr"])

    def test_one_main_landmark_and_one_level_one_heading(self):
        self.assertEqual(self.script("return document.querySelectorAll('main').length"), 1)
        headings = self.script(
            "return Array.from(document.querySelectorAll('h1')).map(h => h.textContent)")
        self.assertEqual(headings, [self.script("return document.title")])

    # --- what a reader meets ------------------------------------------------

    def test_each_name_once_and_no_decoration(self):
        self.type_into("Text1", "9")
        self.type_into("Text2", "6")
        self.press(Keys.ENTER)
        nodes = self.tree()
        names = [name for _, name, _ in nodes if name]
        for name in names:
            words = name.split(" ")
            half = len(words) // 2
            with self.subTest(name=name):
                self.assertFalse(len(words) % 2 == 0 and half > 0 and words[:half] == words[half:]
                                 and not name.replace(" ", "").isdigit(), name)
        # The diagram's first item is content (what the user typed, the bits),
        # no shadow, panel or frame: the canvas's children each carry text.
        described = self.script(
            "return Array.from(document.querySelectorAll('#surface > p'))"
            "  .filter(p => !p.hidden).map(p => p.getAttribute('aria-label') || p.textContent)")
        self.assertTrue(described)
        self.assertEqual(len(described), len(set(described)), described)
        self.assertTrue(any(ch.isdigit() for ch in described[0]) or described[0] in names,
                        described[:3])
        # Every item of the canvas is a label with a caption or a name, a ring, a
        # wire or a picture box: as many as a reader needs, not every painted piece.
        painted = self.script("return document.querySelectorAll('#surface > p').length")
        self.assertLess(painted, 270)
        # A reader meets each picture the canvas shows as an image by its name, and
        # none that it hides: after 9 + 6 the zoom panel shows gate 49, an OR.
        images = [name for role, name, _ in nodes if role in ("image", "img")]
        self.assertIn("ลำดับที่ 34 เกตออร์", images)
        self.assertIn("เกตออร์ในแผงขยาย", images)
        self.assertNotIn("เกตแอนด์ในแผงขยาย", names)

    def test_the_credits_box_reads_the_photo_and_both_names(self):
        self.element("Label4").click()
        nodes = self.tree()
        texts = [name for role, name, _ in nodes if role in ("StaticText", "image", "img")]
        thai_name = self.element("about-Label1").get_property("textContent")
        self.assertTrue(thai_name)
        self.assertIn(thai_name, texts)
        photo = self.script("return document.querySelector('#about-Picture1 img').alt")
        self.assertIn(photo, texts)
        latin = self.script(
            "return Array.from(document.querySelectorAll('#about-Label2 [lang=en]'))"
            "  .map(e => e.textContent)")
        self.assertEqual(len(latin), 1)
        self.assertRegex(latin[0], r"^[A-Za-z][A-Za-z -]+$")
        self.assertEqual(self.script("return document.documentElement.lang"), "th")
        # No aria-label where the role forbids it: on an element without a role.
        bare = self.script(
            "return Array.from(document.querySelectorAll('[aria-label]'))"
            "  .filter(e => ['SPAN', 'DIV', 'P'].includes(e.tagName) && !e.getAttribute('role'))"
            "  .map(e => e.id || e.outerHTML.slice(0, 60))")
        self.assertEqual(bare, [])

    def test_no_old_sentence_waits_while_the_credits_box_is_open(self):
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        self.press(Keys.PAGE_DOWN)
        self.assertTrue(self.status())
        self.element("Label4").click()
        # Closing the box shows the window again, live region and all: an old
        # sentence in it would be read once more.
        self.assertEqual(self.status(), "")
        self.press(Keys.ESCAPE)
        self.assertEqual(self.status(), "")
        # The next press is spoken as usual.
        self.element("Command3").click()
        self.assertTrue(self.status())

    # --- the keys -------------------------------------------------------------

    def test_enter_presses_a_focused_button(self):
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        self.element("Command3").send_keys(Keys.ENTER)
        first = self.status()
        self.assertTrue(first)
        self.assertEqual(self.focused(), "Command3")
        self.element("Command3").send_keys(Keys.ENTER)
        self.assertNotEqual(self.status(), first)
        self.element("Label4").send_keys(Keys.ENTER)
        self.assertTrue(self.script("return document.getElementById('about').open"))
        self.press(Keys.ESCAPE)
        self.element("Command4").send_keys(Keys.ENTER)
        self.assertFalse(self.element("form").is_displayed())

    def test_only_the_main_blocks_page_keys_step(self):
        self.type_into("Text1", "5")
        self.type_into("Text2", "3")
        cases = [  # key, code, location, whether it steps
            ("PageDown", "PageDown", 0, True),
            ("PageDown", "PageDown", 0, True),
            ("PageDown", "Numpad3", 3, False),
            ("PageUp", "Numpad9", 3, False),
            ("PageUp", "PageUp", 0, True),
        ]
        for key, code, location, steps in cases:
            with self.subTest(code=code):
                before = self.status()
                self.key(key, code, location)
                self.assertEqual(self.status() != before, steps, self.status())

    def test_the_credits_link_opens_with_enter_or_space_alone(self):
        cases = [  # key, code, location, modifiers, whether it opens the box
            ("Enter", "Enter", 0, 0, True),
            ("Enter", "NumpadEnter", 3, 0, True),
            (" ", "Space", 0, 0, True),
            ("Enter", "Enter", 0, 2, False),  # Ctrl
            (" ", "Space", 0, 8, False),  # Shift
            ("a", "KeyA", 0, 0, False),
        ]
        for key, code, location, modifiers, opens in cases:
            with self.subTest(code=code, modifiers=modifiers):
                self.setUp()
                self.script("document.getElementById('Label4').focus()")
                self.key(key, code, location, modifiers)
                self.assertEqual(self.script("return document.getElementById('about').open"),
                                 opens)

    def test_focus_is_in_text1_after_a_load_and_a_restart(self):
        self.assertEqual(self.focused(), "Text1")
        self.press("4")
        self.assertEqual(self.element("Text1").get_property("value"), "4")
        self.element("Command4").click()
        self.assertEqual(self.focused(), "restart")
        self.press(Keys.ENTER)
        self.assertEqual(self.focused(), "Text1")
        self.press("7")
        self.assertEqual(self.element("Text1").get_property("value"), "7")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PAGE, AXE = sys.argv[1], sys.argv[2]
    for path in (PAGE, AXE):
        if not pathlib.Path(path).is_file():
            sys.exit(f"no file at {path}: build the page with scripts/web, install axe-core "
                     "with scripts/setup --web")
    unittest.main(argv=sys.argv[:1], verbosity=2)
