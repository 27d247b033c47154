#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <csignal>
#include <functional>

namespace e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// Makes a child die with this process, also when this one crashes or is killed
// by the test runner: nothing may be left running behind a test. A child that
// cleans up after itself may be sent SIGTERM instead of SIGKILL.
void bindToParent(QProcess& process, int signal = SIGKILL);

struct Output {
  bool finished = false;  // ended on its own within the time allowed
  int exitCode = -1;
  QString out;
  QString err;

  bool ok() const { return finished && exitCode == 0; }
};

// Runs a helper tool to its end; one that hangs is killed at the deadline.
Output run(const QString& program, const QStringList& arguments, Millis timeout = 30s);

// Checks again and again, with the event loop turning in between, until the
// check holds or the time is up; returns the last result.
bool waitUntil(const std::function<bool()>& check, Millis timeout, Millis interval = 20ms);

// Lets the time pass with the event loop turning.
void pause(Millis duration);

}  // namespace e2e
