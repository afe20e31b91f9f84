# SPDX-License-Identifier: MIT
"""End-to-end tests of the page in headless Chromium. The expected screens
are those of the window's and the terminal's tests: the calendar writes the
same text whatever shows it. Keys go in through the browser's own input
(WebDriver), the canvas is read back cell by cell."""

import base64
import functools
import http.server
import subprocess
import threading
import time
import unittest

from calendar_page import FONT, PAGE, PageTest, resize_inside, rows_of_pixels
from expected_screens import (CLOSING_PROMPT, HEADER, NAVIGATION_QUESTION, REPORT_TITLE, first_month,
                              gregorian_month, pad, print_area, questions, report_box, report_text, with_box)
import screen_decoder
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

NAVIGATION_CURSOR = (14, len(NAVIGATION_QUESTION) + 1)
FIRST_REQUEST = ["2024", Keys.ENTER, "11", Keys.ENTER, "g", Keys.ENTER]
ENDED_LINE = "The calendar has ended. Reload the page (F5) to start it again."


MONTH_13 = ["2024", Keys.ENTER, "13", Keys.ENTER, "g", Keys.ENTER]
ASKED = questions("2024", "13", "g")


class PageReport(PageTest):
    def wait_for_report(self, statement, rows, focused="[ Yes ]"):
        box = report_box(REPORT_TITLE, report_text(statement), ["Yes", "No"])
        expected = with_box(rows, box)
        button_row = (25 - len(box)) // 2 + len(box) - 3
        # The focused button is drawn in reverse: read that row the other way round.
        expected[button_row] = self.page.lines()[button_row]
        self.page.wait_for_lines(expected, what="the report box")
        self.assertIn(focused, self.page.canvas(inverted=True).lines[button_row])
        return button_row, (80 - len(box[0])) // 2

    def test_a_report_answered_yes_goes_on_and_the_screen_comes_back_whole(self):
        self.page.type(*MONTH_13)
        # The title line fails: the report stands over the screen written so far.
        self.wait_for_report(82, ASKED + [""])
        # While the box is up, keys go to it alone: a digit types nothing.
        self.page.type("7", "y")
        self.wait_for_report(106, ASKED + ["", HEADER])
        self.page.type(Keys.ENTER)
        self.page.wait_for_lines(pad(ASKED + ["", HEADER] + [""] * 7 + [NAVIGATION_QUESTION]))

    def test_a_report_answered_no_ends_the_run(self):
        self.page.type(*MONTH_13)
        self.wait_for_report(82, ASKED + [""])
        self.page.type(Keys.TAB)
        self.wait_for_report(82, ASKED + [""], focused="[ No ]")
        self.page.type(Keys.ENTER)
        self.page.wait_until(lambda: self.page.driver.find_element("id", "ended").is_displayed(), what="the end")

    def test_a_click_on_a_button_answers_it(self):
        self.page.type(*MONTH_13)
        row, left = self.wait_for_report(82, ASKED + [""])
        no_column = self.page.lines()[row].index("[ No ]", left) + 2
        canvas = self.page.driver.find_element("id", "screen")
        # The middle of the cell, from the canvas's centre, at scale 1 in an 800x600 window.
        ActionChains(self.page.driver).move_to_element_with_offset(
            canvas, no_column * 8 + 4 - 320, row * 16 + 8 - 200).click().perform()
        self.page.wait_until(lambda: self.page.driver.find_element("id", "ended").is_displayed(), what="the end")


def paste(driver, text):
    """Sends the page a paste event as the browser does for its paste command."""
    driver.execute_script("""
        const data = new DataTransfer();
        data.setData('text/plain', arguments[0]);
        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));""",
                          text)


class PageClipboard(PageTest):
    def test_a_million_character_paste_is_typed_whole_in_a_module_of_fixed_memory(self):
        driver = self.page.driver
        # The module's memory, caught as the page instantiates its WebAssembly.
        catch = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const Instance = WebAssembly.Instance;
            WebAssembly.Instance = function (module, imports) {
              const instance = new Instance(module, imports);
              // The export's name is shortened in the built page: found by its kind.
              window.moduleMemory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory);
              return instance;
            };"""})
        self.addCleanup(driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": catch["identifier"]})
        self.page.load()
        request = "2024\r\n11\r\ng\r\n"
        # Refused at the year question, every character of it goes through the calendar.
        driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', 'x'.repeat(arguments[0]) + arguments[1]);
            document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));""",
                              1_000_000 - len(request), request)
        started = time.monotonic()
        self.page.wait_until(lambda: "NOVEMBER" in self.page.text(), timeout=120, what="the pasted request")
        print(f"\n1,000,000-character paste typed in {time.monotonic() - started:.1f} s")
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        memory = driver.execute_script("return window.moduleMemory.buffer.byteLength")
        self.assertLess(memory, 16 << 20)
        aborts = [entry for entry in driver.get_log("browser") if "Abort" in entry["message"]]
        self.assertEqual(aborts, [])

    def test_a_paste_made_while_a_report_box_is_up_is_dropped(self):
        self.page.type(*MONTH_13)
        self.page.wait_until(lambda: REPORT_TITLE in self.page.text(), what="the report box")
        paste(self.page.driver, "5\r")
        self.page.type("y")
        self.page.wait_until(lambda: "Line: 106" in self.page.text(), what="the second report")
        self.page.type("y")
        # Any answer but N, P or D would end the run: the paste answers nothing.
        self.page.wait_for_lines(pad(ASKED + ["", HEADER] + [""] * 7 + [NAVIGATION_QUESTION]))


    def test_a_pasted_request_is_typed_in_at_the_calendars_pace(self):
        # More keys than the type-ahead buffer holds: none may be lost.
        paste(self.page.driver, "2024\r\n11\ng\nN\n")
        transcript = first_month(2024, 11, "N") + gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
        self.page.wait_for_lines(pad(print_area(transcript)))

    def test_ctrl_c_copies_the_screen_and_ctrl_v_pastes_without_typing_either_key(self):
        self.page.type(*FIRST_REQUEST)
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        self.page.chord(Keys.CONTROL, "c")
        # As a key, Ctrl+C would answer the navigation question and end the month.
        time.sleep(0.3)
        self.assertEqual(self.page.lines(), pad(first_month(2024, 11)))
        self.page.driver.execute_script("""
            window.pasted = null;
            window.addEventListener('paste', (event) => { window.pasted = event.clipboardData.getData('text/plain'); },
                                    {once: true});""")
        self.page.chord(Keys.CONTROL, "v")
        pasted = self.page.wait_until(lambda: self.page.driver.execute_script("return window.pasted"),
                                      what="the paste event")
        self.assertEqual(pasted, "\n".join(line.rstrip() for line in first_month(2024, 11)))


class PageDialogue(PageTest):
    def test_first_month_and_the_text_kept_in_the_page(self):
        self.page.type(*FIRST_REQUEST)
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        # The cursor blinks at the navigation question: lit at times, never elsewhere.
        seen = self.page.wait_until(lambda: self.page.canvas().cursor, what="the lit cursor")
        self.assertEqual(seen, NAVIGATION_CURSOR)
        # The same text for screen readers and the browser's find, blanks at the ends left out.
        self.assertEqual(self.page.text(), "\n".join(line.rstrip() for line in first_month(2024, 11)))
        self.assertEqual(self.page.driver.title, "Untitled")

    def test_next_and_previous_across_a_year_end(self):
        self.page.type("2024", Keys.ENTER, "12", Keys.ENTER, "g", Keys.ENTER)
        self.page.wait_for_lines(pad(first_month(2024, 12)))
        transcript = first_month(2024, 12, "N") + gregorian_month(2025, 1) + [NAVIGATION_QUESTION]
        self.page.type("N", Keys.ENTER)
        self.page.wait_for_lines(pad(print_area(transcript)))
        transcript[-1] += "p"
        transcript += gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
        self.page.type("p", Keys.ENTER)
        self.page.wait_for_lines(pad(print_area(transcript)))

    def test_refused_key_and_backspace(self):
        self.page.type("2", "0", "x", "2")
        self.page.wait_for_lines(pad(["year? 202"]))
        self.page.type(Keys.BACKSPACE)
        self.page.wait_for_lines(pad(["year? 20"]))
        self.page.type("25", Keys.ENTER)
        self.page.wait_for_lines(pad(["year? 2025", "month(1-12)? "]))

    def test_typed_characters_become_code_page_437_and_other_keys_add_nothing(self):
        self.page.type(*FIRST_REQUEST)
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        # Ctrl+A is code 1 and Escape code 27, shown as ☺ and ←. Alt+X, F1,
        # Home and Delete are extended keys, which add nothing to an answer.
        # é and ½ have codes; € has none.
        self.page.chord(Keys.CONTROL, "a")
        self.page.chord(Keys.ALT, "x")
        self.page.type(Keys.F1, Keys.HOME, Keys.DELETE, "é€½", Keys.ESCAPE)
        self.page.wait_for_lines(pad(first_month(2024, 11, "☺é½←")))

    def test_a_key_is_on_the_canvas_when_its_keydown_handler_returns(self):
        # Dispatched and read back in one script, one task: no frame, timer
        # or later task may stand between the key and its pixels.
        data = self.page.driver.execute_script("""
            document.dispatchEvent(new KeyboardEvent('keydown', {key: '7', code: 'Digit7', bubbles: true}));
            const pixels = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 16).data;
            let text = '';
            for (const byte of pixels) text += String.fromCharCode(byte);
            return btoa(text);""")
        rows = rows_of_pixels(base64.b64decode(data), 640, 16)
        line = screen_decoder._decode_pixels(640, 16, rows, FONT, frozenset(), False).lines[0]
        self.assertEqual(line.rstrip(), "year? 7")

    def assertEndedOn(self, lines):
        driver = self.page.driver
        self.page.wait_until(lambda: driver.find_element("id", "ended").is_displayed(), what="the ended line")
        self.assertEqual(driver.find_element("id", "ended").text, ENDED_LINE)
        self.assertEqual(driver.execute_script("return getComputedStyle(document.getElementById('screen')).opacity"),
                         "0.5")
        self.assertEqual(self.page.lines(), pad(lines))
        # The line stands below the screen, not over it.
        screen_bottom, line_top = driver.execute_script("""
            return [document.getElementById('screen').getBoundingClientRect().bottom,
                    document.getElementById('ended').getBoundingClientRect().top];""")
        self.assertLessEqual(screen_bottom, line_top)
        # Keys are the browser's again and change nothing.
        self.page.type("2")
        self.assertEqual(self.page.lines(), pad(lines))

    def test_the_closing_key_leaves_the_last_screen_dimmed(self):
        self.page.type(*FIRST_REQUEST, "q", Keys.ENTER)
        closing = first_month(2024, 11, "q") + [""] * 10 + [CLOSING_PROMPT]
        self.page.wait_for_lines(pad(closing))
        self.page.type(Keys.ARROW_LEFT)
        self.assertEndedOn(closing)

    def test_ctrl_break_ends_the_run_at_a_question(self):
        self.page.type("2024")
        self.page.wait_for_lines(pad(["year? 2024"]))
        self.page.chord(Keys.CONTROL, Keys.PAUSE)
        self.assertEndedOn(["year? 2024"])


    def test_the_page_works_from_disk_and_over_http_and_requests_nothing_but_itself(self):
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=str(PAGE.parent))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        for url in (PAGE.as_uri(), f"http://127.0.0.1:{server.server_port}/{PAGE.name}"):
            with self.subTest(url=url):
                self.page.load(url)
                self.page.type(*FIRST_REQUEST)
                self.page.wait_for_lines(pad(first_month(2024, 11)))
                # The module's WebAssembly comes out of the page itself, as a data: URL.
                requested = [request for request in self.page.requests() if not request.startswith("data:")]
                self.assertEqual(requested, [url])


class PageAccessibility(PageTest):
    def said(self):
        return self.page.driver.execute_script("return document.getElementById('said').textContent").strip("\u00a0")

    def test_the_live_region_says_what_changed_as_it_is_read(self):
        region = self.page.driver.find_element("id", "said")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        self.assertEqual(self.said(), "year?")
        self.page.type("2")
        self.page.wait_until(lambda: self.said() == "2", what="the echo")
        self.page.type("0", "2", "4", Keys.ENTER, "11", Keys.ENTER, "g", Keys.ENTER)
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        self.assertEqual(self.said(), "\n".join([
            "NOVEMBER 2024", "Mo Tu We Th Fr SA SU", "1 2 3", "4 5 6 7 8 9 10", "11 12 13 14 15 16 17",
            "18 19 20 21 22 23 24", "25 26 27 28 29 30", NAVIGATION_QUESTION.strip()]))

    def test_the_fields_name_is_the_question_asked_without_the_answer_typed(self):
        keyboard = self.page.driver.find_element("id", "keyboard")
        for keys, name in (((), "year?"), (("20",), "year?"), (("24", Keys.ENTER), "month(1-12)?"),
                           (("1", Keys.BACKSPACE, "11", Keys.ENTER), "Gregorian/Julian (G/J)?"),
                           (("g", Keys.ENTER), NAVIGATION_QUESTION.strip()),
                           (("q?",), NAVIGATION_QUESTION.strip()),
                           ((Keys.ENTER,), CLOSING_PROMPT)):
            with self.subTest(keys=keys):
                self.page.type(*keys)
                self.page.wait_until(lambda: keyboard.accessible_name == name, what=f"the name {name!r}")

    def test_a_report_box_is_a_modal_dialog_whose_buttons_keep_the_focus(self):
        driver = self.page.driver
        self.page.type(*MONTH_13)
        self.page.wait_until(lambda: REPORT_TITLE in self.page.text(), what="the report box")
        dialog = driver.execute_script("""
            const box = document.getElementById('box');
            const name = (attribute) => document.getElementById(box.getAttribute(attribute)).textContent;
            return [box.hidden, box.getAttribute('role'), box.getAttribute('aria-modal'), name('aria-labelledby'),
                    name('aria-describedby'), [...box.querySelectorAll('button')].map((b) => b.textContent),
                    document.getElementById('keyboard').inert];""")
        self.assertEqual(dialog, [False, "dialog", "true", REPORT_TITLE, "\n".join(report_text(82)),
                                  ["Yes", "No"], True])
        focused = lambda: driver.execute_script("return document.activeElement.textContent")  # noqa: E731
        self.assertEqual(focused(), "Yes")
        # Tab moves the box's focus and the browser's alike, and never out of the box.
        for button in ("No", "Yes"):
            self.page.type(Keys.TAB)
            self.page.wait_until(lambda: focused() == button, what=f"the focus on {button}")
        self.page.type(Keys.ENTER)
        self.page.wait_until(lambda: "Line: 106" in self.page.text(), what="the second report")
        self.assertEqual(focused(), "Yes")
        self.page.type(Keys.ENTER)
        # The box gone, the focus is the screen's again.
        self.page.wait_until(lambda: driver.execute_script("return document.activeElement.id") == "keyboard",
                             what="the focus back on the screen")
        self.assertTrue(driver.execute_script("return document.getElementById('box').hidden"))


class PageScaling(PageTest):
    width, height = 1400, 900

    def test_drawn_at_the_largest_whole_scale_centred_on_black(self):
        # The screenshot must show the screen centred on black at the largest
        # whole scale, each font pixel a square block.
        self.page.type(*FIRST_REQUEST)
        self.page.wait_for_lines(pad(first_month(2024, 11)))
        for width, height, scale in ((1400, 900, 2), (2000, 1300, 3)):
            with self.subTest(size=(width, height)):
                resize_inside(self.page.driver, width, height)
                screen = self.page.wait_until(lambda: self.decoded_screenshot((width, height)),
                                              what=f"a {width}x{height} screenshot")
                self.assertEqual(screen.scale, scale)
                self.assertEqual(screen.lines, pad(first_month(2024, 11)))

    def test_the_screen_keeps_its_scale_when_the_calendar_ends(self):
        # At 1280x800 the screen fills the window at 2x: the closing line
        # stands over the dimmed screen's foot rather than shrinking it.
        driver = self.page.driver
        resize_inside(driver, 1280, 800)
        shown = """
            const box = document.getElementById('screen').getBoundingClientRect();
            return [box.left, box.top, box.width, box.height];"""
        self.page.wait_until(lambda: driver.execute_script(shown) == [0, 0, 1280, 800], what="the screen at 2x")
        self.page.type("2024")
        self.page.chord(Keys.CONTROL, Keys.PAUSE)
        self.page.wait_until(lambda: driver.find_element("id", "ended").is_displayed(), what="the ended line")
        self.assertEqual(driver.execute_script(shown), [0, 0, 1280, 800])
        line = driver.execute_script("""
            const box = document.getElementById('ended').getBoundingClientRect();
            return [box.top, box.bottom];""")
        self.assertGreater(line[0], 700)
        self.assertLessEqual(line[1], 800)

    def decoded_screenshot(self, size):
        width, height, rows = self.page.screenshot_rows()
        return screen_decoder.decode_rows(width, height, rows, FONT) if (width, height) == size else None

    def test_below_640x400_the_screen_is_shrunk_smoothly_to_fit(self):
        resize_inside(self.page.driver, 480, 360)
        shown = self.page.wait_until(lambda: self.page.driver.execute_script("""
            const canvas = document.getElementById('screen');
            const box = canvas.getBoundingClientRect();
            return box.width < 640 && [box.left, box.top, box.width, box.height,
                                       getComputedStyle(canvas).imageRendering];"""), what="the shrunk screen")
        self.assertEqual(shown, [0, 30, 480, 300, "auto"])


class PageSize(unittest.TestCase):
    def test_the_page_is_at_most_150_kb_after_gzip_9(self):
        compressed = len(subprocess.run(["gzip", "-9c", str(PAGE)], capture_output=True, check=True).stdout)
        print(f"\npage: {PAGE.stat().st_size} bytes, {compressed} after gzip -9")
        self.assertLessEqual(compressed, 150 * 1000)


if __name__ == "__main__":
    unittest.main()
