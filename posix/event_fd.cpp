/*
 * After open() succeeds, send() adds one to a kernel counter and take() reads it back to zero, so
 * three sends give one true take().
 */
#include "posix/event_fd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

bool EventFd::open() {
  fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd_ >= 0;
}

bool EventFd::send() {
  const std::uint64_t one = 1;
  return write(fd_, &one, sizeof one) == static_cast<ssize_t>(sizeof one);
}

bool EventFd::take() {
  std::uint64_t count = 0;
  return read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}
