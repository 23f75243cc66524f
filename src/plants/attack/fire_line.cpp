/*
 * Runs the flames of one row as a wave that goes out from the first flame onwards. FirstFrame
 * gathers the flames and their heights, and Frame moves a single clock that both fades them in
 * order and hides the row at the end. InitFireLine resets that clock and shows the flames one
 * frame later.
 */
#include "plants/attack/fire_line.h"

#include "board/board.h"
#include "engine/animation/animator.h"
#include "input/mouse.h"

namespace {
constexpr float kFullBlaze = 0.4f, kLife = 4;
}

void FireLine::FirstFrame() {
  const Board& board = *Board::Instance;
  for (const auto flame : node->Children()) {
    const float x = flame->Position().x;
    // The template is long enough for the widest map.
    flame->SetActive(x <= board.boardMaxX);
    if (board.boardTag.isRoof) flame->SetY(Mouse::GetLandY(x, theFireRow) + 0.5f);
    fireArray.Add(flame->Get<Animator>());
    fireY.push_back(flame->LocalPosition().y);
  }
}

void FireLine::Frame() {
  fadeTime += speed * Clock::Delta();
  // The first flame holds for 0.4 seconds. At a speed of 15, after one second the clock reads 15
  // and this 9, so flames 0 to 8 are fading.
  const float reached = fadeTime - speed * kFullBlaze;
  while (faded < fireArray.size() && faded < reached) fireArray[faded++]->SetBool("fade", true);
  if (fadeTime > speed * kLife) node->SetActive(false);
}

void FireLine::InitFireLine() {
  fadeTime = 0;
  faded = 0;
  node->SetActive(true);
  for (const auto flame : fireArray) {
    flame->SetBool("fade", false);
    flame->Play("idle");
    flame->node->opacity = 0;
  }
  Start(ShowFlames());
}

Sequence FireLine::ShowFlames() {
  co_await NextFrame();
  for (int i = 0; i < fireArray.size(); ++i) {
    const Ref<Node> flame = fireArray[i]->node;
    flame->SetLocalPosition({flame->LocalPosition().x, fireY[i]});
    flame->opacity = 1;
  }
}

COMPONENT(FireLine, Component, FIELD(speed));
