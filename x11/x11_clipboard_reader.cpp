// SPDX-License-Identifier: MIT
#include "x11/x11_clipboard_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <string_view>

namespace {

// How much of a property one read asks for, in 32-bit units: more than any
// piece or single-request text can hold (the X server's largest request is
// 16 MiB), so each value is read and deleted whole in one round trip.
constexpr long WholeProperty = 0x1000000;

struct XFreeDeleter {
  void operator()(unsigned char* data) const {
    if (data != nullptr) XFree(data);
  }
};

}  // namespace

X11ClipboardReader::~X11ClipboardReader() {
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

bool X11ClipboardReader::connect() {
  if (display_ != nullptr) return true;
  if (programDisplay_ == nullptr) return false;
  Display* display = XOpenDisplay(DisplayString(static_cast<Display*>(programDisplay_)));
  if (display == nullptr) return false;
  char clipboard[] = "CLIPBOARD";
  char utf8[] = "UTF8_STRING";
  char compoundText[] = "COMPOUND_TEXT";
  char text[] = "TEXT";
  char targets[] = "TARGETS";
  char incremental[] = "INCR";
  char property[] = "PERPETUAL_CALENDAR_PASTE";
  char* names[] = {clipboard, utf8, compoundText, text, targets, incremental, property};
  Atom atoms[7] = {};
  if (XInternAtoms(display, names, 7, False, atoms) == 0) {
    XCloseDisplay(display);
    return false;
  }
  display_ = display;
  clipboard_ = atoms[0];
  utf8_ = atoms[1];
  compoundText_ = atoms[2];
  text_ = atoms[3];
  targets_ = atoms[4];
  incremental_ = atoms[5];
  property_ = atoms[6];
  return true;
}

void X11ClipboardReader::request(std::uint64_t now, PastedSelection selection) {
  if (transfer_ || !connect()) return;
  selection_ = selection == PastedSelection::Primary ? XA_PRIMARY : clipboard_;
  auto* display = static_cast<Display*>(display_);
  // An unmapped window that reports changes of its properties: the pieces
  // of a text in pieces are announced that way.
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  requestor_ = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, InputOnly, nullptr, CWEventMask,
                             &attributes);
  transfer_.emplace(now);
  sendRequest();
}

// The request that the transfer has made due, if any.
void X11ClipboardReader::sendRequest() {
  const std::optional<SelectionTarget> target = transfer_->takeRequest();
  if (!target) return;
  auto* display = static_cast<Display*>(display_);
  XConvertSelection(display, selection_, atomOf(*target), property_, requestor_, CurrentTime);
  XFlush(display);
}

unsigned long X11ClipboardReader::atomOf(SelectionTarget target) const {
  switch (target) {
    case SelectionTarget::Utf8String:
      return utf8_;
    case SelectionTarget::Targets:
      return targets_;
    case SelectionTarget::CompoundText:
      return compoundText_;
    case SelectionTarget::String:
      return XA_STRING;
    case SelectionTarget::Text:
      return text_;
  }
  return utf8_;
}

int X11ClipboardReader::descriptor() const {
  return transfer_ ? ConnectionNumber(static_cast<Display*>(display_)) : -1;
}

std::optional<std::uint64_t> X11ClipboardReader::deadline() const {
  if (!transfer_) return std::nullopt;
  return transfer_->deadline();
}

bool X11ClipboardReader::serve(std::uint64_t now, std::string& text) {
  if (!transfer_) return false;
  auto* display = static_cast<Display*>(display_);
  while (!transfer_->finished() && XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    take(&event, now);
    if (!transfer_->finished()) sendRequest();
  }
  transfer_->passTime(now);
  if (!transfer_->finished()) return false;
  text = transfer_->takeText();
  endRequest();
  return true;
}

// Events for windows of earlier requests are left: their transfers are over.
void X11ClipboardReader::take(const void* anyEvent, std::uint64_t now) {
  const auto& event = *static_cast<const XEvent*>(anyEvent);
  if (event.xany.window != requestor_) return;
  if (event.type == SelectionNotify && event.xselection.selection == selection_) {
    if (event.xselection.property == None) {
      transfer_->answered(std::nullopt, now);
    } else {
      readProperty(true, now);
    }
  } else if (event.type == PropertyNotify && event.xproperty.atom == property_ &&
             event.xproperty.state == PropertyNewValue && transfer_->state() == SelectionTransfer::State::Receiving) {
    readProperty(false, now);
  }
}

// Reads the property and deletes it, which also asks an owner that sends
// pieces for the next one. A property already gone (its new value was read
// with an earlier notice) is no value.
void X11ClipboardReader::readProperty(bool answer, std::uint64_t now) {
  auto* display = static_cast<Display*>(display_);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* raw = nullptr;
  const int status = XGetWindowProperty(display, requestor_, property_, 0, WholeProperty, True, AnyPropertyType, &type,
                                        &format, &items, &after, &raw);
  const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
  PropertyValue value;
  if (status == Success && type == incremental_) {
    value.kind = PropertyValue::Kind::Incremental;
  } else if (status == Success && format == 32 && (type == XA_ATOM || type == targets_)) {
    // Xlib hands 32-bit items over as longs.
    value.kind = PropertyValue::Kind::Targets;
    const auto* atoms = reinterpret_cast<const long*>(data.get());
    for (unsigned long i = 0; i < items; ++i) {
      const auto atom = static_cast<Atom>(atoms[i]);
      if (atom == compoundText_) value.targets.push_back(SelectionTarget::CompoundText);
      if (atom == XA_STRING) value.targets.push_back(SelectionTarget::String);
      if (atom == text_) value.targets.push_back(SelectionTarget::Text);
    }
  } else if (status == Success && format == 8 && after == 0) {
    // The type names the encoding, whatever was asked for; any other type
    // of 8 bits is taken as UTF-8, as it was asked for.
    value.kind = PropertyValue::Kind::Text;
    value.bytes = std::string_view(reinterpret_cast<const char*>(data.get()), items);
    if (type == XA_STRING) value.encoding = SelectionEncoding::Latin1;
    if (type == compoundText_) value.encoding = SelectionEncoding::CompoundText;
  } else if (status == Success && type == None && !answer) {
    return;
  }
  if (answer) {
    transfer_->answered(value, now);
  } else {
    transfer_->newValue(value, now);
  }
}

// The window goes with the request: an owner still sending to it gets an
// error of its own, and nothing it does reaches a later request.
void X11ClipboardReader::endRequest() {
  auto* display = static_cast<Display*>(display_);
  XDestroyWindow(display, requestor_);
  XFlush(display);
  requestor_ = 0;
  transfer_.reset();
}
