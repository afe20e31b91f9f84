#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures the page in headless Chromium and prints its figures as a table.

    page_probe.py PAGE [--runs 5] [--idle-seconds 10] [--keys 60] [--paste 1000000]

- First complete screen: the page and the same page with an empty canvas and
  no scripts (no WebAssembly) are loaded by turns, RUNS times each after one
  warm-up load each, in one browser. The empty page's figure is its first paint; the calendar's is its
  first contentful paint, which is the first frame in which the canvas holds
  anything, and the page draws the whole first screen in one go (the canvas
  is empty until the module has started). Medians; times from the start of
  the navigation.
- Key to canvas: KEYS keydown events ('1' and Backspace by turns) dispatched
  to the page at its year question, each in a task of its own, with the
  canvas read in the same task right after; the time the page's handler
  takes, median and 90th percentile, and whether every key was on the canvas
  in its own task (no frame or timer in between).
- At a question, and with a report box up: for IDLE_SECONDS, the timers and
  animation frames the page's own script fires (counted by wrappers put in
  place before the page's script runs) and the processor time of the page's
  main thread (Chromium's TaskDuration metric).
- A paste of PASTE characters at the year question (all refused but the
  request at its end): the time from the paste event until the month is
  on the page, and the size of the module's memory then, caught as the
  page instantiates its WebAssembly.
"""

import argparse
import pathlib
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))

from calendar_page import start_browser  # noqa: E402

COUNT_TIMERS = """
window.pageTimerFirings = 0;
window.pageFrameFirings = 0;
const setTimeoutOfPage = window.setTimeout;
window.setTimeout = function (handler, ...rest) {
  return setTimeoutOfPage.call(window, function () { window.pageTimerFirings++; handler(); }, ...rest);
};
const setIntervalOfPage = window.setInterval;
window.setInterval = function (handler, ...rest) {
  return setIntervalOfPage.call(window, function () { window.pageTimerFirings++; handler(); }, ...rest);
};
const requestFrameOfPage = window.requestAnimationFrame;
window.requestAnimationFrame = function (handler) {
  return requestFrameOfPage.call(window, function (t) { window.pageFrameFirings++; handler(t); });
};
"""

CATCH_MEMORY = """
const InstanceOfPage = WebAssembly.Instance;
WebAssembly.Instance = function (module, imports) {
  const instance = new InstanceOfPage(module, imports);
  window.moduleMemory = Object.values(instance.exports).find((e) => e instanceof WebAssembly.Memory);
  return instance;
};
"""

PASTE = """
const data = new DataTransfer();
data.setData('text/plain', 'x'.repeat(arguments[0]) + arguments[1]);
document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
"""

KEY_IN_ONE_TASK = """
const key = arguments[0];
const start = performance.now();
document.dispatchEvent(new KeyboardEvent('keydown', {key: key, code: key === '1' ? 'Digit1' : key, bubbles: true,
                                                     cancelable: true}));
const took = performance.now() - start;
return [took, document.getElementById('screen-text').textContent.split('\\n')[0]];
"""


def paint_time(driver, name):
    for _ in range(500):
        entries = driver.execute_script(
            "return performance.getEntriesByType('paint').map(e => [e.name, e.startTime])")
        for entry_name, start in entries:
            if entry_name == name:
                return start
        time.sleep(0.01)
    raise RuntimeError(f"no {name} entry")


def empty_page(page, folder):
    """The page with its scripts taken out: the shell and its canvas alone."""
    text = page.read_text(encoding="utf-8")
    while "<script>" in text:
        start = text.index("<script>")
        text = text[:start] + text[text.index("</script>", start) + len("</script>"):]
    empty = pathlib.Path(folder) / "empty-page.html"
    empty.write_text(text, encoding="utf-8")
    return empty


def task_duration(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def idle(driver, seconds):
    """(timer firings a second, animation frames a second, % of a core) over `seconds`."""
    driver.execute_script("window.pageTimerFirings = 0; window.pageFrameFirings = 0;")
    busy = task_duration(driver)
    time.sleep(seconds)
    busy = task_duration(driver) - busy
    timers, frames = driver.execute_script("return [window.pageTimerFirings, window.pageFrameFirings]")
    return timers / seconds, frames / seconds, 100 * busy / seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("--keys", type=int, default=60)
    parser.add_argument("--paste", type=int, default=1_000_000)
    args = parser.parse_args()
    page = args.page.resolve()

    driver = start_browser(800, 600)
    try:
        with tempfile.TemporaryDirectory() as folder:
            empty = empty_page(page, folder)
            calendar_times, empty_times = [], []
            # One warm-up load of each first, as for the window's starts.
            for page_file in (empty, page):
                driver.get(page_file.as_uri())
                paint_time(driver, "first-paint")
            for _ in range(args.runs):
                driver.get(empty.as_uri())
                empty_times.append(paint_time(driver, "first-paint"))
                driver.get(page.as_uri())
                calendar_times.append(paint_time(driver, "first-contentful-paint"))
        first_screen = statistics.median(calendar_times)
        empty_paint = statistics.median(empty_times)

        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_TIMERS})
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.get(page.as_uri())
        while "year?" not in driver.execute_script("return document.getElementById('screen-text').textContent"):
            time.sleep(0.02)
        took, in_task = [], 0
        for i in range(args.keys):
            key = "1" if i % 2 == 0 else "Backspace"
            duration, first_line = driver.execute_script(KEY_IN_ONE_TASK, key)
            took.append(duration)
            in_task += first_line == ("year? 1" if key == "1" else "year?")
        took.sort()
        question = idle(driver, args.idle_seconds)
        for key in ("2", "0", "2", "4", "Enter", "1", "3", "Enter", "g", "Enter"):
            driver.execute_script(KEY_IN_ONE_TASK, key)
        while "Unhandled" not in driver.execute_script("return document.getElementById('screen-text').textContent"):
            time.sleep(0.02)
        report = idle(driver, args.idle_seconds)

        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": CATCH_MEMORY})
        driver.get(page.as_uri())
        while "year?" not in driver.execute_script("return document.getElementById('screen-text').textContent"):
            time.sleep(0.02)
        request = "2024\r\n11\r\ng\r\n"
        start = time.monotonic()
        driver.execute_script(PASTE, args.paste - len(request), request)
        typed = False  # an aborted module never shows the month
        while not typed and time.monotonic() - start < 300:
            typed = "NOVEMBER" in driver.execute_script("return document.getElementById('screen-text').textContent")
            time.sleep(0.01)
        paste_seconds = time.monotonic() - start
        memory = driver.execute_script("return window.moduleMemory.buffer.byteLength")
    finally:
        driver.quit()

    rows = [
        ("first complete screen (median of %d; empty page: its first paint)" % args.runs,
         f"{first_screen:.1f} ms", f"{empty_paint:.1f} ms", f"{first_screen / empty_paint:.2f}x", "<= 1.5x",
         first_screen <= 1.5 * empty_paint),
        (f"keydown handler to canvas, median ({args.keys} keys: 1 and Backspace)", f"{took[len(took) // 2]:.2f} ms",
         "", "", "", None),
        ("keydown handler to canvas, p90", f"{took[int(len(took) * 0.9)]:.2f} ms", "", "", "", None),
        ("keys on the canvas in their keydown's own task", f"{in_task} of {args.keys}", "", "", "all",
         in_task == args.keys),
        (f"timers and frames a second while a question waits ({args.idle_seconds:g} s)",
         f"{question[0]:.1f} /s, {question[1]:.1f} /s", "", "", "blink only (2 /s), 0 frames",
         question[0] <= 2.05 and question[1] == 0),
        ("processor of the page's main thread while a question waits", f"{question[2]:.3f} %", "", "", "~0 %", None),
        ("timers and frames a second while a report box waits", f"{report[0]:.1f} /s, {report[1]:.1f} /s", "", "",
         "0", report[0] == 0 and report[1] == 0),
        ("processor of the page's main thread while a report box waits", f"{report[2]:.3f} %", "", "", "~0 %", None),
        (f"{args.paste:,}-character paste: typed in", f"{paste_seconds:.2f} s" if typed else "never (300 s)", "",
         "", "no abort", typed),
        ("module's memory after that paste", f"{memory / (1 << 20):.1f} MB", "", "", "< 16 MB", memory < 16 << 20),
    ]
    print("| Figure (page in headless Chromium) | Page | Empty page | Ratio | Target | Met |")
    print("|---|---|---|---|---|---|")
    for name, value, other, ratio, target, met in rows:
        print(f"| {name} | {value} | {other} | {ratio} | {target} | {'' if met is None else 'met' if met else 'not met'} |")


main()
