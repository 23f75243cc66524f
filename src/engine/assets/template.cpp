/*
 * Unpacks the baked asset file on first use into one library for the whole process, and hands out
 * handles that are plain pointers into it. A lookup by path is only a map search; a template's
 * blueprint is built when it is first prepared or copied, and is then kept along with its
 * mistakes. Copying builds nodes from that blueprint, places the root and wakes it last. Texts and
 * palette colours come from the same library. The caches fill without locking, so calls must not
 * overlap between threads.
 */
#include "engine/assets/template.h"

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/blueprint.h"
#include "engine/assets/data_file.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace engine {

struct TemplateData {
  const Blueprint& Prepared() {
    if (!blueprint) blueprint = Blueprint::Prepare(path, baked);
    return *blueprint;
  }

  // Must not change once added, since the key in `byPath` is a view of this string.
  std::string path;
  Data baked;
  std::optional<Blueprint> blueprint;
  // Unset until first asked for. A template without a picture then holds an empty sprite, so the
  // lookup is not repeated.
  std::optional<Sprite> picture;
  bool copied = false;
};

namespace {

struct Library {
  TemplateData* Add(std::string_view path, const Data& baked) {
    TemplateData& added = templates.emplace_back(std::string(path), baked);
    // A repeated path keeps its old key, which still views the earlier entry's string, and only
    // the pointer changes. Handles to the earlier entry go on using that one.
    return byPath[added.path] = &added;
  }

  Data texts, palette;
  // A deque, because adding at its end leaves earlier elements where they are, and both handles
  // and `byPath` point at them.
  std::deque<TemplateData> templates;
  std::map<std::string_view, TemplateData*> byPath;
  size_t nextToPrepare = 0;
};

Library* ReadLibrary() {
  const std::string path = AssetFolder() + "/templates.bin";
  const std::ifstream file(path, std::ios::binary);
  if (!file) RaiseFault("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const Data all = UnpackData(bytes.view());

  auto* library = new Library{.texts = all["texts"], .palette = all["palette"]};
  for (const auto& [name, baked] : all["templates"].Entries()) library->Add(name, baked);
  return library;
}

Library& TheLibrary() {
  // Never freed, so that handles stay good while other statics are torn down.
  static Library* library = ReadLibrary();
  return *library;
}

void WarnOfMissingClasses(const Blueprint& blueprint) {
  static std::set<std::string> known;
  for (const auto& [name, message] : blueprint.missingClasses) {
    // `known` spans all templates, so a class missing from several is reported once.
    if (known.insert(name).second) Log::Warning("{}, left out", message);
  }
}

}  // namespace

Template Template::Find(std::string_view path) {
  const auto found = TheLibrary().byPath.find(path);
  return Template(found != TheLibrary().byPath.end() ? found->second : nullptr);
}

Template Template::Load(std::string_view path) {
  const Template found = Find(path);
  if (!found) RaiseFault(fmt::format("there is no template '{}'", path));
  return found;
}

Template Template::Of(Ref<Node> copy) { return Template(copy ? copy->source : nullptr); }

Template Template::Define(std::string_view path, const Data& baked) { return Template(TheLibrary().Add(path, baked)); }

std::vector<std::string> Template::AllPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, data] : TheLibrary().byPath) paths.emplace_back(path);
  return paths;
}

std::vector<std::string> Template::PrepareAll(std::string_view prefix) {
  std::vector<std::string> messages;
  for (const auto& [path, data] : TheLibrary().byPath) {
    if (!path.starts_with(prefix)) continue;
    for (std::string& message : Template(data).Prepare()) messages.push_back(std::move(message));
  }
  return messages;
}

bool Template::PrepareSome(double seconds) {
  Library& library = TheLibrary();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (library.nextToPrepare < library.templates.size()) {
    library.templates[library.nextToPrepare++].Prepared();
    // Checked after the work, so even 0 seconds prepares one. With 0.002 seconds and templates
    // that take 0.0015 each, two are prepared.
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return library.nextToPrepare < library.templates.size();
}

std::vector<std::string> Template::Prepare() const {
  if (!data_) return {};
  std::vector<std::string> messages = data_->Prepared().mistakes;
  for (const auto& missing : data_->Prepared().missingClasses) messages.push_back(missing.message);
  return messages;
}

std::string_view Template::Path() const { return data_ ? data_->path : std::string_view(); }

const Data& Template::Baked() const {
  static const Data none;
  return data_ ? data_->baked : none;
}

Sprite Template::Picture() const {
  if (!data_) return {};
  if (!data_->picture) data_->picture = ReadOr(data_->baked["picture"], Sprite());
  return *data_->picture;
}

Ref<Node> Template::Copy(const Placement& placement) const {
  if (!data_) RaiseFault("copied an empty template");
  const Blueprint& blueprint = data_->Prepared();
  if (!blueprint.mistakes.empty()) RaiseFault(blueprint.mistakes.front());
  if (!std::exchange(data_->copied, true)) WarnOfMissingClasses(blueprint);

  const Ref<Node> root = blueprint.Assemble(placement.parent.Pointer());
  // Set before waking, so that `Of` already knows the root while its creation steps run.
  root->source = data_;
  if (placement.at) root->SetPosition(*placement.at);
  root->Wake();
  return root;
}

// An absent value gives the empty template, while a path that leads nowhere is a fault.
void Read(const Data& data, Template& value) { value = data ? Template::Load(data.Text()) : Template(); }

std::string LoadText(std::string_view path) {
  const Data& text = TheLibrary().texts[path];
  if (!text) RaiseFault(fmt::format("there is no text asset '{}'", path));
  return text.Text();
}

const std::string& PaletteColor(std::string_view name) {
  const Data& color = TheLibrary().palette[name];
  if (!color) RaiseFault(fmt::format("'{}' is not a colour", name));
  return color.Text();
}

}  // namespace engine
