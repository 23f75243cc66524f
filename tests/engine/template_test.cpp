/*
 * Builds nodes from templates written as text and checks values, references between parts, and the
 * messages for faulty text. The texts are registered through fixture helpers; a test then either
 * copies one into the scene or asks for its list of problems. Gadget serves as the target of most
 * texts and records what it finds at its creation, so a test can tell whether the copy was
 * complete by then.
 */
#include "engine/assets/template.h"

#include "engine/assets/component_class.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

using fixture::MakeTemplate;
using testing::ElementsAre;
using testing::HasSubstr;

// Has a registered field for each kind of value tried here: number, colour, template, node,
// component and node list. The two values recorded in Created are not registered.
class Gadget : public Component {
 public:
  void Created() override {
    // Saved at this moment because a later reading could not show whether placing and filling in
    // came before creation.
    createdAt = node->Position();
    countWhenCreated = count;
  }
  // Does nothing, but gives EVENT a name to register; a faulty case below misses it by one letter.
  void Whirr() {}

  int count = 0, countWhenCreated = 0;
  Color paint;
  Template spawn;
  Ref<Node> target;
  Ref<Gadget> peer;
  RefList<Node> parts;
  Vec2 createdAt;
};
COMPONENT(Gadget, Component, FIELD(count), FIELD(paint), FIELD(spawn), FIELD(target), FIELD(peer), FIELD(parts),
          EVENT(Whirr));

using Templates = SceneTest;

TEST_F(Templates, ACopyIsWholeAndInPlaceBeforeItsCreationStep) {
  // The text refers to itself through spawn, and its parts refer to one another in both
  // directions, so references can only be settled once the nodes they name are known.
  const Template original = fixture::DefineTemplate("Toys/Top", R"(
at: [1, 1]
tag: Toy
behaviour: {class: Gadget, count: 3, paint: white, spawn: Toys/Top, peer: leaf~2, parts: [leaf, ., leaf~2/tip]}
nodes:
  leaf~1: {active: false, angle: 30, scale: [2, 3], mirrored: true, depth: 4}
  leaf~2: {picture: "", tint: black, alpha: 0.5, behaviour: {class: Gadget, enabled: false, target: ..}}
  leaf~2/tip: {})");
  const Ref<Node> parent = Node::Create("Shelf");
  parent->SetPosition({10, 0});
  // Without a place of its own the copy uses the template's, counted from the parent: (10, 0) plus
  // (1, 1) is (11, 1).
  EXPECT_EQ(original.Copy({.parent = parent})->Position(), (Vec2{11, 1}));

  // A place given here replaces the template's and is a world position: (5, 6), not (15, 6).
  const Ref<Node> copy = Place("Toys/Top", {.parent = parent, .at = Vec2{5, 6}});
  const Ref<Gadget> gadget = copy->Get<Gadget>();
  const Ref<Node> first = copy->Child(0), second = copy->Child(1);
  // The part from "~" on only tells siblings apart within the template; both nodes are called
  // "leaf".
  EXPECT_EQ(second->Path(), "Shelf/Top/leaf");
  EXPECT_EQ(copy->tag, Name("Toy"));
  EXPECT_EQ(Template::Of(copy), original);
  EXPECT_EQ(gadget->createdAt, (Vec2{5, 6}));
  EXPECT_EQ(gadget->countWhenCreated, 3);
  EXPECT_EQ(gadget->spawn, original);
  // In paths a plain "leaf" means the first of that name, and "." the node carrying the behaviour.
  EXPECT_TRUE(gadget->parts[0] == first && gadget->parts[1] == copy && gadget->parts[2] == second->Child(0));
  EXPECT_TRUE(gadget->peer->target == copy);
  EXPECT_FALSE(gadget->peer->IsEnabled());
  EXPECT_TRUE(!first->IsActiveSelf() && first->IsLocallyMirrored());
  EXPECT_TRUE(first->LocalAngle() == 30 && first->Scale() == (Vec2{2, 3}) && first->LocalDepth() == 4);
  // Tint gives the colour and alpha the fourth value, merged into one.
  EXPECT_EQ(second->Get<SpriteRenderer>()->color, (Color{0, 0, 0, 0.5f}));
  EXPECT_TRUE(second->Components()[0]->Is<SpriteRenderer>());
}

TEST_F(Templates, PathsInAUsedTemplateStayWithinThatCopy) {
  // The part is used twice. In a, "knob" must mean the part's own knob, not the outer one of the
  // same name. In b, the outer text replaces the target, so "lamp" is looked up in the outer
  // template, while the class still comes from the part.
  const Ref<Node> copy = MakeTemplate(
                             "nodes: {knob: {}, lamp: {}, a: {use: _Part}, b: {use: _Part}, "
                             "b/arm: {behaviour: {target: lamp}}}",
                             {{"_Part.yaml", "nodes: {knob: {}, arm: {behaviour: {class: Gadget, target: knob}}}"}})
                             .Copy();
  EXPECT_TRUE(copy->FindPath("a/arm")->Get<Gadget>()->target == copy->FindPath("a/knob"));
  EXPECT_TRUE(copy->FindPath("b/arm")->Get<Gadget>()->target == copy->Find("lamp"));
}

TEST_F(Templates, AFaultyOneSaysWhyAndIsNotCopied) {
  // Each pair holds the text for node "a" and a piece of the one message expected for it.
  const std::pair<std::string, std::string> cases[] = {
      {"behaviour: {class: Gadget, cuont: 1}", "Gadget.cuont: unknown field"},
      {"behaviour: {class: Gadget, count: many}", "Gadget.count: expected a number, found 'many'"},
      {"behaviour: {class: Gadget, paint: icy}", "'icy' is not a colour"},
      {"behaviour: {class: Gadget, target: nose}", "there is no node 'nose'"},
      {"behaviour: {class: Gadget, peer: ..}", "'..' carries no Gadget"},
      {"behaviour: {class: Gadget, spawn: Nowhere}", "there is no template 'Nowhere'"},
      {"picture: {sprite: '', sort: Sky}", "unknown sorting layer 'Sky'"},
      {"layer: Sky", "unknown collision layer 'Sky'"},
      {"behaviour: Gadget, animator: {states: {s: {events: {0.5: Whir}}}}", "Whir"},
      {"animator: {states: {s: {next: t}}}", "there is no state 't'"},
  };
  for (const auto& [keys, message] : cases) {
    SCOPED_TRACE(keys);
    const Template faulty = MakeTemplate("nodes: {a: {" + keys + "}}");
    EXPECT_THAT(faulty.Prepare(), ElementsAre(AllOf(HasSubstr("Fixture: node 'a': "), HasSubstr(message))));
    EXPECT_THROW(faulty.Copy(), Fault);
    // A refused copy must leave nothing half built in the scene.
    EXPECT_EQ(Scene::Top().ChildCount(), 0);
  }
  EXPECT_THROW(Template::Load("Nowhere"), Fault);
  // An empty Template throws as well, instead of giving an empty node.
  EXPECT_THROW(Template().Copy(), Fault);
}

TEST_F(Templates, ABehaviourWithoutAClassIsReportedButOnlyLeftOutOfCopies) {
  // The root's peer points at a node whose only behaviour has an unknown class, so the reference
  // has nothing to hold.
  const Template early = MakeTemplate("{behaviour: {class: Gadget, peer: a}, nodes: {a: {behaviour: Unwritten}}}");
  EXPECT_THAT(Template::PrepareAll("Fixture"), ElementsAre("Fixture: node 'a': Unwritten: unknown class"));

  std::vector<std::string> lines;
  const auto oldSink = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  early.Copy();
  // Copying goes on without the unknown behaviour, and the reference to it is left empty.
  EXPECT_FALSE(early.Copy()->Get<Gadget>()->peer);
  // The sink writes to a local list, so the old one must be back before the test ends.
  Log::SetSink(oldSink);
  // Two copies were made, but the log gets a single line.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("Unwritten")));
}

TEST_F(Templates, TextAssetsAreLoadedWithoutTheirEnding) {
  EXPECT_THAT(LoadText("plant_data"), HasSubstr(","));
  // The ending is not part of the name, so giving it makes the lookup fail.
  EXPECT_THROW(LoadText("plant_data.csv"), Fault);
}

}  // namespace
}  // namespace engine
