/*
 * Shows translucent previews of a fixed pattern of plants and gives the award once every cell of
 * it holds the wanted kind. Creation records one entry in preStars for each target. Each frame
 * then compares the lawn with that list, hiding the preview of a filled cell and showing it again
 * if the plant is lost. The targets must all be filled in the same frame; after that no more
 * zombies are summoned and the checks stop.
 */
#include "modes/looking_star.h"

#include "app/game_app.h"
#include "app/layers.h"
#include "board/board.h"
#include "board/create_particle.h"
#include "board/lawnf.h"
#include "engine/render/sorting_group.h"
#include "plants/core/create_plant.h"

namespace {

using enum PlantType;

constexpr Color kGhost = {1, 1, 1, 0.5f};
constexpr float kSparkleRise = 0.3f;

struct Target {
  int column, row;
  PlantType kind;
};

constexpr Target kPattern[] = {
    {1, 2, CacstusStar}, {2, 2, LanternStar}, {3, 0, LanternStar}, {3, 1, SuperStar},   {3, 2, StarBlover},
    {3, 3, SuperStar},   {3, 4, LanternStar}, {4, 1, JackboxStar}, {4, 2, MagnetStar},  {4, 3, JackboxStar},
    {5, 2, IronStar},    {5, 3, IronStar},    {6, 2, PickaxeStar}, {6, 4, PickaxeStar},
};

}  // namespace

void LookingStar::Created() {
  board = Board::Instance;
  for (const auto& [column, row, kind] : kPattern) SetPlantPreview(column, row, kind);
}

void LookingStar::SetPlantPreview(int column, int row, PlantType kind) {
  const Vec2 position = Lawnf::GetPlantPosition(column, row, kind, {0, 0});
  const Ref<Node> ghost = CreatePlant::CreatePlantPreview(kind, kGhost, board ? board->node : node, position);
  if (ghost) {
    if (const auto group = ghost->Get<SortingGroup>()) group->sortingLayer = RowLayer(Row::Plant, row);
  }
  preStars.push_back({column, row, kind, ghost});
}

void LookingStar::Frame() {
  if (over || !board) return;
  bool solved = true;
  for (auto& star : preStars) {
    const bool filled = Lawnf::GetCertainPlant(star.theColumn, star.theRow, star.thePlantType) != nullptr;
    // A target whose preview could not be made, or is gone, still has to be filled.
    if (!star.preview) {
      solved = solved && filled;
      continue;
    }
    // Testing for a visible preview makes the sound and the sparkle play once for each filling,
    // not every frame.
    if (filled && star.preview->IsActiveSelf()) {
      star.preview->SetActive(false);
      GameAPP::PlaySound(Sound::Diamond, 0.5f);
      CreateParticle::SetParticle(Particle::PrizeSplat, star.preview->Position() + Vec2{0, kSparkleRise}, star.theRow);
    } else if (!filled) {
      star.preview->SetActive(true);
    }
    solved = solved && filled;
  }
  if (!solved) return;
  over = true;
  Lawnf::SetAward({0, 0}, true);
  board->allowSummonZombie = false;
}

COMPONENT(LookingStar, Component);
