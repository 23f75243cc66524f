#pragma once

#include "app/prelude.h"
#include "modes/travel_buffs.h"
#include "plants/core/plant_type.h"

class TravelBuff;

/// The choice of the plants that a travel run is built around.
class TravelStart : public Component {
 public:
  static constexpr int kPicks = 10;
  static inline Ref<TravelStart> Instance;

  RefList<TravelBuff> travelBuffs;  // one for each weak ultimate
  List<PlantType> plantsSelected;   // in the order picked
  Ref<Text> countLabel;             // how many are picked

  /// Opens it. The level's opening waits for its button.
  static void InitStart();

  void Created() override;
  /// Picks or drops the plant of an icon; false when it is the eleventh.
  bool Pick(TravelBuff& buff);
  /// Drops every pick and deals again.
  void Refresh();
  /// Ends the choice if exactly ten are picked.
  void Confirm();

 private:
  void Deal();
  void ShowCount();
};

/// The shop after every third round: five offers for points, dealt again a few times.
class TravelStore : public Component {
 public:
  static inline Ref<TravelStore> Instance;

  RefList<Text> introduces;         // the selected offer's text
  RefList<Text> points;             // what is left to spend
  RefList<TravelBuff> travelBuffs;  // three unlocks, then two buffs
  Ref<TravelBuff> currentSelect;
  int count = 0;  // deals so far

  void Created() override;
  void Frame() override;

  void RefreshBuff();
  void SelectBuff(Ref<TravelBuff> buff);
  void Buy();
  void Leave();
  static void SetType(TravelBuff& buff, BuffType buffType, int buffNumber);
  static int SetCost(const TravelBuff& buff);
};
