// SPDX-License-Identifier: MIT
"use strict";
// The page's side of the calendar: it hands the browser's events to the
// module (web/page_exports.cpp), and after each puts the cells that changed
// into the canvas, the screen's text into the page, what changed into the
// live region, lays the dialog over a report box, and sets its one timer,
// which runs only while the cursor blinks or a pause lasts; a paste goes on
// in the tasks that follow. A key is drawn in the same task as its keydown.
//
// Keys come from keydown as they did before phones; a soft keyboard or an
// input method needs an editable element to type into, the hidden
// #keyboard, whose text is taken as it is committed and never kept.
(function () {
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const keyboard = document.getElementById("keyboard");
  const screenText = document.getElementById("screen-text");
  const said = document.getElementById("said");
  const endedLine = document.getElementById("ended");
  const box = document.getElementById("box");
  const boxTitle = document.getElementById("box-title");
  const boxText = document.getElementById("box-text");
  const boxButtons = Array.from(box.querySelectorAll("button"));
  const inUse = document.getElementById("in-use");
  const ScreenWidth = 640, ScreenHeight = 400, Columns = 80, Rows = 25;
  const ButtonNames = ["Yes", "No", "OK"];
  // UTF-16 units of a paste, or of a commit, handed to the module at a time.
  const PastePiece = 4096;
  let module = null;
  let image = null;
  let timer = null;
  const goOn = new MessageChannel();
  let goingOn = false;
  let ended = false;
  let cursor = { row: 0, column: 0 };  // where the calendar's cursor stood at the last update
  let boxShown = null;  // the box the dialog stands for: its place, title and text; null for none
  let focusing = false;  // the script itself is moving the focus to a button
  let saidAgain = false;
  const pastes = [];  // pasted texts not yet handed in whole, oldest first
  let pasteAt = 0;    // where the next piece of pastes[0] starts

  // A phone or a tablet, whose user reads with a finger on the glass: there
  // the screen is never drawn smaller than a CSS pixel a font pixel (a cell
  // 8 CSS pixels wide), and what does not fit is a swipe or a pinch away.
  function onTouchScreen() {
    return window.matchMedia("(pointer: coarse)").matches;
  }

  // The part of the page that can be seen: the visual viewport, which a
  // soft keyboard makes shorter, unless the user has zoomed by hand, where
  // the layout viewport stands for it so that a pinch never moves the
  // screen under the fingers. `left` and `top` are where it stands in the
  // layout viewport, `pageLeft` and `pageTop` in the page.
  function visibleArea(phone) {
    const view = window.visualViewport;
    if (view && (phone ? Math.abs(view.scale - 1) <= 0.001 : view.scale <= 1.001)) {
      return { left: view.offsetLeft, top: view.offsetTop, pageLeft: view.pageLeft, pageTop: view.pageTop,
               width: view.width, height: view.height };
    }
    const root = document.documentElement;
    return { left: 0, top: 0, pageLeft: window.scrollX, pageTop: window.scrollY,
             width: root.clientWidth, height: root.clientHeight };
  }

  // The screen centred in what can be seen: at the largest whole scale of
  // device pixels that fits where 640x400 fits, and smoothly shrunk to fit
  // where it does not; on a touch screen never below a CSS pixel a font
  // pixel, in whole device pixels, and along a side where it is then larger
  // than what can be seen it starts at the page's edge and the page scrolls
  // to it. Once the calendar has ended, the line that says so stays at the
  // bottom of what can be seen, over the margin or the dimmed screen, which
  // keeps its scale.
  function place() {
    const ratio = window.devicePixelRatio || 1;
    const phone = onTouchScreen();
    document.documentElement.classList.toggle("phone", phone);
    const area = visibleArea(phone);
    const fit = Math.min(area.width / ScreenWidth, area.height / ScreenHeight);
    const fitted = fit >= 1  // device pixels a font pixel
      ? Math.min(Math.floor(area.width * ratio / ScreenWidth), Math.floor(area.height * ratio / ScreenHeight))
      : fit * ratio;
    const scale = phone ? Math.max(fitted, Math.ceil(ratio)) : fitted;
    const shownWidth = Math.max(1, Math.round(ScreenWidth * scale));
    const shownHeight = Math.max(1, Math.round(ScreenHeight * scale));
    canvas.classList.toggle("shrunk", !phone && fit < 1);
    stage.style.width = shownWidth / ratio + "px";
    stage.style.height = shownHeight / ratio + "px";
    const along = (start, length, shown) => shown > length * ratio && phone ? 0
      : Math.round(start * ratio + (length * ratio - shown) / 2) / ratio;
    stage.style.left = along(phone ? area.pageLeft : area.left, area.width, shownWidth) + "px";
    stage.style.top = along(phone ? area.pageTop : area.top, area.height, shownHeight) + "px";
    endedLine.style.top = area.top + area.height - endedLine.offsetHeight + "px";
    endedLine.style.bottom = "auto";
  }

  // On a touch screen the part in use is scrolled into view whenever the
  // cursor moves or the screen changes: the cursor's row from its first
  // column to a little past the cursor, and the rows above it that a month
  // takes, as much of that as can be seen, the cursor's end first. A user's
  // swipe away stays until the calendar writes again.
  const InUseRows = 10, InUseColumnsPast = 2;
  function follow(row, column) {
    if (!onTouchScreen() || row < 1 || column < 1 || boxShown !== null) return;
    const area = visibleArea(true);
    const cellWidth = stage.offsetWidth / Columns, cellHeight = stage.offsetHeight / Rows;
    const right = Math.min(Columns, column + InUseColumnsPast) * cellWidth;
    const bottom = row * cellHeight;
    const width = Math.min(right, area.width);
    const height = Math.min(Math.min(row, InUseRows) * cellHeight, area.height);
    inUse.style.left = right - width + "px";
    inUse.style.top = bottom - height + "px";
    inUse.style.width = width + "px";
    inUse.style.height = height + "px";
    // The field stands on the cursor's cell, where a browser that scrolls
    // the focused field into view, or an input method's window, looks for it.
    keyboard.style.left = (column - 1) * cellWidth + "px";
    keyboard.style.top = (row - 1) * cellHeight + "px";
    inUse.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  // The hidden field is named after the question the calendar asks: its
  // cursor's row up to the cursor, less the answer typed after the first
  // question mark.
  function questionAt(text, row, column) {
    const line = (text.split("\n")[row - 1] || "").slice(0, Math.max(0, column - 1));
    const mark = line.indexOf("?");
    return (mark >= 0 ? line.slice(0, mark + 1) : line).trim() || "Type your answer";
  }

  // Puts what the module changed into the page and sets the timer.
  function show() {
    feedPaste();
    const state = new Int32Array(module.HEAPU8.buffer, module._page_update(), 10);
    const [x, y, width, height, nextWake, hasEnded, textChanged, announced, row, column] = state;
    if (width > 0) context.putImageData(image, 0, 0, x, y, width, height);
    if (textChanged) screenText.textContent = module.UTF8ToString(module._page_text());
    if (announced) say(module.UTF8ToString(module._page_announcement()));
    showBox();
    if (textChanged || row !== cursor.row || column !== cursor.column) {
      cursor = { row, column };
      if (boxShown === null) keyboard.setAttribute("aria-label", questionAt(screenText.textContent, row, column));
      follow(row, column);
    }
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (nextWake === 0 || (pastes.length > 0 && module._page_wants_paste())) {
      goOnSoon();
    } else if (nextWake > 0) {
      timer = setTimeout(onTimer, nextWake);
    }
    if (hasEnded && !ended) end();
  }

  function onTimer() {
    timer = null;
    module._page_timer();
    show();
  }

  // A paste goes on in the next task, after any events that came meanwhile:
  // a message, not a timer, which the browser would hold back by 4 ms each.
  function goOnSoon() {
    if (goingOn) return;
    goingOn = true;
    goOn.port2.postMessage(null);
  }

  goOn.port1.onmessage = () => {
    goingOn = false;
    onTimer();
  };

  // The same words twice in a row are news too: the region's text then
  // differs by a trailing no-break space.
  function say(text) {
    saidAgain = !saidAgain;
    said.textContent = saidAgain ? text : text + "\u00A0";
  }

  // Lays the dialog over the report box the canvas shows, its buttons over
  // the box's buttons, and keeps the browser's focus on the button that has
  // the box's focus; the rest of the page is inert meanwhile. When the box
  // goes, the focus goes back to the screen's keyboard.
  function showBox() {
    const b = new Int32Array(module.HEAPU8.buffer, module._page_box(), 17);
    const [open, focused, top, left, columns, rows, buttonCount] = b;
    const key = open ? Array.from(b.subarray(2, 15)).join(",") + module.UTF8ToString(b[15]) +
      module.UTF8ToString(b[16]) : null;
    if (key !== boxShown) {
      boxShown = key;
      box.hidden = !open;
      keyboard.inert = screenText.inert = !!open;
      if (!open) {
        if (!ended) keyboard.focus({ preventScroll: true });
        return;
      }
      boxTitle.textContent = module.UTF8ToString(b[15]);
      boxText.textContent = module.UTF8ToString(b[16]);
      box.style.left = left / Columns * 100 + "%";
      box.style.top = top / Rows * 100 + "%";
      box.style.width = columns / Columns * 100 + "%";
      box.style.height = rows / Rows * 100 + "%";
      boxButtons.forEach((button, i) => {
        button.hidden = i >= buttonCount;
        if (button.hidden) return;
        const [answer, row, firstColumn, width] = b.subarray(7 + 4 * i, 11 + 4 * i);
        button.textContent = ButtonNames[answer];
        // Over its cells, and on a touch screen at least a finger's width
        // and height (--tap), about their centre.
        const across = width / columns * 100, down = 1 / rows * 100;
        button.style.width = `max(${across}%, var(--tap))`;
        button.style.height = `max(${down}%, var(--tap))`;
        button.style.left = `calc(${(firstColumn + width / 2) / columns * 100}% - max(${across}%, var(--tap)) / 2)`;
        button.style.top = `calc(${(row + 0.5) / rows * 100}% - max(${down}%, var(--tap)) / 2)`;
      });
      if (onTouchScreen()) boxButtons[focused].scrollIntoView({ block: "nearest", inline: "nearest" });
    }
    if (open && document.activeElement !== boxButtons[focused]) {
      focusing = true;
      boxButtons[focused].focus({ preventScroll: true });
      focusing = false;
    }
  }

  // The process cannot close the tab: the last screen stays, dimmed, and a
  // line below it says how to start again.
  function end() {
    ended = true;
    pastes.length = 0;
    canvas.classList.add("ended");
    endedLine.hidden = false;
    keyboard.inert = true;
    keyboard.blur();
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

  function sendKey(key, code, modifiers, repeated) {
    return withString(key, (k) => withString(code, (c) => module._page_key(k, c, modifiers, repeated ? 1 : 0)));
  }

  function onKeyDown(event) {
    // An input method's keys are its own; what it commits comes as input.
    if (ended || event.isComposing || event.keyCode === 229) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState("AltGraph") ? 8 : 0) | (event.metaKey ? 16 : 0);
    if (sendKey(event.key, event.code, modifiers, event.repeat)) event.preventDefault();
    show();
  }

  // Where the piece of `text` that starts at `start` ends: PastePiece units
  // on, or one more so that neither a surrogate pair nor a CR LF is cut.
  function pieceEnd(text, start) {
    let end = Math.min(text.length, start + PastePiece);
    const last = text.charCodeAt(end - 1);
    if (end < text.length && ((last >= 0xD800 && last <= 0xDBFF) || (last === 13 && text.charCodeAt(end) === 10))) {
      end += 1;
    }
    return end;
  }

  // Committed text goes in as typed, all of it in this task, but in the
  // pieces of a paste: a phone's clipboard button commits a whole text at
  // once, which must never be whole in the module's memory, nor its keys.
  function commit(text) {
    for (let start = 0; text && start < text.length;) {
      const end = pieceEnd(text, start);
      withString(text.slice(start, end), (address) => module._page_commit(address));
      start = end;
    }
  }

  // Text from a soft keyboard or an input method, before it reaches
  // #keyboard: taken as typed, and kept out of the element. A composition's
  // text is taken when it ends; what cannot be stopped here is taken from
  // the element by onInput.
  function onBeforeInput(event) {
    if (ended || event.isComposing || event.inputType === "insertCompositionText" || !event.cancelable) return;
    event.preventDefault();
    if (event.inputType === "insertText" || event.inputType === "insertReplacementText") {
      commit(event.data !== null ? event.data : event.dataTransfer ? event.dataTransfer.getData("text/plain") : "");
    } else if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      commit("\n");
    } else if (event.inputType === "deleteContentBackward") {
      sendKey("Backspace", "Backspace", 0, false);
    } else {
      return;
    }
    show();
  }

  function onInput(event) {
    if (ended || event.isComposing || keyboard.value === "") return;
    const text = keyboard.value;
    keyboard.value = "";
    commit(text);
    show();
  }

  function onCompositionEnd(event) {
    keyboard.value = "";
    if (ended) return;
    commit(event.data);
    show();
  }

  // A long paste is handed in piece by piece as the module asks for it, so
  // that neither it nor its keys are ever whole in the module's memory.
  function feedPaste() {
    while (pastes.length > 0 && module._page_wants_paste()) {
      const text = pastes[0];
      const end = pieceEnd(text, pasteAt);
      const taken = withString(text.slice(pasteAt, end), (address) => module._page_paste(address, pasteAt > 0 ? 1 : 0));
      pasteAt = taken ? end : text.length;
      if (pasteAt >= text.length) {
        pastes.shift();
        pasteAt = 0;
      }
    }
  }

  function onPaste(event) {
    if (ended) return;
    event.preventDefault();
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (text === "") return;
    pastes.push(text);
    show();
  }

  function onCopy(event) {
    if (ended || !event.clipboardData) return;
    event.preventDefault();
    event.clipboardData.setData("text/plain", module.UTF8ToString(module._page_copied_text()));
  }

  // A tap or a click anywhere gives the keyboard's focus back where it
  // belongs, which opens a phone's soft keyboard: to the screen, or to the
  // box's button while a box is up.
  function onClick(event) {
    if (ended || boxButtons.includes(event.target)) return;
    if (boxShown === null) {
      keyboard.focus({ preventScroll: true });
    } else {
      showBox();
    }
  }

  // A new size (a turn of the phone, a soft keyboard) lays the screen out
  // again and brings the part in use back into view; a scroll only keeps
  // the screen in what can be seen.
  function resized() {
    place();
    follow(cursor.row, cursor.column);
  }

  place();
  window.addEventListener("resize", resized);
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", resized);
    window.visualViewport.addEventListener("scroll", place);
  }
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
    document.addEventListener("click", onClick);
    keyboard.addEventListener("beforeinput", onBeforeInput);
    keyboard.addEventListener("input", onInput);
    keyboard.addEventListener("compositionend", onCompositionEnd);
    boxButtons.forEach((button, i) => {
      button.addEventListener("click", () => {
        module._page_box_button(i, 1);
        show();
      });
      button.addEventListener("focus", () => {
        if (focusing) return;
        module._page_box_button(i, 0);
        show();
      });
    });
    keyboard.focus({ preventScroll: true });
  }
})();
