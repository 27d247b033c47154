// Runs the scene in the real window for its first minute and prints how well
// the timers kept time and what the run cost.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "display.h"
#include "platform/qt_window.h"
#include "scene/form1.h"
#include "scene/layout.h"

using namespace std::chrono;
using platform::Nanos;

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct PaintCounter : QObject {
  long paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct TimerRecord {
  long delivered = 0;
  std::optional<Nanos> firstDue;
};

}  // namespace

int main(int argc, char* argv[]) {
  int seconds = 60;
  if (argc > 2 && std::strcmp(argv[1], "--seconds") == 0) seconds = std::atoi(argv[2]);
  // By then the last picture has left the window.
  const int quietFrom = std::min(57, seconds - 1);

  BenchDisplay display;
  QApplication app(argc, argv);
  platform::QtWindow window(scene::layout::kForm1);
  scene::Form1 form(window.services());
  platform::Scheduler& scheduler = window.services().scheduler();

  std::array<const platform::Timer*, 26> timers{};
  for (int n = 1; n <= 25; ++n) timers[n] = &window.services().timer(n);
  std::array<TimerRecord, 26> records{};
  std::vector<Nanos> releaseErrors;
  Nanos latestDue{0};  // ticks are delivered in time order: all due by then were delivered
  scheduler.onFire([&](const platform::Timer& timer, Nanos due) {
    for (int n = 1; n <= 25; ++n) {
      if (timers[n] != &timer) continue;
      TimerRecord& record = records[n];
      ++record.delivered;
      latestDue = std::max(latestDue, due);
      if (!record.firstDue) record.firstDue = due;
      // The schedule's k-th tick is due k seconds after it was switched on.
      if (n == 13) releaseErrors.push_back(scheduler.now() - due);
    }
  });

  PaintCounter paints;
  window.installEventFilter(&paints);
  double cpuAtQuiet = 0;
  long paintsAtQuiet = 0;
  QTimer::singleShot(quietFrom * 1000, [&] {
    cpuAtQuiet = cpuSeconds();
    paintsAtQuiet = paints.paints;
  });
  QTimer::singleShot(seconds * 1000, [&] { app.quit(); });

  const double cpuAtStart = cpuSeconds();
  window.start();
  QApplication::exec();
  const Nanos end = latestDue;
  const double cpuAtEnd = cpuSeconds();

  std::printf("display: %s\n", display.description().c_str());
  std::printf("run: %d s of the scene\n\n", seconds);
  std::printf("timer  switched on (s)  steps delivered / due  ratio\n");
  double worstRatio = 1;
  for (int n = 1; n <= 25; ++n) {
    if (n == 13 || !records[n].firstDue) continue;
    const auto interval = milliseconds(timers[n]->interval());
    const Nanos switchedOn = *records[n].firstDue - interval;
    const long due = (end - switchedOn) / interval;  // ticks due up to the latest one delivered
    const double ratio = double(records[n].delivered) / double(due);
    worstRatio = std::min(worstRatio, ratio);
    std::printf("Timer%-2d %10.3f %15ld / %-6ld %8.4f\n", n, duration<double>(switchedOn).count(),
                records[n].delivered, due, ratio);
  }
  std::printf("\nworst ratio of steps delivered to due: %.4f (target 0.995 or better)\n", worstRatio);
  std::sort(releaseErrors.begin(), releaseErrors.end());
  const auto ms = [](Nanos t) { return duration<double, std::milli>(t).count(); };
  std::printf("release error against k x 1000 ms: worst %.3f ms (target 5 ms at most), median %.3f ms\n",
              ms(releaseErrors.back()), ms(releaseErrors[releaseErrors.size() / 2]));
  std::printf("paints per second: %.1f over the run, %.1f after the last picture left\n",
              double(paints.paints) / seconds,
              double(paints.paints - paintsAtQuiet) / (seconds - quietFrom));
  std::printf("CPU: %.3f s for the run (target under 1.0 s in an X server), %.4f s per s after "
              "the last picture left\n",
              cpuAtEnd - cpuAtStart, (cpuAtEnd - cpuAtQuiet) / (seconds - quietFrom));
  std::printf("peak resident memory: %.1f MB (target under 30 MB)\n", peakResidentKiB() / 1024.0);
  return 0;
}
