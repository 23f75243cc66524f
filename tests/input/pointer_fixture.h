/*
 * Builds the battle that the pointer tests share: a lawn of bare plants with the shovel, glove,
 * hammer and money banks on show. Set-up fills gaps in the shared preview pictures, and tear-down
 * puts them back from their paths.
 */
#pragma once

#include "board/lawnf.h"
#include "engine/ui/rect.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "input/mouse.h"
#include "input/tools.h"
#include "modes/travel_mgr.h"
#include "plants/stand_ins.h"
#include "support/cards.h"
#include "zombies/core/zombie.h"

/// A battle among bare plants, with every tool on show and ready.
class Pointing : public BarePlants {
 protected:
  using Kinds = std::vector<PlantType>;

  void SetUp() override {
    BarePlants::SetUp();
    // Kinds without a preview borrow the Peashooter's, so that a card in hand has a picture to
    // show.
    for (auto& picture : GameAPP::prePlantPrefab) {
      if (!picture) picture = GameAPP::prePlantPrefab[PlantType::Peashooter];
    }
    ShowTools();
  }
  void TearDown() override {
    for (const auto& [kind, path] : PlantPreviewPaths()) GameAPP::prePlantPrefab[kind] = Template::Find(path);
    BarePlants::TearDown();
  }

  void ShowTools() {
    const auto hud = InGameUIMgr::Instance;
    for (const auto bank : {hud->ShovelBank, hud->GloveBank, hud->HammerBank, hud->MoneyBank}) bank->SetActive(true);
    hud->Bottom->SetActive(false);
    SetAnchoredPosition(hud->SeedBank, {-36, 260});
    // The glove counts as charged once CD reaches fullCD.
    GloveMgr::Instance->CD = GloveMgr::Instance->fullCD;
    RunFrames(2);
  }
  /// A charged card in the bank.
  Ref<CardUI> Deal(PlantType kind, int cost = 100) { return DealCard(*this, kind, cost, 30); }
  // Empty while nothing is in hand.
  static Ref<Node> Held() { return Mouse::Instance->theItemOnMouse; }
  static void Grant(AdvancedBuff buff) { TravelMgr::Begin()->advancedUpgrades[buff] = true; }
};
