// The buttons and sliders of the options screen and the pause menu.

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/save_info.h"
#include "app/ui_mgr.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

NAMED_ENUM(OptionType, FullScreen = 0, PassAdventure = 1, PassAll = 2, ResetAll = 3, CameraSize = 4, CanvasMatch = 5,
           Glove = 6, Hints = 7, WheatColor = 8, CustomLevels = 9, PreSelect = 10, Flash = 11, SolarStar = 12);

namespace {

// An option that does nothing but flip one flag. Some flags switch a thing off, so whenSet can be
// the text for off: with disablelevelTutor true, the Hints button shows 关闭.
struct Switch {
  OptionType type;
  bool* flag;
  const char *whenSet, *whenClear;
};

constexpr Switch kSwitches[] = {
    {OptionType::Glove, &GameAPP::shootingWithoutGlove, "当前方式：点击即可", "当前方式：用手套"},
    {OptionType::Hints, &GameAPP::disablelevelTutor, "关闭", "开启"},
    {OptionType::WheatColor, &GameAPP::wheatColor, "开启", "关闭"},
    {OptionType::PreSelect, &GameAPP::disablePreSelectInAdv, "不选卡", "选卡"},
    {OptionType::Flash, &GameAPP::distablexplodeFlash, "关闭特效", "开启特效"},
    {OptionType::SolarStar, &GameAPP::disableSolarStarEffect, "关闭特效", "开启特效"},
};

// Null for an option that is no plain switch, such as CameraSize; Apply and ShowSetting both rely
// on this to pass over such options.
const Switch* SwitchOf(OptionType type) {
  const auto found = std::ranges::find(kSwitches, type, &Switch::type);
  return found != std::end(kSwitches) ? found : nullptr;
}

/// The step after `value`; the first one after the last, and for a value that is no step.
float NextStep(float value, std::initializer_list<float> steps) {
  // The floats are compared exactly: a value stepped here earlier matches its literal again, while
  // 6.5 among 5, 6 and 7 is not found and leads back to 5.
  const auto* found = std::ranges::find(steps, value);
  // The distance to the end is 0 for a value not found and 1 for the last step, and both wrap.
  // With 5 found among three steps it is 3, so 6 follows.
  return steps.end() - found > 1 ? found[1] : *steps.begin();
}

// Levels count from 1, so slot 0 is not written, and `last` must stay below N.
template <size_t N>
void CompleteUpTo(Table<bool, N>& completed, int last) {
  for (int level = 1; level <= last; ++level) completed[level] = true;
}

void CompleteUpTo(std::set<int>& completed, int last) {
  for (int level = 1; level <= last; ++level) completed.insert(level);
}

}  // namespace

/// One option. Its child 0 shows the setting or, on those that rewrite the progress, asks for a second click.
class OptionBtn : public UIBtn {
 public:
  OptionType optionType = OptionType::FullScreen;

  void Created() override {
    UIBtn::Created();
    ShowSetting();
  }

  void Frame() override {
    // realReset guards the countdown, so it runs only after a first click. When it ends, child 0
    // is hidden and the next click asks afresh.
    if (!realReset || !CountDown(resetTime)) return;
    realReset = false;
    node->Child(0)->SetActive(false);
  }

  void PointerClick() override {
    UIBtn::PointerClick();
    if (OneOf(optionType, PassAdventure, PassAll, ResetAll) && !realReset) {
      AskAgain();
    } else {
      Apply();
      // Must follow Apply, as the text is read back from the setting that Apply has just changed.
      ShowSetting();
    }
    SaveInfo::Instance->SavePlayerData();
  }

 private:
  using enum OptionType;
  static constexpr float kTimeToConfirm = 2;

  void AskAgain() {
    realReset = true;
    resetTime = kTimeToConfirm;
    node->Child(0)->SetActive(true);
  }

  void Apply() const {
    switch (optionType) {
      case FullScreen: return GameAPP::ToggleFullScreen();
      case PassAdventure: return PassAdvantureLevel();
      case PassAll: return PassAllLevel();
      case ResetAll: return ResetAllLevel();
      case CameraSize: return AdjustCameraSize();
      case CanvasMatch: return AdjustCanvasSize();
      case CustomLevels: return UIMgr::EnterCustomMenu();
      default:
        if (const Switch* option = SwitchOf(optionType)) *option->flag = !*option->flag;
    }
  }

  void ShowSetting() const {
    // The Text is looked up only when there is something to show, so an option whose child 0 is
    // the confirmation needs none there.
    const auto show = [&](std::string_view text) { node->Child(0)->Get<Text>()->SetText(text); };
    if (optionType == CameraSize) show(fmt::format("当前大小：{:g}", Camera::Main()->size));
    if (optionType == CanvasMatch) show(fmt::format("UI高度匹配：{:g}", GameAPP::canvasMatch));
    if (const Switch* option = SwitchOf(optionType)) show(*option->flag ? option->whenSet : option->whenClear);
  }

  static void PassAdvantureLevel() {
    CompleteUpTo(GameAPP::advLevelCompleted, GameAPP::kAdventureLevels);
    CompleteUpTo(GameAPP::travelLevelCompleted, static_cast<int>(TravelAdvanture::LaserUmbrella));
    // A higher count is kept: 1 becomes 2, but 5 stays 5.
    GameAPP::advantureZhouMu = std::max(GameAPP::advantureZhouMu, 2);
  }

  static void PassAllLevel() {
    using enum SurvivalLevel;
    constexpr int kZombieSidePuzzles = 26;
    PassAdvantureLevel();
    CompleteUpTo(GameAPP::clgLevelCompleted, static_cast<int>(ChallengeLevel::PVPScaryPot));
    CompleteUpTo(GameAPP::gameLevelCompleted, kZombieSidePuzzles);
    CompleteUpTo(GameAPP::exploreLevelCompleted, static_cast<int>(ExploreLevel::CaltropNut));
    for (int level = 1; level <= static_cast<int>(Travel3); ++level) {
      // The endless levels named here keep their state, which is why this loop cannot be a
      // CompleteUpTo.
      const bool endless = OneOf(SurvivalLevel{level}, PoolEndless, EndlessTower, EndlessSuperRandom);
      if (!endless) GameAPP::survivalLevelCompleted[level] = true;
    }
    GameAPP::advantureLevel = 1;
  }

  static void ResetAllLevel() { GameAPP::ForgetLevels(); }

  static void AdjustCameraSize() {
    // The camera holds the current step; it and the stored setting both take the new one, so 5
    // gives 6 in both and 7 gives 5.
    GameAPP::cameraSize = Camera::Main()->size = NextStep(Camera::Main()->size, {5, 6, 7});
  }

  static void AdjustCanvasSize() {
    GameAPP::canvasMatch = NextStep(GameAPP::canvasMatch, {1, 0, 0.2f, 0.4f, 0.6f, 0.8f});
    GameAPP::ApplyCanvasMatch();
  }

  bool realReset = false;  // the first click has been made
  float resetTime = 0;
};
COMPONENT(OptionBtn, UIBtn, FIELD(optionType));

/// Starts its node's slider at a setting, and from then on keeps the setting at the slider.
template <auto& setting>
class SettingSlider : public Component {
 public:
  // Puts the setting in before Frame copies the slider back; otherwise the setting would be
  // replaced by whatever the slider started at.
  void FirstFrame() override {
    slider = node->Get<Slider>();
    slider->SetValue(setting);
  }
  // The slider wins: a change made to the setting elsewhere lasts only until this next runs.
  void Frame() override { setting = slider->Value(); }

 private:
  Ref<Slider> slider;
};

using MusicVolume = SettingSlider<GameAPP::gameMusicVolume>;
using SoundVolume = SettingSlider<GameAPP::gameSoundVolume>;
using GameSpeedMgr = SettingSlider<GameAPP::gameSpeed>;
COMPONENT(MusicVolume, Component);
COMPONENT(SoundVolume, Component);
COMPONENT(GameSpeedMgr, Component);

/// Also names the difficulty, in the slider's child 3.
class DifficultyMgr : public SettingSlider<GameAPP::difficulty> {
 public:
  void Frame() override {
    constexpr Table<const char*, 6> kNames{"简单模式", "普通模式", "正常模式", "困难模式", "极难模式", "你确定？"};
    // Runs first, so that the name belongs to this frame's value. That value must lie in 0 to 5,
    // the range of the six names.
    SettingSlider::Frame();
    node->Child(3)->Get<Text>()->SetText(kNames[GameAPP::difficulty]);
  }
};
COMPONENT(DifficultyMgr, Component);
