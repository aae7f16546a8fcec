/*
 * Decides in each late update whether a plate shows, in which of two layouts, and where on the
 * screen. OnLateUpdate settles the wait for the opening, then the staging flag and the fade, and
 * last hands over to the subclass's UpdatePlate, which can place the plate with Follow. A plate is
 * hidden in two independent ways: SelectLayout switches the layout objects off, and the alpha
 * tween fades them out.
 */
#include "battle/hud/plates/hero_plate.h"

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/camera/camera_steps.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace varnex {

using Battle = AcBattleController;

namespace {

// The own hero skill's close shot cuts to the hero at once, so the plates leave with its first
// frame rather than fading out over the shot's start; its camera record hides them too, a frame or
// two later.
bool IsInOwnCloseShot() {
  const Ref<AcBattleHeroControl> own = Battle::GetManualPlayer();
  return own && own->Hero()->IsSpecialAttaking() && Battle::IsPlayerCameraOwner(own) &&
         HasSkillCamera(*own);
}

}  // namespace

void PlateSettings::Describe(Schema<PlateSettings>& schema) {
  schema.VARNEX_FIELD(m_nameMinScale);
  schema.VARNEX_FIELD(m_nameScalingThreshold);
  schema.VARNEX_FIELD(m_invisibleAll);
  schema.VARNEX_FIELD(m_posOffsetOverhead);
  schema.VARNEX_FIELD(m_scaleOverhead);
}

void HeroPlateBase::Describe(Schema<HeroPlateBase>& schema) {
  schema.VARNEX_FIELD(m_containtsRoot).Required();
  schema.VARNEX_FIELD(m_containtsRoot2);
  schema.VARNEX_FIELD(m_imgHp).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
}

void HeroPlateBase::SetIsShow(bool isShown) { m_isShow = isShown; }

bool HeroPlateBase::IsOwner() const { return m_battlePlayerLink && m_battlePlayerLink->IsOwner(); }

SceneObject* HeroPlateBase::ShownLayout() const {
  // The optional is empty until UpdateNameVisibility has run once, and that counts as not shown.
  if (!m_isFadedIn.value_or(false)) return nullptr;
  for (SceneObject* layout : {m_containtsRoot.Get(), m_containtsRoot2.Get()}) {
    if (layout && layout->IsActive()) return layout;
  }
  return nullptr;
}

void HeroPlateBase::LiftBy(float pixels) const {
  SceneObject* layout = ShownLayout();
  if (!layout || !layout->Parent()) return;
  const UiRect& space = UiRect::Of(*layout->Parent());
  const Vec2 from = UiRect::Of(*layout).ScreenRect().Center();
  // Both ends of the lift are converted to the parent's space and only their difference is
  // applied, so the canvas scale is allowed for: at two pixels to a local unit, a lift of 10
  // pixels moves the layout by 5.
  const std::optional<Vec2> low = space.ScreenToLocal(from);
  const std::optional<Vec2> high = space.ScreenToLocal(from + Vec2(0, pixels));
  if (!low || !high) return;
  layout->SetLocalPosition(layout->LocalPosition() + Vec3(*high - *low, 0));
  if (!IsClearOfHud(*layout)) layout->SetActive(false);
}

void HeroPlateBase::StartVisible() {
  if (!m_battlePlayerLink) return;
  // Holds only until OnLateUpdate gets past its early return, where the flag is worked out anew
  // from the flow.
  m_isStaging = true;
  m_isWaiting = false;
}

void HeroPlateBase::OnLateUpdate() {
  // The wait ends once: when the flag has fallen, AwaitOpening is not asked again.
  if (m_isWaiting) AwaitOpening();
  const Camera* camera = Battle::GetPlayerCamera();
  const AcBattleHero* hero = m_battlePlayerLink ? m_battlePlayerLink->HeroLink().Get() : nullptr;
  if (m_isWaiting || !camera || !hero || !AcBattlePlayerManager::IsBattlePlayerOwnerSetted())
    return SelectLayout(false);

  m_isStaging = Flow().IsTeamAppearance() && !Flow().IsCountdown();
  UpdateNameVisibility(*hero);
  UpdatePlate(*hero, *camera);
}

void HeroPlateBase::AwaitOpening() {
  const AcSceneManager& cover = *AcSceneManager::Instance();
  m_isWaiting = !AcBattleUtility::IsBattleRunning() &&
                !(Flow().IsTeamAppearance() && cover.IsOpened()) &&
                !(Flow().IsCountdown() && cover.IsClosed());
}

void HeroPlateBase::UpdateNameVisibility(const AcBattleHero& hero) {
  const AcBattleHeroControl* own = Battle::GetManualPlayer();
  // An invisible hero of the own team keeps its plate, and without a manual player nobody is
  // concealed.
  const bool isConcealed = hero.IsInvisible() && own && own->Hero()->GroupId() != hero.GroupId();
  const bool isCut = IsInOwnCloseShot();
  const bool isVisible = m_isShow && !isConcealed && !isCut;
  // An empty optional equals neither true nor false, so the first call sets the tween whatever the
  // state; later calls touch it only on a change and do not restart a running fade.
  if (std::exchange(m_isFadedIn, isVisible) == isVisible) return;
  if (isCut) {
    m_twAlpha->SkipToEnd(DirectionOf(true));
  } else {
    m_twAlpha->Replay(DirectionOf(!isVisible));
  }
}

void HeroPlateBase::SelectLayout(bool isDisp) const {
  HudHelpers::Show(m_containtsRoot, isDisp && !m_isStaging);
  HudHelpers::Show(m_containtsRoot2, isDisp && m_isStaging);
}

void HeroPlateBase::Follow(const Vec3& foot, const Camera& camera) {
  // While staging, a plate without the second layout is hidden instead of falling back to the
  // first.
  SceneObject* layout = m_isStaging ? m_containtsRoot2 : m_containtsRoot;
  if (!layout) return SelectLayout(false);
  bool isDisp = Project(*layout, foot + m_posOffsetPlayer, camera);
  HudHelpers::CounterArRoll(*layout, camera);
  float scale = 1;
  if (AcConfigParam::IsEnableQualityLevel(
          AcConfigQualityLevelDefine::ENABLE_GUI_PLAYER_NAME_SCALE)) {
    // Distance matters only at this quality level; otherwise the scale stays 1. With the default
    // m_invisibleAll of 50, a plate at 49 may show and one at 50 does not.
    const float distance = HudHelpers::GroundDistance(camera.Object().Position(), foot);
    scale = HudHelpers::ScaleAtDistance(distance, m_settings.m_nameScalingThreshold,
                                        m_settings.m_nameMinScale);
    isDisp = isDisp && distance < m_settings.m_invisibleAll;
  }
  layout->SetLocalScale(Vec3(scale));
  // The HUD test comes last because it concerns the layout as it has just been placed and scaled.
  SelectLayout(isDisp && IsClearOfHud(*layout));
}

}  // namespace varnex
