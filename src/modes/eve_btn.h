#pragma once

#include "app/buttons.h"

/// A button of the play-as-zombie sandbox and of its libraries. Its children 0 and 1 are its label and the label's
/// shadow, where it has them.
class EveBtn : public UIBtn {
 public:
  int buttonNumber = 0;
  Ref<Node> cards, zombieCards;

  void FirstFrame() override;
  /// Its sound plays also while time stands still.
  void PointerPress() override;
  void PointerClick() override;

  void OpenEveGame();
  static void StartEveGame();
  static void SaveThePlant();
  static void LoadPlants();
  static void SetPlant();
  static void AutoGame();
  static void SaveCustomIZ();
  void SelectCard(Ref<Node> library);

  /// What the old-balance button says.
  static std::string_view BalanceLabel(bool on) { return on ? "旧版平衡（开）" : "旧版平衡（关）"; }

 private:
  void Act();
  void ShowBalance();
};
