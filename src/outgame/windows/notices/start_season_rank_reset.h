#pragma once

#include "engine/anim/tween/ease.h"
#include "outgame/home/base_window.h"
#include "protocol/structure/battle_rank.h"

namespace varnex {
class UiGroup;
class UiImage;
class UiRect;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// Tells that a new season has lowered the rank: a picture, then an arrow that slides down to the
// new rank. Call SetData before showing it.
class StartSeasonRankReset final : public BaseWindow<> {
 public:
  struct AnimationParameter {
    static void Describe(Schema<AnimationParameter>& schema);

    float delay = 0;
    float duration = 1;
    Ease easeType = Ease::OutCubic;
  };
  struct ArrowAnimationParameter : AnimationParameter {
    static void Describe(Schema<ArrowAnimationParameter>& schema);

    Vec2 from{0};
    Vec2 to{0};
    // Shown when the arrow stops.
    Ref<SceneObject> effect;
  };

  static void Describe(Schema<StartSeasonRankReset>& schema);

  void SetData(const std::string& backgroundImageUrl, structure::BattleRank newRank,
               int totalBattlePoint, int beforeRankResetBattlePoint);
  // Which of the arrow's animations the new rank gets.
  int GetEffectIndex() const;

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  Routine AwaitBackground();
  void OnClickNextButton();
  Routine StartRankResetEffect();
  // The fade-in of the reset's group, stopped.
  Tween& GetVisibleRankResetAnimation();
  const ArrowAnimationParameter& GetArrowAnimation() const;
  void SetActiveArrowEffects(bool isActive);

  Ref<UiImage> background;
  Ref<UiRect> arrow;
  Ref<UiButton> btnNext;
  Ref<UiGroup> rankResetCanvasGroup;
  // By effect index.
  std::vector<ArrowAnimationParameter> arrowAnimationParameters;
  // A key of the season texts: the description, {0} the old rank's letters, {1} the new one's.
  std::string descriptionTextId = "TX_SEASON_RANK_RESET_DESCRIPTION";
  float rankResetVisibleAnimationDelay = 0;
  float rankResetVisibleAnimationDuration = 0.3f;
  Ease rankResetVisibleAnimationEaseType = Ease::Linear;
  float btnCloseActiveDelay = 0.5f;
  Ref<UiText> description;
  Ref<UiGroup> cachedDescriptionCanvasGroup;
  TweenList cachedDescriptionTweeners;
  structure::BattleRank rank{};
  int battlePoint = 0;
  int needBattlePoint = 0;
};

}  // namespace varnex::Main::Windows
