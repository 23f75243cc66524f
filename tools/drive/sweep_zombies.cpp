// `sweep zombies`: every kind enters, comes into sight, does what it does, and can be killed. It is also charmed,
// frozen and killed in the middle of that. How each kind is tried is in zombie_trials/.

#include "app/resource_paths.h"
#include "drive/zombie_trials.h"
#include "plants/core/create_plant.h"

bool LeavesAnother(const Meeting& m) {
  return !m.zombie && Driver::Zombies().FirstWhere([](Ref<Zombie> other) { return !other->IsDying(); });
}

// The damage is just what the shield has left, so that none is over for the body; the helmet below
// is treated alike.
void BreakShield(Meeting& m) { m.zombie->TakeDamage(DmgType::Normal, m.zombie->theSecondArmorHealth); }
void BreakHelmet(Meeting& m) { m.zombie->TakeDamage(DmgType::Shieldless, m.zombie->theFirstArmorHealth); }

namespace {

/// Added to the enemy count, which never falls below 0: this way a zombie that is counted off twice shows.
constexpr int kAbsentEnemies = 100;

// Made on first use, as static `ZombieHabits` in other files may be constructed earlier than this
// file's statics.
std::vector<Habit>& Habits() {
  static std::vector<Habit> habits;
  return habits;
}

}  // namespace

ZombieHabits::ZombieHabits(std::initializer_list<Habit> habits) {
  for (const Habit& habit : habits) {
    for (const ZombieType kind : habit.kinds) {
      if (std::ranges::any_of(Habits(), [kind](const Habit& h) { return h.kinds.Contains(kind); })) {
        // Static objects are constructed before `main`, where nothing could catch a fault, so this
        // prints the kind and aborts.
        std::fprintf(stderr, "%s has two habits\n", std::string(EnumName(kind)).c_str());
        std::abort();
      }
    }
    Habits().push_back(habit);
  }
}

namespace {

Habit HabitOf(ZombieType kind) {
  const auto found = std::ranges::find_if(Habits(), [kind](const Habit& habit) { return habit.kinds.Contains(kind); });
  // A kind without a habit gets the defaults: it walks in on row 2 and has 40 seconds to hurt a
  // sunflower in column 7.
  return found != Habits().end() ? *found : Habit{};
}

/// One life of a zombie, from an empty lawn to an empty lawn.
class Life {
 public:
  Life(Driver& game, ZombieType kind, std::string_view title) : habit_(HabitOf(kind)), m_{game, kind}, title_(title) {
    game.EmptyLawn(habit_.lawn.value_or(TypeMgr::WaterZombie(kind) ? Lawn::Pool : Lawn::Day));
    // Set after the lawn is emptied and before the spawn, so that the new zombie is counted on
    // top: 100 becomes 101.
    Board::Instance->enermyCount = kAbsentEnemies;
    m_.prey = CreatePlant::SetPlant(habit_.column, habit_.row, habit_.prey, {.isFreeSet = true});
    Expect(static_cast<bool>(m_.prey), "its prey cannot be planted");
    m_.zombie = game.Spawn(kind, habit_.row, CreateZombie::kSpawnEdge);
    game.RunFrames(1);
    Await(habit_.arrives, "it never comes into the plants' sight");
    // Only once it has arrived, so a habit's `provoke` acts on a zombie that the plants can see.
    if (habit_.provoke) habit_.provoke(m_);
  }

  // Each wait has the habit's full `seconds` to itself; time spent arriving is not taken off.
  void Act() { Await(habit_.acts, "it does not do its work"); }
  void ReachMidway() { Await(habit_.midway, "it never begins its move"); }

  void Charm() {
    if (!m_.zombie) return;
    m_.zombie->SetMindControl();
    // Without an answer in the habit, `value_or` compares the outcome with itself and so accepts
    // either. With one, the charm must take hold or fail as stated.
    Expect(habit_.charmable.value_or(m_.zombie->isMindControlled) == m_.zombie->isMindControlled,
           "the charm takes hold, or fails, when it should not");
    const bool charmed = m_.zombie->isMindControlled;
    m_.game.RunFor(5);
    // An immune zombie is let off, and so is one that died in those five seconds.
    Expect(!charmed || !m_.zombie || m_.zombie->towards == Towards::Right, "it does not face its old side");
  }

  void Freeze() {
    if (!m_.zombie) return;
    m_.zombie->SetFreeze(2);
    const bool frozen = m_.zombie->freezeSpeed == 0;
    Expect(habit_.freezable.value_or(frozen) == frozen, "the freeze takes hold, or fails, when it should not");
    // The freeze lasts 2 seconds. The position is taken after 0.2 and compared after 1.7, so both
    // readings fall within it.
    m_.game.RunFor(0.2);
    if (!frozen || !m_.zombie) return;
    const float x = m_.zombie->Ground().x;
    m_.game.RunFor(1.5);
    Expect(!m_.zombie || m_.zombie->IsDying() || std::abs(m_.zombie->Ground().x - x) < 0.01f, "it moves while frozen");
  }

  /// It, and all that it has brought.
  void Kill() {
    constexpr int kMostRounds = 240, kHit = 100000;
    // At four rounds a second this gives up after 60 seconds. Several rounds are needed, since a
    // dying zombie may bring out others and bodies take time to go.
    for (int round = 0; round < kMostRounds && !Driver::Zombies().empty(); ++round) {
      // Checked before every round of blows, so a wrong count shows near the death that caused it
      // and not only at the end.
      ExpectTrueCount();
      for (const auto zombie : Driver::Zombies()) {
        if (!zombie->IsDying()) zombie->TakeDamage(DmgType::NormalAll, kHit, true);
      }
      m_.game.RunFor(0.25);
    }
    Expect(Driver::Zombies().empty(), "it cannot be killed, or its body stays");
    ExpectTrueCount();
    Expect(Board::Instance->zombieHead.empty(), "its chain outlives it");
  }

 private:
  void Expect(bool holds, std::string_view what) const { Require(holds, fmt::format("{}: {}", title_, what)); }

  void Await(Test test, std::string_view failure) {
    Expect(m_.game.RunUntil([&] { return test(m_); }, habit_.seconds), failure);
  }

  void ExpectTrueCount() const {
    const auto enemies = Driver::Zombies().Where([this](Ref<Zombie> z) {
      // Charmed zombies are not enemies, and dying ones are off the count unless the habit says
      // otherwise. With three on the lawn, one charmed and one dying, 101 is expected, or 102 if
      // the dying one is of a kind still counted.
      return !z->isMindControlled && (!z->IsDying() || (habit_.countedWhileDying && z->theZombieType == m_.kind));
    });
    Expect(Board::Instance->enermyCount == kAbsentEnemies + enemies.Count(), "the enemy count is wrong");
  }

  Habit habit_;
  Meeting m_;
  std::string_view title_;
};

void Try(Driver& game, ZombieType kind) {
  // Each row is a separate life on a new lawn, and its steps run in order. `Kill` ends them all,
  // so "killed midway" needs no step beyond reaching that moment.
  const std::pair<const char*, std::vector<void (Life::*)()>> lives[]{
      {"left alone", {&Life::Act}},
      {"charmed", {&Life::ReachMidway, &Life::Charm}},
      {"frozen", {&Life::ReachMidway, &Life::Freeze, &Life::Act}},
      {"killed midway", {&Life::ReachMidway}},
  };
  for (const auto& [title, steps] : lives) {
    Life life(game, kind, title);
    for (const auto step : steps) (life.*step)();
    life.Kill();
  }
}

int SweepZombies(const Arguments& arguments) {
  std::vector<Trial> trials;
  std::string skipped;
  for (const auto& [kind, path] : ZombiePaths()) {
    const int number = static_cast<int>(kind);
    const std::string name = EnumName(kind);
    if (!Passes(arguments.Filter(0), number, name)) continue;
    // A kind counts as built if it has either a template or a class under its name; only one with
    // neither is skipped.
    if (!Template::Find(path) && !ComponentClass::Named(Name::Of(name))) {
      skipped += " " + name;
      continue;
    }
    // The lambda keeps its own copy of the kind, since it runs after this loop is over.
    trials.push_back({fmt::format("{} {}", number, name), [kind = kind](Driver& game) { Try(game, kind); }});
  }
  if (!skipped.empty()) Log::Warning("not built, so skipped:{}", skipped);
  return RunTrials(trials);
}

}  // namespace

DRIVE_VERB("sweep zombies", "[FILTER]", SweepZombies);
