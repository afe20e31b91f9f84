# SPDX-License-Identifier: MIT
"""The calendar's page in headless Chromium, driven through WebDriver: keys
as the browser delivers them, and the canvas read back cell by cell with the
end-to-end tests' screen decoder, against the same expected screens.

CALENDAR_PAGE names the built page; CALENDAR_FONT_SOURCE the font table that
the decoder reads glyphs from.
"""

import base64
import io
import json
import os
import pathlib
import sys
import time
import unittest

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent / "e2e"))

import screen_decoder  # noqa: E402
from expected_screens import pad  # noqa: E402,F401

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402,F401

PAGE = pathlib.Path(os.environ.get("CALENDAR_PAGE", here.parents[1] / "build/web/perpetual-calendar.html"))
FONT = screen_decoder.Font(os.environ.get("CALENDAR_FONT_SOURCE", str(here.parents[1] / "screen/font_8x16.cpp")))
TIMEOUT = 10


def start_browser(width=800, height=600):
    """Headless Chromium with a window of this many CSS pixels inside, one
    device pixel each; its performance log records every network request."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--force-device-scale-factor=1",
                     "--hide-scrollbars", "--no-first-run", "--disable-extensions",
                     f"--window-size={width},{height}"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    resize_inside(driver, width, height)
    return driver


def resize_inside(driver, width, height):
    """Sizes the window so that its inside, where the page is, is width x height."""
    inner = driver.execute_script("return [window.innerWidth, window.innerHeight]")
    if inner != [width, height]:
        outer = driver.get_window_size()
        driver.set_window_size(outer["width"] + width - inner[0], outer["height"] + height - inner[1])


def rows_of_pixels(data, width, height, channels=4):
    """Rows of 0xRRGGBB pixels (arrays of "I", as the decoder takes them) from
    RGBA or RGB bytes; reordered by slices, which is quick even for a large
    screenshot."""
    assert sys.byteorder == "little"
    count = width * height
    ordered = bytearray(4 * count)  # B, G, R, 0: 0xRRGGBB as a little-endian word
    for target, source in ((0, 2), (1, 1), (2, 0)):
        ordered[target::4] = data[source::channels]
    pixels = screen_decoder.array("I")
    pixels.frombytes(bytes(ordered))
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


class CalendarPage:
    """The calendar's page in a browser of its own; `load` starts it afresh."""

    def __init__(self, width=800, height=600):
        self.driver = start_browser(width, height)

    def load(self, url=PAGE.as_uri()):
        """Opens the page anew and waits for its first question."""
        self.driver.get_log("performance")  # what earlier pages requested
        self.driver.get(url)
        self.wait_until(lambda: "year?" in self.text(), what="the year question")

    def close(self):
        self.driver.quit()

    def wait_until(self, condition, timeout=TIMEOUT, what="condition"):
        end = time.monotonic() + timeout
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > end:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def text(self):
        """The screen's text as the page keeps it for screen readers and find."""
        return self.driver.execute_script("return document.getElementById('screen-text').textContent")

    def type(self, *keys):
        """Keys as a user presses them, one keydown each, through the browser's input pipeline."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def canvas(self, inverted=False):
        """The canvas's 640x400 pixels decoded into 25 lines of 80. The page
        sends one byte a pixel: 0 black, 1 light grey, 2 any other colour,
        which decodes as no glyph."""
        shades = base64.b64decode(self.driver.execute_script("""
            const canvas = document.getElementById('screen');
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const shades = new Uint8Array(pixels.length / 4);
            for (let i = 0; i < shades.length; ++i) {
              const r = pixels[4 * i], g = pixels[4 * i + 1], b = pixels[4 * i + 2];
              shades[i] = (r | g | b) === 0 ? 0 : r === 0xAA && g === 0xAA && b === 0xAA ? 1 : 2;
            }
            let text = '';
            for (let i = 0; i < shades.length; i += 8192)
              text += String.fromCharCode.apply(null, shades.subarray(i, i + 8192));
            return btoa(text);"""))
        rgb = bytes([0, 0, 0, 0xAA, 0xAA, 0xAA, 0x12, 0x34, 0x56])
        data = bytearray(3 * len(shades))
        for channel in range(3):
            data[channel::3] = shades.translate(bytes(rgb[3 * shade + channel] if shade < 3 else 0
                                                      for shade in range(256)))
        return screen_decoder._decode_pixels(640, 400, rows_of_pixels(data, 640, 400, channels=3), FONT,
                                             frozenset(), inverted)

    def lines(self):
        return self.canvas().lines

    def wait_for_lines(self, expected, what="the expected screen"):
        """Waits until the canvas shows these 25 lines; fails showing the last seen."""
        seen = []
        try:
            return self.wait_until(lambda: seen.append(self.lines()) or seen[-1] == expected, what=what)
        except AssertionError:
            raise AssertionError("canvas never showed the expected screen; last seen:\n" + "\n".join(seen[-1]) +
                                 "\nexpected:\n" + "\n".join(expected)) from None

    def screenshot_rows(self):
        """The window's inside as the browser painted it: (width, height, rows)."""
        from PIL import Image
        image = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        width, height = image.size
        return width, height, rows_of_pixels(image.tobytes(), width, height, channels=3)

    def requests(self):
        """The URLs of every request the browser made for the page."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls


class PageTest(unittest.TestCase):
    """One browser for the tests of a class, the page opened afresh for each."""

    width, height = 800, 600

    @classmethod
    def setUpClass(cls):
        cls.page = CalendarPage(cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.load()
