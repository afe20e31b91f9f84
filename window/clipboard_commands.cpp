#include "window/clipboard_commands.h"

#include <SDL.h>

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
  if (pasting) paste();
  return copying || pasting;
}

// Without the memory for the text the clipboard keeps what it had.
void ClipboardCommands::copy(const TextScreen& shown) {
  try {
    SDL_SetClipboardText(clipboardTextOfScreen(shown).c_str());
  } catch (const std::bad_alloc&) {
  }
}

// SDL waits at most a second for the clipboard's owner to answer (pumping
// events meanwhile, so the window stays served), and gives an empty text when
// it does not: an owner that never answers cannot hold up the window.
void ClipboardCommands::paste() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return;
  try {
    const std::vector<Key> keys = keysOfClipboardText(text);
    session_.paste(keys);
  } catch (const std::bad_alloc&) {
    // Nothing of a paste too large for memory is typed.
  }
  SDL_free(text);
}
