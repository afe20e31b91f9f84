#pragma once
// A wake-up that any thread sends and one thread sleeps on in poll(): an
// eventfd, which takes any number of wake-ups without blocking the sender and
// hands them over as one.

class EventFd {
 public:
  EventFd() = default;
  EventFd(const EventFd&) = delete;
  EventFd& operator=(const EventFd&) = delete;

  // False when no eventfd could be made.
  bool open();
  // What to poll for POLLIN.
  int fd() const { return fd_; }
  // From any thread; false when the wake-up could not be sent.
  bool send();
  // Whether a wake-up came since the last take; clears it.
  bool take();

 private:
  // Lives as long as the process: the threads that send may outlast anything
  // that would close it.
  int fd_ = -1;
};
