/*
 * Records a newly earned achievement, saves the player's data and, where a title is known for it,
 * shows a notice for three seconds. UnlockAchievement returns early for an achievement already
 * held, so neither the save nor the notice is repeated. The notice is one reused component:
 * GetIngameText hands out the living one or places another, ShowText switches it on and sets its
 * time, and Frame counts that down and hides it.
 */
#include "side/achievement_manager.h"

#include "app/game_app.h"
#include "app/save_info.h"
#include "app/start.h"
#include "engine/ui/text.h"
#include "side/achievement_clip.h"

namespace {

constexpr float kNoticeSeconds = 3;

void ForgetAchievements() { AchievementManager::achievements.clear(); }
RESET_ON_START(ForgetAchievements);

}  // namespace

/// A short notice on the upper canvas.
class AchievementText : public Component {
 public:
  static inline Ref<AchievementText> Instance;
  Ref<Text> t1, t2;

  static Ref<AchievementText> GetIngameText() {
    if (Instance && !Instance->IsDoomed()) return Instance;
    // Under a hidden canvas, as while the almanac lies over a battle, its creation step waits for the canvas.
    const Ref<Node> notice = Place("UI/InGameMenu/Achievement_text", {.parent = GameAPP::canvasUp});
    notice->name = "Achievement_text";
    return Instance = notice->Get<AchievementText>();
  }

  void Created() override { Instance = this; }
  void Frame() override {
    // Unscaled time, so the notice runs out at the same pace however fast the game itself runs.
    timer -= Clock::UnscaledDelta();
    if (timer <= 0) node->SetActive(false);
  }

  void ShowText(std::string_view text, float time) {
    node->SetActive(true);
    t1->SetText(text);
    t2->SetText(text);
    timer = time;
  }

 private:
  float timer = 0;
};
COMPONENT(AchievementText, Component, FIELD(t1), FIELD(t2));

void AchievementManager::UnlockAchievement(Achievement index) {
  if (CheckAchievement(index)) return;
  achievements.push_back(index);
  SaveInfo::Instance->SavePlayerData();

  const auto entry = AchievementClip::achievementsText.find(index);
  if (entry == AchievementClip::achievementsText.end()) return;
  if (OneOf(index, Achievement::Welcome, Achievement::WelcomeChallenge)) return;  // merely for starting the game
  AchievementText::GetIngameText()->ShowText(fmt::format("达成成就：{}", entry->second.title), kNoticeSeconds);
}
