#include <QApplication>

#include "platform/qt_window.h"
#include "scene/form1.h"
#include "scene/layout.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::QtWindow window(scene::layout::kForm1);
  scene::Form1 form(window.services());
  window.start();
  return QApplication::exec();
}
