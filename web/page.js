// SPDX-License-Identifier: MIT
"use strict";
// The page's side of the calendar: it hands the browser's events to the
// module (web/page_exports.cpp), and after each puts the cells that changed
// into the canvas, the screen's text into the page, and sets its one timer,
// which runs only while the cursor blinks, a pause lasts or a paste goes on.
// A key is drawn in the same task as its keydown.
(function () {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const screenText = document.getElementById("screen-text");
  const endedLine = document.getElementById("ended");
  const ScreenWidth = 640, ScreenHeight = 400, Columns = 80, Rows = 25;
  let module = null;
  let image = null;
  let timer = null;
  let ended = false;

  // The screen at the largest whole scale of device pixels that fits the
  // window, centred; smoothly shrunk to fit only below 640x400. Once the
  // calendar has ended, the line that says so stays below the screen.
  function place() {
    const ratio = window.devicePixelRatio || 1;
    const reserved = ended ? endedLine.offsetHeight : 0;
    const width = Math.floor(window.innerWidth * ratio);
    const height = Math.max(1, Math.floor((window.innerHeight - reserved) * ratio));
    const scale = Math.min(Math.floor(width / ScreenWidth), Math.floor(height / ScreenHeight));
    let shownWidth, shownHeight;
    if (scale >= 1) {
      shownWidth = ScreenWidth * scale;
      shownHeight = ScreenHeight * scale;
    } else {
      const shrink = Math.min(width / ScreenWidth, height / ScreenHeight);
      shownWidth = Math.max(1, Math.round(ScreenWidth * shrink));
      shownHeight = Math.max(1, Math.round(ScreenHeight * shrink));
    }
    canvas.classList.toggle("shrunk", scale < 1);
    canvas.style.width = shownWidth / ratio + "px";
    canvas.style.height = shownHeight / ratio + "px";
    canvas.style.left = Math.floor((width - shownWidth) / 2) / ratio + "px";
    canvas.style.top = Math.floor((height - shownHeight) / 2) / ratio + "px";
  }

  // Puts what the module changed into the page and sets the timer.
  function show() {
    const state = new Int32Array(module.HEAPU8.buffer, module._page_update(), 7);
    const [x, y, width, height, nextWake, hasEnded, textChanged] = state;
    if (width > 0) context.putImageData(image, 0, 0, x, y, width, height);
    if (textChanged) screenText.textContent = module.UTF8ToString(module._page_text());
    if (timer !== null) clearTimeout(timer);
    timer = nextWake >= 0 ? setTimeout(onTimer, nextWake) : null;
    if (hasEnded && !ended) end();
  }

  function onTimer() {
    timer = null;
    module._page_timer();
    show();
  }

  // The process cannot close the tab: the last screen stays, dimmed, and a
  // line below it says how to start again.
  function end() {
    ended = true;
    canvas.classList.add("ended");
    endedLine.hidden = false;
    place();
  }

  function withString(text, use) {
    const size = module.lengthBytesUTF8(text) + 1;
    const address = module._malloc(size);
    module.stringToUTF8(text, address, size);
    try {
      return use(address);
    } finally {
      module._free(address);
    }
  }

  function onKeyDown(event) {
    if (ended || event.isComposing) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState("AltGraph") ? 8 : 0) | (event.metaKey ? 16 : 0);
    const taken = withString(event.key, (key) =>
      withString(event.code, (code) => module._page_key(key, code, modifiers, event.repeat ? 1 : 0)));
    if (taken) event.preventDefault();
    show();
  }

  function onPaste(event) {
    if (ended) return;
    event.preventDefault();
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (text === "") return;
    withString(text, (address) => module._page_paste(address));
    show();
  }

  function onCopy(event) {
    if (ended || !event.clipboardData) return;
    event.preventDefault();
    event.clipboardData.setData("text/plain", module.UTF8ToString(module._page_copied_text()));
  }

  function onMouse(event) {
    if (ended || event.button !== 0) return;
    const box = canvas.getBoundingClientRect();
    const column = Math.floor((event.clientX - box.left) / box.width * Columns) + 1;
    const row = Math.floor((event.clientY - box.top) / box.height * Rows) + 1;
    module._page_mouse(event.type === "mousedown" ? 1 : 0, row, column);
    show();
  }

  place();
  window.addEventListener("resize", place);
  // The module is compiled and started at once, in this task (it is small),
  // so that the first screen is in the page's first frame.
  {
    module = createCalendarModule();
    image = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, module._page_pixels(),
      ScreenWidth * ScreenHeight * 4), ScreenWidth, ScreenHeight);
    module._page_start();
    show();
    document.addEventListener("keydown", onKeyDown);
    document.addEventListener("paste", onPaste);
    document.addEventListener("copy", onCopy);
    canvas.addEventListener("mousedown", onMouse);
    canvas.addEventListener("mouseup", onMouse);
  }
})();
