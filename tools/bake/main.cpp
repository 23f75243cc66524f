#include <fmt/core.h>

#include <filesystem>

int main(int count, char** arguments) {
  if (count != 4) {
    fmt::print(stderr, "usage: quillmere-bake PROJECT OUTPUT CACHE\n");
    return 2;
  }
  std::filesystem::create_directories(arguments[2]);
  return 0;
}
