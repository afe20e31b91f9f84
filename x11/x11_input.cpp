// SPDX-License-Identifier: MIT
#include "x11/x11_input.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <utility>

#include "x11/selection_text.h"

namespace {

bool isAlt(KeySym symbol) {
  return symbol == XK_Alt_L || symbol == XK_Alt_R || symbol == XK_Meta_L || symbol == XK_Meta_R;
}

// Levels of a key looked at for the symbols that make a modifier Alt or
// NumLock: Alt_L shares its key with Meta_L one level up.
constexpr int LevelsLookedAt = 2;

XIM openMethod(Display* display) {
  if (XSetLocaleModifiers("") != nullptr) {
    if (XIM method = XOpenIM(display, nullptr, nullptr, nullptr)) return method;
  }
  // XMODIFIERS names an input method server that is not there: Xlib's own
  // still composes.
  if (XSetLocaleModifiers("@im=none") == nullptr) return nullptr;
  return XOpenIM(display, nullptr, nullptr, nullptr);
}

}  // namespace

X11Input::X11Input(const X11Display& x, Window window, long windowEvents)
    : x_(x), window_(window), windowEvents_(windowEvents) {}

void X11Input::openInputMethod() {
  if (tried_) return;
  tried_ = true;
  // With the method rather than at the first key, which would wait for the
  // server twice, and after the first frame rather than before it.
  findModifierMasks();
  if (XSupportsLocale() == False) std::setlocale(LC_CTYPE, "C");
  takeMethod();
}

void X11Input::takeMethod() {
  method_ = openMethod(x_.display);
  if (method_ == nullptr) return;
  XIMCallback destroyed{reinterpret_cast<XPointer>(this), methodDestroyed};
  XSetIMValues(method_, XNDestroyCallback, &destroyed, nullptr);
  context_ = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window_,
                       XNFocusWindow, window_, nullptr);
  if (context_ == nullptr) return;
  long wanted = 0;
  XGetICValues(context_, XNFilterEvents, &wanted, nullptr);
  // Xlib's own input method asks for releases too, and composes from
  // presses alone: a key is one event, one wake-up.
  wanted &= ~KeyReleaseMask;
  if ((wanted & ~windowEvents_) != 0) XSelectInput(x_.display, window_, windowEvents_ | wanted);
  XSetICFocus(context_);
}

bool X11Input::filter(XEvent& event) {
  if (!tried_) return false;
  // Without a context Xlib still filters the news of a server that starts.
  const bool asked = context_ != nullptr;
  const auto start = std::chrono::steady_clock::now();
  const bool taken = XFilterEvent(&event, XNone) == True;
  if (asked && context_ != nullptr && std::chrono::steady_clock::now() - start > InputMethodPatience) giveUpMethod();
  followServer();
  return taken;
}

// Called by Xlib once the server is gone, with the method and its context
// already closed: only what the program holds of them is dropped here. A
// method that the program closed itself is none of its business any more.
void X11Input::methodDestroyed(XIM method, XPointer self, XPointer) {
  auto* input = reinterpret_cast<X11Input*>(self);
  if (method != input->method_) return;
  input->context_ = nullptr;
  input->method_ = nullptr;
  input->methodLost_ = true;
}

// Called by Xlib, inside XFilterEvent, when a server registers itself.
void X11Input::serverStarted(Display*, XPointer self, XPointer) {
  reinterpret_cast<X11Input*>(self)->serverStarted_ = true;
}

void X11Input::giveUpMethod() {
  XIC context = std::exchange(context_, nullptr);
  XIM method = std::exchange(method_, nullptr);
  XDestroyIC(context);
  XCloseIM(method);
}

// Outside Xlib's own walk of its callbacks, which these calls change.
void X11Input::followServer() {
  if (std::exchange(methodLost_, false) && !serverWatched_) {
    serverWatched_ = XRegisterIMInstantiateCallback(x_.display, nullptr, nullptr, nullptr, serverStarted,
                                                    reinterpret_cast<XPointer>(this)) == True;
  }
  if (!std::exchange(serverStarted_, false) || context_ != nullptr) return;
  XUnregisterIMInstantiateCallback(x_.display, nullptr, nullptr, nullptr, serverStarted,
                                   reinterpret_cast<XPointer>(this));
  serverWatched_ = false;
  takeMethod();
}

PressedKey X11Input::pressOf(XKeyEvent& event, std::string& text) {
  if (context_ == nullptr) {
    std::array<char, 32> bytes{};
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&event, bytes.data(), static_cast<int>(bytes.size()), &symbol, nullptr);
    // Xlib's own lookup gives ISO 8859-1.
    text = utf8OfSelectionText(std::string_view(bytes.data(), static_cast<std::size_t>(std::max(length, 0))),
                               SelectionEncoding::Latin1);
    return PressedKey{static_cast<std::uint32_t>(symbol), baseSymbolOf(event), modifiersOf(event.state), text};
  }
  KeySym symbol = NoSymbol;
  Status status = XLookupNone;
  text.resize(32);
  int length = Xutf8LookupString(context_, &event, text.data(), static_cast<int>(text.size()), &symbol, &status);
  if (status == XBufferOverflow) {
    text.resize(static_cast<std::size_t>(length));
    length = Xutf8LookupString(context_, &event, text.data(), static_cast<int>(text.size()), &symbol, &status);
  }
  const bool hasText = status == XLookupChars || status == XLookupBoth;
  const bool hasSymbol = status == XLookupKeySym || status == XLookupBoth;
  text.resize(hasText && length > 0 ? static_cast<std::size_t>(length) : 0);
  PressedKey press;
  press.symbol = hasSymbol ? static_cast<std::uint32_t>(symbol) : 0;
  press.baseSymbol = baseSymbolOf(event);
  press.modifiers = modifiersOf(event.state);
  press.text = text;
  return press;
}

PressedKey X11Input::plainPressOf(XKeyEvent& event) {
  KeySym symbol = NoSymbol;
  XLookupString(&event, nullptr, 0, &symbol, nullptr);
  return PressedKey{static_cast<std::uint32_t>(symbol), baseSymbolOf(event), modifiersOf(event.state), {}};
}

void X11Input::mappingChanged(XEvent& event) {
  XRefreshKeyboardMapping(&event.xmapping);
  if (event.xmapping.request == MappingModifier || event.xmapping.request == MappingKeyboard) findModifierMasks();
}

KeyModifiers X11Input::modifiersOf(unsigned state) const {
  KeyModifiers modifiers;
  modifiers.shift = (state & ShiftMask) != 0;
  modifiers.ctrl = (state & ControlMask) != 0;
  modifiers.alt = (state & altMask_) != 0;
  modifiers.numLock = (state & numLockMask_) != 0;
  return modifiers;
}

// The key's first level in the group the press was made in; none for a
// press that the input method made up (key code 0).
std::uint32_t X11Input::baseSymbolOf(const XKeyEvent& event) const {
  if (event.keycode == 0) return 0;
  const auto group = static_cast<unsigned>(XkbGroupForCoreState(event.state));
  return static_cast<std::uint32_t>(XkbKeycodeToKeysym(x_.display, static_cast<KeyCode>(event.keycode), group, 0));
}

void X11Input::findModifierMasks() {
  altMask_ = 0;
  numLockMask_ = 0;
  XModifierKeymap* map = XGetModifierMapping(x_.display);
  if (map == nullptr) return;
  for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
    for (int i = 0; i < map->max_keypermod; ++i) {
      const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
      if (code == 0) continue;
      for (int level = 0; level < LevelsLookedAt; ++level) {
        const KeySym symbol = XkbKeycodeToKeysym(x_.display, code, 0, level);
        if (isAlt(symbol)) altMask_ |= 1U << modifier;
        if (symbol == XK_Num_Lock) numLockMask_ |= 1U << modifier;
      }
    }
  }
  XFreeModifiermap(map);
}
