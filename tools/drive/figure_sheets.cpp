// Contact sheets and film strips. They show templates as they are drawn and animated, without their behaviours.

#include <filesystem>

#include "app/resource_paths.h"
#include "drive/verbs.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// A strip samples a clip at 0.0, 0.1 and so on to 0.9 of its length, and a page holds five clips.
constexpr int kStripFrames = 10, kStripRows = 5;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr Color kLawn{0.64f, 0.8f, 0.42f}, kDusk{0.33f, 0.45f, 0.38f};

// The number is the value of the kind's enum, which the filter can be tested against and the label
// shows.
struct Subject {
  int number;
  std::string name;
  Template source;
};

struct Layout {
  int columns, rows;
  /// The least height of a cell in world units; larger figures shrink to fit.
  float cellHeight;
  Color ground = kLawn;
  /// How long a figure runs before its picture is taken.
  double age = 0;
};

/// A scene that holds one page of cells.
class Page {
 public:
  explicit Page(const Layout& layout) : layout_(layout) {
    Screen::SetSize(kWidth, kHeight);
    const auto camera = Camera::Main();
    // The camera's size is half the height of its view. Five rows of 1.9 units need a view 9.5
    // high, so a size of 4.75.
    camera->size = layout.cellHeight * static_cast<float>(layout.rows) / 2;
    camera->background = layout.ground;
    // Read only after the size is set, because the width of a cell is derived from it.
    view_ = camera->ViewBox();
    cell_ = {view_.Size().x / static_cast<float>(layout.columns), layout.cellHeight};
  }

  /// Returns the figure, whose holder is still inactive.
  Ref<Node> Add(int place, Template source, const std::string& label) {
    // Places run from left to right and then down, while y grows upwards. With ten columns, place
    // 12 is the third cell of the second row.
    const Vec2 center{view_.min.x + cell_.x * (static_cast<float>(place % layout_.columns) + 0.5f),
                      view_.max.y - cell_.y * (static_cast<float>(place / layout_.columns) + 0.5f)};
    // The label's box covers 0.38 to 0.5 of the cell's height below the centre. A figure, at most
    // 0.88 high and raised by 0.05, reaches down to about 0.39.
    AddLabel(center - Vec2{0, cell_.y * 0.44f}, label);

    const auto holder = Node::Create("holder");
    // Stays off until Show, so that the behaviours can be removed from the copy before they run.
    holder->SetActive(false);
    holder->Add<SortingGroup>();
    holder->SetPosition(center + Vec2{0, cell_.y * 0.05f});
    const auto figure = source.Copy({.parent = holder, .at = holder->Position()});
    for (const auto component : figure->GetAllInTree<Component>()) {
      if (!component->GetSteps().builtIn) Destroy(component);
    }
    figures_.Add(figure);
    return figure;
  }

  /// Switches the figures on, each that many seconds before the one to its left.
  void Show(double stagger = 0) {
    Run(kFrameSeconds);
    // From the last cell to the first, so every later Run also ages the figures already on. With
    // 15 cells and a stagger of 4 frames, the last figure is 56 frames older than the first.
    for (int i = figures_.size() - 1; i >= 0; --i) {
      const auto holder = figures_[i]->Parent();
      holder->SetActive(true);
      // Measured once the holder is on, since Fit counts only the parts that are on.
      Fit(holder, figures_[i]);
      Run(stagger);
    }
    // At least one frame, so the first cell's figure has also been through one before the picture.
    Run(std::max(layout_.age, kFrameSeconds));
  }

  void Save(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SaveScreenshot(file);
    Log::Info("{}", file.string());
  }

 private:
  void Run(double seconds) {
    // Stops at half a frame, so rounding errors in the repeated subtraction neither add nor lose a
    // frame: 0.2 seconds give 12 frames, and 0 gives none.
    for (; seconds > kFrameSeconds / 2; seconds -= kFrameSeconds) scene_.RunFrame(kFrameSeconds);
  }

  void AddLabel(Vec2 position, const std::string& label) {
    const auto node = Node::Create("label");
    node->SetPosition(position);
    const auto text = node->Add<Text>();
    text->SetText(label);
    text->SetBox({cell_.x, cell_.y * 0.12f});
    text->size = view_.Size().y / 60;
    text->autoSize = true;
    text->wrap = false;
    text->outline = Colors::Black;
    text->sortingLayer = SortingLayer("UI");
  }

  // Scales and moves the holder, so the figure's own transform stays free for its animation.
  void Fit(Ref<Node> holder, Ref<Node> figure) const {
    const Vec2 origin = holder->Position();
    // Starts as the holder's own point, so a figure with nothing to draw keeps scale 1.
    Box bounds{origin, origin};
    for (const auto part : figure->GetAllInTree<Drawable>()) {
      if (!part->IsOn()) continue;
      const Box box = part->WorldBounds();
      bounds.min = {std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)};
      bounds.max = {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)};
    }
    // The 1 in the list prevents enlarging. In a cell 1.9 high, a figure may be 1.672 high; one of
    // 3.344 gets scale 0.5.
    const float scale = 1 / std::max({1.f, bounds.Size().x / cell_.x, bounds.Size().y / (cell_.y * 0.88f)});
    holder->SetScale(scale);
    // Scaling about the holder leaves the middle of the bounds off by its old distance times the
    // scale, and this takes that distance back.
    holder->Move((origin - bounds.Center()) * scale);
  }

  Scene scene_;
  Layout layout_;
  Box view_;
  Vec2 cell_;
  RefList<Node> figures_;
};

// The names come from the animator of a copy, so one is made on a page of its own that is never
// shown. An empty result means no animator or no states, and leads to DrawAges.
std::vector<Name> StatesOf(Template source) {
  Page page({1, 1, 1});
  const auto animator = page.Add(0, source, "")->GetInTree<Animator>();
  return animator ? animator->StateNames() : std::vector<Name>{};
}

/// One row for each state.
void DrawClips(const Subject& subject, const std::vector<Name>& states, Layout layout,
               const std::filesystem::path& folder) {
  // Leaves the age at 0, since Pose decides which moment is shown.
  layout = {kStripFrames, kStripRows, layout.cellHeight, layout.ground};
  for (int first = 0; first < std::ssize(states); first += kStripRows) {
    Page page(layout);
    // The last page may be partly filled: with 7 states the second page has 2 rows, or 20 cells.
    const int cells = std::min<int>(kStripRows, std::ssize(states) - first) * kStripFrames;
    const auto stateOf = [&](int cell) { return states[first + cell / kStripFrames]; };
    const auto timeOf = [](int cell) { return static_cast<float>(cell % kStripFrames) / kStripFrames; };
    RefList<Animator> animators;
    for (int cell = 0; cell < cells; ++cell) {
      const auto label = fmt::format("{} {:.1f}", stateOf(cell).Text(), timeOf(cell));
      // Added even when there is none, so that the index still equals the cell.
      animators.Add(page.Add(cell, subject.source, label)->GetInTree<Animator>());
    }
    page.Show();
    for (int cell = 0; cell < cells; ++cell) {
      // Comes after Show, because a further frame could move the animation on. Save draws without
      // running one.
      if (animators[cell]) animators[cell]->Pose(stateOf(cell), timeOf(cell));
    }
    page.Save(folder / fmt::format("{}-{}.png", subject.name, first / kStripRows + 1));
  }
}

/// What has no clips is shown at rising ages.
void DrawAges(const Subject& subject, const Layout& layout, const std::filesystem::path& folder) {
  constexpr double kStagger = 4 * kFrameSeconds;
  Page page({5, 3, layout.cellHeight, layout.ground});
  for (int cell = 0; cell < 15; ++cell) page.Add(cell, subject.source, fmt::format("{:.2f} s", (cell + 1) * kStagger));
  page.Show(kStagger);
  page.Save(folder / (subject.name + "-1.png"));
}

template <class Id>
void Gather(ResourcePaths<Id> paths, const std::string& filter, std::vector<Subject>& subjects) {
  for (const auto& [id, path] : paths) {
    const int number = static_cast<int>(id);
    if (!Passes(filter, number, EnumName(id))) continue;
    if (const auto source = Template::Find(path)) {
      subjects.push_back({number, EnumName(id), source});
    } else {
      // A missing template is reported and left out, and the other kinds are still drawn.
      ReportFault("the sheet", "there is no template " + path);
    }
  }
}

template <class... Ids>
int DrawSheets(const Arguments& arguments, std::string_view title, const Layout& layout, ResourcePaths<Ids>... paths) {
  const std::filesystem::path folder = arguments.Word(0);
  std::vector<Subject> subjects;
  (Gather(paths, arguments.Filter(1), subjects), ...);
  Require(!subjects.empty(), "nothing passes the filter");

  // A whole name means that kind alone, though it is also part of other names.
  const auto named = std::ranges::find(subjects, arguments.Filter(1), &Subject::name);
  // The list in braces copies the element before the vector drops its old contents, so `named` may
  // point into it.
  if (named != subjects.end()) subjects = {*named};
  if (subjects.size() == 1) {
    const auto states = StatesOf(subjects[0].source);
    states.empty() ? DrawAges(subjects[0], layout, folder) : DrawClips(subjects[0], states, layout, folder);
    return 0;
  }

  const int perPage = layout.columns * layout.rows;
  // With 50 cells a page, 120 subjects give pages of 50, 50 and 20, numbered from 1.
  for (int first = 0; first < std::ssize(subjects); first += perPage) {
    Page page(layout);
    for (int i = first; i < std::min<int>(first + perPage, std::ssize(subjects)); ++i) {
      page.Add(i - first, subjects[i].source, fmt::format("{} {}", subjects[i].number, subjects[i].name));
    }
    page.Show();
    page.Save(folder / fmt::format("{}-{}.png", title, first / perPage + 1));
  }
  return 0;
}

int SheetPlants(const Arguments& arguments) { return DrawSheets(arguments, "plants", {10, 5, 1.9f}, PlantPaths()); }

int SheetZombies(const Arguments& arguments) { return DrawSheets(arguments, "zombies", {8, 4, 2.9f}, ZombiePaths()); }

int SheetBullets(const Arguments& arguments) {
  // The figures run for 0.3 seconds, or 18 frames, before the picture.
  return DrawSheets(arguments, "bullets", {11, 5, 1.5f, kLawn, 0.3}, BulletPaths());
}

int SheetEffects(const Arguments& arguments) {
  return DrawSheets(arguments, "effects", {7, 4, 4, kDusk, 0.2}, ParticlePaths());
}

int SheetItems(const Arguments& arguments) {
  // Both sets of paths are gathered into one list and share the pages, items first. Each has its
  // own enum, so a number may occur in both.
  return DrawSheets(arguments, "items", {10, 6, 1.9f, kLawn, 0.2}, ItemPaths(), GridItemPaths());
}

DRIVE_VERB("sheet plants", "DIR [FILTER]", SheetPlants);
DRIVE_VERB("sheet zombies", "DIR [FILTER]", SheetZombies);
DRIVE_VERB("sheet bullets", "DIR [FILTER]", SheetBullets);
DRIVE_VERB("sheet effects", "DIR [FILTER]", SheetEffects);
DRIVE_VERB("sheet items", "DIR [FILTER]", SheetItems);

}  // namespace
