// SPDX-License-Identifier: MIT
#include "window/selection_transfer.h"

#include <new>
#include <utility>

void SelectionTransfer::answered(const std::optional<PropertyValue>& value, std::uint64_t now) {
  if (state_ != State::AwaitingAnswer) return;
  if (!value || value->kind == PropertyValue::Kind::Unusable) {
    state_ = State::Failed;
    return;
  }
  if (value->kind == PropertyValue::Kind::Incremental) {
    state_ = State::Receiving;
    deadline_ = now + GiveUpMilliseconds;
    return;
  }
  append(value->bytes);
  if (state_ != State::Failed) state_ = State::Done;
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
  append(value.bytes);
  deadline_ = now + GiveUpMilliseconds;
}

void SelectionTransfer::passTime(std::uint64_t now) {
  if (!finished() && now >= deadline_) state_ = State::Failed;
}

std::string SelectionTransfer::takeText() {
  if (state_ != State::Done) return {};
  return std::exchange(text_, {});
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
