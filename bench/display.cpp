/*
 * Picks where the benchmark draws and sets the environment to match. An existing non-empty DISPLAY
 * is used as it is. Otherwise an Xvfb is started on the first free display number from 90 to 109,
 * and DISPLAY is pointed at it. Failing that, QT_QPA_PLATFORM is set to offscreen. The destructor
 * stops only a server this object started.
 */
#include "display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

bool installed(const char* program) {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/"})
    if (access((std::string(dir) + program).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace

BenchDisplay::BenchDisplay() {
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    description_ = std::string("X server ") + display;
    return;
  }
  if (installed("Xvfb")) {
    // A number is skipped when its lock file or socket already exists. A started server counts as
    // up once its socket appears, waited for up to 100 × 50 ms = 5 s; otherwise it is killed and
    // reaped, and the next number is tried.
    for (int number = 90; number < 110 && !xvfb_; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
          std::filesystem::exists(socket))
        continue;
      const std::string name = ":" + std::to_string(number);
      const pid_t pid = fork();
      if (pid == 0) {
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!std::filesystem::exists(socket)) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        continue;
      }
      xvfb_ = pid;
      setenv("DISPLAY", name.c_str(), 1);
      description_ = "X server " + name + " (Xvfb, started for this run)";
    }
    if (xvfb_) return;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  description_ = "offscreen (no X server)";
}

BenchDisplay::~BenchDisplay() {
  if (!xvfb_) return;
  kill(xvfb_, SIGTERM);
  waitpid(xvfb_, nullptr, 0);
}
