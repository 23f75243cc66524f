#pragma once

#include "app/prelude.h"

/// A button of the play-as-zombie sandbox.
class EveBtn : public Component {
 public:
  void OpenEveGame() { NotBuilt("EveBtn::OpenEveGame"); }
  static void LoadPlants() { NotBuilt("EveBtn::LoadPlants"); }
  static void SetPlant() { NotBuilt("EveBtn::SetPlant"); }
  static void AutoGame() { NotBuilt("EveBtn::AutoGame"); }
};
