#!/usr/bin/python3
"""The built page in headless Chromium at one device pixel ratio.

    test_page.py PAGE RATIO

Opens PAGE (adder-sim.html) over file://, waits until the program has started, and
checks what it drew and wrote, that it made no request and broke no rule of its
Content-Security-Policy, and that typed operands reach the number routines. Runs with
Debian's python3-selenium and chromium-driver.
"""

import json
import os
import pathlib
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Long enough for a loaded machine; nothing is timed.
WAIT_SECONDS = 60

SURFACE_WIDTH, SURFACE_HEIGHT = 705, 522
WHITE, BLACK, RED = [255, 255, 255, 255], [0, 0, 0, 255], [255, 0, 0, 255]

# Runs in every new document before the page's own script, outside its policy.
RECORDER = """
window.adderSimViolations = [];
document.addEventListener('securitypolicyviolation', function (event) {
  window.adderSimViolations.push(event.violatedDirective + ' ' + event.blockedURI);
}, true);
"""

PAGE = None
RATIO = None


def chromium_options(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1000,800",
                 f"--user-data-dir={profile}", f"--force-device-scale-factor={RATIO}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return options


def wait_until_started(driver):
    """Waits for the mark that the program sets when main has drawn and written."""
    WebDriverWait(driver, WAIT_SECONDS).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory(prefix="adder-sim-chromium-")
        cls.driver = webdriver.Chrome(service=Service(CHROMEDRIVER),
                                      options=chromium_options(cls.profile.name))
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": RECORDER})
        cls.url = pathlib.Path(PAGE).resolve().as_uri()
        cls.driver.get_log("performance")  # drops what the browser's own start-up loaded
        cls.driver.get(cls.url)
        wait_until_started(cls.driver)
        # What happened while the page loaded and started, before any test acts on it.
        cls.violations = cls.driver.execute_script("return window.adderSimViolations.slice()")
        cls.resources = cls.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        cls.console = cls.driver.get_log("browser")
        cls.requests = [
            message["params"]["request"]["url"]
            for message in (json.loads(entry["message"])["message"]
                            for entry in cls.driver.get_log("performance"))
            if message["method"] == "Network.requestWillBeSent"]

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.profile.cleanup()

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def pixel(self, x, y):
        """The colour of the backing store's pixel at device coordinates x, y."""
        return self.script(
            "const context = document.getElementById('surface').getContext('2d');"
            "return Array.from(context.getImageData(arguments[0], arguments[1], 1, 1).data);",
            x, y)

    def test_loads_offline_without_errors(self):
        self.assertEqual(self.violations, [])
        self.assertEqual(self.resources, [])
        # The one request is the page itself.
        self.assertEqual(self.requests, [self.url])
        self.assertEqual([e["message"] for e in self.console if e["level"] == "SEVERE"], [])
        self.assertEqual(self.script("return document.documentElement.lang"), "th")
        self.assertEqual(self.script("return document.characterSet"), "UTF-8")

    def test_policy_refuses_requests_and_script_from_strings(self):
        # The policy and the recorder at work: the page may not fetch even a data: URL,
        # show an image that is not its own, or make a script or markup of a string.
        self.script("window.adderSimViolations.length = 0")
        outcome = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const outcome = {};"
            "function attempt(name, action) {"
            "  try { action(); outcome[name] = 'allowed'; }"
            "  catch (error) { outcome[name] = error.name; }"
            "}"
            "attempt('timer', () => setTimeout('window.adderSimRan = true', 0));"
            "attempt('markup', () => {"
            "  document.getElementById('answer').innerHTML = '<b>9</b>';"
            "});"
            "attempt('script', () => {"
            "  const script = document.createElement('script');"
            "  script.append(document.createTextNode('window.adderSimRan = true'));"
            "  document.body.append(script);"
            "});"
            "attempt('image', () => {"
            "  const image = new Image();"
            "  image.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACw=';"
            "  document.body.append(image);"
            "});"
            "fetch('data:text/plain,x').then(() => 'allowed', error => error.name)"
            "  .then(fetched => { outcome.fetch = fetched; outcome.ran = !!window.adderSimRan; })"
            "  .then(() => setTimeout(() => done(outcome), 100));")
        self.assertEqual(outcome, {"timer": "TypeError", "markup": "TypeError",
                                   "script": "allowed", "image": "allowed",
                                   "fetch": "TypeError", "ran": False})
        violations = self.script("return window.adderSimViolations.slice()")
        self.assertEqual(sorted(v.split(" ")[0] for v in violations),
                         ["connect-src", "img-src"] + ["require-trusted-types-for"] * 3)

    def test_policy_runs_only_the_built_script(self):
        # A second inline script in the same file is refused: the policy names the
        # page's own script by its hash, and the page still starts.
        with open(PAGE, encoding="utf-8") as f:
            page = f.read()
        extra = "<script>window.adderSimRan = true</script>"
        self.assertIn("</body>", page)
        with tempfile.TemporaryDirectory(prefix="adder-sim-page-") as folder:
            copy = pathlib.Path(folder, "adder-sim.html")
            copy.write_text(page.replace("</body>", extra + "</body>"), encoding="utf-8")
            try:
                self.driver.get(copy.as_uri())
                wait_until_started(self.driver)
                self.assertFalse(self.script("return !!window.adderSimRan"))
                self.assertEqual(self.script("return window.adderSimViolations.slice()"),
                                 ["script-src-elem inline"])
            finally:
                self.driver.get(self.url)
                wait_until_started(self.driver)

    def test_surface_is_backed_at_the_device_pixel_ratio(self):
        self.assertEqual(self.script("return window.devicePixelRatio"), RATIO)
        size = self.script(
            "const canvas = document.getElementById('surface');"
            "const box = canvas.getBoundingClientRect();"
            "return [canvas.width, canvas.height, box.width, box.height];")
        self.assertEqual(size, [round(SURFACE_WIDTH * RATIO), round(SURFACE_HEIGHT * RATIO),
                                SURFACE_WIDTH, SURFACE_HEIGHT])

    def test_surface_pixels(self):
        r = RATIO
        self.assertEqual(self.pixel(40 * r, 35 * r), RED)  # inside the block
        self.assertEqual(self.pixel(70 * r, 35 * r), WHITE)  # right of it
        # The wire is one CSS pixel high: RATIO whole device rows, crisp edges.
        x = 300 * r
        self.assertEqual(self.pixel(x, 100 * r - 1), WHITE)
        for row in range(100 * r, 101 * r):
            self.assertEqual(self.pixel(x, row), BLACK, f"device row {row}")
        self.assertEqual(self.pixel(x, 101 * r), WHITE)

    def test_typed_operand_reaches_the_number_routines(self):
        answer = self.driver.find_element(By.ID, "answer")
        operand = self.driver.find_element(By.ID, "operand")
        self.assertEqual(answer.text, "3")  # the empty box reads as 0
        ActionChains(self.driver).click(operand).perform()
        rows = [("5", "8"), ("-9", "-6"), (".5", "3.5"), ("ab", "3"), ("๕", "3"), ("&H", "3"),
                ("99", "102")]
        for typed, expected in rows:
            with self.subTest(typed=typed):
                ActionChains(self.driver).send_keys(Keys.BACKSPACE * 2, typed).perform()
                WebDriverWait(self.driver, WAIT_SECONDS).until(
                    lambda d: operand.get_property("value") == typed)
                self.assertEqual(answer.text, expected)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    PAGE = sys.argv[1]
    RATIO = int(sys.argv[2])
    if not os.path.isfile(PAGE):
        sys.exit(f"no page at {PAGE}: build it with scripts/web")
    unittest.main(argv=sys.argv[:1], verbosity=2)
