#include "engine/physics/physics.h"

#include <bit>

#include "engine/physics/bodies.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/changed_nodes.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" for an enter, "-name" for an exit and "!name" for a collision.
struct Feeler : Component {
  std::vector<std::string> log;
  int stays = 0, collisionStays = 0;
  std::function<void(Ref<Collider>)> onEnter;

  void Note(char sign, Ref<Collider> other) { log.push_back(sign + std::string(other->node->name.Text())); }
  void ContactEnter(Ref<Collider> other) override {
    Note('+', other);
    if (onEnter) onEnter(other);
  }
  void ContactStay(Ref<Collider>) override { ++stays; }
  void ContactExit(Ref<Collider> other) override { Note('-', other); }
  void CollisionEnter(Ref<Collider> other) override { Note('!', other); }
  void CollisionStay(Ref<Collider>) override { ++collisionStays; }
};

struct Thing {
  Ref<Node> node;
  Ref<Collider> collider;
  Ref<Body> body;
  Ref<Feeler> feeler;
};

class PhysicsTest : public SceneTest {
 protected:
  /// A kinematic trigger, one unit square.
  static Thing Make(Name name, Vec2 at, Name layer = "Default") {
    const auto node = Node::Create(name);
    node->SetPosition(at);
    node->SetLayer(Layer(layer));
    return {node, node->Add<Collider>(), node->Add<Body>(), node->Add<Feeler>()};
  }
  static Thing Solid(Name name, Vec2 at, BodyType type) {
    const Thing thing = Make(name, at);
    thing.collider->SetTrigger(false);
    thing.body->type = type;
    return thing;
  }
  static Thing Ball(Name name, Vec2 at) {
    const Thing ball = Solid(name, at, BodyType::Dynamic);
    ball.collider->SetRadius(0.4f);
    ball.collider->SetSurface(1, 0);
    ball.body->gravityScale = 0;
    ball.body->continuous = true;
    return ball;
  }
  static std::string Names(const Hits& hits) {
    std::string names;
    for (const auto hit : hits) names += hit->node->name.Text();
    return names;
  }
};

TEST_F(PhysicsTest, PassingThroughIsTheSameAtEveryFrameRate) {
  for (const int rate : {30, 60, 200}) {
    SCOPED_TRACE(rate);
    fps = rate;
    const Thing pea = Make("p", {-2.05f, 0}), wall = Make("w", {});
    Destroy(wall.body);
    pea.body->velocity = {5, 0};
    RunFor(1);
    EXPECT_NEAR(pea.node->Position().x, 2.95f, 1e-3);
    EXPECT_THAT(pea.feeler->log, ElementsAre("+w", "-w"));
    EXPECT_THAT(wall.feeler->log, ElementsAre("+p", "-p"));
    EXPECT_EQ(wall.feeler->stays, 20);
    Scene::Top().DestroyChildren();
  }
}

TEST_F(PhysicsTest, AContactLastsAtRestAndEndsHoweverThePairIsParted) {
  const std::function<void(Thing, Thing)> partings[] = {
      [](Thing, Thing b) { b.node->SetX(9); },
      [](Thing, Thing b) {
        b.collider->SetOffset({9, 0});
      },
      [](Thing, Thing b) { b.collider->SetEnabled(false); },
      [](Thing a, Thing) { a.collider->SetEnabled(false); },
      [](Thing, Thing b) { b.node->SetActive(false); },
      [](Thing, Thing b) { Destroy(b.node); },
      [](Thing, Thing b) { Destroy(b.collider); },
      [](Thing, Thing b) { b.node->SetLayer(Layer("C")); },
      [](Thing, Thing b) { b.body->excludedLayers = LayerMask::Of({"A"}); },
      [](Thing a, Thing b) { Physics::IgnorePair(a.collider, b.collider); },
  };
  for (const auto& part : partings) {
    SCOPED_TRACE(&part - partings);
    const Thing a = Make("a", {}, "A"), b = Make("b", {0.5f, 0}, "B");
    a.body->excludedLayers = LayerMask::Of({"C"});
    RunFrames(3);
    part(a, b);
    RunFrames(3);
    EXPECT_THAT(a.feeler->log, ElementsAre("+b", "-b"));
    EXPECT_EQ(a.feeler->stays, 3);
    Scene::Top().DestroyChildren();
  }
}

TEST_F(PhysicsTest, ABulletThatDiesOnItsFirstHitTouchesNothingMore) {
  const Thing first = Make("1", {-0.8f, 0}), bullet = Make("b", {}), second = Make("2", {0.8f, 0});
  first.feeler->onEnter = [&](Ref<Collider> other) { other->node->SetActive(false); };
  RunFrames(2);
  EXPECT_THAT(first.feeler->log, ElementsAre("+b", "-b"));
  EXPECT_THAT(bullet.feeler->log, IsEmpty());
  EXPECT_THAT(second.feeler->log, IsEmpty());
}

TEST_F(PhysicsTest, ANodeRetakenWithinAStepStartsAfresh) {
  const Thing bullet = Make("b", {}), ignored = Make("i", {-0.8f, 0}), zombie = Make("z", {0.8f, 0});
  Physics::IgnorePair(bullet.collider, ignored.collider);
  Ref<Feeler> successor;
  bullet.feeler->onEnter = [&](Ref<Collider>) {
    Destroy(bullet.feeler);
    bullet.node->SetActive(false);
    bullet.node->SetActive(true);
    successor = bullet.node->Add<Feeler>();
  };
  RunFrames(2);
  EXPECT_THAT(successor->log, ElementsAre("+i", "+z"));
  EXPECT_THAT(zombie.feeler->log, ElementsAre("+b"));
}

TEST_F(PhysicsTest, AChildsColliderBelongsToTheBodyAboveAndTellsItsOwnNode) {
  const Thing parent = Make("p", {}), child = Make("c", {9, 0});
  Destroy(child.body);
  RunFrames(1);
  child.node->SetParent(parent.node);
  child.node->SetX(0.5f);
  parent.body->excludedLayers = LayerMask::Of({"A"});
  Make("excluded", {1.2f, 0}, "A");
  Make("o", {1.2f, 0}, "B");
  RunFrames(1);
  EXPECT_THAT(child.feeler->log, ElementsAre("+o"));
  EXPECT_THAT(parent.feeler->log, IsEmpty());
}

// Between changes to the scene, physics keeps what it found of each collider's listeners; layers set without notice
// still count at once.
TEST_F(PhysicsTest, ListenersAndLayersCountFromTheStepAfterTheyChange) {
  const Thing a = Make("a", {}), b = Make("b", {0.5f, 0});
  Destroy(b.feeler);
  RunFrames(8);
  const auto late = b.node->Add<Feeler>();
  RunFrames(8);
  b.node->SetX(5);
  RunFrames(8);
  b.node->SetX(0.5f);
  RunFrames(8);
  b.body->excludedLayers = LayerMask::Of({"Default"});
  RunFrames(8);
  late->SetEnabled(false);
  b.body->excludedLayers = {};
  RunFrames(8);
  b.node->SetX(5);
  RunFrames(8);
  EXPECT_THAT(a.feeler->log, ElementsAre("+b", "-b", "+b", "-b", "+b", "-b"));
  EXPECT_THAT(late->log, ElementsAre("-a", "+a", "-a"));
}

/// Hears only the beginnings of contacts, or only their ends, and notes them as `Feeler` does.
struct EnterHearer : Component {
  std::vector<std::string> log;
  void ContactEnter(Ref<Collider> other) override { log.push_back("+" + std::string(other->node->name.Text())); }
};
struct ExitHearer : Component {
  std::vector<std::string> log;
  void ContactExit(Ref<Collider> other) override { log.push_back("-" + std::string(other->node->name.Text())); }
};

TEST_F(PhysicsTest, EachListenerHearsTheNewsItListensToAndNoOther) {
  const Thing a = Make("a", {}), b = Make("b", {0.5f, 0}), c = Make("c", {5, 0});
  for (const Thing& thing : {a, b, c}) Destroy(thing.feeler);
  const auto enters = a.node->Add<EnterHearer>();
  const auto exits = b.node->Add<ExitHearer>();
  RunFrames(8);
  for (const float x : {5.f, 0.5f, 5.f}) {
    b.node->SetX(x);
    c.node->SetX(5.5f - x);
    RunFrames(8);
  }
  // A second listener on a node that had one hears from the next step on; the first still hears.
  const auto late = a.node->Add<ExitHearer>();
  RunFrames(8);
  b.node->SetX(0.5f);
  RunFrames(8);
  b.node->SetX(5);
  c.node->SetX(5);
  RunFrames(8);
  EXPECT_THAT(enters->log, ElementsAre("+b", "+c", "+b", "+c", "+b"));
  EXPECT_THAT(exits->log, ElementsAre("-a", "-a", "-a"));
  EXPECT_THAT(late->log, ElementsAre("-b", "-c"));
}

/// Counts the lasting contacts that it hears, and may change its node at each.
struct StayCounter : Component {
  int stays = 0;
  std::function<void()> onStay;
  void ContactStay(Ref<Collider>) override {
    ++stays;
    if (onStay) onStay();
  }
};

// Physics keeps which components hear of lasting contacts; a listener that changes its node in its call leaves the
// rest of the node's components to be told as they now stand.
TEST_F(PhysicsTest, ALastingContactReachesTheListenersAsAnEarlierOneLeavesThem) {
  struct Case {
    const char* change;
    bool laterOnBefore;
    int laterHears;
  };
  for (const auto& [change, laterOnBefore, laterHears] :
       {Case{"switches the later one on", false, 1}, Case{"switches the later one off", true, 0},
        Case{"adds another", true, 1}, Case{"changes nothing", true, 1}}) {
    const Thing a = Make("a", {0, 0}), b = Make("b", {0.5f, 0});
    Destroy(a.feeler);
    const auto first = a.node->Add<StayCounter>(), later = a.node->Add<StayCounter>();
    RunFrames(2);
    later->SetEnabled(laterOnBefore);
    RunFrames(2);
    Ref<StayCounter> added;
    bool changed = false;
    first->onStay = [&, change = std::string_view(change)] {
      if (std::exchange(changed, true)) return;
      if (change == "switches the later one on") later->SetEnabled(true);
      if (change == "switches the later one off") later->SetEnabled(false);
      if (change == "adds another") added = a.node->Add<StayCounter>();
    };
    const int before = later->stays;
    RunFrames(1);
    EXPECT_EQ(later->stays - before, laterHears) << change;
    // One added in a call has not had its first frame, and hears from the next step on.
    EXPECT_EQ(added ? added->stays : 0, 0) << change;
    RunFrames(1);
    EXPECT_EQ(added ? added->stays : 1, 1) << change;
    for (const Thing& thing : {a, b}) Destroy(thing.node);
    RunFrames(1);
  }
}

/// Writes each contact that its node hears into one log for the whole scene, stays too.
struct Recorder : Component {
  static inline std::vector<std::string>* log = nullptr;
  /// Has physics take nothing that it found of the nodes for granted, from the news on in the step.
  static inline bool trustingNothing = false;
  void Note(char sign, Ref<Collider> other) {
    log->push_back(std::string(node->name.Text()) + sign + std::string(other->node->name.Text()));
    if (trustingNothing) ChangedNodes::OfScene().overflowed = true;
  }
  void ContactEnter(Ref<Collider> other) override { Note('+', other); }
  void ContactStay(Ref<Collider> other) override {
    Note('=', other);
    // Now and then switches another of its node's recorders, which may or may not have its turn after this one.
    if (!Random::OneIn(8)) return;
    for (const auto& component : node->Components()) {
      if (component.get() != this && component->Is<Recorder>()) component->SetEnabled(!component->IsEnabled());
    }
  }
  void ContactExit(Ref<Collider> other) override { Note('-', other); }
};

/// A crowd under holders that come and go, gain and lose bodies and listeners, and take the crowd from one another;
/// every survey reads every node when `everyNode` is set, and the news is told to every component of a node as it
/// stands; else only the nodes at and below those that have changed are read again.
std::vector<std::string> PlayChangingHolders(bool everyNode) {
  std::vector<std::string> log;
  Recorder::log = &log;
  Recorder::trustingNothing = everyNode;
  Random::Seed(7);
  {
    Scene scene;
    const Name layers[] = {"A", "B", "C"};
    const auto anywhere = [] { return Vec2{Random::Float(-3, 3), Random::Float(-2, 2)}; };
    std::vector<Ref<Node>> holders, things;
    int made = 0;
    const auto make = [&](std::vector<Ref<Node>>& into, Ref<Node> parent) {
      const auto node = Node::Create(Name::Of("n" + std::to_string(made++)), parent);
      node->SetPosition(anywhere());
      node->SetLayer(Layer(Random::Pick(layers)));
      if (&into == &things) node->Add<Collider>()->SetSize({Random::Float(0.5f, 2), Random::Float(0.5f, 2)});
      if (Random::OneIn(2)) node->Add<Body>()->velocity = {Random::Float(-1, 1), Random::Float(-1, 1)};
      if (Random::OneIn(2)) node->Add<Recorder>();
      into.push_back(node);
    };
    const auto any = [](const std::vector<Ref<Node>>& nodes) { return nodes[Random::Below(nodes.size())]; };
    for (int i = 0; i < 6; ++i) make(holders, i % 3 ? any(holders) : Ref<Node>());
    for (int i = 0; i < 60; ++i) make(things, Random::OneIn(4) ? Ref<Node>() : any(holders));
    for (int step = 0; step < 400; ++step) {
      for (int change = 0; change < 3; ++change) {
        const Ref<Node> node = Random::OneIn(3) ? any(holders) : any(things);
        if (!node) continue;
        const Ref<Body> body = node->Get<Body>();
        const Ref<Recorder> recorder = node->Get<Recorder>();
        switch (Random::Below(10)) {
          case 0: node->Add<Recorder>(); break;
          case 1:
            if (recorder) recorder->SetEnabled(!recorder->IsEnabled());
            break;
          case 2: Destroy(recorder); break;
          case 3: node->Add<Body>(); break;
          case 4:
            if (body && Random::OneIn(2)) body->SetEnabled(!body->IsEnabled());
            if (body) Destroy(body);
            break;
          case 5:
            if (const Ref<Node> to = any(holders); !to || !to->IsWithin(node.Pointer())) {
              node->SetParent(Random::OneIn(3) ? Ref<Node>() : to);
            }
            break;
          case 6: node->SetActive(!node->IsActiveSelf()); break;
          case 7:
            if (body) body->excludedLayers = Random::OneIn(2) ? LayerMask{} : LayerMask::Of({Random::Pick(layers)});
            break;
          case 8:
            Destroy(node);
            make(Random::OneIn(3) ? holders : things, Random::OneIn(2) ? Ref<Node>() : any(holders));
            break;
          default: node->SetPosition(anywhere());
        }
      }
      // An overflowing list of changed nodes has every node read again.
      if (everyNode) ChangedNodes::OfScene().overflowed = true;
      scene.RunFrame(1.0 / 50);
    }
  }
  Recorder::log = nullptr;
  Recorder::trustingNothing = false;
  return log;
}

/// Has the physics step take its parts from `count` bodies, colliders or slots on, until it goes.
class PartsFrom {
 public:
  explicit PartsFrom(int count)
      : moved_(std::exchange(Bodies::movedInPartsFrom, count)),
        index_(std::exchange(ColliderIndex::inPartsFrom, count)) {}
  PartsFrom(const PartsFrom&) = delete;
  PartsFrom& operator=(const PartsFrom&) = delete;
  ~PartsFrom() {
    Bodies::movedInPartsFrom = moved_;
    ColliderIndex::inPartsFrom = index_;
  }

 private:
  int moved_, index_;
};

TEST(PhysicsSurveyTest, ReadingOnlyTheChangedNodesFindsWhatReadingEveryNodeDoes) {
  DefineCollisionLayers({"A", "B", "C"});
  const std::vector<std::string> everyNode = PlayChangingHolders(true);
  EXPECT_GT(std::ranges::count_if(everyNode, [](const std::string& line) { return line.find('+') != line.npos; }), 200);
  EXPECT_EQ(PlayChangingHolders(false), everyNode);
  // And with the moves of bodies, the survey, the tracing and the search in parts on the crew.
  {
    const PartsFrom allInParts(1);
    EXPECT_EQ(PlayChangingHolders(false), everyNode);
  }
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

/// Hears of its node's moves as game code may, and notes where all the crowd then stands.
struct MoveWatcher : Component {
  static inline const std::vector<Ref<Node>>* crowd = nullptr;
  void Moved() override {
    std::string where = std::string(node->name.Text()) + " moved:";
    for (const Ref<Node> other : *crowd) {
      if (other) where += " " + std::to_string(std::bit_cast<uint32_t>(other->Position().x));
    }
    Recorder::log->push_back(where);
  }
};

/// A crowd of 1,200 moving and turning bodies, some with colliders on nodes below them, with bodies moved, and the
/// colliders surveyed, traced and searched for contacts, in parts from `inPartsFrom` on. Now and then a body comes to
/// lie below another or beside another on its node, a watcher of moves below a body, or a parent of bodies is left
/// stale, so that the step must be taken on one thread. Journals every contact, and where each body stands and is drawn
/// after each frame, to the bit.
std::vector<std::string> PlayMovingCrowd(int inPartsFrom) {
  std::vector<std::string> log;
  Recorder::log = &log;
  const PartsFrom parts(inPartsFrom);
  Random::Seed(11);
  {
    Scene scene;
    const Name layers[] = {"A", "B", "C"};
    std::vector<Ref<Node>> holders, crowd;
    MoveWatcher::crowd = &crowd;
    for (int i = 0; i < 3; ++i) holders.push_back(Node::Create(Name::Of("h" + std::to_string(i))));
    for (int i = 0; i < 1200; ++i) {
      const auto node =
          Node::Create(Name::Of("n" + std::to_string(i)), Random::OneIn(3) ? Random::Pick(holders) : nullptr);
      node->SetPosition({Random::Float(-30, 30), Random::Float(-15, 15)});
      node->SetLayer(Layer(Random::Pick(layers)));
      const auto body = node->Add<Body>();
      body->type = Random::OneIn(8) ? BodyType::Dynamic : Random::OneIn(10) ? BodyType::Static : BodyType::Kinematic;
      body->gravityScale = 0.1f;
      body->velocity = {Random::Float(-8, 8), Random::Float(-4, 4)};
      if (Random::OneIn(5)) body->angularVelocity = Random::Float(-90, 90);
      body->interpolate = !Random::OneIn(6);
      // Below a body, its colliders are the body's, and its moves are the body's too.
      const Ref<Node> shaped = Random::OneIn(6) ? Node::Create("part", node) : node;
      shaped->SetLocalPosition({0.5f, 0});
      shaped->Add<Collider>()->SetSize({Random::Float(0.2f, 1.5f), Random::Float(0.2f, 1.5f)});
      if (Random::OneIn(3)) shaped->Add<Recorder>();
      crowd.push_back(node);
    }
    Ref<Node> nested;
    Ref<MoveWatcher> watcher;
    Ref<Body> extra;
    for (int step = 0; step < 72; ++step) {
      const Ref<Node> node = Random::Pick(crowd);
      // Each hazard alone, for a step or two.
      switch (step % 12) {
        case 1:
          if (const Ref<Node> to = Random::Pick(crowd); !to->IsWithin(node)) nested = node, node->SetParent(to);
          break;
        case 3:
          if (nested) nested->SetParent(Random::Pick(holders));
          break;
        case 4: watcher = node->Add<MoveWatcher>(); break;
        case 6: Destroy(watcher); break;
        case 7: (extra = node->Add<Body>())->velocity = {1, 1}; break;
        case 9: Destroy(extra); break;
        case 10: Random::Pick(holders)->SetLocalPosition({Random::Float(-1, 1), 0}); break;
        default: node->SetPosition({Random::Float(-30, 30), Random::Float(-15, 15)});
      }
      // Mostly one physics step a frame, now and then none, so that bodies glide between steps.
      scene.RunFrame(Clock::kFixedStep * 0.8f);
      std::string where;
      for (const Ref<Node> each : crowd) {
        for (const float value : {each->Position().x, each->Position().y, each->Angle(), each->drawOffset.x}) {
          where += std::to_string(std::bit_cast<uint32_t>(value)) + " ";
        }
      }
      log.push_back(std::move(where));
    }
    MoveWatcher::crowd = nullptr;
  }
  Recorder::log = nullptr;
  return log;
}

TEST(PhysicsCrowdTest, AStepTakenInPartsFindsTheContactsOfOneThreadInOrder) {
  DefineCollisionLayers({"A", "B", "C"});
  const std::vector<std::string> alone = PlayMovingCrowd(INT_MAX);
  const int stepsInParts = Bodies::stepsInParts;
  const std::vector<std::string> inParts = PlayMovingCrowd(1);
  EXPECT_GT(Bodies::stepsInParts - stepsInParts, 12);
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line.find('+') != line.npos; }), 1000);
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line.find('-') != line.npos; }), 1000);
  EXPECT_GT(std::ranges::count_if(alone, [](const std::string& line) { return line.find("moved") != line.npos; }), 5);
  ASSERT_EQ(alone.size(), inParts.size());
  for (size_t i = 0; i < alone.size(); ++i) ASSERT_EQ(alone[i], inParts[i]) << "line " << i;
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(PhysicsTest, ContactsAreToldInTheOrderThatCollidersCameOnHoweverTheyLie) {
  // Few out of order, and so many that sorting them one by one would take too long.
  for (const int count : {20, 100}) {
    const float y = 3.f * count;
    const Thing listener = Make("listener", {0, y});
    listener.collider->SetSize({2.f * count, 1});
    std::vector<Thing> things;
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
      const std::string name = "t" + std::to_string(i);
      things.push_back(Make(Name::Of(name), {0, -y}));
      expected.push_back("+" + name);
    }
    // Slots freed in one order and taken again in the other run against the order of coming on.
    for (const Thing& thing : things) thing.collider->SetEnabled(false);
    for (const Thing& thing : things) thing.collider->SetEnabled(true);
    RunFrames(8);
    // From right to left, so that the search meets the last to come on first.
    for (int i = 0; i < count; ++i) things[i].node->SetPosition({count / 2.f - i, y});
    RunFrames(8);
    EXPECT_THAT(listener.feeler->log, testing::ElementsAreArray(expected)) << count;
  }
}

TEST_F(PhysicsTest, AChangingCrowdHasExactlyTheContactsOfItsOverlaps) {
  const auto between = [](int low, int high) { return Random::Int(low * 64, high * 64) / 64.f; };
  const Name layers[] = {"A", "B", "C"};
  std::vector<Thing> crowd;
  for (int i = 0; i < 200; ++i) {
    // Some lie a whole grid apart, where the cells repeat.
    crowd.push_back(Make("t", {between(-8, 8) + i % 2 * 64, between(-5, 5)}, layers[i % 3]));
    crowd[i].collider->SetSize(i % 40 ? Vec2{between(0, 2), between(0, 2)} : Vec2{12, 1});
    crowd[i].body->velocity = {between(-9, 9), between(-9, 9)};
  }
  for (int step = 0; step < 30; ++step) {
    for (int i = 0; i < 5; ++i) {
      crowd[Random::Int(0, 199)].node->SetLayer(Layer(layers[Random::Int(0, 2)]));
      crowd[Random::Int(0, 199)].collider->SetEnabled(i % 2);
    }
    for (const Thing& thing : crowd) thing.feeler->stays = 0;
    RunFrames(1);
    for (const Thing& thing : crowd) {
      const Box box = thing.collider->Bounds();
      const auto meets = [&](const Thing& other) {
        return other.collider->IsOn() && other.collider->Bounds().Overlaps(box);
      };
      const int overlaps = static_cast<int>(std::ranges::count_if(crowd, meets));
      const int expected = thing.collider->IsOn() ? overlaps - 1 : 0;
      ASSERT_EQ(thing.feeler->stays, expected);
      ASSERT_EQ(std::ranges::count(thing.feeler->log, "+t") - std::ranges::count(thing.feeler->log, "-t"), expected);
      ASSERT_EQ(Physics::OverlapBox(box.Center(), box.Size()).size(), overlaps);
    }
  }
}

TEST_F(PhysicsTest, QueriesSeeThisFramesMovesWhilePausedAndKeepTheirOrder) {
  Clock::SetScale(0);
  const Thing a = Make("a", {20, 0}, "A"), b = Make("b", {}, "B"), c = Make("c", {-1, 0}, "A");
  RunFrames(1);
  EXPECT_EQ(Names(Physics::OverlapCircle({}, 2)), "bc");
  a.node->SetX(1);
  EXPECT_EQ(Names(Physics::OverlapCircle({}, 2)), "abc");
  EXPECT_EQ(Names(Physics::OverlapBox({}, {4, 1}, LayerMask::Of({"A"}))), "ac");
  EXPECT_EQ(Names(Physics::OverlapBox({}, {4, 0.2f}, 90)), "b");
  c.collider->SetEnabled(false);
  EXPECT_EQ(Names(Physics::OverlapPoint({-1, 0})), "");
  b.node->Add<Collider>();
  EXPECT_THAT(Physics::InCircle<Feeler>({}, 2).Slots(), ElementsAre(a.feeler, b.feeler));
}

TEST_F(PhysicsTest, ShapesFollowScaleAngleAndMirroring) {
  const Thing thing = Make("t", {10, 0});
  thing.collider->SetOffset({1, 0});
  thing.node->SetScale(2);
  thing.node->SetMirrored(true);
  EXPECT_EQ(thing.collider->Center(), (Vec2{8, 0}));
  EXPECT_EQ(Names(Physics::OverlapPoint({7.1f, 0.9f})), "t");
  thing.collider->SetRadius(0.5f);
  EXPECT_FALSE(thing.collider->Contains({7.1f, 0.9f}));
  EXPECT_TRUE(thing.collider->Contains({7.1f, 0}));

  const Thing diamond = Make("d", {});
  diamond.node->SetAngle(45);
  EXPECT_EQ(Names(Physics::OverlapPoint({0.65f, 0})), "d");
  EXPECT_EQ(Names(Physics::OverlapBox({0.6f, 0.6f}, {0.4f, 0.4f})), "");
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0.6f}, {4, 0.1f})), "d");

  Make("u", {0, 10}).collider->SetPoints({{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 12}, 0.9f)), "");
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 12}, 1.1f)), "u");
}

TEST_F(PhysicsTest, RaysFindTheNearestFirst) {
  Make("f", {90, 0});
  Make("n", {3, 0}).collider->SetRadius(1);
  Make("b", {-3, 0});
  Make("i", {});
  Make("d", {5, 5});
  const RayHits hits = Physics::Raycast({}, {2, 0});
  EXPECT_EQ(Names(hits), "inf");
  EXPECT_THAT(hits.points, ElementsAre(Vec2{}, Vec2{2, 0}, Vec2{89.5f, 0}));
  EXPECT_EQ(Names(Physics::Raycast({}, {1, 0}, 1.9f)), "i");
  EXPECT_EQ(Names(Physics::Raycast({}, {1, 1})), "id");
  EXPECT_EQ(Names(Physics::Raycast({3, 0}, {})), "n");
}

TEST_F(PhysicsTest, GravityForcesAndDampingActAlikeOnTriggersAndSolids) {
  for (const bool trigger : {true, false}) {
    SCOPED_TRACE(trigger);
    const Thing falling = Solid("f", {}, BodyType::Dynamic), pushed = Ball("p", {5, 0}), slowed = Ball("s", {15, 0});
    for (const Thing& thing : {falling, pushed, slowed}) thing.collider->SetTrigger(trigger);
    pushed.body->mass = 2;
    pushed.body->AddForce({100, 0});
    slowed.body->damping = 1;
    slowed.body->AddImpulse({10, 0});
    RunFor(1);
    EXPECT_NEAR(falling.node->Position().y, -4.9f, 0.11f);
    EXPECT_NEAR(pushed.body->velocity.x, 1, 1e-3);
    EXPECT_NEAR(slowed.body->velocity.x, 10 * std::exp(-1.f), 0.05f);
    Scene::Top().DestroyChildren();
  }
}

TEST_F(PhysicsTest, TheHardestShotPassesThroughNeitherBallNorCushion) {
  const Thing table = Solid("t", {}, BodyType::Static), white = Ball("w", {-5, 0}), red = Ball("r", {});
  table.collider->SetPoints({{-9, -4}, {0, -3}, {9, -4}, {9, 4}, {-9, 4}});
  white.body->velocity = {135, 0};
  RunFrames(6);
  EXPECT_THAT(red.feeler->log, ElementsAre("!w", "!t"));
  EXPECT_NEAR(red.body->velocity.x, -135, 1);
  RunFor(3);
  EXPECT_LT(white.node->Position().x, red.node->Position().x);
  EXPECT_TRUE(table.collider->Contains(white.node->Position()) && table.collider->Contains(red.node->Position()));
}

TEST_F(PhysicsTest, SolidsObeyExcludedLayersAndStillMeetTriggers) {
  const Thing ball = Ball("b", {-2, 0});
  Solid("w", {}, BodyType::Static).node->SetLayer(Layer("A"));
  Make("z", {3, 0});
  ball.body->excludedLayers = LayerMask::Of({"A"});
  ball.body->velocity = {8, 0};
  RunFor(1);
  EXPECT_THAT(ball.feeler->log, ElementsAre("+z", "-z"));
}

TEST_F(PhysicsTest, ACarDrivesOnItsHingeMotors) {
  Solid("g", {0, -2}, BodyType::Static).collider->SetSize({100, 1});
  const Thing car = Solid("c", {}, BodyType::Dynamic);
  car.collider->SetSize({4, 1.2f});
  std::vector<Thing> wheels;
  for (const float x : {-1.5f, 1.5f}) {
    const Thing wheel = wheels.emplace_back(Solid("w", {x, -1}, BodyType::Dynamic));
    wheel.collider->SetRadius(0.5f);
    wheel.node->SetParent(car.node);
    const auto hinge = wheel.node->Add<Hinge>();
    hinge->connectedBody = car.body;
    hinge->useMotor = true;
    hinge->motorSpeed = 150;
  }
  RunFor(3);
  EXPECT_NEAR(car.body->velocity.x, 0.5f * 150 / kDegreesPerRadian, 0.05f);
  EXPECT_LT(Distance(wheels[0].node->LocalPosition(), {-1.5f, -1}), 0.02f);
  EXPECT_GT(wheels[0].feeler->collisionStays, 100);

  for (const Thing& part : {car, wheels[0], wheels[1]}) part.body->type = BodyType::Static;
  const Vec2 parked = car.node->Position();
  RunFor(1);
  EXPECT_EQ(car.node->Position(), parked);
  for (const Thing& part : {car, wheels[0], wheels[1]}) part.body->type = BodyType::Dynamic;
  RunFrames(2);
  Destroy(car.node);
  RunFrames(2);
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenStepsUnlessPutElsewhere) {
  fps = 200;
  const Thing pea = Make("p", {});
  pea.body->velocity = {6, 0};
  const auto drawn = [&] { return pea.node->Position().x + pea.node->drawOffset.x; };
  RunFrames(4);
  for (int frame = 0; frame < 9; ++frame) {
    const float before = drawn();
    RunFrames(1);
    EXPECT_NEAR(drawn() - before, 0.03f, 1e-4);
  }
  pea.node->SetX(-5);
  RunFrames(1);
  EXPECT_EQ(drawn(), -5);
}

}  // namespace
}  // namespace engine
