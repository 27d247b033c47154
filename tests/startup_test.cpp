// The built program started as a user starts it, where it must end on its own
// before opening a window: with arguments, and without a display it can use.
// No X server is needed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <ostream>

namespace {

// Generous: each case ends long before its window could open.
constexpr int kDeadlineMs = 2000;

struct Outcome {
  bool ended = false;
  bool crashed = false;
  int status = -1;
  QString out, err;
  QStringList leftBehind;  // files it wrote to its working folder
};

std::ostream& operator<<(std::ostream& os, const Outcome& run) {
  return os << (run.ended ? (run.crashed ? "crashed" : "status " + std::to_string(run.status)) : "still running")
            << "\nstdout: " << run.out.toStdString() << "\nstderr: " << run.err.toStdString();
}

// Runs the program in an empty folder, with core files switched on: an abort
// would leave one there. Environment variables mapped to an empty string are
// removed. Still running at the deadline means it opened its window: killed.
Outcome start(const QStringList& arguments, const std::map<QString, QString>& environment) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without these Qt starts on X, the case to test.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const auto& [name, value] : environment) value.isEmpty() ? env.remove(name) : env.insert(name, value);

  QTemporaryDir folder;
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(folder.path());
  process.setChildProcessModifier([] {
    rlimit core;
    if (getrlimit(RLIMIT_CORE, &core) == 0) {
      core.rlim_cur = core.rlim_max;
      setrlimit(RLIMIT_CORE, &core);
    }
  });
  process.start(FALLING_SCENE, arguments);
  Outcome run;
  run.ended = process.waitForStarted() && process.waitForFinished(kDeadlineMs);
  if (!run.ended) {
    process.kill();
    process.waitForFinished();
  }
  run.crashed = process.exitStatus() == QProcess::CrashExit;
  run.status = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  run.leftBehind = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  return run;
}

bool isUsage(const QString& text) {
  return text.startsWith("Usage: falling-scene\n") && text.contains("4  left") && text.contains("6  right") &&
         text.contains("8  up") && text.contains("2  down") && text.contains("no arguments");
}

struct ArgumentCase {
  const char* name;
  QStringList arguments;
  int status;  // 0: usage asked for, on stdout; 2: misuse, usage on stderr
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class Arguments : public testing::TestWithParam<ArgumentCase> {};

// On the offscreen platform a program that went on to open its window would
// run until killed: these must end first.
TEST_P(Arguments, EndBeforeAnyWindowWithUsage) {
  const ArgumentCase& c = GetParam();
  const Outcome run = start(c.arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
  ASSERT_TRUE(run.ended && !run.crashed) << run;
  EXPECT_EQ(run.status, c.status) << run;
  if (c.status == 0) {
    EXPECT_TRUE(isUsage(run.out)) << run;
    EXPECT_EQ(run.err, "") << run;
  } else {
    EXPECT_TRUE(run.err.startsWith("falling-scene: takes no arguments; got '" + c.arguments.front() + "'")) << run;
    EXPECT_TRUE(isUsage(run.err.section("\n\n", 1))) << run;
    EXPECT_EQ(run.out, "") << run;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , Arguments,
    testing::Values(ArgumentCase{"help", {"--help"}, 0}, ArgumentCase{"h", {"-h"}, 0},
                    ArgumentCase{"unknown", {"garbage"}, 2},
                    // Qt's own option would shrink the window against its layout.
                    ArgumentCase{"qt_geometry", {"-geometry", "100x100"}, 2},
                    ArgumentCase{"help_and_more", {"--help", "garbage"}, 2},
                    ArgumentCase{"empty", {""}, 2}, ArgumentCase{"long_help_misspelt", {"-help"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The premise of the cases above: left alone, it opens its window and runs on.
TEST(Start, WithoutArgumentsOpensItsWindowAndRunsOn) {
  const Outcome run = start({}, {{"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_FALSE(run.ended) << run;
}

struct DisplayCase {
  const char* name;
  std::map<QString, QString> environment;
  const char* named;  // what the one line names
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class NoUsableDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(NoUsableDisplay, OneLineAndStatusOneWithoutCoreDump) {
  const DisplayCase& c = GetParam();
  const Outcome run = start({}, c.environment);
  ASSERT_TRUE(run.ended) << run;
  EXPECT_FALSE(run.crashed) << run;
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_TRUE(run.leftBehind.isEmpty()) << run.leftBehind.join(", ").toStdString();
  EXPECT_EQ(run.out, "") << run;
  EXPECT_TRUE(run.err.startsWith("falling-scene: ")) << run;
  EXPECT_TRUE(run.err.endsWith('\n') && run.err.count('\n') == 1) << run;
  EXPECT_TRUE(run.err.contains(c.named)) << run;
  EXPECT_FALSE(run.err.contains("einstall")) << run;
}

INSTANTIATE_TEST_SUITE_P(
    , NoUsableDisplay,
    testing::Values(DisplayCase{"display_unset", {}, "DISPLAY is not set"},
                    // Nothing listens there on any machine this runs on.
                    DisplayCase{"display_without_server", {{"DISPLAY", ":987"}}, "':987'"},
                    DisplayCase{"display_garbled", {{"DISPLAY", "no display"}}, "'no display'"},
                    DisplayCase{"unknown_platform", {{"QT_QPA_PLATFORM", "nosuch"}}, "'nosuch'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
