#include <gtest/gtest.h>

#include <QGuiApplication>
#include <iostream>

#include "program.h"
#include "x_session.h"

// Runs the tests in an X session of their own, the program's path given last.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " [gtest options] path/to/falling-scene\n";
    return 2;
  }
  e2e::Program::path = QString::fromLocal8Bit(argv[1]);

  // On X at 96 dpi, unscaled, whatever the caller's environment says; the
  // program started from here inherits this.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                           "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                           "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_QPA_PLATFORMTHEME"})
    qunsetenv(name);
  qputenv("QT_QPA_PLATFORM", "xcb");

  try {
    const e2e::XSession session;
    std::cout << "X session on display " << session.display().toStdString() << std::endl;
    // Gone before the server goes.
    const QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::cerr << "no X session: " << e.what() << std::endl;
    return 1;
  }
}
