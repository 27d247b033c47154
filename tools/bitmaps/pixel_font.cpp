/*
 * A seven-row bitmap font held as strings of '#' and '.', looked up by a linear search that throws
 * std::invalid_argument for a letter not in the table. textWidth and drawText share the same
 * per-letter width and gap, but textWidth adds the gap only between letters. Its result is
 * therefore the span from the first letter's left edge to the last letter's right edge that
 * drawText fills. Each '#' becomes a solid block of scaleX by scaleY canvas pixels.
 */
#include "pixel_font.h"

#include <array>
#include <stdexcept>
#include <string>

namespace bitmaps {
namespace {

struct Glyph {
  char letter;
  // glyphWidth reads row 0 only, so every row must be as long as row 0 or drawing indexes past the
  // string.
  std::array<std::string_view, kFontRows> rows;  // all rows one width
};

// clang-format off
constexpr Glyph kGlyphs[] = {
  {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
  {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
  {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
  {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
  {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###"}},
  {'i', {"#", ".", "#", "#", "#", "#", "#"}},
  {'l', {"#.", "#.", "#.", "#.", "#.", "#.", ".#"}},
  {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##."}},
  {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#"}},
};
// clang-format on

const Glyph& glyph(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  // drawText looks each letter up as it goes, so letters before a missing one are already drawn
  // when this throws.
  throw std::invalid_argument(std::string("no glyph for '") + letter + "'");
}

int glyphWidth(const Glyph& g) { return static_cast<int>(g.rows[0].size()); }

}  // namespace

int textWidth(std::string_view text, const TextStyle& style) {
  int columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    columns += glyphWidth(glyph(text[i])) + (i + 1 < text.size() ? style.gap : 0);
  return columns * style.scaleX;
}

void drawText(Canvas& canvas, Point topLeft, std::string_view text, const TextStyle& style) {
  int x = topLeft.x;
  for (const char letter : text) {
    const Glyph& g = glyph(letter);
    for (int row = 0; row < kFontRows; ++row)
      for (int col = 0; col < glyphWidth(g); ++col)
        if (g.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
          canvas.fillRect({x + col * style.scaleX, topLeft.y + row * style.scaleY},
                          {x + (col + 1) * style.scaleX - 1, topLeft.y + (row + 1) * style.scaleY - 1},
                          style.colour);
    // The advance adds the gap after every letter, including the last, which textWidth leaves out.
    x += (glyphWidth(g) + style.gap) * style.scaleX;
  }
}

}  // namespace bitmaps
