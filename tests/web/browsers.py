"""The three browser engines behind one interface, for the page's tests and its
benchmark: Chromium (Debian's chromium and chromium-driver, through Selenium),
Firefox ESR (Debian's firefox-esr, through WebDriver BiDi, spoken here over
python3-websocket to the browser's own remote agent) and WebKitGTK (Debian's
webkit2gtk-driver: WebKitWebDriver and its MiniBrowser, through Selenium, under a
private Xvfb). Every input is trusted: the engine's own pointer and keyboard
actions, never a script's synthetic event.

Writing a scenario: start a browser, open the page, act and check.

    import browsers
    from browsers import Keys

    browser = browsers.start("firefox", ratio=2)      # or "chromium", "webkit"
    try:
        load = browser.open(page)                     # waits for the window drawn
        assert load.violations == []                  # what happened while it loaded
        browser.type_into("Text1", "9")               # click into the box, then type
        browser.click("Command1")                     # a mouse click, or with touch=True a tap
        browser.key(Keys.PAGE_DOWN)                   # keys go to the focused element
        browser.key(Keys.PAGE_DOWN, into="fit")       # ... or to this one, focused first
        browser.script("return document.activeElement.id")
        browser.wait_for("return scrollY > 0")        # never a fixed sleep
        browser.canvas_area(0, 0, 2, 2)               # backing-store pixels, (r, g, b)
        browser.screen_area(0, 0, 2, 2)               # what the viewport shows, device px
        browser.screenshot()                          # PNG bytes of the viewport
    finally:
        browser.quit()

start(engine, ratio, viewport, touch, mobile, environment, preload, minimum_font_size):
VIEWPORT is the layout viewport's (width, height) in CSS pixels; TOUCH makes the
pointer a finger (taps, a coarse pointer); MOBILE lays the page out as a phone's
browser does (the viewport meta tag); ENVIRONMENT adds variables to the browser's
processes (FONTCONFIG_FILE, say); PRELOAD is a list of scripts run in every
document before the page's own; MINIMUM_FONT_SIZE the smallest text size in CSS
pixels that the browser draws (for Firefox, of Thai text, as its
font.minimum-size.th). A combination an engine cannot give raises Unsupported,
which a test turns into a skip with its reason.

A unittest file of scenarios subclasses PageTestCase (one browser for the class,
self.browser, a freshly loaded page before each test, self.load its Load) and ends
with `browsers.main(__doc__)`; it then runs as

    test_NAME.py PAGE ENGINE RATIO

once per engine and ratio (tests/web/CMakeLists.txt registers each). A class can
ask for another window with VIEWPORT, TOUCH and MOBILE, a ratio of its own with
DEVICE_RATIO, other start options from `options()`, or skip an engine with
`skip_engine`. Checks that an engine cannot make (no network log, say) return
None: test them with `skip_unless`. tests/web/test_page.py is the model.
"""

import base64
import contextlib
import json
import os
import pathlib
import re
import subprocess
import tempfile
import time

# Long enough for a loaded machine; nothing is timed.
WAIT_SECONDS = 60

ENGINES = ("chromium", "firefox", "webkit")
RATIOS = (1, 2)

CHROMIUM = "/usr/bin/chromium"  # started by chromium.py
CHROMEDRIVER = "/usr/bin/chromedriver"
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class Keys:
    """WebDriver's key values (the same in classic WebDriver and BiDi)."""
    TAB = "\ue004"
    ENTER = "\ue007"
    SHIFT = "\ue008"
    CONTROL = "\ue009"
    ESCAPE = "\ue00c"
    SPACE = " "
    PAGE_UP = "\ue00e"
    PAGE_DOWN = "\ue00f"
    BACKSPACE = "\ue003"
    LEFT = "\ue012"
    RIGHT = "\ue014"


class Unsupported(Exception):
    """What an engine, its driver or this layer cannot do; the message says why."""


class ScriptError(Exception):
    """A script run in the page threw."""


# Runs in every new document before the page's own script: it records the
# policy's refusals, uncaught errors and console errors for the test to read.

# A function for the tests' scripts: svgAsImage(svg, width, height, then) calls
# then(g) with the 2D context of a canvas of WIDTH x HEIGHT device pixels on
# white that holds the SVG file SVG (base64) as the browser draws that file as
# an image.
SVG_AS_IMAGE = """
const svgAsImage = (svg, width, height, then) => {
  const image = new Image();
  image.onload = () => {
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    const g = c.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, width, height);
    g.drawImage(image, 0, 0, width, height);
    then(g);
  };
  image.src = 'data:image/svg+xml;base64,' + svg;
};
"""

RECORDER = """
window.adderSimViolations = [];
window.adderSimErrors = [];
document.addEventListener('securitypolicyviolation', function (event) {
  window.adderSimViolations.push(event.violatedDirective + ' ' + event.blockedURI);
}, true);
window.addEventListener('error', function (event) {
  window.adderSimErrors.push(String(event.message));
}, true);
window.addEventListener('unhandledrejection', function (event) {
  window.adderSimErrors.push('unhandled rejection: ' + String(event.reason));
});
(function () {
  const error = console.error;
  console.error = function () {
    window.adderSimErrors.push(Array.from(arguments).join(' '));
    return error.apply(console, arguments);
  };
})();
"""


class Load:
    """What happened while a document loaded and started, before anyone acted on it:
    the policy's refusals, the resources loaded, the errors (the engine's console
    log where it has one, and uncaught errors and console.error), and the URLs
    requested (None where the engine does not report them)."""

    def __init__(self, violations, resources, errors, requests):
        self.violations = violations
        self.resources = resources
        self.errors = errors
        self.requests = requests


# Why a test of the fit mode's exact sizes cannot run in an older Firefox.
FIREFOX_ZOOM_ROUNDED = ("it lays out a CSS zoom at a rounded value (1.27943 as 1.28125), "
                        "so the zoomed window's size is not the page's to choose; the canvas "
                        "still follows the device pixels the engine reports")


def skip_unless(test, value, what):
    """Skips TEST (a unittest.TestCase, within a subTest: the rest goes on) when an
    engine cannot report VALUE; returns whether it can."""
    if value is None:
        with test.subTest(what):
            test.skipTest(f"{test.browser.name} does not report {what}")
        return False
    return True


class Browser:
    """One browser window (one tab) of an engine. Subclasses give the transport:
    navigate, script, actions, an element's reference, screenshots, the viewport."""

    name = None
    # Whether the engine's log of requests has the loads of file: URLs.
    reports_file_requests = False

    def __init__(self, ratio, touch):
        self.ratio = ratio
        self.touch = touch
        self.url = None

    # --- what each engine gives --------------------------------------------

    def navigate(self, url):
        raise NotImplementedError

    def script(self, source, *arguments):
        """Runs SOURCE, a function's body, with ARGUMENTS (numbers, strings, lists,
        dicts); returns what it returns."""
        raise NotImplementedError

    def async_script(self, source, *arguments):
        """Runs SOURCE, whose last argument is a function to call with the result."""
        raise NotImplementedError

    def screenshot(self):
        """The viewport as PNG bytes, in device pixels."""
        raise NotImplementedError

    def set_viewport(self, width, height):
        """Makes the layout viewport WIDTH x HEIGHT CSS pixels."""
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError

    def windows(self):
        """The handles of the browser's open windows (tabs), the current one first."""
        raise NotImplementedError

    def switch_to(self, handle):
        """Makes the window HANDLE the one that scripts and input go to."""
        raise NotImplementedError

    def _perform(self, sources):
        """Performs WebDriver action SOURCES (lists of key or pointer actions)."""
        raise NotImplementedError

    def _origin(self, id_):
        """The pointer origin of the element with id ID_ (its centre)."""
        raise NotImplementedError

    def _before_load(self):
        """Forgets what the engine logged before a load."""

    def _load_record(self):
        """The engine's own part of a Load: (errors, requests)."""
        return [], None

    def _instrumented(self, path):
        """The URL to open for the page at PATH: itself where the engine runs the
        recorder before the page's scripts."""
        return pathlib.Path(path).resolve().as_uri()

    # --- built on them -------------------------------------------------------

    def open(self, path, fragment=""):
        """Opens the page file PATH (with #FRAGMENT), waits until the program has
        drawn its window and returns the Load."""
        self.navigate("about:blank")
        self._before_load()
        self.url = self._instrumented(path) + (f"#{fragment}" if fragment else "")
        self.navigate(self.url)
        self.wait_until_started()
        violations = self.script("return window.adderSimViolations.slice()")
        resources = self.script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        errors, requests = self._load_record()
        errors = errors + self.script("return window.adderSimErrors.slice()")
        return Load(violations, resources, errors, requests)

    def wait_until_started(self):
        """Waits for the mark that the program sets when it has drawn the window."""
        self.wait_for("return document.documentElement.dataset.ready === 'true'")

    def wait_for(self, source, *arguments, seconds=WAIT_SECONDS):
        """Polls the script SOURCE until it returns something true; returns that."""
        deadline = time.monotonic() + seconds
        while True:
            try:
                value = self.script(source, *arguments)
            except Exception as error:  # noqa: BLE001 (the driver's own kinds)
                # WebKitWebDriver, asked while a document replaces another.
                if "Could not parse script result" not in str(error) or \
                        time.monotonic() > deadline:
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"{self.name}: never true: {source}")
            time.sleep(0.02)

    def next_frames(self, count=2):
        """Waits until the page has drawn COUNT more frames."""
        self.async_script(
            "const [count, done] = arguments;"
            "let left = count;"
            "const frame = () => (--left ? requestAnimationFrame(frame) : done(true));"
            "requestAnimationFrame(frame);", count)

    def wait_until_still(self):
        """Waits until the page's scroll position has stayed the same over two
        animation frames."""
        self.async_script("""
            const done = arguments[0];
            let last = null, still = 0;
            function frame() {
              const now = scrollX + ',' + scrollY;
              still = now === last ? still + 1 : 0;
              last = now;
              if (still === 2) done(now); else requestAnimationFrame(frame);
            }
            requestAnimationFrame(frame);""")

    def click(self, id_):
        """A click (with touch: a tap) at the centre of the element ID_."""
        kind = "touch" if self.touch else "mouse"
        # A user scrolls to what they click first, and aims once the page stands
        # still: Firefox and WebKit scroll a frame or more later (after a key,
        # a focus moved by the page).
        self.script("document.getElementById(arguments[0])"
                    ".scrollIntoView({block: 'nearest', inline: 'nearest'})", id_)
        self.wait_until_still()
        self._perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                        "actions": [{"type": "pointerMove", "duration": 0, "x": 0, "y": 0,
                                     "origin": self._origin(id_)},
                                    {"type": "pointerDown", "button": 0},
                                    {"type": "pointerUp", "button": 0}]}])

    def key(self, *keys, into=None, held=()):
        """Presses and releases each of KEYS (characters or Keys values) in turn,
        with the keys HELD down around them; INTO: the id of an element to focus
        first (by script, as a driver's send_keys does)."""
        if into is not None:
            self.script("document.getElementById(arguments[0]).focus()", into)
        actions = [{"type": "keyDown", "value": k} for k in held]
        for k in (c for k in keys for c in k):  # "abc": three keys
            actions += [{"type": "keyDown", "value": k}, {"type": "keyUp", "value": k}]
        actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
        self._perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def type(self, text):
        """Types TEXT, character by character, into the focused element."""
        self.key(*text)

    def type_into(self, id_, text):
        self.click(id_)
        self.type(text)

    def insert_text(self, text):
        """Puts TEXT into the focused element at once, as a paste or an input
        method does (the keys of an action cannot type a character beyond the BMP
        in every engine)."""
        raise Unsupported(f"{self.name}: its driver cannot insert text as an input method does")

    # The element's state, read the same way in every engine.

    def active(self):
        return self.script("return document.activeElement && document.activeElement.id")

    def value(self, id_, name="value"):
        return self.script("return document.getElementById(arguments[0])[arguments[1]]",
                           id_, name)

    def attribute(self, id_, name):
        return self.script(
            "return document.getElementById(arguments[0]).getAttribute(arguments[1])",
            id_, name)

    def text(self, id_):
        """The element's rendered text, as a reader sees it."""
        return self.script("return document.getElementById(arguments[0]).innerText.trim()",
                           id_)

    def enabled(self, id_):
        return not self.value(id_, "disabled")

    def displayed(self, id_):
        """Whether the element takes room on the page and is not made invisible."""
        return self.script("""
            const e = document.getElementById(arguments[0]);
            if (!e) return false;
            const r = e.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && e.checkVisibility(
              {checkOpacity: true, checkVisibilityCSS: true,
               opacityProperty: true, visibilityProperty: true});""", id_)

    # Pixels.

    def canvas_area(self, x, y, width, height, canvas="surface"):
        """The colours of a rectangle of the canvas's backing store, row by row."""
        data = self.script(
            "const c = document.getElementById(arguments[0]).getContext('2d');"
            "return Array.from(c.getImageData(arguments[1], arguments[2], arguments[3],"
            "  arguments[4]).data);", canvas, x, y, width, height)
        return [tuple(data[i:i + 3]) for i in range(0, len(data), 4)]

    def screen_area(self, x, y, width, height):
        """The colours the viewport shows in a rectangle of its device pixels, row by
        row: what the user sees, after the browser has placed and scaled everything."""
        shot = base64.b64encode(self.screenshot()).decode("ascii")
        data = self.async_script("""
            const [shot, x, y, width, height, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const c = document.createElement('canvas');
              c.width = image.width;
              c.height = image.height;
              const g = c.getContext('2d');
              g.drawImage(image, 0, 0);
              done(Array.from(g.getImageData(x, y, width, height).data));
            };
            image.src = 'data:image/png;base64,' + shot;""", shot, x, y, width, height)
        return [tuple(data[i:i + 3]) for i in range(0, len(data), 4)]


# --- Chromium ----------------------------------------------------------------


class _Selenium(Browser):
    """What Chromium and WebKitGTK share: a Selenium session."""

    def navigate(self, url):
        self.driver.get(url)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def async_script(self, source, *arguments):
        return self.driver.execute_async_script(source, *arguments)

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def _perform(self, sources):
        from selenium.common.exceptions import NoSuchWindowException
        from selenium.webdriver.remote.command import Command
        self.driver.execute(Command.W3C_ACTIONS, {"actions": sources})
        # A click may have closed its window, and what it held with it.
        with contextlib.suppress(NoSuchWindowException):
            self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def _origin(self, id_):
        # The element as a script finds it (WebKitWebDriver's own search has been
        # seen to miss an element that the page's scripts find).
        element = self.script("return document.getElementById(arguments[0])", id_)
        if element is None:
            raise ScriptError(f"{self.name}: no element {id_}")
        return element

    def windows(self):
        try:
            current = self.driver.current_window_handle
        except Exception:  # the current window closed
            current = None
        handles = self.driver.window_handles
        return [h for h in handles if h == current] + [h for h in handles if h != current]

    def switch_to(self, handle):
        self.driver.switch_to.window(handle)

    def set_viewport(self, width, height):
        # The window's frame and toolbars take what the viewport does not; the
        # window manager may take a moment to resize the window.
        wanted = [width, height]
        for _ in range(5):
            inner = self.script("return [innerWidth, innerHeight]")
            if inner == wanted:
                return
            outer = self.driver.get_window_size()
            self.driver.set_window_size(outer["width"] + width - inner[0],
                                        outer["height"] + height - inner[1])
            # WebKitGTK's window takes its new size a moment later.
            with contextlib.suppress(TimeoutError):
                self.wait_for("return innerWidth !== arguments[0] || innerHeight !== arguments[1]",
                              *inner, seconds=5)
        raise RuntimeError(f"{self.name}: the viewport stays {inner}, not {width} x {height}")


def _loopback_service(service_class):
    """A Selenium driver service reached at 127.0.0.1. Selenium asks for
    "localhost", which a machine without /etc/hosts (a bare root made by
    debootstrap, a minimal container) cannot resolve."""
    from selenium.webdriver.common import utils

    class LoopbackService(service_class):
        @property
        def service_url(self):
            return f"http://127.0.0.1:{self.port}"

        def is_connectable(self):
            return utils.is_connectable(self.port, "127.0.0.1")

    return LoopbackService


BROWSER_PAGES = ("chrome://", "chrome-untrusted://")


class Chromium(_Selenium):
    """Headless Chromium through chromedriver, which talks to it through a pipe."""

    name = "chromium"
    reports_file_requests = True

    def __init__(self, ratio=1, viewport=(1000, 900), touch=False, mobile=False,
                 environment=None, preload=(), minimum_font_size=None):
        super().__init__(ratio, touch)
        import chromium
        self.profile = tempfile.TemporaryDirectory(prefix="adder-sim-chromium-")
        prefs = {"webkit.webprefs.minimum_font_size": minimum_font_size} \
            if minimum_font_size else None
        self.driver = chromium.start(self.profile.name, ratio, f"{viewport[0]},{viewport[1]}",
                                     logs=True, prefs=prefs,
                                     environment=dict(os.environ, **environment)
                                     if environment else None)
        try:
            for source in (RECORDER, *preload):
                self.cdp("Page.addScriptToEvaluateOnNewDocument", source=source)
            if touch or mobile:
                # A phone's screen: its size, ratio and (MOBILE) layout viewport; with
                # TOUCH a coarse pointer and touch points.
                self.cdp("Emulation.setDeviceMetricsOverride", width=viewport[0],
                         height=viewport[1], deviceScaleFactor=ratio, mobile=mobile)
                if mobile:
                    # A phone's scroll bars lie over the page and take no room.
                    self.cdp("Emulation.setScrollbarsHidden", hidden=True)
                if touch:
                    self.cdp("Emulation.setTouchEmulationEnabled", enabled=True,
                             maxTouchPoints=5)
            self.emulated = touch or mobile
            self.mobile = mobile
            self.set_viewport(*viewport)
            self.driver.get_log("performance")  # drops what the browser's start-up loaded
        except BaseException:
            self.quit()
            raise

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def insert_text(self, text):
        self.cdp("Input.insertText", text=text)

    def screenshot(self):
        return base64.b64decode(self.cdp("Page.captureScreenshot", format="png")["data"])

    def set_viewport(self, width, height):
        if self.emulated:
            self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=self.ratio, mobile=self.mobile)
        else:
            super().set_viewport(width, height)

    def _before_load(self):
        self.driver.get_log("browser")
        self.driver.get_log("performance")

    def _load_record(self):
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        # Every request of a document other than the browser's own pages (some
        # versions load their new-tab page in the background).
        requests = [
            message["params"]["request"]["url"]
            for message in (json.loads(entry["message"])["message"]
                            for entry in self.driver.get_log("performance"))
            if message["method"] == "Network.requestWillBeSent"
            and not message["params"].get("documentURL", "").startswith(BROWSER_PAGES)]
        return errors, requests

    def quit(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        self.profile.cleanup()


# --- Firefox through WebDriver BiDi --------------------------------------------


def _bidi_value(value):
    """A Python value as a BiDi local value."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_bidi_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, _bidi_value(v)] for k, v in value.items()]}
    raise TypeError(f"no BiDi value for {value!r}")


def _python_value(remote):
    """A BiDi remote value as a Python value, as Selenium returns a script's result."""
    kind = remote["type"]
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        value = remote["value"]
        if isinstance(value, str):  # NaN, -0, Infinity, -Infinity
            return float(value.replace("Infinity", "inf"))
        return value
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [_python_value(v) for v in remote.get("value", [])]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else _python_value(k)): _python_value(v)
                for k, v in remote.get("value", [])}
    return remote  # a node, a window, a function: its reference


class Firefox(Browser):
    """Headless Firefox ESR, spoken to in WebDriver BiDi over its remote agent's
    websocket at 127.0.0.1."""

    name = "firefox"

    PREFERENCES = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "general.smoothScroll": False,
        # performance.now() to the microsecond, not the millisecond, for the benchmark.
        "privacy.reduceTimerPrecision": False,
        "browser.tabs.warnOnClose": False,
    }

    def __init__(self, ratio=1, viewport=(1000, 900), touch=False, mobile=False,
                 environment=None, preload=(), minimum_font_size=None):
        super().__init__(ratio, touch)
        import websocket  # python3-websocket
        if mobile:
            raise Unsupported("firefox: no phone layout viewport (the viewport meta tag) "
                              "on the desktop build")
        self.profile = tempfile.TemporaryDirectory(prefix="adder-sim-firefox-")
        # The device pixel ratio as a screen's: BiDi's setViewport ratio changes
        # devicePixelRatio but not the canvas's device pixel box.
        preferences = dict(self.PREFERENCES, **{"layout.css.devPixelsPerPx": str(float(ratio))})
        if minimum_font_size:
            preferences["font.minimum-size.th"] = minimum_font_size
        with open(os.path.join(self.profile.name, "user.js"), "w", encoding="utf-8") as f:
            for name, value in preferences.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.log = open(os.path.join(self.profile.name, "firefox.log"), "w+b")
        env = dict(os.environ, MOZ_HEADLESS="1", MOZ_CRASHREPORTER_DISABLE="1",
                   **(environment or {}))
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile.name,
             "--remote-debugging-port=0", f"--window-size={viewport[0]},{viewport[1]}",
             "about:blank"],
            stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env,
            start_new_session=True)
        try:
            address = self._agent_address()
            # No Origin header: the agent refuses a request from a web page.
            self.socket = websocket.create_connection(f"{address}/session", suppress_origin=True,
                                                      timeout=WAIT_SECONDS * 2)
            self.next_id = 0
            self.events = []
            self.version = self.command("session.new", capabilities={})["capabilities"][
                "browserVersion"]
            # A tab of its own: the first one that Firefox opens at its start has no
            # focus (document.hasFocus() is false, and a button's Space or Enter
            # does nothing); a new one has.
            first = self.command("browsingContext.getTree", maxDepth=0)["contexts"][0]
            self.context = self.command("browsingContext.create", type="tab")["context"]
            self.command("browsingContext.close", context=first["context"])
            for source in (RECORDER, *preload):
                self.command("script.addPreloadScript",
                             functionDeclaration="() => {" + source + "}")
            self.command("session.subscribe",
                         events=["log.entryAdded", "network.beforeRequestSent"])
            self.set_viewport(*viewport)
            self.nodes = {}
            if touch:
                try:
                    self.command("emulation.setTouchOverride", maxTouchPoints=5,
                                 contexts=[self.context])
                except Unsupported:
                    raise Unsupported(f"firefox {self.version}: no touch emulation "
                                      "(emulation.setTouchOverride)") from None
        except BaseException:
            self.quit()
            raise

    def _agent_address(self):
        """The websocket address that Firefox prints once its remote agent listens."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            self.log.seek(0)
            found = re.search(rb"WebDriver BiDi listening on (ws://[0-9.:]+)", self.log.read())
            if found:
                return found.group(1).decode("ascii")
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        self.log.seek(0)
        raise RuntimeError("firefox: its remote agent did not start:\n"
                           + self.log.read().decode("utf-8", "replace")[-2000:])

    def command(self, method, **parameters):
        """Sends a BiDi command and returns its result; events that arrive meanwhile
        are kept in self.events."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method,
                                     "params": parameters}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event" or "id" not in message:
                self.events.append(message)
            elif message["id"] == self.next_id:
                if message.get("type") == "error" or "error" in message:
                    if message.get("error") == "unknown command":
                        raise Unsupported(f"firefox: {method}: {message.get('message')}")
                    raise RuntimeError(f"firefox: {method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message["result"]

    def navigate(self, url):
        self.nodes = {}
        self.command("browsingContext.navigate", context=self.context, url=url,
                     wait="complete")

    def _call(self, declaration, arguments, wait):
        result = self.command("script.callFunction", functionDeclaration=declaration,
                              awaitPromise=wait, target={"context": self.context},
                              arguments=[_bidi_value(a) for a in arguments],
                              userActivation=True)
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise ScriptError(f"firefox: {details.get('text')}")
        return result["result"]

    def script(self, source, *arguments):
        return _python_value(self._call("function () {" + source + "\n}", arguments, False))

    def async_script(self, source, *arguments):
        declaration = ("function (...values) { return new Promise(done => {"
                       " (function () {" + source + "\n}).apply(this, values.concat([done]));"
                       " }); }")
        return _python_value(self._call(declaration, arguments, True))

    def screenshot(self):
        return base64.b64decode(self.command("browsingContext.captureScreenshot",
                                             context=self.context)["data"])

    def set_viewport(self, width, height):
        self.command("browsingContext.setViewport", context=self.context,
                     viewport={"width": width, "height": height})

    def windows(self):
        handles = [c["context"] for c in
                   self.command("browsingContext.getTree", maxDepth=0)["contexts"]]
        return [h for h in handles if h == self.context] + \
            [h for h in handles if h != self.context]

    def switch_to(self, handle):
        self.context = handle
        self.nodes = {}

    def _origin(self, id_):
        node = self._call("function (id) { return document.getElementById(id); }", [id_],
                          False)
        if node["type"] != "node":
            raise ScriptError(f"firefox: no element {id_}")
        return {"type": "element", "element": {"sharedId": node["sharedId"]}}

    def _perform(self, sources):
        # A click may close its window, and what it held with it: Firefox 153 says so
        # when the actions are released, 140 already in answer to the actions.
        for method, parameters in (("input.performActions", {"actions": sources}),
                                   ("input.releaseActions", {})):
            try:
                self.command(method, context=self.context, **parameters)
            except RuntimeError as error:
                if "no such frame" not in str(error):
                    raise
                return

    def _flush_events(self):
        self.command("script.evaluate", expression="0", awaitPromise=False,
                     target={"context": self.context})  # the events before it arrive

    def _before_load(self):
        self._flush_events()
        self.events = []

    def _load_record(self):
        self._flush_events()
        errors = [e["params"].get("text") for e in self.events
                  if e.get("method") == "log.entryAdded" and e["params"].get("level") == "error"]
        requests = [e["params"]["request"]["url"] for e in self.events
                    if e.get("method") == "network.beforeRequestSent"
                    and e["params"]["request"]["url"] != "about:blank"]
        self.events = []
        return errors, requests

    def quit(self):
        with contextlib.suppress(Exception):
            self.command("session.end")
        with contextlib.suppress(Exception):
            self.socket.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        self.profile.cleanup()


# --- WebKitGTK --------------------------------------------------------------


class Xvfb:
    """A private X server at 96 dpi on a display number it picks itself among the
    free ones (so that several can start at the same moment)."""

    def __init__(self, width=1920, height=1440):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset", "-dpi", "96"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.strip().decode("ascii")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class WebKit(_Selenium):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, on a private Xvfb; the
    device pixel ratio is GTK's whole-number scale."""

    name = "webkit"

    def __init__(self, ratio=1, viewport=(1000, 900), touch=False, mobile=False,
                 environment=None, preload=(), minimum_font_size=None):
        super().__init__(ratio, touch)
        if touch or mobile:
            raise Unsupported("webkit: WebKitWebDriver has no touch input or phone viewport")
        if minimum_font_size:
            raise Unsupported("webkit: MiniBrowser has no option for a minimum font size")
        self.preload = tuple(preload)
        if ratio != int(ratio):
            raise Unsupported("webkit: GTK scales by whole numbers only")
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.service import Service
        # Its web process may still write its shader cache while it ends.
        self.folder = tempfile.TemporaryDirectory(prefix="adder-sim-webkit-",
                                                  ignore_cleanup_errors=True)
        self.xvfb = Xvfb()
        try:
            home = self.folder.name
            for folder in ("config", "cache", "data"):
                os.mkdir(os.path.join(home, folder))
            env = dict(os.environ, DISPLAY=self.xvfb.display, GDK_SCALE=str(int(ratio)),
                       GDK_BACKEND="x11", NO_AT_BRIDGE="1", GTK_A11Y="none",
                       HOME=home, XDG_CONFIG_HOME=f"{home}/config",
                       XDG_CACHE_HOME=f"{home}/cache", XDG_DATA_HOME=f"{home}/data",
                       XDG_RUNTIME_DIR=home, MESA_SHADER_CACHE_DISABLE="true",
                       **(environment or {}))
            # No session bus on a fresh machine: none is asked for.
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            for flag in ("--automation", "--enable-smooth-scrolling=false"):
                options.add_argument(flag)
            service = _loopback_service(Service)(WEBKIT_DRIVER, service_args=["--host=127.0.0.1"],
                                                 env=env)
            # Selenium's WebKitGTK class starts its own service, on "localhost".
            service.start()
            self.service = service
            self.driver = webdriver.Remote(command_executor=service.service_url,
                                           options=options)
            self.set_viewport(*viewport)
        except BaseException:
            self.quit()
            raise

    def _instrumented(self, path):
        # WebKitWebDriver runs no script before a page's own: a copy of the page
        # beside it with the recorder (and the preloaded scripts) as its first
        # scripts, which its policy allows by their hashes (and nothing else more).
        import hashlib
        page = pathlib.Path(path).resolve()
        text = page.read_text(encoding="utf-8")
        sources = (RECORDER, *self.preload)
        hashes = " ".join(
            "'sha256-" + base64.b64encode(hashlib.sha256(s.encode("utf-8")).digest())
            .decode("ascii") + "'" for s in sources)
        allowed = f"script-src {hashes} "
        scripts = "".join(f"<script>{s}</script>" for s in sources)
        instrumented = text.replace("script-src ", allowed, 1).replace(
            "<head>", f"<head>{scripts}", 1)
        if instrumented.count(allowed) != 1 or "<head><script>" not in instrumented:
            raise RuntimeError(f"webkit: cannot add the recorder to {page}")
        copy = pathlib.Path(self.folder.name, "pages", page.name)
        copy.parent.mkdir(exist_ok=True)
        copy.write_text(instrumented, encoding="utf-8")
        return copy.as_uri()

    # WebKitWebDriver returns from an action before the page has handled its
    # events, and a script run next may come first: each action waits until the
    # page has seen the last of its events (a pointer's or a key's release).
    COUNTER = """
        if (!window.adderSimInputs) {
          window.adderSimInputs = 0;
          for (const type of ['pointerup', 'keyup'])
            window.addEventListener(type, () => ++window.adderSimInputs, true);
        }
        return window.adderSimInputs;"""

    def _perform(self, sources):
        released = sum(1 for source in sources for action in source["actions"]
                       if action["type"] in ("pointerUp", "keyUp"))
        seen = self.script(self.COUNTER)
        super()._perform(sources)
        from selenium.common.exceptions import NoSuchWindowException
        # (A document that the action opened has no counter, and a window that
        # it closed no document: nothing to wait for.)
        with contextlib.suppress(NoSuchWindowException):
            self.wait_for("return window.adderSimInputs === undefined"
                          "  || window.adderSimInputs >= arguments[0]", seen + released)

    def quit(self):
        if hasattr(self, "driver"):
            with contextlib.suppress(Exception):
                self.driver.quit()
        if hasattr(self, "service"):
            self.service.stop()
        self.xvfb.stop()
        self.folder.cleanup()


def start(engine, ratio=1, viewport=(1000, 900), touch=False, mobile=False, **options):
    """A new browser of ENGINE (one of ENGINES); see the module's docstring."""
    kinds = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
    if engine not in kinds:
        raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")
    return kinds[engine](ratio=ratio, viewport=viewport, touch=touch, mobile=mobile, **options)


def version(engine):
    """The engine's and its driver's versions, as their programs print them."""
    def run(*command):
        try:
            return subprocess.run(command, capture_output=True, text=True,
                                  timeout=WAIT_SECONDS).stdout.strip()
        except OSError:
            return "missing"
    if engine == "chromium":
        return f"{run(CHROMIUM, '--version')}; {run(CHROMEDRIVER, '--version')}"
    if engine == "firefox":
        return f"{run(FIREFOX, '--version')} (WebDriver BiDi)"
    # MiniBrowser prints its version only on a display.
    return "WebKitGTK " + run("dpkg-query", "-W", "-f=${Version}", "libwebkit2gtk-4.1-0") + \
        "; WebKitWebDriver " + run("dpkg-query", "-W", "-f=${Version}", "webkit2gtk-driver")

# --- unittest ------------------------------------------------------------------

import sys  # noqa: E402
import unittest  # noqa: E402

PAGE = None
ENGINE = None
RATIO = None
SKIPPED = 77  # the exit status of a run that skipped every test


class PageTestCase(unittest.TestCase):
    """Scenarios on the page in one engine at one ratio (set by main). The class's
    VIEWPORT, TOUCH and MOBILE choose the window; FRAGMENT the page's #fragment."""

    VIEWPORT = (1000, 900)
    TOUCH = False
    MOBILE = False
    FRAGMENT = ""
    DEVICE_RATIO = None  # a ratio of the class's own instead of the command line's

    @classmethod
    def options(cls):
        """More options of start() for the class's browser."""
        return {}

    @classmethod
    def setUpClass(cls):
        cls.engine, cls.ratio, cls.page = ENGINE, cls.DEVICE_RATIO or RATIO, PAGE
        try:
            cls.browser = start(ENGINE, cls.ratio, cls.VIEWPORT, cls.TOUCH, cls.MOBILE,
                                **cls.options())
        except Unsupported as error:
            raise unittest.SkipTest(str(error))

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        # Every test starts from a freshly loaded page.
        self.load = self.browser.open(self.page, self.FRAGMENT)

    def skip_engine(self, engine, reason):
        if self.engine == engine:
            self.skipTest(f"{engine}: {reason}")

    def skip_engine_before(self, engine, release, reason):
        """Skips the test in ENGINE older than its major RELEASE, for REASON."""
        if self.engine != engine:
            return
        found = re.search(r"(\d+)\.", version(engine))
        if found and int(found.group(1)) < release:
            self.skipTest(f"{engine} {found.group(1)}, before {release}: {reason}")


def main(usage):
    """Runs the calling file's tests on PAGE in ENGINE at RATIO, from the command line;
    names after them choose some of the tests, as unittest's own arguments do."""
    global PAGE, ENGINE, RATIO
    if len(sys.argv) < 4 or sys.argv[2] not in ENGINES:
        sys.exit(usage)
    PAGE, ENGINE, RATIO = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if not pathlib.Path(PAGE).is_file():
        sys.exit(f"no page at {PAGE}: build it with scripts/web")
    print(f"{ENGINE} at ratio {RATIO}: {version(ENGINE)}", file=sys.stderr)
    outcome = unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2, exit=False).result
    if not outcome.wasSuccessful():
        sys.exit(1)
    # A run whose every test was skipped (the engine could not start, say) is
    # no pass: CTest reports it as skipped (SKIP_RETURN_CODE).
    sys.exit(SKIPPED if outcome.testsRun <= len(outcome.skipped) else 0)
