#include "tutorial/lessons/lesson_kit.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/hud_buttons.h"
#include "battle/hud/panels/battle_gui_base_destruction.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/battle_deck_card_manager.h"
#include "battle/players/cards/battle_deck_hero_manager.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_fx_key_color.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observable.h"
#include "engine/ui/graphics/image.h"
#include "protocol/structure/player.h"
#include "tutorial/widgets/tutorial_progress_bar.h"

namespace varnex::LessonKit {
namespace {

constexpr int kSoloLandList = 4;

}  // namespace

void BlockBattleInput() {
  AcBattleDeckHeroManager::BlockSpecialSkill(true);
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleDeckCardManager::BlockCardSkill(true);
  AcBattleGuiChatManager::SetIsActive(false);
  AcBattleGuiStageLandNameManager::SetIsVisible(false);
  AcBattlePlayerManager::SetIsEnableSpecial(false);
}

void ShowLandPlates(bool reset) {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (!land) continue;
    if (reset) land->ResetCaptureLand();
    AcBattleGuiStageLandNameManager::RegistStageLand(land.Get());
    AcBattleGuiStageLandNameManager::SetIsVisibleId(true, land->LandId());
    if (auto* color = land->GetComponentInChildren<AcStageLandFxKeyColor>()) color->UpdateColor();
  }
}

Routine SoloSetupBegin() {
  co_await Until([] { return static_cast<bool>(AcBattleController::GetManualPlayer()); });
  AcBattleController::DisableStickInput();
  AcBattleController::ShowAllStageLand();
  AcBattleController::ChangeStageLands(kSoloLandList);
  BlockBattleInput();
  AcBattleGuiBaseDestruction::RefreshView();
  AcBattleGuiBaseDestruction::SetIsFlashEnable(false);
  AcBattleGuiTutorialSkipButton::SetIsEnable(true);
}

Routine SoloSetupEnd(Ref<SceneObject> marker) {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  hero->Warp(marker->Position(), marker->Rotation(), false);
  AcBattleController::SetPlayerCameraFromTeamCamera(hero);
  co_await NextPhysicsStep();
  co_await NextPhysicsStep();
  ShowLandPlates(true);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

Ptr<structure::CardInfo> Card(int cardId) {
  return MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardId});
}

void WarpToRespawnPoint(AcBattleHeroControl& hero) {
  const Ptr<AcBattlePlayer>& player = hero.BattlePlayer();
  if (!player || !player->PlayerInfoLink()) return;
  const structure::Player& info = *player->PlayerInfoLink();
  const Ref<SceneObject> point = AcBattleController::GetRespawnPoint(info.groupId, info.groupIndex);
  if (point) hero.Warp(point->Position(), point->Rotation(), false);
}

void WarpAllToRespawnPoints() {
  for (const Ref<AcBattleHeroControl>& hero : AcBattleController::GetAllPlayer()) {
    if (hero) WarpToRespawnPoint(*hero);
  }
}

Ref<AlphaTween> StartBlink(UiImage& image, Ease ease) {
  AlphaTween& blink = image.Object().AddComponent<AlphaTween>();
  blink.duration = 0.5f;
  blink.ease = ease;
  blink.style = TweenStyle::PingPong;
  blink.from = image.Alpha();
  blink.to = 0;
  blink.PlayForward();
  return &blink;
}

void StopBlink(Ref<AlphaTween>& blink, Ref<UiImage>& image) {
  if (blink && image) image->SetAlpha(blink->from);
  if (blink) DestroyNow(blink.Get());
  blink = nullptr;
  image = nullptr;
}

DistanceMeter::DistanceMeter(const AcBattleHeroControl& hero) : m_last(hero.Position()) {}

float DistanceMeter::Step(const AcBattleHeroControl& hero) {
  const Vec3 now = hero.Position();
  return Distance(std::exchange(m_last, now), now);
}

ApproachMeter::ApproachMeter() : m_reference(NearestGap()) {}

float ApproachMeter::NearestGap() {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  float nearest = std::numeric_limits<float>::max();
  if (!hero) return nearest;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    const AcStageLandArea* area = land ? land->CaptureArea() : nullptr;
    if (!area) continue;
    const float gap = Distance(hero->Position(), area->Object().Position()) -
                      (hero->Hero()->Radius() + area->Radius());
    nearest = std::min(nearest, gap);
  }
  return nearest;
}

// A reference of zero, where the hero started inside or at the edge of an area, shows a full bar.
float ApproachMeter::Step() {
  const float near = NearestGap();
  if (near > m_reference) m_reference = near;
  if (std::abs(m_reference) <= kEpsilon) return 1;
  return 1 - near / m_reference;
}

void ApproachMeter::Show(AcTutorialProgressBar& bar) {
  const float rate = Step();
  bar.SetParam(rate, std::clamp(rate * 100, 0.0f, 100.0f));
}

}  // namespace varnex::LessonKit
