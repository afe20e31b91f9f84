// SPDX-License-Identifier: MIT
#pragma once
// One reading of a selection's text from its owner, kept apart from the X
// connection that carries it: the reader tells it what the owner did and
// asks it what is due. Times are milliseconds on any steady clock.
//
// The owner answers a request by putting the text in a property of the
// requestor's window and saying so; an answer that names no property is a
// refusal (no owner, or no text). A text larger than the X server takes in
// one request comes incrementally: the first value of the property only
// says so, and each time the requestor deletes the property the owner puts
// the next piece there, until an empty piece ends the text. The pieces are
// appended as they come, so the memory held is the text's own size (and the
// string's growth), and a text of any size arrives.
//
// The text is asked for as UTF8_STRING. An owner that refuses it (an older
// program that knows only the older encodings) is asked for its TARGETS,
// and then for the first of COMPOUND_TEXT, STRING and TEXT that it lists;
// for STRING, which every owner of text offers, when it does not answer
// TARGETS. Whatever was asked for, the text is read in the encoding that the
// property's type names (an owner may answer UTF8_STRING with STRING), and
// handed on as UTF-8 (x11/selection_text.h).
//
// An owner may stop answering at any point: a frozen program, one that lost
// track of the request, one that went away in the middle. The reading is
// given up after GiveUpMilliseconds without a word from the owner. An owner
// that answers at all does so within milliseconds on a local display and
// within a fraction of a second over a remote link or while busy; three
// seconds let such an owner through, and are short enough that a user who
// sees nothing come can soon ask again. The time counts from the owner's
// last word, so a large text that keeps coming is never cut off.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "x11/selection_text.h"

constexpr std::uint64_t GiveUpMilliseconds = 3000;

// What the reader asks the owner for, in the order above.
enum class SelectionTarget { Utf8String, Targets, CompoundText, String, Text };

// A value of the requestor's property as read (and deleted) from it.
struct PropertyValue {
  enum class Kind {
    Text,         // bytes of the text (the whole of it, or the next piece)
    Incremental,  // the text comes in pieces
    Targets,      // the list of what the owner offers
    Unusable,     // not text: another type or a format other than 8 bits
  };
  Kind kind = Kind::Unusable;
  std::string_view bytes;
  SelectionEncoding encoding = SelectionEncoding::Utf8;  // of Text, by the property's type
  std::vector<SelectionTarget> targets;                  // of Targets: those of them that the reader knows
};

class SelectionTransfer {
 public:
  enum class State { AwaitingAnswer, Receiving, Done, Failed };

  // The transfer begins at `now`; its first request is due.
  explicit SelectionTransfer(std::uint64_t now) : deadline_(now + GiveUpMilliseconds) {}

  // The target of a request due to go out, once; then nothing until the
  // owner's answer makes another one due.
  std::optional<SelectionTarget> takeRequest() { return std::exchange(due_, std::nullopt); }

  // The owner's answer to the request out: the value of the property it
  // filled, or nothing when it refused. Only the first answer counts.
  void answered(const std::optional<PropertyValue>& value, std::uint64_t now);
  // A new value of the property while Receiving: the next piece, and an
  // empty one ends the text. A value at any other time is none of the
  // transfer's (the answer's own value, seen before the answer).
  void newValue(const PropertyValue& value, std::uint64_t now);
  // Gives up once the owner has been silent until the deadline.
  void passTime(std::uint64_t now);

  State state() const { return state_; }
  bool finished() const { return state_ == State::Done || state_ == State::Failed; }
  // When the owner's silence ends the transfer, while it is not finished.
  std::uint64_t deadline() const { return deadline_; }
  // The whole text as UTF-8, once Done; leaves the transfer without it.
  std::string takeText();

 private:
  void refused(std::uint64_t now);
  void ask(SelectionTarget target, std::uint64_t now);
  void append(std::string_view bytes);

  State state_ = State::AwaitingAnswer;
  std::uint64_t deadline_;
  SelectionTarget asked_ = SelectionTarget::Utf8String;
  std::optional<SelectionTarget> due_ = SelectionTarget::Utf8String;
  SelectionEncoding encoding_ = SelectionEncoding::Utf8;
  bool encodingKnown_ = false;  // from the first piece of the text
  std::string text_;
};
