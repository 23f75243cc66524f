#pragma once

#include "app/prelude.h"
#include "plants/core/plant_type.h"

/// The battle's interface: the card bank, and a handle on each of the other parts.
class InGameUIMgr : public Component {
 public:
  static constexpr int kBankSlots = 16;

  static inline Ref<InGameUIMgr> Instance;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;

  void PauseGame();
  /// Opens the chooser over a running battle, or closes it again.
  void ToggleChooser();
  /// Of the current level.
  static std::string LevelTitle();

  // Cards.
  Table<Ref<CardUI>, kBankSlots> cardOnBank;
  Table<Ref<Node>, kBankSlots> seed;  // what each slot's card hangs from
  RefList<CardUI> cards;              // all those of the chooser
  int avaliableCardCount = 0;         // unlocked so far in an exchange level

  /// Into the first free slot; `quick` skips the flight.
  void AddCardToBank(Ref<CardUI> card, bool quick = false);
  void RemoveCardFromBank(Ref<CardUI> card);
  /// Shows a hidden chooser card of the kind. False when there is none.
  bool UnlockCard(PlantType theSeedType);
  /// Keeps the bank's choice in `GameAPP::lastCards`, and makes that choice again.
  void RememberCards() const;
  void ReselectCards();

  // Sun.
  Ref<Text> sun;
  std::string sun2;  // the stored sun, shown after the count
  Ref<Node> sunPos;  // where collected sun flies

  // Parts, which the level shows and hides.
  Ref<Node> SeedBank, ConveyorBelt, ShowCardBank;
  Ref<Node> Bottom, grid;  // the chooser
  Ref<Node> ShovelBank, GloveBank, ChangeGlove, HammerBank, MoneyBank;
  Ref<Node> LevProgress, LevelName1, LevelName2, LevelName3, Difficulty, ZombieNum, Stars;
  Ref<Node> BackToMenu, IngameMenu, SlowTrigger, StartBattle, ShowPlantHealth, ShowZombieHealth;
  Ref<Node> MiniMap, MiniMapCtrl, CameraCtrl;
  RefList<Node> openingOnly;  // the chooser's buttons that make no sense once the battle runs

 private:
  static constexpr int kUsableSlots = 14;

  void Seat(Ref<CardUI> card, int slot, bool quick);
  void SendTo(Ref<CardUI> card, Ref<Node> place, bool quick);
  static Sequence MoveCard(Ref<Node> card, bool quick);
  void ShowSun();
  void ReadPauseKeys();

  std::optional<std::pair<int, int>> shownSun_;  // the count and the stored sun
};
