/*
 * Runs small scenes frame by frame and checks the order of component calls, destruction, faults,
 * poses, sequences and random draws. Components and sequences write short lines into one shared
 * journal, and the tests compare it with the lines they expect. Because the journal outlives a
 * test, tests that read it must start by clearing it, as Life does for those built on it. Frames
 * pass only when a test asks for them, so whatever happens before the first RunFrames or RunFor
 * happened at once.
 */
#include "engine/assets/component_class.h"
#include "engine/scene/pool.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

// Emptying the journal while reading it lets the next expectation see only what came after this
// one.
std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Diarist : public Component {
 public:
  void Created() override { Note("created"); }
  void FirstFrame() override { Note("first"); }
  void Frame() override {
    Note("frame");
    // Runs after the note, so a frame that faults here has still left its "frame" line.
    if (onFrame) onFrame();
  }
  void PhysicsStep() override {
    Note("physics");
    // Read inside the step, because Clock::Delta() may differ once the frame's own call comes.
    physicsDelta = Clock::Delta();
  }
  void Destroyed() override { Note("destroyed"); }
  void Note(std::string_view what) { journal.push_back(fmt::format("{} {}", node->name.Text(), what)); }
  virtual void Ring() { Note("ring"); }

  std::function<void()> onFrame;
  float physicsDelta = 0;
  Ref<Node> partner;
  RefList<Diarist> others;
};
COMPONENT(Diarist, Component, FIELD(physicsDelta), FIELD(partner), FIELD(others), EVENT(Ring));

class LoudDiarist : public Diarist {
  void Ring() override { Note("RING"); }
};
// Names no event of its own: "Ring" is found through Diarist, and the virtual call then lands in
// the override.
COMPONENT(LoudDiarist, Diarist);

class Idle : public Component {};

class Life : public SceneTest {
 protected:
  Life() { journal.clear(); }
};

TEST_F(Life, StepsComeInTheirOrderAndThePhysicsStepSeesTheFixedDelta) {
  // A frame now lasts 0.04 s, long enough for two physics steps before the one Frame call.
  fps = 25;
  const auto diarist = Node::Create("a")->Add<Diarist>();
  EXPECT_THAT(TakeJournal(), ElementsAre("a created"));
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a first", "a physics", "a physics", "a frame"));
  EXPECT_EQ(diarist->physicsDelta, Clock::kFixedStep);

  // With no game time passing no physics step falls due, but Frame is still called.
  Clock::SetScale(0);
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a frame"));
}

TEST_F(Life, ACopyIsCreatedWholeParentFirstAndInactivePartsWait) {
  Node* root = Node::CreateAsleep("root", nullptr);
  Node* hidden = Node::CreateAsleep("hidden", root);
  hidden->SetActive(false);
  hidden->Add<Diarist>();
  Node::CreateAsleep("child", root)->Add<Diarist>();
  // Added last but created first: waking goes down the tree from the parent, not in the order of
  // adding.
  root->Add<Diarist>();
  EXPECT_THAT(journal, IsEmpty());

  root->Wake();
  EXPECT_THAT(TakeJournal(), ElementsAre("root created", "child created"));
  // An inactive child can still be found by name and keeps its place among its siblings.
  EXPECT_EQ(root->Find("hidden"), root->Child(0));
  hidden->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("hidden created"));
}

TEST_F(Life, DestructionWaitsForTheEndOfTheStepAndSkipsTheFirstFrame) {
  const auto node = Node::Create("a");
  const auto child = Node::Create("b", node)->Add<Diarist>();
  Destroy(node);
  // A second request and a null one change nothing; "b destroyed" must appear just once.
  Destroy(node);
  Destroy(nullptr);
  // Until the step ends the doomed node is intact, parent link included.
  EXPECT_EQ(child->node->Parent(), node);
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("b created", "b destroyed"));
  EXPECT_FALSE(node);
  EXPECT_FALSE(child);

  const auto successor = Node::Create("c");
  // A reference to a dead node equals null but never a later node, even one that took over its
  // storage.
  EXPECT_NE(node, successor);
  EXPECT_EQ(node, nullptr);
}

TEST_F(Life, ANodeSharesTheFateOfItsNewParent) {
  const auto doomed = Node::Create("doomed");
  const auto saved = Node::Create("saved", doomed), condemned = Node::Create("condemned", saved);
  const auto diarist = saved->Add<Diarist>();
  const auto lost = Node::Create("lost");
  Destroy(doomed);
  Destroy(condemned);
  // What counts is the parent at the end of the step, not at the call to Destroy. So saved escapes
  // by leaving, lost is caught by joining late, and condemned goes because it was destroyed in its
  // own right.
  saved->SetParent({});
  lost->SetParent(doomed);
  RunFrames(1);
  EXPECT_TRUE(diarist->IsRunning());
  EXPECT_FALSE(condemned);
  EXPECT_FALSE(lost);
}

TEST_F(Life, ACrowdLeavesTogetherWithParentsAndChildrenInEitherOrder) {
  const auto keep = Node::Create("keep");
  RefList<Node> stay, go;
  // Odd numbers go and even ones stay, so the leaving children lie between remaining ones: go
  // holds n1, n3, n5 and stay holds n0, n2, n4.
  for (int i = 0; i < 6; ++i) (i % 2 ? go : stay).Add(Node::Create(Name::Of(fmt::format("n{}", i)), keep));
  const auto inner = Node::Create("inner", go[0]), deeper = Node::Create("deeper", go[1]);
  const auto survivor = Node::Create("survivor", go[2]);
  // inner is destroyed before its parent and deeper after its own, while go[0] is asked for twice.
  Destroy(inner);
  for (const auto node : go) Destroy(node);
  Destroy(deeper);
  survivor->SetParent(keep);
  Destroy(go[0]);
  RunFrames(1);
  EXPECT_FALSE(inner);
  EXPECT_FALSE(deeper);
  EXPECT_EQ(go.Count(), 0);
  ASSERT_EQ(keep->ChildCount(), 4);
  // The remaining children close up in their old order, and survivor, which joined last, follows
  // them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(keep->Child(i), stay[i]);
  EXPECT_EQ(keep->Child(3), survivor);
}

TEST_F(Life, AComponentCanBeDestroyedAloneAfterADelay) {
  const auto node = Node::Create("a");
  Destroy(node->Add<Diarist>(), 0.5f);
  // At 50 frames a second this is 24 frames; the single frame below is the 25th and completes the
  // 0.5 s.
  RunFor(0.48);
  EXPECT_TRUE(node->Get<Diarist>());
  RunFor(0.02);
  EXPECT_FALSE(node->Get<Diarist>());
}

TEST_F(Life, APooledNodeCanBeTakenAgainInTheSameFrame) {
  Pool pool({.create = [] { return Node::Create("shot"); },
             .onGet = [](Ref<Node> node) { node->SetActive(true); },
             .onRelease = [](Ref<Node> node) { node->SetActive(false); },
             .onDestroy = [](Ref<Node> node) { Destroy(node); },
             .mostKept = 1});
  const auto node = pool.Get(), spare = pool.Get();
  const auto old = node->Add<Diarist>();
  RunFrames(1);
  old->onFrame = [] { ADD_FAILURE() << "the old component still runs"; };
  Destroy(old);
  pool.Release(node);
  // The pool keeps one node at most and already holds the first, so spare goes to onDestroy
  // instead.
  pool.Release(spare);

  ASSERT_EQ(pool.Get(), node);
  const auto fresh = node->Add<Diarist>();
  // The old component stays attached until the step ends, so Get has to pass over it to reach the
  // new one.
  EXPECT_EQ(node->Get<Diarist>(), fresh);
  RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_FALSE(spare);
  EXPECT_TRUE(fresh->IsRunning());
}

TEST_F(Life, AFaultAbandonsOneStepAndNamesTheComponent) {
  // An empty reference, an index just past a table of three, a negative index and a child that
  // isn't there: each must raise a fault instead of touching memory.
  const std::function<void()> mistakes[] = {
      [] { Ref<Node>()->SetActive(false); },
      [] { Table<int, 3>()[3] = 1; },
      [] { List<int>()[-1] = 1; },
      [] { Scene::Top().Child(99); },
  };
  const auto clumsy = Node::Create("a")->Add<Diarist>();
  Node::Create("b")->Add<Diarist>();
  for (const auto& mistake : mistakes) {
    clumsy->onFrame = mistake;
    RunFrames(1);
    // b was made after a and runs after it, so this line shows that a's fault did not stop the
    // rest of the frame.
    EXPECT_EQ(journal.back(), "b frame");
    // Taking the faults also keeps the fixture's destructor from failing the test over them.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Diarist on a")));
  }
}

TEST_F(Life, EventsAreInheritedAndVirtual) {
  const auto node = Node::Create("a");
  node->Add<LoudDiarist>();
  SendEvent(*node, "Ring");
  // An event with no receiver is dropped without a fault.
  SendEvent(*node, "Unheard");
  EXPECT_THAT(journal, ElementsAre("a created", "a RING"));
}

TEST_F(Life, ARefListSkipsTheDeadAndSurvivesGrowingWhileWalked) {
  RefList<Node> list{Node::Create("a"), Node::Create("b"), Node::Create("c")};
  Destroy(list[1]);
  RunFrames(1);
  int met = 0;
  for (const auto node : list) {
    // Only the visit to "a" adds nodes, and the walk goes on to meet them: a, c and 100 more make
    // 102, with the dead b left out.
    for (int i = 0; node->name == "a" && i < 100; ++i) list.Add(Node::Create("more"));
    ++met;
  }
  EXPECT_EQ(met, 102);
  // Put fills the slot that b left at index 1 instead of adding at the end.
  list.Put(Node::Create("d"));
  EXPECT_EQ(list[1]->name.Text(), "d");
}

TEST_F(Life, ASlowFrameAdvancesTheGameByTheMostAllowed) {
  Clock::SetMaxDelta(0.1f);
  Clock::SetScale(2);
  // The limit applies to real time, before scaling: 5 s is cut to 0.1 s, then doubled to 0.2 s.
  scene.RunFrame(5);
  EXPECT_FLOAT_EQ(Clock::Delta(), 0.2f);
}

using Poses = SceneTest;

TEST_F(Poses, ReparentingKeepsTheWorldPoseThroughTurnsScalesAndMirrors) {
  const auto parent = Node::Create("parent"), node = Node::Create("node"), tip = Node::Create("tip", node);
  parent->SetPosition({3, 1});
  parent->SetLocalAngle(30);
  parent->SetScale(2);
  parent->SetMirrored(true);
  node->SetPosition({-1, 4});
  node->SetLocalAngle(50);
  // Set off from its parent's origin, tip also shows errors in node's angle, scale or mirroring,
  // which node's own position would hide.
  tip->SetLocalPosition({1, 0.5f});
  const Vec2 before = tip->Position();

  node->SetParent(parent);
  EXPECT_LT(Distance(tip->Position(), before), 1e-5f);
  EXPECT_FALSE(tip->IsMirrored());
  // Keeping the local values means the world pose must jump, since they were worked out against
  // the old parent.
  node->SetParent({}, Keep::Local);
  EXPECT_GT(Distance(tip->Position(), before), 1.f);
}

class MoveWatcher : public Component {
 public:
  void Moved() override { journal.push_back(fmt::format("{} {}", node->name.Text(), tag)); }
  std::string tag;
};

TEST_F(Poses, EveryWatcherHearsOfMovesAboveItAsWatchersComeAndGo) {
  journal.clear();
  const auto top = Node::Create("top"), node = Node::Create("node", top);
  node->Add<Idle>();
  const auto watch = [&](Ref<Node> on, std::string tag) { on->Add<MoveWatcher>()->tag = std::move(tag); };
  const auto move = [&](Ref<Node> which) {
    // No frame runs before the journal is taken, so watchers must have heard by the time the
    // position has been read.
    which->Move({1, 0});
    (void)node->Position();
    return TakeJournal();
  };
  EXPECT_THAT(move(top), IsEmpty());
  watch(node, "a");
  node->Add<Idle>();
  EXPECT_THAT(move(top), ElementsAre("node a"));
  watch(node, "b");
  EXPECT_THAT(move(top), ElementsAre("node a", "node b"));
  // Get finds the first watcher, "a", so "b" must go on hearing without it.
  Destroy(node->Get<MoveWatcher>());
  RunFrames(1);
  EXPECT_THAT(move(node), ElementsAre("node b"));
  watch(top, "c");
  EXPECT_THAT(move(top), ElementsAre("top c", "node b"));
  Destroy(node->Get<MoveWatcher>());
  RunFrames(1);
  EXPECT_THAT(move(top), ElementsAre("top c"));
}

TEST_F(Poses, APositionReadsBackExactlyAndAFlatParentIsHarmless) {
  const auto map = Node::Create("map"), node = Node::Create("node", map);
  map->SetPosition({-10, 5});
  node->SetPosition({0.6f, -1.04f});
  // Compared exactly: a plain float trip through the parent's -10 and back would lose the last
  // digits of 0.6.
  EXPECT_EQ(node->Position(), (Vec2{0.6f, -1.04f}));
  // At scale zero each local position lands on the parent's own, so no local value can reach (1,
  // 1).
  map->SetScale(0);
  node->SetPosition({1, 1});
  EXPECT_EQ(node->Position(), (Vec2{-10, 5}));
}

class Sequences : public Life {
 protected:
  static Sequence Inner() {
    journal.push_back("inner");
    co_await NextPhysicsStep();
    journal.push_back(Clock::InPhysicsStep() ? "in physics" : "outside physics");
  }
  static Sequence Outer() {
    co_await Inner();
    co_await Wait(1);
    journal.push_back("done");
  }
  static Sequence Ticks(Pause pause, int* count) {
    // Counts after each pause, so the number is that of pauses completed.
    for (;; ++*count) co_await pause;
  }
  static Sequence Stumble() {
    co_await NextFrame();
    Ref<Node>()->SetActive(true);
  }
  static Sequence CallStumble() {
    co_await Stumble();
    journal.push_back("went on");
  }

  // Idle writes nothing, so the journal holds the sequences' lines alone.
  Ref<Idle> owner = Node::Create("owner")->Add<Idle>();
};

TEST_F(Sequences, StartAtOnceNestAndKeepTimeAtAnyFrameRate) {
  for (const int rate : {30, 60, 200}) {
    SCOPED_TRACE(rate);
    fps = rate;
    const auto handle = owner->Start(Outer());
    EXPECT_THAT(TakeJournal(), ElementsAre("inner"));
    // The one-second wait starts only after Inner's physics step, so 0.97 s is too short at each
    // of the rates, and the further 0.1 s is enough.
    RunFor(0.97);
    EXPECT_THAT(TakeJournal(), ElementsAre("in physics"));
    RunFor(0.1);
    EXPECT_THAT(TakeJournal(), ElementsAre("done"));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Sequences, OnlyFramesAndUnscaledWaitsGoOnWhilePaused) {
  int frames = 0, unscaled = 0, scaled = 0;
  Clock::SetScale(0);
  owner->Start(Ticks(NextFrame(), &frames));
  owner->Start(Ticks(WaitUnscaled(0.1f), &unscaled));
  owner->Start(Ticks(Wait(0.1f), &scaled));
  RunFor(1);
  // One second is 50 frames and ten waits of 0.1 s; scaled time stands still.
  EXPECT_EQ(std::tuple(frames, unscaled, scaled), std::tuple(50, 10, 0));
}

TEST_F(Sequences, DelayedCallsStackAndEndByHandleOrWithTheirComponent) {
  int calls = 0;
  owner->After(0.1f, [&] { ++calls; });
  owner->After(0.1f, [&] { ++calls; });
  // The amounts 1, 10 and 100 tell apart which call ran if the total is wrong.
  owner->After(0.1f, [&] { calls += 10; }).Stop();
  owner->After(1, [&] { calls += 100; });
  RunFor(0.5);
  Destroy(owner);
  RunFor(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(Sequences, AFaultEndsTheWholeSequence) {
  owner->Start(CallStumble());
  RunFrames(2);
  // The fault in the inner sequence also ends the one awaiting it, so "went on" is never written.
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty Ref<Node>")));
}

TEST(RandomNumbers, RepeatWithTheirSeedAndCoverBothEnds) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> numbers(100);
    for (int& number : numbers) number = Random::Int(-1, 2);
    return numbers;
  };
  const auto numbers = draw();
  EXPECT_EQ(numbers, draw());
  // Both bounds belong to the range; the set drops repeats and sorts the values.
  EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1, 2));
  // An empty range gives 0, and an empty list an empty reference, without a fault.
  EXPECT_EQ(Random::Below(0), 0);
  EXPECT_FALSE(Random::Pick(RefList<Node>()));
}

}  // namespace
}  // namespace engine
