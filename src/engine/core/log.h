#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The debug log. It goes to standard error unless a sink takes it.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Returns the sink that it replaces; an empty one means standard error.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
