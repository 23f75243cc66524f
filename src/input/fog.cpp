/*
 * Moves a bank of fog as one node while each tile fades by itself. The manager's physics step sets
 * a tile's fading flag from the plants near it, and the tile's own Frame turns that flag into
 * opacity over about a second. Blown slides the bank away and sets appearTime, whose countdown in
 * Frame brings it back at a slower speed.
 */
#include "input/fog.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "plants/core/plant.h"

namespace {

constexpr int kLastLitColumn = 11;

}  // namespace

void FogBlock::Created() {
  spriteRenderer = node->Get<SpriteRenderer>();
  node->SetLocalAngle(90 * Random::Below(4));
}

void FogBlock::FirstFrame() { spriteRenderer->sortingOrder = fogRow + 10 * fogColumn + (isOver ? 1000 : 0); }

void FogBlock::Frame() {
  currentA = MoveTowards(currentA, fading ? 0 : 1, Clock::Delta());
  if (!fading) lerpTime += 0.1f * Clock::Delta();
  // Neighbouring columns are a quarter wave apart, so the shimmer runs across the bank and repeats
  // every four columns.
  const float lerpT = (std::sin(lerpTime + fogColumn * kPi / 2) + 1) / 2;
  spriteRenderer->color = Lerp(color1, color2, lerpT).WithAlpha(currentA);
}

void FogMgr::Created() {
  Instance = this;
  fogList = node->GetAllInTree<FogBlock>();
}

void FogMgr::Frame() {
  if (GameAPP::InGame() && CountDown(appearTime)) AppearFog(kOnLawnX);
}

void FogMgr::PhysicsStep() {
  if (!Board::Instance) return;
  for (const auto tile : fogList) {
    if (tile->fogColumn > kLastLitColumn) continue;
    // The walk ends at the first light. Every other plant clears the flag, so a lawn without plants leaves it be.
    for (const auto plant : Board::Instance->plantArray) {
      // A plant whose animation stands still is passed over: it neither lights the tile nor clears
      // the flag.
      if (!plant || (plant->anim && plant->anim->speed == 0)) continue;
      const bool small = TypeMgr::IsSmallRangeLantern(plant->thePlantType);
      const bool lights =
          (small || TypeMgr::IsPlantern(plant->thePlantType)) && (small ? InTorchRange : InLanternRange)(plant, tile);
      tile->fading = lights;
      if (lights) break;
    }
  }
}

void FogMgr::MoveFog(float x) { moveSequence = Start(MoveObject(x, moveSpeed)); }

void FogMgr::FadeFog(float x) {
  // A slide still running would go on setting x and fight with the new one.
  for (const auto& running : {moveSequence, fadeSequence, returnSequence}) running.Stop();
  fadeSequence = Start(MoveObject(x, fadeSpeed));
}

void FogMgr::AppearFog(float x) { returnSequence = Start(MoveObject(x, appearSpeed)); }

void FogMgr::Blown() {
  FadeFog(kAwayX);
  appearTime = 30;
}

float FogMgr::EaseInOut(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.f) / 2; }

bool FogMgr::InTorchRange(Ref<Plant> p, Ref<FogBlock> fog) {
  return std::abs(p->thePlantRow - fog->fogRow) + std::abs(p->thePlantColumn - fog->fogColumn) <= 1;
}

bool FogMgr::InLanternRange(Ref<Plant> p, Ref<FogBlock> fog) {
  // Three rows of seven cells and two outer rows of five: two rows away, three columns is already
  // too far.
  const int rows = std::abs(p->thePlantRow - fog->fogRow), columns = std::abs(p->thePlantColumn - fog->fogColumn);
  return rows <= 2 && columns <= (rows == 2 ? 2 : 3);
}

Sequence FogMgr::MoveObject(float endX, float speed) {
  // The distance sets the time: from 2 to 12 takes half a second at fadeSpeed and ten seconds at
  // appearSpeed.
  const float startX = node->Position().x, moveTime = std::abs(endX - startX) / speed;
  for (float elapsed = 0; elapsed < moveTime; elapsed += Clock::Delta()) {
    node->SetX(Lerp(startX, endX, EaseInOut(elapsed / moveTime)));
    co_await NextFrame();
  }
  // The loop stops short of the full time, so the last bit is set here.
  node->SetX(endX);
}

COMPONENT(FogBlock, Component, FIELD(fogColumn), FIELD(fogRow), FIELD(isOver));
COMPONENT(FogMgr, Component);
