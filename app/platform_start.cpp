/*
 * Holds back Qt's log messages while QApplication brings up its platform, so that a failed start
 * becomes one readable line and exit status 1. The constructor installs handle() and keeps the
 * handler it replaces. handle() queues each message, and on a fatal one picks its cause from the
 * queue with cause() and exits. started() puts the previous handler back and replays the queue
 * through it. The mutex guards holding, previous and held.
 */
#include "app/platform_start.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/program_name.h"

namespace app {

namespace {

// copy() keeps a null context string apart from an empty one, so pointer() can rebuild the same
// context on replay.
struct Held {
  QtMsgType type;
  std::optional<std::string> file, function, category;
  int line;
  QString text;
};

std::mutex mutex;
bool holding = false;
QtMessageHandler previous = nullptr;
std::vector<Held> held;

std::optional<std::string> copy(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
const char* pointer(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

// The text between the first pair of double quotes: Qt quotes the plugin's name.
QString quoted(const QString& text) {
  const qsizetype open = text.indexOf('"');
  const qsizetype close = open < 0 ? -1 : text.indexOf('"', open + 1);
  return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// The fatal message itself is never among the held ones, since handle() exits before it could be
// queued.
const Held* find(const char* words) {
  for (const Held& message : held)
    if (message.text.contains(QLatin1String(words), Qt::CaseInsensitive)) return &message;
  return nullptr;
}

// One line: what could not be opened or loaded, and what to do about it.
QString cause(const QString& fatal) {
  const QString name = QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size()));
  const QString display = qEnvironmentVariable("DISPLAY");
  const QString setDisplay = "run it in a desktop session, or set DISPLAY to a running X server";
  if (find("could not connect to display")) {
    if (display.isEmpty()) return name + ": no X display to open the window on: DISPLAY is not set; " + setDisplay;
    return name + ": cannot connect to the X display '" + display + "' named by DISPLAY; " + setDisplay;
  }
  if (const Held* missing = find("could not find the qt platform plugin")) {
    QString line = name + ": cannot load the Qt platform plugin '" + quoted(missing->text) +
                   "' (QT_QPA_PLATFORM): there is no such plugin; unset QT_QPA_PLATFORM";
    const QString available = "Available platform plugins are: ";
    // The plugin list comes from the fatal text up to its first newline. For example, "...are:
    // offscreen, xcb." ends the line with "or set it to one of: offscreen, xcb" once the period is
    // chopped.
    const qsizetype at = fatal.indexOf(available);
    if (at >= 0)
      line += " or set it to one of: " + fatal.mid(at + available.size()).section('\n', 0, 0).trimmed();
    if (line.endsWith('.')) line.chop(1);
    return line;
  }
  if (const Held* failed = find("could not load the qt platform plugin"))
    return name + ": the Qt platform plugin '" + quoted(failed->text) +
           "' does not start; run with QT_DEBUG_PLUGINS=1 to see why";
  return name + ": cannot start: " + fatal.section('\n', 0, 0).trimmed();
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(mutex);
  // The lock is released before calling the previous handler, so a message that handler logs can
  // take the mutex again without deadlock.
  if (!holding) {
    lock.unlock();
    previous(type, context, text);
    return;
  }
  // _exit runs no atexit handlers or static destructors, and the held messages are dropped.
  if (type == QtFatalMsg) {
    const QByteArray line = (cause(text) + '\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Not abort(): nothing is broken that a core dump would show.
    _exit(1);
  }
  held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  const std::lock_guard lock(mutex);
  holding = true;
  previous = qInstallMessageHandler(handle);
}

PlatformStartGuard::~PlatformStartGuard() { started(); }

void PlatformStartGuard::started() {
  std::vector<Held> messages;
  {
    const std::lock_guard lock(mutex);
    // A second call, such as the destructor's after main's own, returns here.
    if (!holding) return;
    holding = false;
    // The queue is swapped out under the lock and replayed outside it, so a message logged during
    // replay goes straight to the previous handler.
    messages.swap(held);
    qInstallMessageHandler(previous);
  }
  for (const Held& message : messages) {
    const QMessageLogContext context(pointer(message.file), message.line, pointer(message.function),
                                     pointer(message.category));
    previous(message.type, context, message.text);
  }
}

}  // namespace app
