/*
 * Plays the rank reset in two steps: a background picture with a next button, then a fade-in, a
 * sliding arrow and a description. SetData stores the rank and points, fills the text and starts
 * the picture's download; BeforeOpen then hides the second step and waits for the picture.
 * Pressing next starts StartRankResetEffect, whose arrow animation is chosen by GetEffectIndex
 * from the stored values. The close button is locked in SetData and unlocked only at the end of
 * that effect.
 */
#include "outgame/windows/notices/start_season_rank_reset.h"

#include "battle/players/battle_rank_utility.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Windows {
namespace {

using enum structure::BattleRank;

// In seconds of real time.
constexpr float kLongestBackgroundWait = 5;

void ReplayTweens(const TweenList& tweens) {
  for (const Ref<Tween>& tween : tweens) tween->PlayForward();
}

// Inactive children count too, so tweens on parts that are switched off at the time are still
// collected.
TweenList TweensIn(const SceneObject& object) {
  TweenList tweens;
  for (Tween* tween : object.GetComponentsInChildren<Tween>(Inactive::Include))
    tweens.emplace_back(tween);
  return tweens;
}

}  // namespace

void StartSeasonRankReset::SetData(const std::string& backgroundImageUrl,
                                   structure::BattleRank newRank, int totalBattlePoint,
                                   int beforeRankResetBattlePoint) {
  using AcBattleRankUtility::GetBattleRankAlphabet;
  btnClose->SetInteractable(false);
  rank = newRank;
  const auto before = AcMasterDataSeasonPoint::GetByTotalBattlePoint(beforeRankResetBattlePoint);
  // If no rank matches the earlier points, the text names the new rank on both sides.
  const auto oldRank = before ? static_cast<structure::BattleRank>(before->id) : rank;
  description->SetText(Format(AcMasterDataText::GetText(TEXT_ID_SEASON(descriptionTextId)),
                              GetBattleRankAlphabet(oldRank), GetBattleRankAlphabet(rank)));
  const auto own = AcMasterDataSeasonPoint::GetByRank(rank);
  const auto next = AcMasterDataSeasonPoint::GetByRank(static_cast<int>(rank) + 1);
  // GetEffectIndex uses these two values for S1. With rank_up at 1000 for this rank and 1400 for
  // the next, a total of 700 gives needBattlePoint 400 and battlePoint 400 + 700 - 1000 = 100. For
  // S9, or when a row is missing, both keep the values they had.
  if (rank != BATTLE_RANK_S9 && own && next) {
    needBattlePoint = next->rank_up - own->rank_up;
    battlePoint = needBattlePoint + totalBattlePoint - own->rank_up;
  }
  LoadedImage::Download(*background, backgroundImageUrl);
}

// The result indexes arrowAnimationParameters, so the list needs at least three entries for S2 and
// four for S3.
int StartSeasonRankReset::GetEffectIndex() const {
  if (rank < BATTLE_RANK_S1) return 0;
  // S1 is split at half of needBattlePoint: with 400 needed, 100 points give index 0 and 200 give
  // index 1.
  if (rank == BATTLE_RANK_S1) return battlePoint >= needBattlePoint * 0.5 ? 1 : 0;
  if (rank == BATTLE_RANK_S2) return 2;
  if (rank == BATTLE_RANK_S3) return 3;
  // The remaining ranks share the last entry, index 4 in a list of five. An empty list gives -1,
  // which at() in GetArrowAnimation answers with an exception.
  return static_cast<int>(arrowAnimationParameters.size()) - 1;
}

void StartSeasonRankReset::OnWindowStart() {
  OnClick(btnNext, [this] { OnClickNextButton(); });
  cachedDescriptionCanvasGroup = &description->Object().GetOrAddComponent<UiGroup>();
  cachedDescriptionTweeners = TweensIn(description->Object());
}

void StartSeasonRankReset::BeforeOpen() {
  OfferNextOrClose(btnNext, true);
  btnNext->SetInteractable(false);
  description->Object().SetActive(false);
  rankResetCanvasGroup->SetAlpha(0);
  StartRoutine(AwaitBackground());
}

Routine StartSeasonRankReset::AwaitBackground() {
  const double deadline = Time::Real() + kLongestBackgroundWait;
  // The picture counts as ready once its image is enabled. The deadline lets the player go on even
  // if it never arrives.
  co_await Until([&] { return background->IsEnabled() || Time::Real() >= deadline; });
  btnNext->SetInteractable(true);
}

void StartSeasonRankReset::OnClickNextButton() {
  StartRoutine(StartRankResetEffect());
  OfferNextOrClose(btnNext, false);
}

Routine StartSeasonRankReset::StartRankResetEffect() {
  Tween& fadeIn = GetVisibleRankResetAnimation();
  const ArrowAnimationParameter& animation = GetArrowAnimation();
  description->Object().SetActive(false);
  // The arrow is put at its start while the group is still transparent, so the fade-in does not
  // show it where an earlier run left it.
  arrow->SetAnchoredPosition(animation.from);
  SetActiveArrowEffects(false);
  auto& slide =
      Tween::Begin<AnchoredPositionTween>(arrow->Object(), animation.duration, animation.delay);
  slide.from = animation.from;
  slide.to = animation.to;
  slide.ease = animation.easeType;
  // Stopped right after it is set up, because the slide must wait until the fade-in has finished.
  slide.Stop();
  fadeIn.PlayForward();
  co_await WaitForTweens({&fadeIn});
  slide.PlayForward();
  co_await WaitForTweens({&slide});
  // The effect is activated before its tweens are replayed, and its groups are set to alpha 0,
  // which leaves it to the tweens to bring them in.
  animation.effect->SetActive(true);
  ReplayTweens(TweensIn(*animation.effect));
  for (UiGroup* group : animation.effect->GetComponentsInChildren<UiGroup>()) group->SetAlpha(0);
  description->Object().SetActive(true);
  cachedDescriptionCanvasGroup->SetAlpha(0);
  ReplayTweens(cachedDescriptionTweeners);
  // Closing becomes possible only after this pause, counted from the start of the description's
  // tweens and not from their end.
  co_await RealSeconds(btnCloseActiveDelay);
  btnClose->SetInteractable(true);
}

Tween& StartSeasonRankReset::GetVisibleRankResetAnimation() {
  auto& fade =
      Tween::Begin<AlphaTween>(rankResetCanvasGroup->Object(), rankResetVisibleAnimationDuration,
                               rankResetVisibleAnimationDelay);
  fade.from = 0;
  fade.to = 1;
  fade.ease = rankResetVisibleAnimationEaseType;
  // Handed over stopped, so that the caller decides when the fade starts.
  fade.Stop();
  return fade;
}

const StartSeasonRankReset::ArrowAnimationParameter& StartSeasonRankReset::GetArrowAnimation()
    const {
  return arrowAnimationParameters.at(GetEffectIndex());
}

void StartSeasonRankReset::SetActiveArrowEffects(bool isActive) {
  for (const ArrowAnimationParameter& each : arrowAnimationParameters)
    each.effect->SetActive(isActive);
}

void StartSeasonRankReset::AnimationParameter::Describe(Schema<AnimationParameter>& schema) {
  schema.VARNEX_FIELD(delay);
  schema.VARNEX_FIELD(duration);
  schema.VARNEX_FIELD(easeType);
}

void StartSeasonRankReset::ArrowAnimationParameter::Describe(
    Schema<ArrowAnimationParameter>& schema) {
  schema.Extends<AnimationParameter>();
  schema.VARNEX_FIELD(from);
  schema.VARNEX_FIELD(to);
  schema.VARNEX_FIELD(effect).Required();
}

void StartSeasonRankReset::Describe(Schema<StartSeasonRankReset>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(background).Required();
  schema.VARNEX_FIELD(arrow).Required();
  schema.VARNEX_FIELD(btnNext).Required();
  schema.VARNEX_FIELD(rankResetCanvasGroup).Required();
  schema.VARNEX_FIELD(arrowAnimationParameters).Required();
  schema.VARNEX_FIELD(descriptionTextId);
  schema.VARNEX_FIELD(rankResetVisibleAnimationDelay);
  schema.VARNEX_FIELD(rankResetVisibleAnimationDuration);
  schema.VARNEX_FIELD(rankResetVisibleAnimationEaseType);
  schema.VARNEX_FIELD(btnCloseActiveDelay);
  schema.VARNEX_FIELD(description).Required();
}
VARNEX_COMPONENT(StartSeasonRankReset);

}  // namespace varnex::Main::Windows
