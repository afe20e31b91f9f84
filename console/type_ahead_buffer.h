#pragma once
// The queue of keys typed and not yet taken: at most 15, oldest first. A key
// pressed while 15 wait is dropped. Not synchronised: a console that fills it
// from another thread guards it itself.

#include <array>

#include "console/key.h"

constexpr int TypeAheadCapacity = 15;

struct TypeAheadBuffer {
  std::array<Key, TypeAheadCapacity> keys{};
  int first = 0;
  int count = 0;
};

// Returns false when the key was dropped because the buffer is full.
inline bool pushKey(TypeAheadBuffer& buffer, Key key) {
  if (buffer.count == TypeAheadCapacity) return false;
  buffer.keys[(buffer.first + buffer.count) % TypeAheadCapacity] = key;
  ++buffer.count;
  return true;
}

// The oldest key, or a key of kind None when the buffer is empty.
inline Key takeKey(TypeAheadBuffer& buffer) {
  if (buffer.count == 0) return {};
  const Key key = buffer.keys[buffer.first];
  buffer.first = (buffer.first + 1) % TypeAheadCapacity;
  --buffer.count;
  return key;
}
