/*
 * Bakes small YAML sources held in memory and compares the finished templates, components, picture
 * requests and packed bytes with what is written here. Apart from the packing test, each test
 * builds an Oven, which adds the shared files, then T.yaml and Other.yaml, and bakes them
 * together, so the two templates may use the shared rigs and each other. Mistakes from adding and
 * from baking gather in one list, and Show turns baked values into text so that whole trees can be
 * compared.
 */
#include <gmock/gmock.h>

#include "bake/templates.h"
#include "bake/yaml.h"
#include "engine/assets/data_file.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A change here reaches each test that uses an Oven, and a mistake in one of these files would
// fail the cases that expect none. The last file holds two templates, and its _Rigs/Loop extends
// T, so a T that extends it closes a circle.
const std::pair<std::string, std::string> kFiles[] = {
    {"palette.yaml", "{ice: '#8fd3f4', red: '#ff0000'}"},
    {"kit.svg", R"(<g id="pod"/><g id="hat"/>)"},
    {"code.pictures.yaml", "Gear/Hat: kit#hat@red"},
    {"_Rigs/Trio.yaml", "nodes: {a: {}, b: {}, b/tip: {}, c: {after: b}}"},
    {"_Rigs/Pose.yaml", "{vars: {x: 1, twice: '${x * 2}'}, at: [$x, $twice], angle: 5}"},
    {"_Rigs/Turned.yaml", "{extends: _Rigs/Pose, angle: 9}"},
    {"_Rigs/Row.yaml", "nodes: {'n${n}': {repeat: {from: 1, to: 3}}}"},
    {"_Rigs/Holder.yaml", "nodes: {held: {use: _Rigs/Pose, with: {x: 2}, depth: 1}}"},
    {"_Rigs/Acting.yaml", "behaviour: [{class: A, f: 1}, B]"},
    {"_Rigs/Moving.yaml", R"(
extends: _Rigs/Trio
animator: {states: {s: {tracks: {a: {x: {0: 0, 0.5: 1}}, b/tip: {y: 1}}, events: {0.5: E}}}})"},
    {"small.set.yaml", "{_Rigs/Small: {tag: Small}, _Rigs/Loop: {extends: T}}"},
};

std::string Show(const Data& data) {
  std::string text;
  if (data.Is(Data::Kind::List)) {
    for (const Data& item : data.Items()) text += (text.empty() ? "" : ", ") + Show(item);
    return "[" + text + "]";
  }
  if (!data.Is(Data::Kind::Map)) return data.Describe();
  for (const auto& [key, value] : data.Entries()) {
    // The key root is left out at each depth, so a difference there goes unseen. The comma depends
    // on the text so far and not on the position, so a skipped first entry leaves no stray one.
    if (key != "root") text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", key, Show(value));
  }
  return "{" + text + "}";
}

/// The bake of the files above and the template "T".
struct Oven {
  // All sources are added before the bake, since they refer to each other. Without a second text
  // Other is an empty map, which still bakes and so shows whether a mistake in T spreads.
  explicit Oven(const std::string& yaml, const std::string& other = "{}") {
    for (const auto& [path, text] : kFiles) sources.Add(path, text, mistakes);
    sources.Add("T.yaml", yaml, mistakes);
    sources.Add("Other.yaml", other, mistakes);
    baked = BakeTemplates(sources, mistakes);
  }

  Sources sources;
  Mistakes mistakes;
  BakedTemplates baked{sources};
};

TEST(Bake, TemplatesComeOutAsIfWrittenInFull) {
  // Both sides are baked, so the full text follows the same rules and its $$k comes out as $k.
  // With k = 7 the first sum is -300 + 7 % 6 * 120 = -180, (7 + 2) // 2 rounds 4.5 down to 4, and
  // 7 / 2 stays 3.5. Giving Pose x = 3 also changes twice to 6, since vars are replaced before the
  // sums are done; a null takes away the inherited angle.
  const std::pair<std::string, std::string> cases[] = {
      {"extends: _Rigs/Small", "tag: Small"},
      {"{extends: _Rigs/Pose, vars: {x: 3}, angle: null}", "at: [3, 6]"},
      {"extends: [_Rigs/Turned, _Rigs/Pose]", "{at: [1, 2], angle: 9}"},
      {"{vars: {k: 7}, at: ['${-300 + k % 6 * 120}', '${(k + 2) // 2}'], tag: 'a${k / 2}$$k $k $5'}",
       "{at: [-180, 4], tag: 'a3.5$$k 7 $$5'}"},
      {"{extends: _Rigs/Trio, nodes: {d: {before: b}, e: {index: 0}, a: {after: f}, f: {}}}",
       "nodes: {e: {}, d: {}, b/tip: {}, c: {}, f: {}, a: {}}"},
      {"{extends: _Rigs/Trio, nodes: {b: null, d: {index: 2}, e: {}}}", "nodes: {a: {}, c: {}, d: {}, e: {}}"},
      {"nodes: {a: {nodes: {b: {depth: 1}}}}", "nodes: {a/b: {depth: 1}}"},
      {"nodes: {$id: {repeat: [{id: p, d: 4}, {id: q, d: 5}], depth: $d}, $id/k: {depth: $i}}",
       "nodes: {p: {depth: 4}, p/k: {depth: 0}, q: {depth: 5}, q/k: {depth: 1}}"},
      {"nodes: {r$n: {repeat: [1, 2]}, r$n/c$n: {repeat: [7]}}", "nodes: {r1/c7: {}, r2/c7: {}}"},
      {"{extends: _Rigs/Row, nodes: {'n${n}': {repeat: {to: 4}}, n2: null, n3: {depth: 1}}}",
       "nodes: {n1: {}, n3: {depth: 1}, n4: {}}"},
      {"nodes: {u: {use: _Rigs/Trio}, u/a: null, u/b/tip: {depth: 2}}", "nodes: {u/b/tip: {depth: 2}, u/c: {}}"},
      {"{extends: _Rigs/Holder, nodes: {held: {with: {x: 4}, angle: null}}}", "nodes: {held: {at: [4, 8], depth: 1}}"},
      {"{extends: _Rigs/Acting, behaviour: C}", "behaviour: [{class: C, f: 1}, B]"},
      {"{extends: _Rigs/Acting, behaviour: [{f: null}, D]}", "behaviour: [A, D]"},
      {"{extends: _Rigs/Moving, nodes: {b: null}, animator: {states: {t: {like: s, tracks: {a: {x: {1: 2}}}, "
       "events: {0.5: null}}}}}",
       "{nodes: {a: {}, c: {}}, animator: {states: {s: {tracks: {a: {x: {0: 0, 0.5: 1}}}, events: {0.5: E}}, "
       "t: {tracks: {a: {x: {1: 2}}}, events: {}}}}}"},
      {"{picture: kit#pod, color: ice, animator: {states: {s: {tracks: {.: {picture: [kit#hat, kit#pod@red]}}}}}}",
       "{picture: kit#pod@#8fd3f4, animator: {states: {s: {tracks: {.: {picture: [kit#hat@#8fd3f4, "
       "kit#pod@#ff0000]}}}}}}"},
      {"picture: Gear/Hat", "picture: kit#hat@red"},
  };
  for (const auto& [brief, full] : cases) {
    SCOPED_TRACE(brief);
    Oven oven(brief, full);
    // Fatal, because a template with a mistake is left out of the result and there would be
    // nothing to compare.
    ASSERT_THAT(oven.mistakes.messages, IsEmpty());
    EXPECT_EQ(Show(oven.baked.templates["T"]), Show(oven.baked.templates["Other"]));
  }
}

TEST(Bake, ShorthandsBecomeComponents) {
  // A tint stays a colour on the component: red is #ff0000, so with alpha 0.5 it gives [1, 0, 0,
  // 0.5]. A color goes into the picture's key instead, as in kit#hat@#ff0000. The order of the
  // components is fixed too: Body precedes Collider although the collider was written first.
  const std::pair<std::string, std::string> cases[] = {
      {"{picture: kit#pod, tint: red, alpha: 0.5, order: 2, visible: false}",
       "[{sprite: 'kit#pod', sortingOrder: 2, enabled: false, color: [1, 0, 0, 0.5], class: 'SpriteRenderer'}]"},
      {"group: {sort: Top, atRoot: true}", "[{sortingLayer: 'Top', sortAtRoot: true, class: 'SortingGroup'}]"},
      {"{collider: [{}, {radius: 1}], body: true}",
       "[{class: 'Body'}, {class: 'Collider'}, {radius: 1, class: 'Collider'}]"},
      {"particles: {sprite: kit#pod@ice, enabled: false}",
       "[{setup: {sprite: 'kit#pod@#8fd3f4'}, enabled: false, class: 'ParticleSystem'}]"},
      {"{text: kit#1, image: kit#hat, color: red}",
       "[{class: 'Rect'}, {sprite: 'kit#hat@#ff0000', class: 'Image'}, {text: 'kit#1', class: 'Text'}]"},
  };
  for (const auto& [yaml, components] : cases) {
    EXPECT_EQ(Show(Oven(yaml).baked.templates["T"]["components"]), components);
  }
}

TEST(Bake, AMistakeIsNamedAndSparesTheOtherTemplates) {
  // In YAML an unquoted # after a space starts a comment, so without its own message the colour in
  // the third case would silently be lost. In the vars case a waits for b, which waits for a.
  const std::pair<std::string, std::string> cases[] = {
      {"at: [1, 2", "line 1"},
      {"tag: a\ntag: b", "line 2: the key 'tag' appears twice"},
      {"picture: kit#pod\ncolor: #8fd3f4", "line 2: a colour needs quotes"},
      {"extends: Nowhere", "extends: there is no template 'Nowhere'"},
      {"extends: _Rigs/Loop", "'T' extends itself"},
      {"nodes: {a: {use: T}}", "node 'a': use: 'T' uses itself"},
      {"nodes: {a: {use: _Rigs/Pose, with: {y: 1}}}", "'with' gives 'y'"},
      {"nodes: {a: {with: {y: 1}}}", "'with' needs a 'use'"},
      {"angle: $turn", "unknown variable 'turn'"},
      {"vars: {a: $b, b: $a}", "depends on itself"},
      {"angle: ${1 / 0}", "division by zero"},
      {"nodes: {a: {repeat: [1, 2]}}", "needs a variable in its name"},
      {"nodes: {a: null}", "node 'a': there is no such node to remove"},
      {"nodes: {a: {before: b}}", "node 'a': it has no sibling 'b'"},
      {"nodes: {a: 3}", "node 'a': expected a map"},
      {"nodes: {a/b: {pictur: kit#pod}}", "node 'a/b': pictur: unknown key"},
      {"picture: kit#nose", "kit.svg has no such part"},
      {"picture: kat#pod", "there is no kat.svg"},
      {"behaviour: {class: A, face: kit#nose}", "kit.svg has no such part"},
      {"{picture: kit#pod, color: icy}", "'icy' is not a colour"},
      {"order: 3", "order: the node draws nothing"},
      {"behaviour: {f: 1}", "it names no class"},
      {"animator: {states: {s: {tracks: {arm: {x: 1}}}}}", "state 's': tracks: there is no node 'arm'"},
      {"animator: {states: {s: {like: t}}}", "there is no state 't'"},
      {"{picture: kit#pod, preview: Other}", "there is already a template 'Other'"},
  };
  for (const auto& [yaml, message] : cases) {
    SCOPED_TRACE(yaml);
    const Oven oven(yaml);
    EXPECT_THAT(oven.mistakes.messages, Contains(AllOf(HasSubstr("assets/T.yaml: "), HasSubstr(message))));
    EXPECT_FALSE(oven.baked.templates.contains("T"));
    EXPECT_TRUE(oven.baked.templates.contains("Other"));
  }
  // One each for the key x, the variable y and the key z: a mistake does not hide another in a
  // sibling node or in the other template. _Rigs/Loop extends this broken T and yet adds no
  // message.
  EXPECT_EQ(Oven("nodes: {a: {x: 1}, b: {angle: $y}}", "z: 1").mistakes.messages.size(), 3u);
}

TEST(Bake, EachPictureIsAskedForAtItsLargestScale) {
  Oven oven("{scale: 2, nodes: {a: {picture: kit#pod, scale: [1, -3]}, b: {behaviour: {class: A, f: [kit#hat]}}}}",
            "{picture: kit#pod, nodes: {c: {canvas: true, scale: 0.01}, c/i: {image: kit#pod, scale: 1.5}}}");
  auto& uses = oven.baked.pictures.uses;
  // Scales multiply down the tree, and the larger axis counts without its sign: 2 * max(1, 3) = 6.
  EXPECT_EQ(uses["kit#pod"].worldScale, 6);
  // The canvas's own scale of 0.01 does not count, or this would be 0.015.
  EXPECT_EQ(uses["kit#pod"].canvasScale, 1.5f);
  EXPECT_EQ(uses["kit#hat"].worldScale, 2);
  EXPECT_EQ(oven.baked.aliases["Gear/Hat"], "kit#hat@#ff0000");
}

TEST(Bake, APreviewIsTheFigureAtRestWithoutItsShadow) {
  Oven oven(R"(
preview: Flat
at: [9, 9]
scale: 2
nodes:
  Shadow: {picture: kit#pod}
  hat: {picture: kit#hat, order: 1, at: [0, 1]}
  pod: {picture: kit#pod, color: ice}
  hidden: {picture: kit#pod, visible: false}
  off: {active: false}
  off/pod: {picture: kit#pod})",
            "extends: T");
  // Other and _Rigs/Loop both extend T, and its preview line must not make them claim the name
  // Flat again.
  ASSERT_THAT(oven.mistakes.messages, IsEmpty());
  const auto& parts = oven.baked.pictures.previews["Flat"];
  // The pod comes first although it is written after the hat, whose order of 1 puts it on top. The
  // invisible node and the picture below an inactive parent are left out like the shadow.
  ASSERT_THAT(parts, ElementsAre(testing::Field(&PlacedPicture::key, "kit#pod@#8fd3f4"),
                                 testing::Field(&PlacedPicture::key, "kit#hat")));
  // The root's scale applies but its place does not: [0, 1] * 2 gives {0, 2}, without the 9s.
  EXPECT_EQ(parts[1].pose.origin, (engine::Vec2{0, 2}));
  EXPECT_EQ(oven.baked.templates["Flat"]["picture"].Text(), "Flat");
}

TEST(Bake, ValuesSurvivePackingAndEqualOnesAreShared) {
  // Unquoted y and on stay text instead of becoming booleans, the quoted 1 stays text, and -1.5e1
  // is read as -15.
  const std::string bytes = PackData(ParseYaml("{a: [y, on, '1', -1.5e1, true, ~], b: {k: [1]}, c: {k: [1]}}"));
  const Data data = engine::UnpackData(bytes);
  EXPECT_EQ(Show(data["a"]), "['y', 'on', '1', -15, true, nothing]");
  EXPECT_EQ(data["b"].Identity(), data["c"].Identity());
  // Every cut, from no bytes to one short of the whole, must throw, so a truncated pack cannot
  // pass for a smaller value.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(engine::UnpackData(bytes.substr(0, size)), engine::Fault);
  }
}

}  // namespace
}  // namespace bake
