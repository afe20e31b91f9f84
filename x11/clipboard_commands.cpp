// SPDX-License-Identifier: MIT
#include "x11/clipboard_commands.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "screen/clipboard_text.h"

namespace {

// The reader counts milliseconds on the loop's clock.
std::uint64_t millisecondsOf(std::chrono::steady_clock::time_point time) {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

}  // namespace

// Only notes what is wanted; serve does the work. Repeated requests before the next serve merge
// into one, a copy keeping the time of the latest key press.
void ClipboardCommands::request(WindowCommand command, Time time) {
  if (command == WindowCommand::Copy) {
    copyRequested_ = true;
    copyTime_ = time;
  }
  if (command == WindowCommand::Paste) pasteRequested_ = true;
}

void ClipboardCommands::ownPrimary(std::string text, Time time) { primary_.own(std::move(text), time); }

void ClipboardCommands::serve(const XSelectionRequestEvent& request) {
  (request.selection == primary_.selection() ? primary_ : owner_).serve(request);
}

// Both owners are told of every clear, unlike a request, which goes to the one whose selection it
// names.
void ClipboardCommands::lose(const XSelectionClearEvent& clear) {
  owner_.lose(clear);
  primary_.lose(clear);
}

bool ClipboardCommands::serve(const TextScreen& shown) {
  // The flags are cleared before the work, so each request is served once and a copy that fails is
  // not tried again in the next round.
  const bool copying = std::exchange(copyRequested_, false);
  const bool pasting = std::exchange(pasteRequested_, false);
  const bool pastingPrimary = std::exchange(primaryPasteRequested_, false);
  // Without the memory for the text the clipboard keeps what it had.
  if (copying) {
    try {
      owner_.own(clipboardTextOfScreen(shown), copyTime_);
    } catch (const std::bad_alloc&) {
    }
  }
  const std::uint64_t now = millisecondsOf(Clock::now());
  if (pasting) reader_.request(now, PastedSelection::Clipboard);
  if (pastingPrimary) reader_.request(now, PastedSelection::Primary);
  std::string text;
  // Called in every round, not just when a paste was asked for, because the owner's text may
  // arrive in a later one.
  const bool received = reader_.serve(now, text);
  if (received) paste(text);
  return copying || pasting || pastingPrimary || received;
}

std::optional<ClipboardCommands::Clock::time_point> ClipboardCommands::giveUpTime() const {
  const std::optional<std::uint64_t> deadline = reader_.deadline();
  if (!deadline) return std::nullopt;
  // The reverse of millisecondsOf: a deadline of 5000 is the point 5000 ms after the steady
  // clock's epoch, so the loop can compare it with its own times.
  return Clock::time_point(std::chrono::milliseconds(*deadline));
}

void ClipboardCommands::paste(std::string_view text) {
  if (text.empty()) return;
  try {
    // All keys are made before the console gets the first, so running out of memory in the
    // conversion leaves no half-typed paste.
    const std::vector<Key> keys = keysOfClipboardText(text);
    console_.paste(keys);
  } catch (const std::bad_alloc&) {
    // Nothing of a paste too large for memory is typed.
  }
}
