// Starts a program on the X display named by DISPLAY, watches the window it
// opens and reports, as key=value lines on standard output:
//
//   first_frame_ms     time from starting the program to the first capture of
//                      its window that shows what --wait-for names
//   idle_cpu_percent   (with --idle-seconds N) processor time of all its
//                      threads over the N seconds after one second of settling,
//                      in percent of one core
//   peak_rss_kib       its peak resident memory (VmHWM), read just before it
//                      is ended
//
// --wait-for year-question
//     An 80 x 25 text window whose only text is the year question: in the top
//     row the first five cells ("year?") hold ink and the sixth (the blank
//     after it) does not; every cell from the eighth on and every other row is
//     empty (the seventh may hold the text cursor). Ink is any pixel that
//     differs from the window's bottom-right pixel.
// --wait-for settled-text
//     Any window: it is captured until it has not changed for a second; the
//     first frame is the first capture identical to that settled one, which
//     must hold ink.
// --save-frame FILE
//     Writes the capture taken as the first frame to FILE as an xwd dump
//     (depth 24, TrueColor), for reading its text back.
//
// The window watched is the largest viewable top-level window, so the display
// should be a fresh server with no other clients. The program is ended with
// SIGTERM (SIGKILL if it lingers) once everything is measured.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A window that vanishes between being found and being captured is normal
// while a program starts; its errors are not fatal here.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

std::optional<Window> largestViewableWindow(Display* display) {
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> best;
  long bestArea = 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
    if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) continue;
    const long area = static_cast<long>(attributes.width) * attributes.height;
    if (area > bestArea) {
      bestArea = area;
      best = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return best;
}

std::optional<Capture> capture(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  Capture result;
  result.width = image->width;
  result.height = image->height;
  result.pixels.resize(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      std::uint32_t pixel = 0;
      if (image->bits_per_pixel == 32) {
        std::memcpy(&pixel, image->data + y * image->bytes_per_line + x * 4, sizeof pixel);
      } else {
        pixel = static_cast<std::uint32_t>(XGetPixel(image, x, y));
      }
      result.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) +
                    static_cast<std::size_t>(x)] = pixel;
    }
  }
  XDestroyImage(image);
  return result;
}

std::uint32_t background(const Capture& c) { return c.at(c.width - 1, c.height - 1); }

bool hasInk(const Capture& c) {
  const std::uint32_t paper = background(c);
  for (const std::uint32_t pixel : c.pixels) {
    if (pixel != paper) return true;
  }
  return false;
}

// Whether the text cell at `row`, `column` (from 0) of an 80 x 25 grid holds ink.
bool cellHasInk(const Capture& c, int row, int column) {
  const int cellWidth = c.width / 80;
  const int cellHeight = c.height / 25;
  const std::uint32_t paper = background(c);
  for (int y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
    for (int x = column * cellWidth; x < (column + 1) * cellWidth; ++x) {
      if (c.at(x, y) != paper) return true;
    }
  }
  return false;
}

bool showsYearQuestion(const Capture& c) {
  if (c.width < 80 || c.height < 25) return false;
  for (int column = 0; column < 5; ++column) {
    if (!cellHasInk(c, 0, column)) return false;
  }
  if (cellHasInk(c, 0, 5)) return false;
  for (int row = 0; row < 25; ++row) {
    for (int column = row == 0 ? 7 : 0; column < 80; ++column) {
      if (cellHasInk(c, row, column)) return false;
    }
  }
  return true;
}

std::uint64_t fingerprint(const Capture& c) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint32_t>(c.width));
  mix(static_cast<std::uint32_t>(c.height));
  for (const std::uint32_t pixel : c.pixels) mix(pixel);
  return hash;
}

// An xwd dump of a capture whose pixels are 0xRRGGBB: the header, no colour
// map entries, then the pixels, four bytes each, least significant first.
bool saveFrame(const Capture& c, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const auto width = static_cast<std::uint32_t>(c.width);
  const auto height = static_cast<std::uint32_t>(c.height);
  const std::uint32_t header[25] = {100, 7, 2, 24, width, height, 0, 0, 32, 0, 32, 32, width * 4,
                                    4, 0xFF0000, 0xFF00, 0xFF, 8, 0, 0, width, height, 0, 0, 0};
  bool written = true;
  for (const std::uint32_t field : header) {
    const unsigned char bigEndian[4] = {static_cast<unsigned char>(field >> 24), static_cast<unsigned char>(field >> 16),
                                        static_cast<unsigned char>(field >> 8), static_cast<unsigned char>(field)};
    written = written && std::fwrite(bigEndian, 1, 4, file) == 4;
  }
  for (const std::uint32_t pixel : c.pixels) {
    const unsigned char littleEndian[4] = {static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 8),
                                           static_cast<unsigned char>(pixel >> 16), 0};
    written = written && std::fwrite(littleEndian, 1, 4, file) == 4;
  }
  return std::fclose(file) == 0 && written;
}

// Processor time of all threads of `pid` in nanoseconds, from the scheduler's
// per-thread statistics; falls back to the clock ticks of /proc/pid/stat.
std::optional<double> cpuNanoseconds(pid_t pid) {
  const std::string taskDirectory = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* tasks = opendir(taskDirectory.c_str())) {
    double total = 0;
    bool any = false;
    while (const dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(taskDirectory + "/" + entry->d_name + "/schedstat");
      double running = 0;
      if (schedstat >> running) {
        total += running;
        any = true;
      }
    }
    closedir(tasks);
    if (any) return total;
  }
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double utime = 0;
  double stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stod(field);
    if (index == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<long> peakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

void endChild(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: first_frame_probe --wait-for year-question|settled-text "
               "[--idle-seconds N] [--timeout-seconds N] [--save-frame FILE] -- program [arguments]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string waitFor;
  std::string frameFile;
  double idleSeconds = 0;
  double timeoutSeconds = 10;
  int programIndex = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      programIndex = i + 1;
      break;
    }
    if (i + 1 >= argc) usage();
    if (argument == "--wait-for") {
      waitFor = argv[++i];
    } else if (argument == "--idle-seconds") {
      idleSeconds = std::atof(argv[++i]);
    } else if (argument == "--timeout-seconds") {
      timeoutSeconds = std::atof(argv[++i]);
    } else if (argument == "--save-frame") {
      frameFile = argv[++i];
    } else {
      usage();
    }
  }
  if (programIndex < 0 || programIndex >= argc) usage();
  if (waitFor != "year-question" && waitFor != "settled-text") usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignoreXError);
  // The window of a program measured just before may take a moment to go.
  for (int i = 0; largestViewableWindow(display); ++i) {
    if (i == 200) {
      std::fprintf(stderr, "first_frame_probe: the display already shows a window\n");
      return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[programIndex], argv + programIndex);
    std::perror("first_frame_probe: exec");
    _exit(127);
  }

  std::optional<double> firstFrameMs;
  std::optional<Capture> firstFrame;
  std::vector<std::pair<Clock::time_point, std::uint64_t>> frames;  // settled-text only
  const auto deadline = start + std::chrono::duration<double>(timeoutSeconds);
  while (Clock::now() < deadline && !firstFrameMs) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "first_frame_probe: the program ended before its first frame\n");
      return 1;
    }
    const std::optional<Window> window = largestViewableWindow(display);
    const std::optional<Capture> shot = window ? capture(display, *window) : std::nullopt;
    const Clock::time_point now = Clock::now();
    if (shot && waitFor == "year-question" && showsYearQuestion(*shot)) {
      firstFrameMs = std::chrono::duration<double, std::milli>(now - start).count();
      firstFrame = shot;
    } else if (shot && waitFor == "settled-text") {
      const std::uint64_t print = fingerprint(*shot);
      if (frames.empty() || frames.back().second != print) frames.emplace_back(now, print);
      if (now - frames.back().first >= std::chrono::seconds(1) && hasInk(*shot)) {
        for (const auto& [when, seen] : frames) {
          if (seen == print) {
            firstFrameMs = std::chrono::duration<double, std::milli>(when - start).count();
            firstFrame = shot;  // identical to the first one
            break;
          }
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!firstFrameMs) {
    std::fprintf(stderr, "first_frame_probe: no such frame within %.0f s\n", timeoutSeconds);
    endChild(child);
    return 1;
  }
  std::printf("first_frame_ms=%.1f\n", *firstFrameMs);
  if (!frameFile.empty() && !saveFrame(*firstFrame, frameFile)) {
    std::fprintf(stderr, "first_frame_probe: cannot write %s\n", frameFile.c_str());
  }

  if (idleSeconds > 0) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::optional<double> before = cpuNanoseconds(child);
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const std::optional<double> after = cpuNanoseconds(child);
    const double elapsed = std::chrono::duration<double, std::nano>(Clock::now() - from).count();
    if (before && after) std::printf("idle_cpu_percent=%.3f\n", 100.0 * (*after - *before) / elapsed);
  }
  if (const std::optional<long> peak = peakResidentKib(child)) {
    std::printf("peak_rss_kib=%ld\n", *peak);
  }
  std::fflush(stdout);
  endChild(child);
  XCloseDisplay(display);
  return 0;
}
