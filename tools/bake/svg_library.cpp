/*
 * Cuts SVG files into parts that can stand in any document. `Part` looks in its cache and
 * otherwise has `Prepare` open the file and write the element out again; on the way `Relink`
 * rewrites ids and references, and `Follow` calls `Part` again for each target. Parts point to one
 * another inside `parts_`, whose entries stay in place as the map grows, so these pointers hold
 * only as long as the library lives. `Definitions` then joins the chosen parts with all that they
 * need.
 */
#include "svg_library.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <list>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {

/// An element, or without a name a run of text.
struct SvgElement {
  std::string name, text;
  std::map<std::string, std::string> attributes;
  // Elements of a list stay where they are when it grows or is moved, so pointers to them stay
  // good.
  std::list<SvgElement> children;

  std::string Attribute(const std::string& key) const { return attributes.contains(key) ? attributes.at(key) : ""; }
};

namespace {

using Mistake = std::runtime_error;
using OpenElements = std::vector<SvgElement*>;

void OnStart(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* data, GError**) {
  auto& open = *static_cast<OpenElements*>(data);
  SvgElement& element = open.back()->children.emplace_back(SvgElement{name});
  // Both spellings of the link become `href`, so the written markup does without the xlink
  // namespace.
  for (; *keys; ++keys, ++values) element.attributes[*keys == std::string("xlink:href") ? "href" : *keys] = *values;
  open.push_back(&element);
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**) { static_cast<OpenElements*>(data)->pop_back(); }

void OnText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
  SvgElement& parent = *static_cast<OpenElements*>(data)->back();
  // Elsewhere text is dropped, such as the line breaks between shapes, so a new layout of the file
  // does not alter a part's hash.
  if (parent.name == "text" || parent.name == "tspan" || parent.name == "textPath") {
    parent.children.push_back({.text = std::string(text, length)});
  }
}

SvgElement Parse(const std::string& text, const std::string& file) {
  // Stands below the root, so that `OnStart` finds a parent for the root too.
  SvgElement document;
  OpenElements open{&document};
  const GMarkupParser parser{OnStart, OnEnd, OnText};
  g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &open, nullptr);
  g_autoptr(GError) error = nullptr;
  // The second call finds what the first cannot, such as an element still open at the end of the
  // text.
  if (!g_markup_parse_context_parse(context, text.data(), text.size(), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    throw Mistake(fmt::format("{}: {}", file, error->message));
  }
  if (document.children.empty()) throw Mistake(file + " is empty");
  return std::move(document.children.front());
}

std::string Escaped(const std::string& text) {
  g_autofree char* escaped = g_markup_escape_text(text.data(), text.size());
  return escaped;
}

std::string UniqueId(const std::string& file, const std::string& id) {
  // The letter is needed because an XML id may not start with a digit, as a hexadecimal number
  // can.
  return fmt::format("p{:x}", std::hash<std::string>()(file + "#" + id));
}

/// Exactly `count` of them, or none if the attribute is absent.
std::vector<float> Numbers(const SvgElement& element, const std::string& key, size_t count, const std::string& file) {
  std::string text = element.Attribute(key);
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  std::vector<float> numbers;
  for (float number; words >> number;) numbers.push_back(number);
  // Reading stops at the first word that is no number, so `1,2,x,4` gives two numbers and fails
  // where four are due.
  if (!text.empty() && numbers.size() != count) {
    throw Mistake(fmt::format("{}: {}=\"{}\" needs {} numbers", file, key, text, count));
  }
  return numbers;
}

/// A whole file as a group, which keeps what its children inherit.
SvgElement AsGroup(SvgElement root) {
  root.name = "g";
  // `Relink` turns the empty id into `UniqueId(file, "")`, which is just the id that `Prepare`
  // gives the part for the whole file.
  root.attributes["id"] = "";
  for (const char* key : {"viewBox", "width", "height", "version"}) root.attributes.erase(key);
  return root;
}

void AddWithNeeds(const SvgPart& part, std::set<const SvgPart*>& added, std::string& markup) {
  // Marked before its needs are visited, so a gradient that two parts share is written once and
  // its id is defined once.
  if (!added.insert(&part).second) return;
  markup += part.markup;
  for (const SvgPart* need : part.needs) AddWithNeeds(*need, added, markup);
}

}  // namespace

struct SvgLibrary::File {
  SvgElement root;
  std::map<std::string, const SvgElement*> byId;

  // Enters everything below `parent` but not `parent` itself, so the root of a file is reached by
  // the empty id only. What stands in a `<defs>` is entered too, since references mostly point
  // there.
  void Index(const SvgElement& parent, const std::string& file) {
    for (const SvgElement& element : parent.children) {
      if (element.name == "style") throw Mistake(file + ": a <style> would not follow the parts; use attributes");
      const std::string id = element.Attribute("id");
      if (!id.empty() && !byId.emplace(id, &element).second) {
        throw Mistake(fmt::format("{} has two parts named '{}'", file, id));
      }
      Index(element, file);
    }
  }
};

SvgLibrary::SvgLibrary(std::filesystem::path assets) : assets_(std::move(assets)) {}

// Defined here because destroying `files_` needs the whole of `File`, which the header only
// declares.
SvgLibrary::~SvgLibrary() = default;

const SvgLibrary::File& SvgLibrary::Open(const std::string& file) {
  if (files_.contains(file)) return *files_[file];
  std::ifstream stream(assets_ / file);
  if (!stream) throw Mistake("there is no file " + file);
  std::ostringstream text;
  text << stream.rdbuf();
  auto read = std::make_unique<File>(File{Parse(text.str(), file)});
  read->Index(read->root, file);
  // Stored only after `Index` has passed, so a faulty file is read again, and reported again, for
  // the next part that asks for it.
  return *(files_[file] = std::move(read));
}

const SvgPart& SvgLibrary::Part(const std::string& file, const std::string& id) {
  // The empty entry marks the part as begun. If its own references lead back here, it is found
  // still empty, which means a circle. Nested calls may add and erase other entries without harm
  // to `place`.
  const auto [place, isNew] = parts_.try_emplace(file + "#" + id);
  if (!isNew && !place->second) throw Mistake(place->first + " uses itself");
  try {
    if (isNew) place->second = Prepare(file, id);
  } catch (const Mistake&) {
    // Otherwise the empty entry would stay, and the next request would report a circle instead of
    // the real mistake.
    parts_.erase(place);
    throw;
  }
  return *place->second;
}

SvgPart SvgLibrary::Prepare(const std::string& file, const std::string& id) {
  const File& source = Open(file);
  if (!id.empty() && !source.byId.contains(id)) throw Mistake(fmt::format("{} has no part '{}'", file, id));
  const SvgElement& element = id.empty() ? source.root : *source.byId.at(id);

  SvgPart part{.id = UniqueId(file, id), .slice = Numbers(element, "data-slice", 4, file)};
  // The element comes last and so wins: with 2 on the root and 3 on the element, the density is 3.
  for (const SvgElement* holder : {&source.root, &element}) {
    for (const float density : Numbers(*holder, "data-density", 1, file)) part.density = density;
  }
  if (part.density && *part.density <= 0) throw Mistake(file + ": data-density must be above 0");
  if (id.empty()) {
    part.viewBox = Numbers(element, "viewBox", 4, file);
    Write(AsGroup(element), file, part);
  } else {
    Write(element, file, part);
  }

  std::string content = part.markup;
  // The markup names its needs only by ids made from file and id, which stay the same when a
  // needed drawing changes. Their hashes, complete by now, carry such a change up. Slice, density
  // and view box are not part of the hash.
  for (const SvgPart* need : part.needs) content += fmt::format(" {:x}", need->hash);
  part.hash = std::hash<std::string>()(content);
  return part;
}

void SvgLibrary::Write(const SvgElement& element, const std::string& file, SvgPart& part) {
  // Definitions are not copied along; those that are referred to come in as needs through
  // `Follow`.
  if (element.name == "defs") return;
  if (element.name.empty()) {
    part.markup += Escaped(element.text);
    return;
  }
  part.markup += "<" + element.name;
  for (const auto& [key, value] : element.attributes) {
    // The document around the parts declares the namespace, and the `data-` values are for the
    // baker, not for drawing.
    if (key.starts_with("xmlns") || key.starts_with("data-")) continue;
    part.markup += fmt::format(" {}=\"{}\"", key, Escaped(Relink(key, value, file, part)));
  }
  part.markup += ">";
  for (const SvgElement& child : element.children) Write(child, file, part);
  part.markup += "</" + element.name + ">";
}

std::string SvgLibrary::Relink(const std::string& attribute, std::string value, const std::string& file,
                               SvgPart& part) {
  if (attribute == "id") return UniqueId(file, value);
  if (attribute == "href") {
    if (value.starts_with('#')) throw Mistake(fmt::format("{0}: href=\"{1}\" must name its file: {0}{1}", file, value));
    return Follow(value, file, part);
  }
  constexpr std::string_view kUrl = "url(";
  // One value can hold several references. In `url('#glow')` the target starts at 4 and is 7 long;
  // without quotes it is `#glow`, and the unique id takes its place. The search goes on from
  // there.
  for (size_t start = value.find(kUrl); start != std::string::npos; start = value.find(kUrl, start)) {
    start += kUrl.size();
    const size_t length = value.find(')', start) - start;
    std::string target = value.substr(start, length);
    std::erase_if(target, [](char c) { return c == '\'' || c == '"' || c == ' '; });
    value.replace(start, length, Follow(target, file, part));
  }
  return value;
}

std::string SvgLibrary::Follow(const std::string& target, const std::string& file, SvgPart& part) {
  const size_t mark = target.find('#');
  try {
    const SvgPart& need =
        Part(mark == 0 ? file : target.substr(0, mark), mark == std::string::npos ? "" : target.substr(mark + 1));
    if (std::ranges::find(part.needs, &need) == part.needs.end()) part.needs.push_back(&need);
    return "#" + need.id;
  } catch (const Mistake& mistake) {
    // Each level puts its own file in front, so the message shows the whole chain of references
    // down to the mistake.
    throw Mistake(fmt::format("{} uses {}: {}", file, target, mistake.what()));
  }
}

std::string SvgLibrary::Definitions(const std::vector<const SvgPart*>& parts) {
  std::set<const SvgPart*> added;
  std::string markup = "<defs>";
  for (const SvgPart* part : parts) AddWithNeeds(*part, added, markup);
  return markup + "</defs>";
}

}  // namespace bake
