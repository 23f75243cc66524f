/*
 * Runs the glyph bake from the command line; exit code 2 means wrong usage and 1 a failed bake.
 */
#include <fmt/core.h>

#include "glyphs.h"

int main(int count, char** arguments) {
  if (count < 3) {
    fmt::print(stderr, "usage: quillmere-bake-glyphs OUTPUT SOURCE_FOLDER...\n");
    return 2;
  }
  try {
    bake::BakeGlyphs({arguments + 2, arguments + count}, arguments[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
