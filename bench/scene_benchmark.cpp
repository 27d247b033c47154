// Runs the scene in the real window for two minutes and prints how well the
// timers kept time and what the run cost, busy and then asleep.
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

// Counters read at chosen moments; each figure for a period is the difference of two readings.
struct Usage {
  double cpu = 0;  // seconds, user and system
  long switches = 0;  // voluntary context switches: the process went to sleep
  long wakes = 0;  // the driver's

  static Usage now(const platform::Driver& driver) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw, driver.wakes()};
  }
};

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is in kilobytes on Linux, hence the division by 1024 when printed.
  return usage.ru_maxrss;
}

// Counts the window's paint events and returns false, so each is still handled as usual.
struct PaintCounter : QObject {
  long paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// firstDue and pausedBefore are set at a timer's first delivered tick and later give its switch-on
// time and the pause that came after it.
struct TimerRecord {
  long delivered = 0;
  std::optional<Nanos> firstDue;
  Nanos pausedBefore{0};  // the scene's clock had stood still this long when it began
};

// Lateness of delivered ticks in tenths of a millisecond; the last bucket holds the rest.
struct LatenessHistogram {
  std::array<long, 1001> buckets{};
  long count = 0;
  Nanos worst{0};

  void add(Nanos late) {
    // Example: a tick 2.37 ms late gives 23 whole tenths, so bucket 23. Anything from 100 ms up
    // lands in bucket 1000, and anything early lands in bucket 0.
    const long bucket = std::clamp<long>(static_cast<long>(late / 100us), 0, 1000);
    ++buckets[static_cast<std::size_t>(bucket)];
    ++count;
    worst = std::max(worst, late);
  }
  // Returns the upper edge of the first bucket at which the running count reaches p of all
  // samples, so bucket 23 reports 2.4 ms. With no samples, bucket 0 already qualifies and 0.1 is
  // returned.
  double percentileMs(double p) const {
    long seen = 0;
    for (std::size_t b = 0; b < buckets.size(); ++b)
      if ((seen += buckets[b]) >= static_cast<long>(p * double(count))) return double(b + 1) / 10;
    return 0;
  }
};

double ms(Nanos t) { return duration<double, std::milli>(t).count(); }

}  // namespace

int main(int argc, char* argv[]) {
  int seconds = 120;
  // Only "--seconds N" as the first two arguments is read; atoi gives 0 for a non-number, raised
  // to the minimum of 2.
  if (argc > 2 && std::strcmp(argv[1], "--seconds") == 0) seconds = std::max(2, std::atoi(argv[2]));
  // By then the last picture has been out of the window for a second.
  const int quietFrom = std::min(58, seconds - 1);
  const int firstMinute = std::min(60, seconds);

  BenchDisplay display;
  QApplication app(argc, argv);
  platform::QtWindow window(scene::layout::kForm1);
  scene::Form1 form(window.services());
  const platform::Driver& driver = window.driver();
  platform::Scheduler& scheduler = window.services().scheduler();

  // Indexed by timer number from 1 to 25; slot 0 stays empty.
  std::array<const platform::Timer*, 26> timers{};
  for (int n = 1; n <= 25; ++n) timers[n] = &window.services().timer(n);
  std::array<TimerRecord, 26> records{};
  std::vector<Nanos> releaseErrors, laterSecondTicks;
  LatenessHistogram inSight;
  long sightCheckedAt = -1;  // the wake-up at which it was last looked
  bool pictureInSight = false;
  scheduler.onFire([&](const platform::Timer& timer, Nanos due) {
    // The clock is read only where a figure needs it: this runs for every tick.
    const auto late = [&] { return scheduler.now() - due; };
    // The in-sight test for Image2 to Image30 runs once per driver wake-up, and every tick of that
    // wake-up shares its answer.
    if (driver.wakes() != sightCheckedAt) {
      sightCheckedAt = driver.wakes();
      pictureInSight = false;
      for (int image = 2; image <= 30 && !pictureInSight; ++image)
        pictureInSight = window.pixels()
                             .onClient(window.services().image(image).rect(), window.width(), window.height())
                             .has_value();
    }
    if (pictureInSight) inSight.add(late());
    for (int n = 1; n <= 25; ++n) {
      if (timers[n] != &timer) continue;
      TimerRecord& record = records[n];
      ++record.delivered;
      if (!record.firstDue) {
        record.firstDue = due;
        record.pausedBefore = scheduler.paused();
      }
      // The schedule's k-th tick is due k seconds after start; the 55th makes the last release.
      if (n == 13) (record.delivered <= 55 ? releaseErrors : laterSecondTicks).push_back(late());
    }
  });

  PaintCounter paints;
  window.installEventFilter(&paints);
  Usage atQuiet, atMinute;
  long paintsAtQuiet = 0;
  // These readings mark the start of the quiet phase and the end of the first minute; the report
  // subtracts them from atStart and atEnd.
  QTimer::singleShot(quietFrom * 1000, Qt::PreciseTimer, &app, [&] {
    atQuiet = Usage::now(driver);
    paintsAtQuiet = paints.paints;
  });
  QTimer::singleShot(firstMinute * 1000, Qt::PreciseTimer, &app, [&] { atMinute = Usage::now(driver); });
  QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, [&] { app.quit(); });

  const Usage atStart = Usage::now(driver);
  window.start();
  QApplication::exec();
  const Usage atEnd = Usage::now(driver);
  // Every tick due by then has been delivered, in whatever mode the driver was.
  const Nanos end = driver.deliveredUpTo();

  std::printf("display: %s, a frame every %.3f ms\n", display.description().c_str(),
              ms(driver.frame()));
  std::printf("run: %d s of the scene; the scene's clock stood still for %.1f ms in all\n\n", seconds,
              ms(scheduler.paused()));
  std::printf("timer  switched on (s)  steps delivered / due by the end  ratio\n");
  double worstRatio = 1;
  for (int n = 1; n <= 25; ++n) {
    // Timer13 is reported by its release errors instead, and a timer never delivered has no
    // switch-on moment to measure from.
    if (n == 13 || !records[n].firstDue) continue;
    const auto interval = milliseconds(timers[n]->interval());
    // A timer's first tick is due one interval after it is switched on, so subtracting the
    // interval gives the switch-on moment.
    const Nanos switchedOn = *records[n].firstDue - interval;
    // Pause after switch-on is taken out. For example, switched on at 10 s with the end at 120 s
    // and 50 ms paused since, 109.95 s ran, and with a 100 ms interval 1099 steps were due.
    const Nanos running = end - switchedOn - (scheduler.paused() - records[n].pausedBefore);
    const long due = running / interval;
    const double ratio = double(records[n].delivered) / double(due);
    worstRatio = std::min(worstRatio, ratio);
    std::printf("Timer%-2d %10.3f %20ld / %-8ld %8.4f\n", n, duration<double>(switchedOn).count(),
                records[n].delivered, due, ratio);
  }
  const double quietSeconds = seconds - quietFrom;
  std::printf("\nsteps delivered of those due by the end: worst %.4f (target 1.000)\n", worstRatio);
  std::printf("tick lateness while a picture is in sight: worst %.3f ms, 99th percentile %.1f ms "
              "(target a frame + 2 ms at most)\n",
              ms(inSight.worst), inSight.percentileMs(0.99));
  const auto spread = [](std::vector<Nanos>& lateness) {
    std::sort(lateness.begin(), lateness.end());
    // Gives the worst and the median; for an even count the median is the upper of the two middle
    // elements.
    return lateness.empty() ? std::pair(0.0, 0.0) : std::pair(ms(lateness.back()), ms(lateness[lateness.size() / 2]));
  };
  const auto [releaseWorst, releaseMedian] = spread(releaseErrors);
  std::printf("release error of the first 55 seconds against k x 1000 ms: worst %.3f ms (target 5 ms at most), "
              "median %.3f ms\n", releaseWorst, releaseMedian);
  const auto [laterWorst, laterMedian] = spread(laterSecondTicks);
  std::printf("the schedule's later ticks, mostly asleep: worst %.3f ms, median %.3f ms late\n", laterWorst,
              laterMedian);
  // quietFrom is at least 1 because seconds is at least 2, so neither rate divides by zero.
  std::printf("paints per second: %.1f until the last picture left, %.1f after\n",
              double(paintsAtQuiet) / quietFrom, double(paints.paints - paintsAtQuiet) / quietSeconds);
  std::printf("CPU: %.3f s in the first minute (target under 1.0 s in an X server)\n",
              atMinute.cpu - atStart.cpu);
  // Quiet-phase CPU is scaled to a minute: 0.004 s over 62 s gives about 0.0039 s a minute.
  std::printf("after the last picture left (%d s): %.2f wake-ups and %.2f context switches a second "
              "(target 1.5 at most), %.4f s of CPU a minute (target under 0.02 s)\n",
              seconds - quietFrom, double(atEnd.wakes - atQuiet.wakes) / quietSeconds,
              double(atEnd.switches - atQuiet.switches) / quietSeconds,
              (atEnd.cpu - atQuiet.cpu) / quietSeconds * 60);
  std::printf("peak resident memory: %.1f MB (target under 30 MB)\n", peakResidentKiB() / 1024.0);
  return 0;
}
