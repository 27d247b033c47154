/*
 * Drives the running program with real key presses through xdotool and checks where the figure
 * goes. Each case sets NumLock as it needs and presses its keys. It then adds its expected move in
 * twips to a running total and waits until the figure is found at exactly one place, near the
 * pixel that total maps to. All cases run in order on one program, so each starts where the last
 * one left the figure, and a failing case stops the rest.
 */
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "frames.h"
#include "program_test.h"
#include "x_server.h"

namespace e2e {

namespace {

// 1440 twips an inch over 96 pixels an inch gives 15.
constexpr int kTwipsPerPixel = 15;

// One step of the sequence: the NumLock state it needs, the keys pressed in turn, and the move in
// twips they must cause together.
struct KeyCase {
  const char* what;
  bool numLock;
  QStringList keys;  // as xdotool names them
  QPoint move;       // twips
};

// A key that must do nothing is followed by three presses of 4 or 6: landing
// exactly 300 twips off also shows it was handled first.
// clang-format off
const KeyCase kCases[] = {
  // what                                          NumLock keys                        move
  {"4 moves it left",                              false, {"4", "4", "4"},             {-300, 0}},
  {"6 moves it right",                             false, {"6", "6", "6"},             {300, 0}},
  {"8 moves it up",                                false, {"8"},                       {0, -100}},
  {"2 moves it down",                              false, {"2"},                       {0, 100}},
  {"2 three times moves it down",                  false, {"2", "2", "2"},             {0, 300}},
  {"8 three times moves it up",                    false, {"8", "8", "8"},             {0, -300}},
  {"Left arrow does nothing",                      false, {"Left", "6", "6", "6"},     {300, 0}},
  {"Right arrow does nothing",                     false, {"Right", "4", "4", "4"},    {-300, 0}},
  {"Up arrow does nothing",                        false, {"Up", "6", "6", "6"},       {300, 0}},
  {"a does nothing",                               false, {"a", "4", "4", "4"},        {-300, 0}},
  {"5 does nothing",                               false, {"5", "6", "6", "6"},        {300, 0}},
  {"Space does nothing",                           false, {"space", "4", "4", "4"},    {-300, 0}},
  {"Tab does nothing",                             false, {"Tab", "6", "6", "6"},      {300, 0}},
  {"Shift alone does nothing",                     false, {"shift", "4", "4", "4"},    {-300, 0}},
  {"Shift+4 ($) does nothing",                     false, {"shift+4", "6", "6", "6"},  {300, 0}},
  {"keypad 4 does nothing with NumLock off",       false, {"KP_4", "4", "4", "4"},     {-300, 0}},
  {"keypad 8 does nothing with NumLock off",       false, {"KP_8", "6", "6", "6"},     {300, 0}},
  {"keypad 4 moves it left with NumLock on",       true,  {"KP_4", "KP_4", "KP_4"},    {-300, 0}},
  {"keypad 6 moves it right with NumLock on",      true,  {"KP_6", "KP_6", "KP_6"},    {300, 0}},
  {"keypad 8 moves it up with NumLock on",         true,  {"KP_8"},                    {0, -100}},
  {"keypad 2 moves it down with NumLock on",       true,  {"KP_2"},                    {0, 100}},
  {"4 still moves it with NumLock on",             true,  {"4", "4", "4"},             {-300, 0}},
  {"keypad 6 does nothing with NumLock off again", false, {"KP_6", "6", "6", "6"},     {300, 0}},
};
// clang-format on

// A twip position between two pixels may show on either.
bool near(int pixel, int twips) {
  // For example, 4125 twips is exactly 275 pixels, so floor and ceil agree; 4180 twips is 278.67
  // pixels and may show at 278 or 279.
  return pixel == static_cast<int>(std::floor(twips / double(kTwipsPerPixel))) ||
         pixel == static_cast<int>(std::ceil(twips / double(kTwipsPerPixel)));
}

// Keypad digits go as the keys that carry them, whatever NumLock makes of
// them: xdotool, given the keysym, would press NumLock itself to reach it.
QStringList asPressed(const QStringList& keys) {
  // X keysyms of the keypad digits that the cases use; any other name passes through unchanged.
  const std::map<QString, std::uint32_t> keypad = {
      {"KP_2", 0xffb2}, {"KP_4", 0xffb4}, {"KP_6", 0xffb6}, {"KP_8", 0xffb8}};
  QStringList result;
  for (const QString& key : keys) {
    const auto digit = keypad.find(key);
    // A keypad keysym that has no keycode on this server falls back to its name.
    const auto code = digit == keypad.end() ? std::nullopt : XServer().keycodeOf(digit->second);
    // A keycode is passed as a decimal number in place of the key's name.
    result << (code ? QString::number(*code) : key);
  }
  return result;
}

}  // namespace

TEST_F(ProgramTest, KeysMoveTheFigure) {
  // Scaled to the figure's pixel size so that find can match it pixel for pixel.
  const QImage figure = picture("Image1", kFigure.size());
  // Key presses go to the focused window, so it must be active before the first one.
  ASSERT_TRUE(activate());

  // Found by its every pixel: falling pictures pass behind it.
  std::vector<QPoint> found;
  // Grabs frame after frame for up to 15 seconds, until the figure is found at exactly one place
  // and that place passes the check. found keeps the last result for the failure message.
  const auto lookUntil = [&](const std::function<bool(QPoint)>& where) {
    return waitUntil(
        [&] {
          found = find(grab(window), figure);
          return found.size() == 1 && where(found.front());
        },
        15s);
  };
  // Any later offset is measured from this starting place.
  ASSERT_TRUE(lookUntil([](QPoint at) { return at == kFigure.topLeft(); })) << "figure not in place at start";

  // The running expected position in twips; for example, 272 pixels is 4080 twips.
  QPoint twips = kFigure.topLeft() * kTwipsPerPixel;
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // NumLock is toggled only when its state differs from what the case needs, and the keys wait
    // until the server reports the change.
    if (XServer().numLock() != c.numLock) {
      ASSERT_TRUE(press({"Num_Lock"}));
      ASSERT_TRUE(waitUntil([&] { return XServer().numLock() == c.numLock; }, 5s))
          << "NumLock does not toggle";
    }
    ASSERT_TRUE(press(asPressed(c.keys)));
    // Moves add up, so each case expects the figure relative to where the previous case left it.
    twips += c.move;
    // Each axis is checked on its own, since a twip position between pixels may round either way.
    const bool moved =
        lookUntil([&](QPoint at) { return near(at.x(), twips.x()) && near(at.y(), twips.y()); });
    ASSERT_TRUE(moved) << "the figure should be at " << twips.x() << ", " << twips.y() << " twips; found at "
                       << (found.size() == 1 ? QString("%1, %2 px").arg(found[0].x()).arg(found[0].y())
                                             : QString("%1 places").arg(found.size()))
                       << "; " << program.log();
  }
}

}  // namespace e2e
