#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct SvgElement;

/// An element of an SVG file, or a whole file, ready to go into any document.
struct SvgPart {
  /// Unique among all files.
  std::string id;
  /// With every id and reference in that unique form.
  std::string markup;
  std::vector<const SvgPart*> needs;
  /// Of its markup and all that it needs, and of nothing else in their files.
  uint64_t hash = 0;
  std::optional<float> density;
  /// Four numbers each, or none. Only a whole file has a view box.
  std::vector<float> slice, viewBox;
};

/// Reads the SVG files of the assets and follows the references between them. It does that itself, and hands librsvg
/// documents that stand alone, because librsvg draws nothing for a broken reference and says nothing.
class SvgLibrary {
 public:
  explicit SvgLibrary(std::filesystem::path assets);
  ~SvgLibrary();

  /// `file` ends in ".svg"; no `id` means all of it. Throws `std::runtime_error` if it or what it needs is faulty.
  const SvgPart& Part(const std::string& file, const std::string& id);
  /// A `<defs>` with those parts and all that they need.
  static std::string Definitions(const std::vector<const SvgPart*>& parts);

 private:
  struct File;

  const File& Open(const std::string& file);
  SvgPart Prepare(const std::string& file, const std::string& id);
  void Write(const SvgElement& element, const std::string& file, SvgPart& part);
  std::string Relink(const std::string& attribute, std::string value, const std::string& file, SvgPart& part);
  std::string Follow(const std::string& target, const std::string& file, SvgPart& part);

  std::filesystem::path assets_;
  std::map<std::string, std::unique_ptr<File>> files_;
  /// Empty while it is being prepared.
  std::map<std::string, std::optional<SvgPart>> parts_;
};

}  // namespace bake
