/*
 * Hands each line to the installed sink, or to standard error while there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (CurrentSink()) return CurrentSink()(level, line);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // A view need not end in a null, so its length is passed along.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine::Log
