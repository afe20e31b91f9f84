// SPDX-License-Identifier: MIT
#include "window/clipboard_commands.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "screen/clipboard_text.h"

void ClipboardCommands::request(WindowCommand command) {
  if (command == WindowCommand::Copy) copyRequested_ = true;
  if (command == WindowCommand::Paste) pasteRequested_ = true;
}

bool ClipboardCommands::serve(const TextScreen& shown) {
  const bool copying = std::exchange(copyRequested_, false);
  const bool pasting = std::exchange(pasteRequested_, false);
  if (copying) copy(shown);
  if (pasting) {
    if (reader_.available()) {
      reader_.request(SDL_GetTicks64());
    } else {
      pasteFromLibrary();
    }
  }
  std::string text;
  const bool received = reader_.serve(SDL_GetTicks64(), text);
  if (received) paste(text);
  return copying || pasting || received;
}

// Without the memory for the text the clipboard keeps what it had.
void ClipboardCommands::copy(const TextScreen& shown) {
  try {
    SDL_SetClipboardText(clipboardTextOfScreen(shown).c_str());
  } catch (const std::bad_alloc&) {
  }
}

// The library waits for the owner, and what it does about one that does not
// answer is its own.
void ClipboardCommands::pasteFromLibrary() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return;
  paste(text);
  SDL_free(text);
}

void ClipboardCommands::paste(std::string_view text) {
  if (text.empty()) return;
  try {
    const std::vector<Key> keys = keysOfClipboardText(text);
    session_.paste(keys);
  } catch (const std::bad_alloc&) {
    // Nothing of a paste too large for memory is typed.
  }
}
