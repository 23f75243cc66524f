#pragma once

#include <set>

#include "app/prelude.h"
#include "modes/travel_buffs.h"
#include "plants/core/plant_type.h"

/// The buffs of a travel run. It sits on the game's root, so it outlives each round's board. To ask whether a buff
/// is active, use `Lawnf`.
class TravelMgr : public Component {
 public:
  // What a choice offers in place of a buff's number once its pool is empty.
  static constexpr int kGainSun = -1, kLoseSun = -2;
  /// In place of a buff's type: the icon of a weak ultimate.
  static constexpr BuffType kWeakUltimate{-3};

  static inline Ref<TravelMgr> Instance;

  Table<bool, kTravelUnlockCount> unlockPlant;
  Table<bool, kAdvancedBuffCount> advancedUpgrades;
  Table<int, kAdvancedBuffCount> advancedUnlockRound;
  Table<bool, kUltimateBuffCount> ultimateUpgrades;
  Table<bool, kDebuffCount> debuff;
  std::set<PlantType> ulockTemp;  // allowed whatever the buffs
  List<PlantType> weakUltimates;  // those that this run is built around

  /// Attaches a fresh one to the game's root, which becomes the current one.
  static Ref<TravelMgr> Begin();

  void Created() override;
  void FirstFrame() override;

  // Granting. What a buff does at once, it does again if it is granted twice.
  void UnlockPlantData(TravelUnlock choiceIndex);
  void UpgradeAdvancedPlantData(AdvancedBuff index);
  void UpgradeUltimatePlantData(UltimateBuff index);
  void DebuffData(Debuff index);

  /// Those that may still be offered.
  List<AdvancedBuff> GetAdvancedBuffPool() const;
  /// Those that only a menu of the run offers: chance, as a huge wave's packages or a mystery box, never deals them.
  static bool IsNeverDealt(AdvancedBuff buff);
  /// Every weak ultimate that a run can be built around.
  static List<PlantType> AllWeakUltimatePlants();

  /// Empty for an unknown type.
  static std::string_view GetText(BuffType type, int index);
  static std::string_view GetUnlockText(TravelUnlock index);
  static std::string_view GetAdvancedText(AdvancedBuff index);
  static std::string_view GetUltimateText(UltimateBuff index);
  static std::string_view GetDebuffText(Debuff index);

 private:
  std::set<AdvancedBuff> GetUnlockedNormalUltimatePlantBuffID() const;
  static std::set<AdvancedBuff> GetAllNormalUltimatePlantBuffID();
};
