# SPDX-License-Identifier: MIT
"""The page on a phone, as Chromium's mobile emulation makes one: a 390x844
screen of three device pixels to the CSS pixel, touch and no hardware
keyboard. Taps and touches go in as touch events, a soft keyboard's text
through the browser's own text input (Input.insertText) and an input
method's through its composition (Input.imeSetComposition)."""

import time
import unittest

from calendar_page import PageTest

from expected_screens import CLOSING_PROMPT, NAVIGATION_QUESTION, REPORT_TITLE, first_month, pad, questions

PORTRAIT = (390, 844)
LANDSCAPE = (844, 390)

PLACEMENT = """
const stage = document.getElementById('stage').getBoundingClientRect();
const view = window.visualViewport;
return {left: stage.left, top: stage.top, right: stage.right, bottom: stage.bottom, width: stage.width,
        height: stage.height, viewWidth: view.width, viewHeight: view.height,
        pageWidth: document.documentElement.scrollWidth, pageHeight: document.documentElement.scrollHeight};"""
# The navigation question's cursor, after it on the month's last row.
NAVIGATION_CURSOR = (len(first_month(2024, 11)), len(NAVIGATION_QUESTION) + 1)


class PagePhone(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def setUp(self):
        self.emulate(*PORTRAIT)
        super().setUp()

    def emulate(self, width, height):
        self.page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})

    def cdp(self, command, parameters):
        return self.page.driver.execute_cdp_cmd(command, parameters)

    def tap(self, x, y):
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def soft_keyboard(self, text):
        """Text as a soft keyboard commits it: its keys are no keydowns the page can read."""
        self.cdp("Input.insertText", {"text": text})

    def placed(self, size):
        """Where the screen stands, once it is shown at this size in CSS pixels."""
        placement = self.page.driver.execute_script(PLACEMENT)
        return placement if (round(placement["width"]), round(placement["height"])) == size else None

    def focused(self):
        return self.page.driver.execute_script("return document.activeElement.id || document.activeElement.textContent")

    def cell_in_view(self, row, column):
        """Whether the cell (from 1) lies whole in what can be seen."""
        shown = self.page.driver.execute_script(PLACEMENT)
        width, height = shown["width"] / 80, shown["height"] / 25
        left, top = shown["left"] + (column - 1) * width, shown["top"] + (row - 1) * height
        return (left >= -0.5 and top >= -0.5 and left + width <= shown["viewWidth"] + 0.5
                and top + height <= shown["viewHeight"] + 0.5)

    def scrolled(self, x, y):
        return self.page.driver.execute_script(
            f"window.scrollTo({x}, {y}); return [window.scrollX, window.scrollY];")

    def test_a_cell_is_at_least_8_css_pixels_and_the_rest_of_the_screen_a_swipe_away(self):
        # The screen is 640x400 CSS pixels, centred along a side of the view
        # that holds it and from the page's edge along one that does not:
        # in portrait the page scrolls across it, in landscape down its last
        # 10 pixels, and never further.
        for (width, height), corner in ((PORTRAIT, (0, 222)), (LANDSCAPE, (102, 0))):
            with self.subTest(viewport=(width, height)):
                self.emulate(width, height)
                self.page.wait_until(lambda: self.scrolled(0, 0) and self.placed_at(corner), what=f"a screen at {corner}")
                shown = self.page.driver.execute_script(PLACEMENT)
                self.assertEqual((shown["viewWidth"], shown["viewHeight"]), (width, height))
                self.assertEqual((shown["pageWidth"], shown["pageHeight"]), (max(width, 640), max(height, 400)))
                for cell in ((1, 1), (1, 80), (25, 1), (25, 80)):
                    self.scrolled(0 if cell[1] == 1 else 10000, 0 if cell[0] == 1 else 10000)
                    self.assertTrue(self.cell_in_view(*cell), f"cell {cell} after a scroll to it")

    def placed_at(self, corner):
        """Whether the screen is 640x400 CSS pixels with its top left corner there in the view."""
        shown = self.page.driver.execute_script(PLACEMENT)
        return [round(shown[name]) for name in ("left", "top", "width", "height")] == [*corner, 640, 400]

    def test_the_cursor_is_followed_as_the_calendar_writes_and_a_swipe_away_stays(self):
        for viewport in (PORTRAIT, LANDSCAPE):
            with self.subTest(viewport=viewport):
                self.emulate(*viewport)
                self.page.load()
                self.page.wait_until(lambda: self.placed((640, 400)), what="the screen at 8 pixels a cell")
                self.assertTrue(self.cell_in_view(1, 1))
                self.soft_keyboard("2024\n11\ng\n")
                self.page.wait_for_lines(pad(first_month(2024, 11)))
                row, column = NAVIGATION_CURSOR
                self.page.wait_until(lambda: self.cell_in_view(row, column), what="the cursor in view")
                # The month's rows above the question are in view too.
                self.assertTrue(self.cell_in_view(row - 8, column))
                # Swiped back to the first column, the page stays there while the cursor blinks...
                self.scrolled(0, 0)
                time.sleep(1.2)
                self.assertEqual(self.scrolled_now(), [0, 0])
                # ...until the calendar writes.
                self.soft_keyboard("x")
                self.page.wait_until(lambda: self.cell_in_view(row, column + 1), what="the typed answer in view")

    def scrolled_now(self):
        return self.page.driver.execute_script("return [window.scrollX, window.scrollY]")

    def test_the_screen_moves_up_into_what_a_soft_keyboard_leaves_visible(self):
        # A soft keyboard shortens the visual viewport alone, which headless
        # Chromium cannot show: the page gets one that the test shortens
        # itself, scrolled down by 100 pixels as a browser may scroll it.
        driver = self.page.driver
        view = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const view = new EventTarget();
            Object.assign(view, {offsetLeft: 0, offsetTop: 0, width: 390, height: 844, scale: 1});
            Object.defineProperty(window, 'visualViewport', {value: view, configurable: true});"""})
        self.addCleanup(driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": view["identifier"]})
        self.page.load()
        driver.execute_script("""
            Object.assign(visualViewport, {offsetTop: 100, pageTop: 100, height: 450});
            visualViewport.dispatchEvent(new Event('resize'));""")
        shown = driver.execute_script(PLACEMENT)
        self.assertEqual((round(shown["width"]), round(shown["height"])), (640, 400))
        self.assertAlmostEqual(shown["top"] - 100, 550 - shown["bottom"], delta=1)

    def test_a_tap_opens_the_soft_keyboard_whose_text_enter_and_backspace_reach_the_calendar(self):
        driver = self.page.driver
        driver.execute_script("document.activeElement.blur()")
        self.tap(195, 422)
        self.page.wait_until(lambda: self.focused() == "keyboard", what="the keyboard's focus")
        attributes = driver.execute_script("""
            const k = document.getElementById('keyboard');
            return ['inputmode', 'enterkeyhint', 'autocomplete', 'autocorrect', 'autocapitalize', 'spellcheck']
              .map((name) => k.getAttribute(name));""")
        self.assertEqual(attributes, ["text", "enter", "off", "off", "off", "false"])

        self.soft_keyboard("2024")
        self.page.wait_for_lines(pad(["year? 2024"]))
        # Backspace as a soft keyboard sends it: a keydown the page cannot read, then the deletion.
        self.cdp("Input.dispatchKeyEvent", {"type": "rawKeyDown", "windowsVirtualKeyCode": 229, "key": "Unidentified"})
        driver.execute_script("""
            document.getElementById('keyboard').dispatchEvent(new InputEvent('beforeinput',
              {inputType: 'deleteContentBackward', bubbles: true, cancelable: true}));""")
        self.page.wait_for_lines(pad(["year? 202"]))
        self.soft_keyboard("4")
        self.soft_keyboard("\n")
        self.soft_keyboard("11\ng\n")
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        # Nothing typed stays in the editable element.
        self.assertEqual(driver.execute_script("return document.getElementById('keyboard').value"), "")

    def test_an_input_methods_composition_types_only_what_it_commits(self):
        self.soft_keyboard("2024\n11\n")
        asked = questions("2024", "11", "")
        self.page.wait_for_lines(pad(asked))
        self.cdp("Input.imeSetComposition", {"text": "e", "selectionStart": 1, "selectionEnd": 1})
        self.cdp("Input.imeSetComposition", {"text": "\u00e9", "selectionStart": 1, "selectionEnd": 1})
        self.assertEqual(self.page.lines(), pad(asked))
        self.soft_keyboard("\u00e9")  # commits the composition
        asked[-1] += "\u00e9"
        self.page.wait_for_lines(pad(asked))

    def test_a_commit_of_millions_of_characters_types_as_its_keys_would_and_the_page_goes_on(self):
        # A phone's clipboard button commits a whole text at once. Its keys
        # are typed: the first 15 wait in the type-ahead buffer, the rest
        # find it full and are dropped, as keys pressed meanwhile would be.
        self.soft_keyboard("2024\n11\ng\n")
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        typed = ""
        for length in (100_000, 2_000_000):
            sent = time.monotonic()
            self.soft_keyboard("x" * length)
            print(f"\na commit of {length} characters: taken in {(time.monotonic() - sent) * 1000:.0f} ms")
            typed += "x" * 15
            self.page.wait_for_lines(pad(first_month(2024, 11, typed)))
        self.soft_keyboard("\n")
        self.page.wait_for_lines(pad(first_month(2024, 11, typed) + [""] * 10 + [CLOSING_PROMPT]))

    def test_yes_and_no_are_a_fingers_size_in_view_and_a_tap_on_one_answers(self):
        self.soft_keyboard("2024\n13\ng\n")
        self.page.wait_until(lambda: REPORT_TITLE in self.page.text(), what="the report box")
        buttons = self.page.driver.execute_script("""
            return Object.fromEntries([...document.querySelectorAll('#box button')].map((b) => {
              const box = b.getBoundingClientRect();
              return [b.textContent, [box.left, box.top, box.width, box.height]];
            }));""")
        self.assertEqual(sorted(buttons), ["No", "Yes"])
        for name, (left, top, width, height) in buttons.items():
            with self.subTest(button=name):
                self.assertGreaterEqual(width, 44)
                self.assertGreaterEqual(height, 44)
                self.assertGreaterEqual(left, 0)
                self.assertLessEqual(left + width, PORTRAIT[0])
        left, top, width, height = buttons["No"]
        self.tap(left + width / 2, top + height / 2)
        self.page.wait_until(lambda: self.page.driver.find_element("id", "ended").is_displayed(), what="the end")


if __name__ == "__main__":
    unittest.main()
