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

constexpr float kLongestBackgroundWait = 5;

void Reveal(SceneObject& object) {
  object.SetActive(true);
  for (Tween* tween : object.GetComponentsInChildren<Tween>()) tween->PlayForward();
}

}  // namespace

void StartSeasonRankReset::SetData(const std::string& backgroundImageUrl,
                                   structure::BattleRank newRank, int totalBattlePoint,
                                   int beforeRankResetBattlePoint) {
  using AcBattleRankUtility::GetBattleRankAlphabet;
  rank = newRank;
  const auto before = AcMasterDataSeasonPoint::GetByTotalBattlePoint(beforeRankResetBattlePoint);
  const auto oldRank = before ? static_cast<structure::BattleRank>(before->id) : rank;
  description->SetText(
      Format(AcMasterDataText::GetText(TEXT_ID_SEASON("TX_SEASON_RANK_RESET_DESCRIPTION")),
             GetBattleRankAlphabet(oldRank), GetBattleRankAlphabet(rank)));
  const auto own = AcMasterDataSeasonPoint::GetByRank(rank);
  const auto next = AcMasterDataSeasonPoint::GetByRank(static_cast<int>(rank) + 1);
  if (own && next) {
    needBattlePoint = next->rank_up - own->rank_up;
    battlePoint = needBattlePoint + totalBattlePoint - own->rank_up;
  }
  LoadedImage::Download(*background, backgroundImageUrl);
}

int StartSeasonRankReset::GetEffectIndex() const {
  if (rank < BATTLE_RANK_S1) return 0;
  if (rank == BATTLE_RANK_S1) return battlePoint >= needBattlePoint * 0.5 ? 1 : 0;
  if (rank == BATTLE_RANK_S2) return 2;
  if (rank == BATTLE_RANK_S3) return 3;
  return static_cast<int>(arrowAnimationParameters.size()) - 1;
}

void StartSeasonRankReset::OnWindowStart() {
  OnClick(btnNext, [this] {
    OfferNextOrClose(btnNext, false);
    StartRoutine(StartRankResetEffect());
  });
}

void StartSeasonRankReset::BeforeOpen() {
  OfferNextOrClose(btnNext, true);
  btnNext->SetInteractable(false);
  btnClose->SetInteractable(false);
  description->Object().SetActive(false);
  rankResetCanvasGroup->SetAlpha(0);
  StartRoutine(AwaitBackground());
}

Routine StartSeasonRankReset::AwaitBackground() {
  const double deadline = Time::Real() + kLongestBackgroundWait;
  co_await Until([&] { return background->IsEnabled() || Time::Real() >= deadline; });
  btnNext->SetInteractable(true);
}

Routine StartSeasonRankReset::StartRankResetEffect() {
  const ArrowAnimationParameter animation = arrowAnimationParameters.at(GetEffectIndex());
  for (const auto& each : arrowAnimationParameters) each.effect->SetActive(false);
  arrow->SetAnchoredPosition(animation.from);
  rankResetVisibleAnimation->PlayForward();
  co_await WaitForTweens({rankResetVisibleAnimation});
  co_await MoveArrow(animation);
  Reveal(*animation.effect);
  Reveal(description->Object());
  co_await RealSeconds(btnCloseActiveDelay);
  btnClose->SetInteractable(true);
}

Routine StartSeasonRankReset::MoveArrow(ArrowAnimationParameter animation) {
  auto& slide =
      Tween::Begin<AnchoredPositionTween>(arrow->Object(), animation.duration, animation.delay);
  slide.from = animation.from;
  slide.to = animation.to;
  slide.ease = animation.easeType;
  return WaitForTweens({&slide});
}

void StartSeasonRankReset::ArrowAnimationParameter::Describe(
    Schema<ArrowAnimationParameter>& schema) {
  schema.VARNEX_FIELD(delay);
  schema.VARNEX_FIELD(duration);
  schema.VARNEX_FIELD(easeType);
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
  schema.VARNEX_FIELD(rankResetVisibleAnimation).Required();
  schema.VARNEX_FIELD(arrowAnimationParameters).Required();
  schema.VARNEX_FIELD(description).Required();
  schema.VARNEX_FIELD(btnCloseActiveDelay);
}
VARNEX_COMPONENT(StartSeasonRankReset);

}  // namespace varnex::Main::Windows
