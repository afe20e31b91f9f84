// SPDX-License-Identifier: MIT
#pragma once
// The queue of keys typed and not yet taken: at most 15, oldest first. A key
// pressed while 15 wait is dropped. Filled and emptied on one thread.

#include <array>

#include "screen/key.h"

constexpr int TypeAheadCapacity = 15;

struct TypeAheadBuffer {
  std::array<Key, TypeAheadCapacity> keys{};
  int first = 0;
  int count = 0;

  // Returns false when the key was dropped because the buffer is full.
  bool push(Key key) {
    if (count == TypeAheadCapacity) return false;
    keys[(first + count) % TypeAheadCapacity] = key;
    ++count;
    return true;
  }

  // The oldest key, or a key of kind None when the buffer is empty.
  Key take() {
    if (count == 0) return {};
    const Key key = keys[first];
    first = (first + 1) % TypeAheadCapacity;
    --count;
    return key;
  }
};
