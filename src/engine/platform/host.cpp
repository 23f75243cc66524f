/*
 * Collects what the game asks of the system in one `requests` record and does none of it here.
 * Addresses are checked or built before they are added to the list, while quits and changes of
 * resolution are counted, so that a reader can compare counts to see what is new. Quit hooks are
 * kept apart and run by `RunQuitHooks`. `ClearHost` empties both at the Stop stage.
 */
#include "engine/platform/host.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"

namespace engine::Host {
namespace {

Requests requests;
std::vector<std::function<void()>> quitHooks;

bool IsPlainWebAddress(std::string_view url) {
  const size_t scheme = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : url.size();
  const auto unsafe = [](unsigned char c) {
    return c <= ' ' || c == 0x7f || std::string_view("\"<>\\`").find(static_cast<char>(c)) != std::string_view::npos;
  };
  return url.size() > scheme && url[scheme] != '/' && std::ranges::none_of(url, unsafe);
}

void ClearHost() {
  requests = {};
  quitHooks.clear();
}
ENGINE_SYSTEM(Stop, ClearHost);

}  // namespace

void Quit() { ++requests.quits; }

void OnQuit(std::function<void()> hook) { quitHooks.push_back(std::move(hook)); }

void RunQuitHooks() {
  // The list is emptied before the first hook runs, so a second call does not repeat them, and a
  // hook added meanwhile goes into the new list.
  for (const auto& hook : std::exchange(quitHooks, {})) {
    // Caught for each hook, so that one that throws does not keep the later ones from running.
    try {
      hook();
    } catch (const std::exception& fault) {
      ReportFault("a quit hook", fault.what());
    }
  }
}

bool OpenDocument(std::string_view name) {
  namespace fs = std::filesystem;
  // Normalizing first brings every way out to the front: "a/../../b" becomes "../b", which the
  // test for ".." then refuses.
  const fs::path relative = fs::path(name).lexically_normal();
  std::error_code failed;
  const fs::path file = fs::path(DocumentFolder()) / relative;
  const bool inside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
  if (!inside || !fs::is_regular_file(file, failed)) {
    Log::Warning("no page {} in {}", name, DocumentFolder());
    return false;
  }
  std::string url = "file://";
  for (const unsigned char c : fs::absolute(file, failed).string()) {
    const bool plain =
        std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
    // Works byte by byte, so a space becomes %20 and a UTF-8 letter of two bytes becomes two such
    // groups.
    url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  requests.urls.push_back(std::move(url));
  return true;
}

bool OpenUrl(std::string_view url) {
  if (!IsPlainWebAddress(url)) {
    Log::Warning("not opened, because it is no plain web address: {}", url);
    return false;
  }
  requests.urls.emplace_back(url);
  return true;
}

void SetResolution(int width, int height, bool fullScreen) {
  requests.resolution = {std::max(width, 1), std::max(height, 1), fullScreen};
  // Counted, so that asking again for the same resolution is still seen as a new request.
  ++requests.resolutionChanges;
}

bool IsFullScreen() { return requests.resolution && requests.resolution->fullScreen; }

const Requests& Requested() { return requests; }

}  // namespace engine::Host
