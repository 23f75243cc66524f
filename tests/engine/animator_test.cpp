/*
 * Drives animators built from short text setups and checks poses, events, transitions and root
 * motion after a given stretch of time. The listener component and the state hook write to one
 * shared list of words, which a test takes and compares in order. The second half runs a large
 * crowd twice, posed on one thread and posed in parts, and writes everything observable to a
 * journal; both journals must match line by line. Globals carry this state, so the fixture and the
 * crowd run reset them before use.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/state_hook.h"
#include "engine/assets/component_class.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// PingListener and Herald both append here, so the list also shows the order between events and
// state changes.
std::vector<std::string> heard;
// Lets a test act from inside the event. It holds lambdas that refer to a test's locals, so the
// fixture's constructor empties it before the next test.
std::function<void()> onPing;

class PingListener : public Component {
 public:
  void Ping() {
    // The word is recorded before the reaction runs, because a reaction may destroy the figure
    // this component belongs to.
    heard.push_back("Ping");
    if (onPing) onPing();
  }
  void Pong() { heard.push_back("Pong"); }
};
COMPONENT(PingListener, Component, EVENT(Ping), EVENT(Pong));

class Herald : public StateHook {
  void Enter(Animator&) override { heard.push_back("enter"); }
  void Exit(Animator&) override { heard.push_back("exit"); }
};
STATE_HOOK(Herald);

/// Each test runs at a slow and at a fast frame rate.
class Animation : public SceneTest, public testing::WithParamInterface<int> {
 protected:
  Animation() {
    fps = GetParam();
    heard.clear();
    onPing = {};
  }

  // With the default nodes the arm rests at (1, 2) with scale 2, and the expected values below
  // build on that: a track value of 1 for x gives a local x of 2.
  void Make(const std::string& setup, const std::string& nodes = "{arm: {at: [1, 2], scale: 2}, arm/hand: {}}") {
    figure = fixture::MakeTemplate("behaviour: PingListener\nnodes: " + nodes + "\nanimator: " + setup).Copy();
    animator = figure->Get<Animator>();
    arm = figure->Find("arm");
  }
  // Taking the words also empties the list, so each check sees what was heard since the previous
  // one.
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<Node> figure, arm;
  Ref<Animator> animator;
};
INSTANTIATE_TEST_SUITE_P(Rates, Animation, testing::Values(30, 200));

TEST_P(Animation, TracksPassThroughTheirKeysOnTopOfTheRestPoseWithoutOvershooting) {
  Make(
      "{states: {a: {length: 2, tracks: {arm: {x: {0: 0, 0.1: 1, 0.9: 1.1, 1: 0}, sy: [1, 3], scale: 0.5, "
      "alpha: [1, 0]}, arm/hand: {angle: [0, 10, 20, 30], ease: step}}}, b: {}}}");
  // 0.2 s of a 2 s state is time 0.1, where the x key is 1; with the rest position of 1 that makes
  // 2.
  RunFor(0.2);
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3);
  // These frames run from time 0.1 to 0.5, between the keys 1 and 1.1. The steep neighbours on
  // both sides would pull a plain smooth curve out of that range, so each frame must stay within
  // about 2 to 2.1.
  for (int i = 0; i < fps * 0.8; ++i) {
    RunFrames(1);
    ASSERT_THAT(arm->LocalPosition().x, testing::FloatNear(2.05f, 0.051f));
  }
  // Halfway, sy is 2 and the common scale is 0.5, so the rest scale of 2 gives 2 * 2 * 0.5 = 2
  // upright and 2 * 0.5 = 1 across.
  EXPECT_NEAR(arm->Scale().y, 2, 1e-3);
  EXPECT_EQ(arm->Scale().x, 1);
  EXPECT_NEAR(arm->opacity, 0.5, 1e-3);
  RunFor(2);
  EXPECT_EQ(arm->Child(0)->LocalAngle(), 30);
  // Three seconds of a two-second state: the time of a state that doesn't loop goes on past 1
  // while its pose holds the last key.
  EXPECT_NEAR(animator->NormalizedTime(), 1.5, 1e-3);
  // State b has no tracks, so everything that a animated must return to the rest pose.
  animator->Play("b");
  RunFrames(1);
  EXPECT_EQ(arm->LocalPosition(), (Vec2{1, 2}));
  EXPECT_EQ(arm->Scale(), (Vec2{2, 2}));
  EXPECT_EQ(arm->opacity, 1);
}

TEST_P(Animation, EventsFireOncePerPassAlsoAtTheEndsAndInLongFrames) {
  Make(
      "{states: {once: {length: 0.5, events: {0: Ping, 1: Pong}}, "
      "fast: {length: 0.01, loop: true, events: {0.5: Ping, 1: Pong}}}}");
  RunFor(2);
  EXPECT_THAT(Heard(), ElementsAre("Ping", "Pong"));
  // Starting at half time passes over the event at 0, so Pong alone is heard.
  animator->Play("once", 0, 0.5f);
  RunFor(1);
  EXPECT_THAT(Heard(), ElementsAre("Pong"));
  animator->Play("fast");
  RunFor(1);
  // One second holds 100 passes with two events each. At 30 frames a second a single frame spans
  // more than three passes, and none of their events may be lost.
  EXPECT_EQ(Heard().size(), 200u);
  EXPECT_NEAR(animator->NormalizedTime(), 100, 0.01);
}

TEST_P(Animation, SpeedsMultiplyAndZeroStopsEventsButOnlyScaledAnimatorsPause) {
  Make("{states: {a: {loop: true, speed: Speed, events: {0: Ping}}}}");
  // A parameter named as a state's speed reads 1 until it is set, so the state plays at its normal
  // rate.
  EXPECT_EQ(animator->GetFloat("Speed"), 1);
  animator->speed = 0;
  RunFor(1);
  EXPECT_THAT(Heard(), IsEmpty());
  animator->speed = 0.5f;
  animator->SetFloat("Speed", 3);
  animator->SetFloat("unknown", 9);
  RunFor(1);
  Clock::SetScale(0);
  RunFor(1);
  // One second at 0.5 * 3 gives 1.5 passes of a one-second state, and the second with the clock
  // scaled to 0 adds nothing.
  EXPECT_NEAR(animator->NormalizedTime(), 1.5, 1e-3);
  animator->unscaled = true;
  RunFor(1);
  // Unscaled, the animator ignores the stopped clock and gains another 1.5.
  EXPECT_NEAR(animator->NormalizedTime(), 3, 1e-3);
}

// Setting the same parameter again goes straight to its value, which must still be the one that the playback reads
// after other names have made its list grow.
TEST_P(Animation, AParameterSetAgainAfterTheListHasGrownIsTheOneThatCounts) {
  Make("{states: {a: {loop: true, speed: Speed}}}");
  animator->SetFloat("Speed", 2);
  animator->SetFloat("Speed", 0.5f);
  for (int i = 0; i < 40; ++i) {
    const Name name = Name::Of(fmt::format("extra{}", i));
    animator->SetFloat(name, static_cast<float>(i));
    // Each new name is set twice, so the second call takes the direct way while the list is still
    // growing.
    animator->SetFloat(name, static_cast<float>(i) + 0.25f);
  }
  animator->SetFloat("Speed", 3);
  RunFor(1);
  EXPECT_NEAR(animator->NormalizedTime(), 3, 1e-3);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(animator->GetFloat(Name::Of(fmt::format("extra{}", i))), i + 0.25f);
  // A bool goes to the same parameter as the number did: false turns the speed to 0, and the time
  // stays at 3.
  animator->SetBool("Speed", false);
  RunFor(1);
  EXPECT_NEAR(animator->NormalizedTime(), 3, 1e-3);
}

TEST_P(Animation, TriggersWaitUntilUsedAndConditionsChooseTheWay) {
  Make(R"({states: {idle: {loop: true, to: {shoot: {trigger: go}, eat: {if: hungry, equals: {teeth: 2}}}},
    shoot: {length: 0.5, events: {0.5: Ping}, next: idle}, eat: {loop: true, to: {idle: {unless: hungry, atEnd: true}}},
    die: {}}, any: {die: {trigger: die}}})");
  animator->SetTrigger("go");
  RunFor(0.1);
  // This trigger comes while shoot is playing, which has no use for it. It waits until next leads
  // back to idle and then starts a second shot, hence two Pings.
  animator->SetTrigger("go");
  RunFor(2);
  EXPECT_THAT(Heard(), ElementsAre("Ping", "Ping"));
  animator->SetTrigger("go");
  // The withdrawn trigger must not start a third shot, which would take the animator out of idle.
  animator->ResetTrigger("go");
  animator->SetBool("hungry", true);
  // Playing a state that doesn't exist leaves the current one running. Being hungry isn't enough
  // to leave idle either, as teeth is not yet 2.
  animator->Play("missing");
  RunFor(0.1);
  EXPECT_TRUE(animator->IsIn("idle"));
  animator->SetInteger("teeth", 2);
  RunFor(0.1);
  animator->SetBool("hungry", false);
  // The way back needs both hunger gone and the end of the pass. At about 0.9 of the one-second
  // pass it still eats; 0.2 s later the end has gone by.
  RunFor(0.8);
  EXPECT_TRUE(animator->IsIn("eat"));
  RunFor(0.2);
  EXPECT_TRUE(animator->IsIn("idle"));
  animator->SetTrigger("die");
  RunFrames(1);
  EXPECT_EQ(animator->CurrentState().Text(), "die");
}

TEST_P(Animation, ACrossFadeBlendsThePoseAndSilencesTheOldState) {
  Make(
      "{states: {a: {tracks: {arm: {x: 4, angle: 350}}, events: {0.2: Ping}, hooks: Herald}, "
      "b: {events: {0.1: Pong}, hooks: [Herald]}}}");
  RunFor(0.1);
  animator->CrossFade("b", 0.4f);
  RunFor(0.2);
  // Halfway through the 0.4 s fade, x lies between 1 + 4 = 5 and the rest value 1, so 3.
  EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-3);
  // The angle takes the short way round: 350 counts as -10, and half of the way to 0 is -5.
  EXPECT_NEAR(arm->LocalAngle(), -5, 1e-2);
  RunFor(0.3);
  EXPECT_EQ(arm->LocalPosition().x, 1);
  // The old state was left at 0.1 s, before its Ping at 0.2, and fading out must not fire it. Its
  // exit is reported before the new state's enter.
  EXPECT_THAT(Heard(), ElementsAre("enter", "exit", "enter", "Pong"));
}

TEST_P(Animation, AnUpperLayerCoversOnlyWhatItAnimatesAndSharesTriggers) {
  // State b copies a's tracks, but its null drops the copied transition.
  Make(R"({states: {a: {tracks: {arm: {x: 1, y: 1}}, to: {b: {trigger: go, fade: 0}}}, b: {like: a, to: null}},
    layers: [{states: {rest: {to: {wave: {trigger: go, fade: 0}}}, wave: {tracks: {arm: {x: 5}}, next: rest}}}]})");
  // Without a layer number the search covers the upper layer too.
  EXPECT_TRUE(animator->HasState("wave"));
  EXPECT_FALSE(animator->HasState("wave", 0));
  animator->SetTrigger("go");
  RunFor(0.5);
  // One trigger moves both layers, so the first layer to use it must not hide it from the next.
  EXPECT_TRUE(animator->IsIn("b", 0) && animator->IsIn("wave", 1));
  // The upper layer replaces x, giving 1 + 5 = 6, and leaves y to the lower one, giving 2 + 1 = 3.
  EXPECT_EQ(arm->LocalPosition(), (Vec2{6, 3}));
  RunFor(1);
  EXPECT_EQ(arm->LocalPosition(), (Vec2{2, 3}));
}

TEST_P(Animation, AHandlerSeesTheEventsPoseAndMayPlayDeactivateOrDestroy) {
  const std::function<void()> reactions[] = {[&] { animator->Play("b"); }, [&] { figure->SetActive(false); },
                                             [&] { Destroy(figure); }};
  for (const auto& react : reactions) {
    Make("{states: {a: {tracks: {arm: {x: [0, 10]}}, events: {0.11: [Ping, Pong]}}, b: {}}}");
    onPing = [&] {
      // The pose belongs to the event's own time, 0.11, and not to the end of the frame: 1 + 10 *
      // 0.11 = 2.1.
      EXPECT_NEAR(arm->LocalPosition().x, 2.1, 1e-4);
      react();
    };
    RunFor(1);
    // Pong shares the key with Ping, but is dropped once the handler has left the state,
    // deactivated the figure or destroyed it.
    EXPECT_THAT(Heard(), ElementsAre("Ping"));
  }
  Make("{states: {a: {events: {0: Ping}}}}");
  // The handler restarts the state whose event at 0 called it. Three frames give three Pings, so
  // the restart doesn't fire again within the same frame without end.
  onPing = [&] { animator->Play("a"); };
  RunFrames(3);
  EXPECT_EQ(Heard().size(), 3u);
}

TEST_P(Animation, ReactivationStartsOverButDisablingOnlyHolds) {
  Make("{states: {a: {to: {b: {trigger: go}}}, b: {}}}");
  animator->Play("b");
  RunFor(0.2);
  animator->SetEnabled(false);
  RunFor(0.2);
  animator->SetEnabled(true);
  // The 0.2 s spent disabled don't count, and enabling keeps both the state and its time.
  EXPECT_NEAR(animator->NormalizedTime(), 0.2, 1e-3);
  // The trigger is still pending when the figure is switched off. Ending in a shows that
  // reactivation drops it along with the old state, as it would otherwise lead to b.
  animator->SetTrigger("go");
  figure->SetActive(false);
  figure->SetActive(true);
  RunFor(0.1);
  EXPECT_TRUE(animator->IsIn("a"));
  EXPECT_NEAR(animator->NormalizedTime(), 0.1, 1e-3);
}

TEST_P(Animation, RootMotionIsReportedInTheWorldAndAppliedOnlyOnRequest) {
  Make("{states: {a: {length: 0.25, loop: true, move: {x: [0, -0.1, -0.5]}}, b: {loop: true, move: [0, 2]}}}");
  figure->SetScale(2);
  figure->SetMirrored(true);
  Vec2 sum;
  for (int i = 0; i < fps; ++i) {
    RunFrames(1);
    sum += animator->RootMotion();
  }
  // Four passes of -0.5 make -2, the figure's scale doubles it to -4 and the mirroring turns it to
  // 4. The sum also depends on no motion being lost where a pass wraps.
  EXPECT_NEAR(sum.x, 4, 1e-3);
  EXPECT_EQ(figure->Position(), Vec2{});
  animator->applyMotion = true;
  animator->Play("b");
  RunFor(1.5);
  // Two units a second, doubled by the scale, for 1.5 s make 6.
  EXPECT_NEAR(figure->Position().y, 6, 1e-3);
  EXPECT_NEAR(animator->Velocity().y, 4, 1e-2);
}

TEST_P(Animation, CodeMayMoveTakeOrDestroyAnimatedParts) {
  Make(
      "{states: {a: {loop: true, tracks: {.: {y: [0, 1, 0], scale: [1, 2, 1]}, arm: {x: [0, 1, 0]}, "
      "arm/hand: {x: [0, 1, 0]}}}}}");
  figure->SetPosition({5, 5});
  RunFor(0.3);
  // Code changes the figure while its root is animated. The tracks must add to the new values and
  // not write back the old ones.
  figure->Move({1, 1});
  figure->SetScale(figure->Scale() * 3);
  arm->SetParent({}, Keep::Local);
  // Read after the arm has left its parent, so that the comparison shows whether the animator
  // still moves a hand it no longer has below it.
  const Vec2 hand = arm->Child(0)->Position();
  RunFor(0.3);
  EXPECT_EQ(arm->Child(0)->Position(), hand);
  Destroy(arm);
  // This completes the one-second pass, where the root's offsets are back at 0 and 1. What remains
  // is what code set: (6, 6) and scale 3.
  RunFor(0.4);
  EXPECT_NEAR(Distance(figure->Position(), {6, 6}), 0, 1e-3);
  EXPECT_NEAR(figure->Scale().x, 3, 1e-3);
}

TEST_P(Animation, SwitchesAndShadesKeepWhatCodeHasSet) {
  Make(R"({states: {a: {loop: true, tracks: {arm: {active: true, picture: {0.5: "Background/props#butterfly"},
    tint: ["#ffffff", "#000000", "#ffffff"], brightness: [1, 3, 1]}, puff: {emit: [true, false], collider: [true, false]}}},
    b: {}}})",
       "{arm: {picture: Background/props#boat}, puff: {particles: {loop: true}, collider: {radius: 1}}}");
  const auto picture = arm->Get<SpriteRenderer>();
  const auto puff = figure->Find("puff");
  const Sprite whole = picture->sprite;
  RunFor(0.1);
  // From here on code changes the very things the tracks are driving; these values must come back
  // when the tracks let go.
  arm->SetActive(false);
  picture->sprite = {};
  picture->color.a = 0.5f;
  RunFor(0.4);
  EXPECT_NEAR(picture->material.brightness, 3, 1e-3);
  EXPECT_NEAR(picture->color.r, 0, 1e-3);
  RunFor(0.1);
  EXPECT_TRUE(picture->sprite && picture->sprite != whole);
  EXPECT_FALSE(puff->Get<ParticleSystem>()->IsEmitting() || puff->Get<Collider>()->IsEnabled());
  // Neither b nor the start of a overrides code's choices: an active track of true can't wake an
  // arm that code switched off, the picture has no key before 0.5, and a white tint leaves the
  // colour as set.
  for (const Name state : {Name("b"), Name("a")}) {
    animator->Pose(state, 0);
    EXPECT_FALSE(arm->IsActiveSelf() || picture->sprite);
    EXPECT_EQ(picture->color, Colors::White.WithAlpha(0.5f));
    EXPECT_TRUE(puff->Get<ParticleSystem>()->IsEmitting() && puff->Get<Collider>()->IsEnabled());
  }
}

TEST_P(Animation, WhatAnEventMakesIsPosedBeforeItIsDrawnAndEffectsEndThemselves) {
  const Template flash = fixture::DefineTemplate(
      "Flash",
      "{behaviour: Lifetime, animator: {states: {a: {tracks: {.: {scale: [0, 1]}}, events: {1: DestroySelf}}}}}");
  const Ref<Node> timed = fixture::MakeTemplate("behaviour: {class: Lifetime, seconds: 0.7}").Copy();
  Ref<Node> effect;
  Make("{states: {a: {events: {0: Ping}}}}");
  onPing = [&] { effect = flash.Copy(); };
  RunFrames(1);
  // The effect is born inside an event, yet already has its first key's scale of 0 in that frame.
  // Unposed, it would flash at full size.
  EXPECT_EQ(effect->Scale().x, 0);
  RunFor(0.6);
  // About 0.63 s have passed, just short of the 0.7 s lifetime; the next half second outlasts both
  // that and the effect's one-second state.
  EXPECT_TRUE(effect && timed);
  RunFor(0.5);
  EXPECT_FALSE(effect || timed);
}

TEST_P(Animation, MistakesAreRefusedByName) {
  const std::pair<std::string, std::string> cases[] = {
      {"{lenght: 1}", "lenght"},
      {"{length: 0}", "length"},
      {"{events: {0.5: Pang}}", "Pang"},
      {"{events: {1.5: Ping}}", "1.5"},
      {"{hooks: [Nobody]}", "Nobody"},
      {"{next: nowhere}", "nowhere"},
      {"{to: {a: {}}}", "when it fires"},
      {"{tracks: {leg: {x: 1}}}", "leg"},
      {"{tracks: {arm: {spin: 1}}}", "spin"},
      {"{tracks: {arm: {picture: kit#nothing}}}", "nothing"},
      {"{tracks: {arm: {emit: true}}}", "ParticleSystem"},
  };
  // A mistake may surface as an exception or as a recorded fault, so both texts are joined before
  // looking for the word. Taking the faults also empties their list for the next case.
  for (const auto& [state, named] : cases) {
    std::string said;
    try {
      Make("{states: {a: " + state + "}}");
    } catch (const Fault& fault) {
      said = fault.what();
    }
    for (const std::string& fault : TakeFaults()) said += fault;
    EXPECT_THAT(said, HasSubstr(named)) << state;
  }
  fixture::MakeTemplate("animator: {states: {a: {events: {0: NoReceiver}}}}").Copy();
  RunFrames(1);
}

/// What a crowd of figures did and where all their parts stood, frame by frame.
std::vector<std::string> journal;
// Holds the figures by index. RunCrowd fills it in order, and a figure may be looked up before its
// own update in the frame.
std::vector<Ref<Node>> crowd;

/// At its step it reads and changes other figures, some of them not yet updated this frame.
class Strider : public Component {
 public:
  int index = 0;

  void Step() {
    // Spreads the striders' targets over the crowd: index 40 looks at 283, and 360 at 2523 % 1000
    // = 523.
    const Ref<Node> other = crowd[(index * 7 + 3) % crowd.size()];
    const Vec2 hand = other->FindPath("arm/hand")->Position();
    journal.push_back(fmt::format("{} sees {} at {} {}", index, other->name.Text(), hand.x, hand.y));
    if (index % 5 == 0) other->Get<Animator>()->SetTrigger("turn");
    if (index % 9 == 0) other->Move({0.01f, 0});
  }
};
COMPONENT(Strider, Component, EVENT(Step));

/// Reads another figure as a turn begins and ends.
class Glance : public StateHook {
  void Enter(Animator& animator) override { Note(animator, "turns"); }
  void Exit(Animator& animator) override { Note(animator, "walks"); }
  static void Note(Animator& animator, std::string_view what) {
    // The choice depends on the journal's length, so a single line too many or too few also
    // changes what later lines look at.
    const Ref<Node> other = crowd[journal.size() % crowd.size()];
    const Vec2 hand = other->FindPath("arm/hand")->Position();
    journal.push_back(
        fmt::format("{} {}, {} at {} {}", animator.node->name.Text(), what, other->name.Text(), hand.x, hand.y));
  }
};
STATE_HOOK(Glance);

/// Reads its pose whenever it is told of a move, as the camera's keeper of canvases does.
class Lookout : public Component {
 public:
  void Moved() override { journal.push_back(fmt::format("{} moved to {}", node->Path(), node->Position().x)); }
};

class Toucher : public Component {
 public:
  void ContactEnter(Ref<Collider> other) override { journal.push_back("+" + node->Path() + " " + other->node->Path()); }
  void ContactExit(Ref<Collider> other) override { journal.push_back("-" + node->Path() + " " + other->node->Path()); }
};
COMPONENT(Toucher, Component);

/// A figure that walks by its root motion, and a lively one that also has events, a hook and a switched collider.
std::string Figure(bool lively) {
  // The text goes through fmt, so its own braces are doubled. The three single pairs take the
  // behaviour, the walk's events and the puff's tracks.
  return fmt::format(R"(
behaviour: {}
nodes: {{arm: {{at: [0.3, 0], behaviour: Toucher, collider: {{radius: 0.3}}}},
  arm/hand: {{at: [0.4, 0], collider: {{radius: 0.15}}}}, puff: {{at: [0, 0.5], collider: {{radius: 0.2}}}}}}
animator: {{applyMotion: true, states: {{
  walk: {{length: 0.6, loop: true, move: {{x: [0, -0.4]}}, {} to: {{turn: {{trigger: turn, fade: 0.2}}}},
    tracks: {{arm: {{x: [0, 0.5, 0], angle: [0, 40, 0], alpha: [1, 0.5, 1]}}, arm/hand: {{sx: [1, 2, 1]}}}}}},
  turn: {{length: 0.5, hooks: Glance, next: walk, tracks: {{.: {{angle: [0, 15]}}, arm: {{y: [0, 0.6]}}}}}}}},
  layers: [{{states: {{still: {{length: 0.5, next: blink}}, blink: {{length: 0.7, next: still,
    tracks: {{puff: {}}}}}}}}}]}})",
                     lively ? "Strider" : "Toucher", lively ? "events: {0.5: Step}," : "",
                     lively ? "{collider: [false, true]}" : "{alpha: [1, 0.2]}");
}

/// Runs a crowd of 1,000 figures for two seconds, with every figure's animator posing in parts on the crew of threads
/// from `inParts` running animators on, and journals every event and contact and each collider's pose and paint.
std::vector<std::string> RunCrowd(int inParts) {
  journal.clear();
  crowd.clear();
  // The threshold is global to all animators, so the old value is kept and put back after the
  // scene is gone.
  const int posedInPartsFrom = std::exchange(Animator::posedInPartsFrom, inParts);
  DefineSortingLayers({"back", "Default", "front", "top"});
  DefineCollisionLayers({"A", "B", "C"});
  // Both runs need the same speeds and starting times, which are drawn in the same order from this
  // seed.
  Random::Seed(1);
  const Template plain = fixture::DefineTemplate("Walker", Figure(false)),
                 lively = fixture::DefineTemplate("Strider", Figure(true));
  {
    Scene scene;
    const Ref<Node> board = Node::Create("board");
    for (int i = 0; i < 1000; ++i) {
      // The last hundred hang on the hands of others, and the pack drifts into the ones ahead.
      const bool hangs = i >= 900;
      // Figure 900 hangs on figure 0 and 999 on 891. Every carrier is below 900, so it already
      // exists and doesn't hang itself.
      const Ref<Node> parent = hangs ? crowd[(i - 900) * 9]->FindPath("arm/hand") : board;
      const Ref<Node> copy = (i % 40 == 0 ? lively : plain).Copy({.parent = parent});
      copy->name = Name::Of(fmt::format("f{}", i));
      copy->SetLocalPosition(hangs ? Vec2{0.2f, 0} : Vec2{static_cast<float>(i % 30), static_cast<float>(i / 30)});
      if (const auto strider = copy->Get<Strider>()) strider->index = i;
      const auto animator = copy->Get<Animator>();
      animator->speed = Random::Float(0.5f, 1.5f);
      animator->Play("walk", 0, Random::Float(0.f, 1.f));
      crowd.push_back(copy);
    }
    crowd[5]->FindPath("arm/hand")->Add<Lookout>();
    for (int frame = 0; frame < 120; ++frame) {
      scene.RunFrame(1.0 / 60);
      journal.push_back(fmt::format("frame {}", frame));
      for (const Ref<Collider> part : board->GetAllInTree<Collider>()) {
        const Affine& world = part->node->World();
        // Floats are printed with enough digits to tell any two apart, so equal lines mean equal
        // values and not merely close ones.
        journal.push_back(fmt::format("{} {} {} {} {} {} {} {} {}", part->node->Path(), world.right.x, world.right.y,
                                      world.up.x, world.up.y, world.origin.x, world.origin.y, part->node->opacity,
                                      part->IsEnabled()));
      }
    }
  }
  Animator::posedInPartsFrom = posedInPartsFrom;
  return std::exchange(journal, {});
}

TEST(Crowds, PoseInPartsAsOnOneThread) {
  // INT_MAX is far above the crowd's size and keeps the posing on one thread, while 1 lets any
  // crowd be posed in parts.
  const std::vector<std::string> alone = RunCrowd(INT_MAX), inParts = RunCrowd(1);
  // Equal journals prove little if nothing happened, so these counts require enough turns,
  // contacts and sightings first.
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line.find("turns") != line.npos; }), 20);
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line[0] == '+'; }), 100);
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line.find("sees") != line.npos; }), 50);
  // Equal lengths must be certain before the loop indexes both journals by the same number.
  ASSERT_EQ(alone.size(), inParts.size());
  for (size_t i = 0; i < alone.size(); ++i) ASSERT_EQ(alone[i], inParts[i]) << "line " << i;
}

}  // namespace
}  // namespace engine
