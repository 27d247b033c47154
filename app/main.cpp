#include <QApplication>
#include <iostream>

#include "app/arguments.h"
#include "app/asset_check.h"
#include "app/end_on_destroy.h"
#include "app/platform_start.h"
#include "app/program_name.h"
#include "platform/qt_window.h"
#include "scene/form1.h"
#include "scene/layout.h"

int main(int argc, char* argv[]) {
  if (const auto status = app::handleArguments(argc, argv, std::cout, std::cerr)) return *status;

  // Qt sees the program's name alone: none of its own options (-geometry,
  // -platform, ...) may override the stored layout. What it reads from the
  // environment still applies.
  int qtArgc = 1;
  app::PlatformStartGuard guard;
  QApplication application(qtArgc, argv);
  guard.started();

  if (const auto problem = app::firstUnreadableAsset(scene::layout::kForm1)) {
    std::cerr << app::kProgramName << ": cannot read its built-in image " << problem->path.toStdString() << " ("
              << problem->reason.toStdString() << "); the program is incomplete: build it again\n";
    return 1;
  }

  platform::QtWindow window(scene::layout::kForm1);
  scene::Form1 form(window.services());
  window.start();
  const app::EndOnDestroy endOnDestroy(window);
  return QApplication::exec();
}
