// Times whole frames of a battle: rules, animation, physics and the draw batches, but not the GL driver.

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <numeric>

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_zombie.h"
#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "input/mouse.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "zombies/core/zombie.h"

namespace {

constexpr int kFramesPerSecond = 200, kWarmUpSeconds = 5, kMeasuredSeconds = 10;

/// Under a profiler, `QUILLMERE_BENCH_FRAMES` gives fewer timed frames, and a tenth of them (at least one simulated
/// second) to warm up. Only `TimedFrame` runs the timed frames, so `--toggle-collect=*TimedFrame*` profiles them alone.
int TimedFrames() {
  const char* asked = std::getenv("QUILLMERE_BENCH_FRAMES");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : kMeasuredSeconds * kFramesPerSecond;
}
int WarmFrames(int timed) {
  return timed == kMeasuredSeconds * kFramesPerSecond ? kWarmUpSeconds * kFramesPerSecond
                                                      : std::max(timed / 10, kFramesPerSecond);
}

struct Load {
  std::string_view scene;
  ChallengeLevel level;
  int plants, zombies, bullets;
};

constexpr Load kLoads[] = {
    {"lawn", ChallengeLevel::FlagDay, 45, 50, 100},
    {"siege", ChallengeLevel::Squalour, 60, 300, 1000},
    {"horde", ChallengeLevel::BigMapDay, 240, 1200, 4000},
};

// Kinds from every family that keep standing under a siege: no bombs, and no zombie that crushes or blows up plants,
// since the quartermaster mends plants but does not replant them.
constexpr PlantType kPlants[] = {
    PlantType::Peashooter,      PlantType::SunFlower,     PlantType::GatlingPea, PlantType::Cabbagepult,
    PlantType::SnowPeaShooter,  PlantType::FumeShroom,    PlantType::Melonpult,  PlantType::PeaSunFlower,
    PlantType::StarFruit,       PlantType::WallNut,       PlantType::Cactus,     PlantType::ThreePeater,
    PlantType::Cornpult,        PlantType::SmallPuff,     PlantType::TorchWood,  PlantType::Magnetshroom,
    PlantType::Umbrellaleaf,    PlantType::IronPea,       PlantType::TallNut,    PlantType::UltimateGatling,
    PlantType::SnowGatlingPuff, PlantType::UltimateMelon, PlantType::Garlic,     PlantType::Marigold};
constexpr ZombieType kZombies[] = {
    ZombieType::NormalZombie,   ZombieType::ConeZombie,  ZombieType::BucketZombie,  ZombieType::DoorZombie,
    ZombieType::FootballZombie, ZombieType::PaperZombie, ZombieType::WallNutZombie, ZombieType::PolevaulterZombie,
    ZombieType::BalloonZombie,  ZombieType::PogoZombie,  ZombieType::LadderZombie,  ZombieType::PeaShooterZombie,
    ZombieType::ImpZombie,      ZombieType::SnowZombie,  ZombieType::IronPeaZombie, ZombieType::MinerZombie};
constexpr BulletType kBullets[] = {BulletType::Pea, BulletType::Pea, BulletType::SnowPea, BulletType::Potato};

/// Keeps a board's numbers up: plants are mended, and what has died is replaced.
class Quartermaster {
 public:
  Quartermaster(Board& board, const Load& load) : board_(board), load_(load) {
    for (int i = 0; i < load.plants; ++i) {
      const PlantType kind = kPlants[i % std::size(kPlants)];
      CreatePlant::SetPlant(i / board.rowNum, i % board.rowNum, GameAPP::plantPrefab[kind] ? kind : kPlants[0]);
    }
  }

  void Resupply() {
    const float left = Mouse::GetBoxXFromColumn(0), right = Mouse::GetBoxXFromColumn(board_.columnNum - 1) + 2;
    for (const auto plant : board_.plantArray) plant->thePlantHealth = plant->thePlantMaxHealth;
    for (int count = board_.zombieArray.Count(); count < load_.zombies; ++count) {
      CreateZombie::SetZombie(Random::Below(board_.rowNum), Random::Pick(kZombies),
                              Lerp(left, right, Random::Float(0.6f, 1)));
    }
    while (board_.currentBulletNum < load_.bullets) {
      const int row = Random::Below(board_.rowNum);
      const float x = Lerp(left, right, Random::Float(0, 0.3f));
      CreateBullet::SetBullet({x, Mouse::GetLandY(x, row) + 0.75f}, row, Random::Pick(kBullets));
    }
  }

 private:
  Board& board_;
  Load load_;
};

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The frame's own time: the draw build runs partly on other threads, so the main thread's CPU time would leave that
/// out.
double WallMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timed {
  std::vector<double> times;
  int drawCalls = 0;
};

/// One frame as the player gets it: the board is topped up and the game steps; then, as the renderer does apart from
/// GL, the last frame's draw batches are waited for if the drawing thread has not finished them yet, and this one's are
/// started, to be finished on that thread during the next step.
void RunFrame(Quartermaster& quartermaster, Driver& driver, Frame& frame, int& drawCalls) {
  quartermaster.Resupply();
  driver.RunFrames(1);
  frame.Finish();
  drawCalls = std::max(drawCalls, frame.DrawCalls());
  frame.Start();
}

[[gnu::noinline]] void TimedFrame(Quartermaster& quartermaster, Driver& driver, Frame& frame, Timed& timed) {
  const double start = WallMilliseconds();
  RunFrame(quartermaster, driver, frame, timed.drawCalls);
  timed.times.push_back(WallMilliseconds() - start);
}

void Measure(const Load& load) {
  Driver driver;
  driver.EmptyLevel(LevelType::Challenge, static_cast<int>(load.level));
  driver.fps = kFramesPerSecond;
  Board& board = Driver::TheBoard();
  if (board.boardTag.isBigMap) {
    Camera::Main()->size = 12.5f;
    Camera::Main()->node->SetPosition(Mouse::CellGround(board.columnNum / 2, board.rowNum / 2));
  }

  Quartermaster quartermaster(board, load);
  Frame frame;
  const int timedFrames = TimedFrames();
  int warmDrawCalls = 0;
  for (int i = WarmFrames(timedFrames); i > 0; --i) RunFrame(quartermaster, driver, frame, warmDrawCalls);
  Timed timed;
  timed.times.reserve(static_cast<size_t>(timedFrames));
  for (int i = 0; i < timedFrames; ++i) TimedFrame(quartermaster, driver, frame, timed);
  frame.Finish();
  std::vector<double>& times = timed.times;
  const int drawCalls = std::max(timed.drawCalls, frame.DrawCalls());
  if (!GameAPP::InGame()) ReportFault(load.scene, "the battle ended while it was being measured");

  std::ranges::sort(times);
  fmt::print(R"({{"scene":"{}","mean_ms":{:.3f},"p99_ms":{:.3f},"draw_calls":{},"rss_mb":{:.0f}}})"
             "\n",
             load.scene, std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
             times[times.size() * 99 / 100], drawCalls, PeakResidentMegabytes());
}

}  // namespace

int main(int count, char** words) {
  // `QUILLMERE_DRAWING_THREADS=0` builds and poses every frame on the main thread alone, for comparison.
  if (const char* threads = std::getenv("QUILLMERE_DRAWING_THREADS"); threads && std::atoi(threads) == 0) {
    Frame::partsFrom = 0;
    Frame::closesBehind = false;
    Animator::posedInPartsFrom = std::numeric_limits<int>::max();
  }
  Log::SetSink([](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
  });
  for (const Load& load : kLoads) {
    if (count < 2 || load.scene == words[1]) Measure(load);
  }
  return TakeFaults().empty() ? 0 : 1;
}
