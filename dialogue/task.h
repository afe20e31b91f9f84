// SPDX-License-Identifier: MIT
#pragma once
// The dialogue's coroutines: Task<T>, a piece of the dialogue that its caller
// co_awaits, and the fixed blocks their frames come from.
//
// The dialogue reads top-down as one flow of control. Every place where it
// waits (a key, a pause, a report's answer) suspends the chain of tasks, and
// the front end's own event loop resumes it once what it waits for has come.
// A task starts when it is awaited, and runs until it waits or finishes. One
// that finishes while its awaiter is still starting it lets the awaiter go on
// without suspending; one that finishes later resumes its awaiter. So the
// stack grows with the depth of the chain, never with the number of tasks
// awaited one after the other. (Symmetric transfer would need tail calls,
// which WebAssembly does not promise.) Its frame goes with the Task object.
//
// Frames never come from the heap but from a frame stack, a fixed block that
// each run of the dialogue has for its own (CalendarRun::frames), so that two
// runs side by side never share one. Every task takes what holds its frame
// stack as its first parameter (the run, or a FrameStack itself), and its
// frame comes from there: a task whose first parameter holds none does not
// compile, nor, with GCC, one without parameters. (Clang may keep the frame of
// a task that it sees made and destroyed within another inside that one's.)
// A frame records its stack after its own end, so that releasing it needs
// nothing else. Each task is awaited by the coroutine that made it, so the
// frames of a run are made and destroyed strictly nested, and a stack over one
// block suffices. The block holds the deepest chain the dialogue makes (under
// 3 KB, with GCC or with Clang and AddressSanitizer) five times over. A frame
// that does not fit, one released out of order, or a frame stack that goes
// while frames are still on it ends the program with a message, which fails
// any test that gets there.
//
// Exceptions never leave a task: the dialogue throws nothing.
//
// Compilers whose standard library has only the Coroutines TS header (the
// libc++ of older Emscripten releases) get the same names from it.

#if __has_include(<coroutine>)
#include <coroutine>
namespace coroutines = std;
#else
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <type_traits>
#include <utility>

class FrameStack {
 public:
  static constexpr std::size_t Capacity = 16 * 1024;
  static constexpr std::size_t Alignment = alignof(std::max_align_t);

  FrameStack() = default;
  FrameStack(const FrameStack&) = delete;
  FrameStack& operator=(const FrameStack&) = delete;
  ~FrameStack() {
    if (top_ != 0) fail("coroutine frames outlive their frame stack");
  }

  // A frame of `size` bytes on top of this stack.
  void* allocate(std::size_t size) {
    const std::size_t rounded = roundUp(size + sizeof(FrameStack*));
    if (rounded > Capacity || top_ > Capacity - rounded) fail("a coroutine frame does not fit in the frame stack");
    unsigned char* frame = block_ + top_;
    FrameStack* const owner = this;
    std::memcpy(frame + size, &owner, sizeof owner);
    top_ += rounded;
    if (top_ > highWater_) highWater_ = top_;
    return frame;
  }

  // Gives a frame of `size` bytes back to the stack it came from, of which it
  // must be the top.
  static void release(void* frame, std::size_t size) {
    FrameStack* owner = nullptr;
    std::memcpy(&owner, static_cast<unsigned char*>(frame) + size, sizeof owner);
    owner->pop(static_cast<unsigned char*>(frame), roundUp(size + sizeof owner));
  }

  std::size_t inUse() const { return top_; }
  std::size_t highWater() const { return highWater_; }

 private:
  void pop(const unsigned char* frame, std::size_t rounded) {
    if (rounded > top_ || frame != block_ + (top_ - rounded)) fail("coroutine frames released out of order");
    top_ -= rounded;
  }
  static std::size_t roundUp(std::size_t size) { return (size + Alignment - 1) / Alignment * Alignment; }
  [[noreturn]] static void fail(const char* what) {
    std::fprintf(stderr, "perpetual-calendar: %s\n", what);
    std::abort();
  }

  alignas(Alignment) unsigned char block_[Capacity];
  std::size_t top_ = 0;
  std::size_t highWater_ = 0;
};

template <typename T = void>
class Task;

namespace task_detail {

inline FrameStack& framesOf(FrameStack& frames) { return frames; }
// A task's first parameter holds no frame stack when this does not compile.
template <typename Holder>
FrameStack& framesOf(Holder& holder) {
  return holder.frames;
}

struct PromiseBase {
  coroutines::coroutine_handle<> continuation;  // the task that awaits this one
  bool starting = false;                        // the awaiter's await_suspend is running this task
  bool finishedWhileStarting = false;

  // The frame comes from the frame stack that the task's first parameter holds.
  template <typename Holder, typename... Rest>
  static void* operator new(std::size_t size, Holder& holder, Rest&...) {
    return framesOf(holder).allocate(size);
  }
  static void operator delete(void* frame, std::size_t size) { FrameStack::release(frame, size); }

  coroutines::suspend_always initial_suspend() noexcept { return {}; }

  // Resuming the awaiter may destroy this frame: nothing here touches it after.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    void await_suspend(coroutines::coroutine_handle<Promise> finished) noexcept {
      PromiseBase& promise = finished.promise();
      if (promise.starting) {
        promise.finishedWhileStarting = true;
      } else if (promise.continuation) {
        promise.continuation.resume();
      }
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase {
  T value{};
  Task<T> get_return_object();
  void return_value(T result) { value = std::move(result); }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace task_detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = task_detail::Promise<T>;
  using Handle = coroutines::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Awaited by another task: runs until it waits or finishes.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(coroutines::coroutine_handle<> awaiting) {
    promise_type& promise = handle_.promise();
    promise.continuation = awaiting;
    promise.starting = true;
    handle_.resume();
    promise.starting = false;
    return !promise.finishedWhileStarting;  // finished already: the awaiter goes on at once
  }
  T await_resume() {
    if constexpr (!std::is_void_v<T>) return std::move(handle_.promise().value);
  }

  // For whoever drives a chain from outside: runs it until it first waits.
  void start() { handle_.resume(); }
  bool done() const { return handle_.done(); }
  // The result, once done.
  T result() { return await_resume(); }

 private:
  Handle handle_;
};

namespace task_detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() { return Task<void>(Task<void>::Handle::from_promise(*this)); }

}  // namespace task_detail
