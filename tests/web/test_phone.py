# SPDX-License-Identifier: MIT
"""The page on a phone, as Chromium's mobile emulation makes one: a 390x844
screen of three device pixels to the CSS pixel, touch and no hardware
keyboard. Taps and touches go in as touch events, a soft keyboard's text
through the browser's own text input (Input.insertText) and an input
method's through its composition (Input.imeSetComposition)."""

import time
import unittest

from calendar_page import PageTest

from expected_screens import CLOSING_PROMPT, REPORT_TITLE, first_month, pad, questions

PORTRAIT = (390, 844)
LANDSCAPE = (844, 390)

PLACEMENT = """
const stage = document.getElementById('stage').getBoundingClientRect();
const view = window.visualViewport;
return {left: stage.left, top: stage.top, right: stage.right, bottom: stage.bottom, width: stage.width,
        height: stage.height, viewWidth: view.width, viewHeight: view.height,
        pageWidth: document.documentElement.scrollWidth, pageHeight: document.documentElement.scrollHeight};"""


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

    def test_the_whole_screen_is_in_view_in_portrait_and_landscape(self):
        # Narrower or lower than 640x400 CSS pixels, the screen is shrunk
        # smoothly to the visible width or height, centred, and the page
        # never grows wider or taller than what can be seen.
        for (width, height), size in ((PORTRAIT, (390, 244)), (LANDSCAPE, (624, 390)), ((390, 300), (390, 244))):
            with self.subTest(viewport=(width, height)):
                self.emulate(width, height)
                shown = self.page.wait_until(lambda: self.placed(size), what=f"a {size} screen")
                self.assertEqual((shown["viewWidth"], shown["viewHeight"]), (width, height))
                self.assertGreaterEqual(shown["left"], 0)
                self.assertGreaterEqual(shown["top"], 0)
                self.assertLessEqual(shown["right"], width + 0.5)
                self.assertLessEqual(shown["bottom"], height + 0.5)
                self.assertAlmostEqual(shown["top"], height - shown["bottom"], delta=1)
                self.assertLessEqual(shown["pageWidth"], width)
                self.assertLessEqual(shown["pageHeight"], height)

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
            Object.assign(visualViewport, {offsetTop: 100, height: 380});
            visualViewport.dispatchEvent(new Event('resize'));""")
        shown = driver.execute_script(PLACEMENT)
        self.assertEqual((round(shown["width"]), round(shown["height"])), (390, 244))
        self.assertAlmostEqual(shown["top"] - 100, 480 - shown["bottom"], delta=1)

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

    def test_a_tap_on_a_report_box_button_answers_it(self):
        self.soft_keyboard("2024\n13\ng\n")
        self.page.wait_until(lambda: REPORT_TITLE in self.page.text(), what="the report box")
        no = self.page.driver.execute_script("""
            const button = [...document.querySelectorAll('#box button')].find((b) => b.textContent === 'No');
            const box = button.getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""")
        self.tap(*no)
        self.page.wait_until(lambda: self.page.driver.find_element("id", "ended").is_displayed(), what="the end")


if __name__ == "__main__":
    unittest.main()
