#pragma once

#include "app/buttons.h"

/// One option of the menu: it grants its buff and closes the menu. The one of `kSkip` pays points instead.
class TravelMenuBtn : public UIBtn {
 public:
  static constexpr int kSkip = 100;

  int choiceType = 0;  // a `BuffType`, or `kSkip`
  int choiceNumber = 0;
  Ref<Node> thisMenu;

  void PointerEnter() override;
  void PointerPress() override;
  void PointerClick() override;

 private:
  void SelectOption();
  void Quit();
};

/// The choice of one of three buffs after a won round of a travel run.
class TravelMenuMgr : public Component {
 public:
  struct OptionData {
    int optionType = 0;  // a `BuffType`
    int optionNumber = 0;
  };

  static inline Ref<TravelMenuMgr> Instance;

  bool specialTag = false;  // only the debuffs that bring a new kind of zombie
  bool debuff = false;      // only debuffs
  Table<Ref<TravelMenuBtn>, 3> option;
  Table<Ref<Text>, 3> textMesh, textMeshShadow;
  Table<OptionData, 3> options;
  List<int> unlockPool, advancedPool, ultimatePool, debuffPool;

  /// Opens the menu of debuffs that follows a choice or a shop on the hardest run.
  static Ref<TravelMenuMgr> OpenDebuffMenu(bool special);

  void Created() override;
  void FirstFrame() override;
  void RefreshOptions();

 private:
  void InitRandomPool();
  void SetP();
  void GetRandomOptions();
  void SetOptionNumber();
  void SetText();
};
