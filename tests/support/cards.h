#pragma once

// Cards in a battle's bank, as the tests deal and play them.

#include <algorithm>
#include <optional>

#include "board/lawnf.h"
#include "drive/driver.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "support/game.h"

/// A card of that kind added to the bank at that price, and charged. With a cooldown it also takes that one.
inline Ref<CardUI> DealCard(Driver& game, PlantType kind, int cost, std::optional<float> cooldown = {}) {
  const auto card = Lawnf::CreateCard(kind, {});
  InGameUIMgr::Instance->AddCardToBank(card, true);
  game.RunFrames(2);
  card->theSeedCost = cost;
  if (cooldown) card->fullCD = *cooldown;
  card->CD = card->fullCD;
  game.RunFrames(2);
  return card;
}

/// Waits until the bank's card of that kind is ready, and plants it on the cell by pointer.
inline void PlantByCard(Driver& game, PlantType kind, int column, int row) {
  const auto& bank = InGameUIMgr::Instance->cardOnBank;
  const auto found = std::ranges::find_if(bank, [&](Ref<CardUI> card) { return card && card->thePlantType == kind; });
  ASSERT_NE(found, bank.end()) << EnumName(kind) << " is not in the bank";
  const Ref<CardUI> card = *found;
  ASSERT_TRUE(game.RunUntil([&] { return card->isAvailable; }, 120)) << EnumName(kind);
  game.ClickOn(card->node);
  game.ClickCell(column, row);
}
