/*
 * Turns a request into SDL's modal message box, blocks until it is answered, and converts the
 * pressed button's id back into an answer.
 */
#include "window/message_box.h"

#include <array>

MessageBoxAnswer showWindowMessageBox(SDL_Window* window, const MessageBoxRequest& request) {
  const bool yesNo = request.buttons == MessageBoxButtons::YesNo;
  const MessageBoxAnswer refused = yesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;

  // Each id is the answer's own enum value, which is what lets the result be cast straight back at
  // the end.
  const std::array<SDL_MessageBoxButtonData, 2> yesNoButtons = {{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Yes), "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::No), "No"},
  }};
  const SDL_MessageBoxButtonData okButton = {
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
      static_cast<int>(MessageBoxAnswer::Ok), "OK"};

  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;  // no icon flag: the box shows none
  box.window = window;
  box.title = request.title.data();
  box.message = request.text.data();
  box.numbuttons = yesNo ? 2 : 1;
  box.buttons = yesNo ? yesNoButtons.data() : &okButton;

  // SDL reports -1 when the box closes without a button, so the answers' values must not be
  // negative.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return refused;
  return static_cast<MessageBoxAnswer>(pressed);
}
