"""Debian's headless Chromium driven through Selenium (python3-selenium and
chromium-driver), for the page's test and its benchmark."""

import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common import utils

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class LoopbackService(Service):
    """chromedriver reached at 127.0.0.1. Selenium asks for "localhost",
    which a machine without /etc/hosts (a bare root made by debootstrap, a
    minimal container) cannot resolve."""

    @property
    def service_url(self):
        return f"http://127.0.0.1:{self.port}"

    def is_connectable(self):
        return utils.is_connectable(self.port, "127.0.0.1")


def start(profile, ratio=1, size="1000,900", logs=False, prefs=None, environment=None):
    """A headless Chromium with its own profile folder, at a device pixel
    ratio, with a window of SIZE ("width,height"); with LOGS it keeps the
    console's and the network's log for the caller to read; PREFS are its
    profile's preferences, ENVIRONMENT the browser's environment. chromedriver
    talks to it through a pipe, not through a port on "localhost"."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-smooth-scrolling", "--remote-debugging-pipe",
                 f"--window-size={size}", f"--user-data-dir={profile}",
                 f"--force-device-scale-factor={ratio}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    if logs:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    if prefs:
        options.add_experimental_option("prefs", prefs)
    return webdriver.Chrome(service=LoopbackService(CHROMEDRIVER, env=environment),
                            options=options)
