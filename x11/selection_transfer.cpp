// SPDX-License-Identifier: MIT
#include "x11/selection_transfer.h"

#include <algorithm>
#include <new>
#include <utility>

void SelectionTransfer::answered(const std::optional<PropertyValue>& value, std::uint64_t now) {
  if (state_ != State::AwaitingAnswer) return;
  using Kind = PropertyValue::Kind;
  const bool targetsAsked = asked_ == SelectionTarget::Targets;
  if (!value || value->kind == Kind::Unusable || (value->kind == Kind::Targets) != targetsAsked) {
    refused(now);
    return;
  }
  if (value->kind == Kind::Targets) {
    for (const SelectionTarget target :
         {SelectionTarget::CompoundText, SelectionTarget::String, SelectionTarget::Text}) {
      if (std::find(value->targets.begin(), value->targets.end(), target) != value->targets.end()) {
        ask(target, now);
        return;
      }
    }
    state_ = State::Failed;  // the owner has no text
    return;
  }
  if (value->kind == Kind::Incremental) {
    state_ = State::Receiving;
    deadline_ = now + GiveUpMilliseconds;
    return;
  }
  encoding_ = value->encoding;
  append(value->bytes);
  if (state_ != State::Failed) state_ = State::Done;
}

// UTF8_STRING refused: what does the owner offer? No answer to that: STRING.
void SelectionTransfer::refused(std::uint64_t now) {
  if (asked_ == SelectionTarget::Utf8String) {
    ask(SelectionTarget::Targets, now);
  } else if (asked_ == SelectionTarget::Targets) {
    ask(SelectionTarget::String, now);
  } else {
    state_ = State::Failed;
  }
}

// The owner answered: it has its time anew for the next request.
void SelectionTransfer::ask(SelectionTarget target, std::uint64_t now) {
  asked_ = target;
  due_ = target;
  deadline_ = now + GiveUpMilliseconds;
}

void SelectionTransfer::newValue(const PropertyValue& value, std::uint64_t now) {
  if (state_ != State::Receiving) return;
  if (value.kind != PropertyValue::Kind::Text) {
    state_ = State::Failed;
    return;
  }
  if (value.bytes.empty()) {
    state_ = State::Done;
    return;
  }
  if (!std::exchange(encodingKnown_, true)) encoding_ = value.encoding;
  append(value.bytes);
  deadline_ = now + GiveUpMilliseconds;
}

void SelectionTransfer::passTime(std::uint64_t now) {
  if (!finished() && now >= deadline_) state_ = State::Failed;
}

std::string SelectionTransfer::takeText() {
  if (state_ != State::Done) return {};
  std::string text = std::exchange(text_, {});
  if (encoding_ == SelectionEncoding::Utf8) return text;
  try {
    return utf8OfSelectionText(text, encoding_);
  } catch (const std::bad_alloc&) {
    return {};  // as in append(): nothing rather than a text cut short
  }
}

// Without the memory for the whole text nothing of it is pasted: a text cut
// short would type a different answer from the one the user copied.
void SelectionTransfer::append(std::string_view bytes) {
  try {
    text_.append(bytes);
  } catch (const std::bad_alloc&) {
    text_ = std::string();
    state_ = State::Failed;
  }
}
