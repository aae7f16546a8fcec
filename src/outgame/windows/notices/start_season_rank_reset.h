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
  struct ArrowAnimationParameter {
    static void Describe(Schema<ArrowAnimationParameter>& schema);

    float delay = 0;
    float duration = 1;
    Ease easeType = Ease::OutCubic;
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
  Routine StartRankResetEffect();
  Routine MoveArrow(ArrowAnimationParameter animation);

  Ref<UiImage> background;
  Ref<UiRect> arrow;
  Ref<UiButton> btnNext;
  Ref<UiGroup> rankResetCanvasGroup;
  // Fades that group in.
  Ref<Tween> rankResetVisibleAnimation;
  std::vector<ArrowAnimationParameter> arrowAnimationParameters;
  float btnCloseActiveDelay = 0.5f;
  Ref<UiText> description;
  structure::BattleRank rank{};
  int battlePoint = 0;
  int needBattlePoint = 0;
};

}  // namespace varnex::Main::Windows
