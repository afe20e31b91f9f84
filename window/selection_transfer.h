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

constexpr std::uint64_t GiveUpMilliseconds = 3000;

// A value of the requestor's property as read (and deleted) from it.
struct PropertyValue {
  enum class Kind {
    Text,         // bytes of the text (the whole of it, or the next piece)
    Incremental,  // the text comes in pieces
    Unusable,     // not text: another type or a format other than 8 bits
  };
  Kind kind = Kind::Unusable;
  std::string_view bytes;
};

class SelectionTransfer {
 public:
  enum class State { AwaitingAnswer, Receiving, Done, Failed };

  // The request went out at `now`.
  explicit SelectionTransfer(std::uint64_t now) : deadline_(now + GiveUpMilliseconds) {}

  // The owner's answer: the value of the property it filled, or nothing when
  // it refused. Only the first answer counts.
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
  // The whole text, once Done; leaves the transfer without it.
  std::string takeText();

 private:
  void append(std::string_view bytes);

  State state_ = State::AwaitingAnswer;
  std::uint64_t deadline_;
  std::string text_;
};
