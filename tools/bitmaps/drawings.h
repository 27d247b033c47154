#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "ico_file.h"

// One function per picture; each fills a white canvas of the layout's size.
namespace bitmaps {

void drawStandingFigure(Canvas& c);     // Image1
void drawCyanCreature(Canvas& c);       // Image2
void drawFish(Canvas& c);               // Image3
void drawCar(Canvas& c);                // Image4
void drawUpsideDownFigure(Canvas& c);   // Image5
void drawRunningFigure(Canvas& c);      // Image6
void drawPalm(Canvas& c);               // Image7
void drawLongRock(Canvas& c);           // Image8
void drawRoundRock(Canvas& c);          // Image9
void drawTree(Canvas& c);               // Image10
void drawShop(Canvas& c);               // Image11
void drawToilet(Canvas& c);             // Image12
void drawTower(Canvas& c);              // Image13
void drawTumblingFigures(Canvas& c);    // Image19
void drawFace(Canvas& c);               // Image20
void drawDisc(Canvas& c);               // Image21

struct Drawing {
  std::string_view bitmap;  // name in the layout's bitmap table
  void (*draw)(Canvas&);
  std::vector<Rgb> colours;  // every colour it may use, white included
};

// Throws std::out_of_range for a bitmap nobody draws.
const Drawing& drawingFor(std::string_view bitmap);
std::span<const Drawing> allDrawings();

// The window icon: 32x32 in two colours, 32x32 and 16x16 in sixteen.
std::vector<IconImage> drawIcon();

}  // namespace bitmaps
