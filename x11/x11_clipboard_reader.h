// SPDX-License-Identifier: MIT
#pragma once
// Reading the text of the CLIPBOARD or the PRIMARY selection without ever waiting for its
// owner (see x11/selection_transfer.h for
// the transfer itself, pieces and give-up time included).
//
// The reader has a connection of its own to the X server, opened at the
// first paste, and a hidden window there for each request: its events never
// mix with the windows' own, and the program's own copy (served by the
// event loop on the windows' connection) reaches it like any owner's. The
// event loop polls the descriptor of this connection beside its others
// while a request is out, and calls serve() each turn: nothing here blocks
// on the owner, only the X server's own round trips remain. The requests
// that one paste takes (UTF8_STRING, and with an older owner TARGETS and an
// older type of text) go out one after the other on the same hidden window.
// The clipboard is only read, never taken over, whatever the owner does.

#include <cstdint>
#include <optional>
#include <string>

#include "x11/selection_transfer.h"

// The selection a paste reads: the clipboard's keys read CLIPBOARD, the
// middle button PRIMARY.
enum class PastedSelection { Clipboard, Primary };

class X11ClipboardReader {
 public:
  // `programDisplay`: the program's Display, whose server the reader connects to.
  explicit X11ClipboardReader(void* programDisplay) : programDisplay_(programDisplay) {}
  ~X11ClipboardReader();
  X11ClipboardReader(const X11ClipboardReader&) = delete;
  X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

  // Asks the owner of `selection` for its text at `now` (milliseconds),
  // unless a request is already out: one paste at a time.
  void request(std::uint64_t now, PastedSelection selection);

  // While a request is out: the descriptor its answers come on, and when it
  // is given up; -1 and nothing otherwise.
  int descriptor() const;
  std::optional<std::uint64_t> deadline() const;

  // Takes what the owner did since the last call. Returns true when the
  // request ended (a text, a refusal or the owner's silence); the text, when
  // it came whole, is then in `text`.
  bool serve(std::uint64_t now, std::string& text);

 private:
  bool connect();
  void sendRequest();
  unsigned long atomOf(SelectionTarget target) const;
  void take(const void* event, std::uint64_t now);
  void readProperty(bool answer, std::uint64_t now);
  void endRequest();

  void* programDisplay_;         // the program's Display
  void* display_ = nullptr;      // the reader's own connection, once opened
  unsigned long clipboard_ = 0;  // atoms: the selections,
  unsigned long selection_ = 0;  // the one the request out reads,
  unsigned long utf8_ = 0;       // the text's types,
  unsigned long compoundText_ = 0;
  unsigned long text_ = 0;
  unsigned long targets_ = 0;      // the list of what the owner offers,
  unsigned long incremental_ = 0;  // the mark of a text in pieces,
  unsigned long property_ = 0;     // and the property the owner fills
  unsigned long requestor_ = 0;    // the hidden window of the request out
  std::optional<SelectionTransfer> transfer_;
};
