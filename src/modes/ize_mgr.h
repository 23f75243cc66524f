#pragma once

#include "app/save_info.h"

namespace engine {
class TextField;
}  // namespace engine

/// The play-as-zombie levels' interface: the sun, the bank of zombie cards, the libraries and the sandbox's inputs.
class IZEMgr : public Component {
 public:
  static inline Ref<IZEMgr> Instance;
  static constexpr int kBankSlots = 16, kUsedSlots = 14;

  Ref<Text> sun;
  Table<Ref<CardUI>, kBankSlots> cardOnBank;
  RefList<Node> seed;  // one anchor for each slot
  Ref<Node> shovel, glove;
  List<ZombieType> customCards;
  Ref<TextField> setSun, setDropSunCount;
  Ref<Node> plantLibrary, zombieLibary;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override;

  /// False when the bank is full.
  bool AddCardToBank(Ref<CardUI> card);
  void RemoveCardFromBank(Ref<CardUI> card);
  void PauseGame();
  void SetSun();
  void SetDropSun();
  /// Hides an open library and lets time run again.
  static void CloseLibrary(Ref<Node> library);
  /// Shows it and stops time, unless the other one is open.
  static void ToggleLibrary(Ref<Node> library, Ref<Node> other);

  /// The level's name on the lawn's edge.
  static std::string_view LevelName(int level);
  /// The player's own layout, if one is saved.
  static std::optional<IZData> GetCustomIZData();

 private:
  Sequence Slide(Ref<CardUI> card);
  void ParentToSlot(Ref<CardUI> card, int slot);
  static void PutUnder(Ref<CardUI> card, Ref<Node> place);
};
