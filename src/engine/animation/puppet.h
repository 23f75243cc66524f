#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/assets/fields.h"

namespace engine {

/// The parts of one figure that its animator's poses are written to.
///
/// A part is written only when its own channels change, and what code has done to it meanwhile becomes its rest.
class Puppet {
 public:
  Puppet() = default;
  Puppet(const AnimatorGraph& graph, Node& root, std::span<const int> places, std::span<Node* const> copy);

  /// Where each of the graph's targets is in a copy. A fault if one is missing or lacks what its track needs.
  static std::vector<int> Locate(const AnimatorGraph& graph, const TemplateView& view);

  /// Room for a pose of the graph's channels, which `Take` and `Place` keep without a copy. Good until the next call of
  /// either.
  float* Room() { return room_.data(); }
  /// Switching a part on runs game code, after which `pose` is not read again.
  void Take(const float* pose);
  /// The moving and painting part of `Take`, which calls no game code, writes nothing outside the parts and whatever
  /// lies below them, and reads nothing that another figure's posing writes unless one hangs below the other.
  void Place(const float* pose);
  /// `Take` would switch a part.
  bool Switches(const float* pose) const;
  bool HasSwitches() const { return !switches_.empty(); }
  /// Every part was its node or below it when the copy was made.
  bool Contained() const { return contained_; }
  /// Asks for what `Take` will read: at link 1 the list of joints and both poses, at link 2 the joints' handles and
  /// nodes.
  void Prefetch(int link) const;
  /// Asks for what `Switches` will read, at link 1.
  void PrefetchSwitches(int link) const;

 private:
  /// A node, as long as it hangs where its template put it.
  struct Part {
    Ref<Node> node;
    const Node* parent;
    /// How far below the animator's node it is; 0 if it is not below it.
    int depth;
    int channel;
  };
  /// Four numbers that are worked on side by side, each lane with its own operands.
  using Lanes = float __attribute__((vector_size(16)));
  struct Joint : Part {
    /// The rest of the offsets x and y and of the factors x and y.
    Lanes rest{0, 0, 1, 1};
    float angle = 0;
    /// The joint before it in the list whose node its node hangs from, if that one is below the animator's node too.
    int16_t above = -1;
    /// Its node as it was made, only to ask for its memory ahead: it may have been freed since.
    const Node* made = nullptr;
  };
  /// Alpha, tint or brightness; the first and last use one of the four numbers.
  struct Shade : Part {
    Aspect aspect;
    /// Empty for alpha.
    Ref<Drawable> drawable;
    std::array<float, 4> rest{1, 1, 1, 1};
  };
  /// What a switched channel sets.
  struct Setting {
    bool flag = false;
    Sprite picture;

    bool operator==(const Setting&) const = default;
  };
  struct Switch : Part {
    Aspect aspect;
    float value = kUnswitched;
    /// What the part had when it was first switched, what the animation last wanted, and what it then replaced.
    std::optional<Setting> original;
    Setting wanted, replaced;
  };

  void AddShades(const Part& part, Aspect aspect);
  Node* Held(const Part& part) const;
  /// `Held` for a joint, which is quicker when the joint above it has been found held in the same `Place`: `found` has
  /// a bit for each of the first 64 joints that has.
  Node* Held(const Joint& joint, uint64_t found) const;
  /// Marks the joint in `found` if it is held.
  void Move(Joint& joint, size_t index, uint64_t& found, const float* before, const float* now);
  void Paint(Shade& shade, const float* before, const float* now) const;
  void Flip(Switch& part, float value) const;
  static Setting Get(Node& node, Aspect aspect);
  static void Set(Node& node, Aspect aspect, Setting setting);

  const AnimatorGraph* graph_ = nullptr;
  const Node* root_ = nullptr;
  std::vector<Joint> joints_;
  std::vector<Shade> shades_;
  std::vector<Switch> switches_;
  /// The pose last placed, and room for the next.
  std::vector<float> pose_, room_;
  bool contained_ = true;
};

}  // namespace engine
