// draw-bitmaps OUTDIR          writes the bitmaps and the icon into OUTDIR
// draw-bitmaps --sheet FILE.png [ZOOM]  writes a review sheet of the drawings
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "artwork.h"
#include "sheet.h"

namespace {

int usage() {
  std::cerr << "usage: draw-bitmaps OUTDIR\n"
               "       draw-bitmaps --sheet FILE.png [ZOOM]\n";
  return 2;
}

int sheet(int argc, char** argv) {
  // Only the labels need fonts; no display is needed for that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int zoom = argc > 3 ? std::atoi(argv[3]) : 3;
  if (zoom < 1) return usage();
  bitmaps::writeReviewSheet(argv[2], zoom);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc >= 3 && std::string_view(argv[1]) == "--sheet") return sheet(argc, argv);
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) return usage();
    bitmaps::writeAssets(argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "draw-bitmaps: " << e.what() << '\n';
    return 1;
  }
}
