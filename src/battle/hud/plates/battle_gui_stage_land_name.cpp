/*
 * Keeps a plate over a piece of land. The update turns the land's owner, capture, cooldown and
 * growth into colours and widgets; the late update projects the land's position through the
 * current camera, scales the plate and decides whether it shows. The two share m_isAttacked, set
 * in the first and read in the second when the warning is placed. Setup has to come first, since
 * it links the land and records the warning's own place.
 */
#include "battle/hud/plates/battle_gui_stage_land_name.h"

#include "app/scene_manager.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/notices/battle_gui_game_call_countdown_manager.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/game_enums.h"
#include "engine/anim/tween/tween.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

using Battle = AcBattleController;

// The active flag is read before Show changes it, so the tweens play only on the step from hidden
// to shown and do not restart each frame.
void Appear(const UiImage* image, bool isShown, const AcUiTweenGroup& appearance) {
  if (isShown && !image->Object().IsActiveSelf()) appearance.Play(true);
  HudHelpers::Show(image, isShown);
}

}  // namespace

void AcBattleGuiStageLandName::Describe(Schema<AcBattleGuiStageLandName>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_containtsRoot).Required();
  schema.VARNEX_FIELD(m_imgBoot).Required();
  schema.VARNEX_FIELD(m_imgArrow).Required();
  schema.VARNEX_FIELD(m_txtWarning).Required();
  schema.VARNEX_FIELD(m_imgCooldownTimer).Required();
  schema.VARNEX_FIELD(m_twgrpEnableCoolDown);
  schema.VARNEX_FIELD(m_twgrpEnableBarrier);
  schema.VARNEX_FIELD(m_imgEnterdWarningEffect).Required();
}
VARNEX_COMPONENT(AcBattleGuiStageLandName);

void AcBattleGuiStageLandName::SetupStageLand(AcStageLand& land, const Ptr<Texture>& icon,
                                              const PlateSettings& settings,
                                              const Vec3& posOffsetPlayer) {
  m_stageLandLink = land;
  m_settings = settings;
  m_posOffsetPlayer = posOffsetPlayer;
  m_imgIcon->SetSprite(icon);
  // Taken before KeepWarningOnScreen first moves the text, since every later shift is measured
  // from this place.
  m_warningPlace = UiRect::Of(m_txtWarning->Object()).AnchoredPosition();
  // Painted as free land until the first update reads the real group.
  ShowOwner(static_cast<int>(EGroupId::Free));
  OnLateUpdate();
}

UiRect& AcBattleGuiStageLandName::ContentsRect() const { return UiRect::Of(*m_containtsRoot); }

// Reads the text's own state, not m_isAttacked, so it is also false while an attack goes on but
// the letter is off the screen or the digits are in the way.
bool AcBattleGuiStageLandName::IsWarning() const {
  return m_txtWarning && m_txtWarning->Object().IsActiveSelf();
}

void AcBattleGuiStageLandName::ShowOwner(int groupId) const {
  const Color owner = AcBattleUtility::GetTeamColor(groupId);
  const Color opponent = AcBattleUtility::GetTeamColor(AcBattleUtility::GetGroupIdInverse(groupId));
  m_imgIcon->SetColor(owner);
  m_imgArrow->SetColor(owner);
  HudHelpers::Tint(m_txtWarning, opponent);
  HudHelpers::Tint(m_imgEnterdWarningEffect, opponent);
}

void AcBattleGuiStageLandName::OnUpdate() {
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  if (!own || !m_stageLandLink) return;
  const AcStageLand& land = *m_stageLandLink;
  ShowOwner(land.GroupId());

  // Taking free land is no attack, since no side loses it.
  m_isAttacked = land.IsCapturingArea() && !GroupArg(land.GroupId()).Is(EGroupId::Free);
  // Narrower than the warning text: when the own group is the one capturing, the text may show but
  // this effect does not.
  HudHelpers::Show(m_imgEnterdWarningEffect,
                   m_isAttacked && !own->IsGroupId(land.CapturingGroupId()));
  Appear(m_imgCooldownTimer, land.CooldownTimer() > 0, m_twgrpEnableCoolDown);
  m_imgCooldownTimer->SetFillAmount(land.CooldownTimer() /
                                    AcBattleParam::Instance()->CAPTURE_BARRIER_COOLDOWN_TIME);
  Appear(m_imgBoot, land.IsIncraseArea(), m_twgrpEnableBarrier);
}

// Not const, because m_hasBattleCamera latches: once it is set, nothing here clears it and the
// player's camera is used from then on, even if the mode returns to Stage. Before that, a null
// stage camera also falls back to the player's.
const Camera* AcBattleGuiStageLandName::CurrentCamera() {
  const EBattleCameraMode mode = Battle::GetCameraMode();
  const bool isIntroductionOver = mode != EBattleCameraMode::Stage ||
                                  (Flow().IsCountdown() && AcSceneManager::Instance()->IsClosed());
  if (mode != EBattleCameraMode::None && isIntroductionOver) m_hasBattleCamera = true;
  const Camera* stageCamera = m_hasBattleCamera ? nullptr : Battle::GetStageCamera().Get();
  return stageCamera ? stageCamera : Battle::GetPlayerCamera().Get();
}

void AcBattleGuiStageLandName::OnLateUpdate() {
  const Camera* camera = CurrentCamera();
  if (!camera || !m_stageLandLink) return HudHelpers::Show(m_containtsRoot, false);
  const Vec3 place = m_stageLandLink->Position();
  bool isInFront = false;
  if (Battle::GetCameraMode() == EBattleCameraMode::Overhead) {
    // Here the offset goes to Project apart from the place; in the other modes it is added to the
    // place in the world.
    isInFront = Project(*m_containtsRoot, place, *camera, m_settings.m_posOffsetOverhead);
    m_containtsRoot->SetLocalScale(m_settings.m_scaleOverhead);
  } else {
    isInFront = Project(*m_containtsRoot, place + m_posOffsetPlayer, *camera);
    HudHelpers::CounterArRoll(*m_containtsRoot, *camera);
    // Without an own hero the scale stays as it was last set.
    if (const auto own = AcBattlePlayerManager::GetBattlePlayerOwner(); own && own->HeroLink()) {
      const float distance = HudHelpers::GroundDistance(own->HeroLink()->Position(), place);
      m_containtsRoot->SetLocalScale(Vec3(HudHelpers::ScaleAtDistance(
          distance, m_settings.m_nameScalingThreshold, m_settings.m_nameMinScale)));
    }
  }
  // Measured from the camera, while the scale above goes by the own hero's distance.
  const bool isNear =
      HudHelpers::GroundDistance(camera->Object().Position(), place) <= m_settings.m_invisibleAll;
  // Comes after projection and scaling, because it measures rectangles on the screen.
  ShowWarning();
  HudHelpers::Show(m_containtsRoot, isInFront && isNear && IsClearOfHud(*m_containtsRoot));
}

// Where it stops by the screen's edge it may come under the last seconds' digits, which its words
// would be read through.
void AcBattleGuiStageLandName::ShowWarning() const {
  // Shown first, since KeepWarningOnScreen skips a hidden text; the digits are tested last,
  // against the place where the text ends up.
  HudHelpers::Show(m_txtWarning, m_isAttacked && IsLetterOnScreen());
  KeepWarningOnScreen();
  if (m_txtWarning->Object().IsActiveSelf() &&
      MeetsTheLastSecondsDigits(UiRect::Of(m_txtWarning->Object()).ScreenRect()))
    HudHelpers::Show(m_txtWarning, false);
}

// Half of the letter at least: the warning beside a sliver of it would seem to stand alone.
bool AcBattleGuiStageLandName::IsLetterOnScreen() const {
  const Vec2 letter = UiRect::Of(m_imgIcon->Object()).ScreenRect().Center();
  const Vec2 screen = Screen::Size();
  return letter.x >= 0 && letter.y >= 0 && letter.x <= screen.x && letter.y <= screen.y;
}

// Measured by its words, which are narrower than their line, on the screen that the HUD fills,
// with a margin of 8 of the HUD's units: of the plate's own, a plate shrunk with its distance set
// its words 2 pixels off the window's edge. A hidden warning is left where it was.
void AcBattleGuiStageLandName::KeepWarningOnScreen() const {
  constexpr float kMargin = 8;
  if (!m_txtWarning->Object().IsActiveSelf()) return;
  UiRect& warning = UiRect::Of(m_txtWarning->Object());
  const Rect line = warning.ScreenRect();
  const float toLocal = warning.LocalRect().width / std::max(line.width, 1.0f);
  const float width = std::min(m_txtWarning->PreferredWidth() / toLocal, line.width);
  // Where it would stand at its own place.
  const Vec2 home = line.Center() + (m_warningPlace - warning.AnchoredPosition()) / toLocal;
  // The margin is in canvas units and only sideways: at a scale factor of 1.5 it is 12 pixels.
  const UiCanvas* canvas = UiCanvas::Root(m_txtWarning->Object());
  const Vec2 margin(kMargin * (canvas ? canvas->ScaleFactor() : 1), 0);
  const Vec2 low = Vec2(home.x - width / 2, home.y - line.height / 2) - margin;
  const Vec2 high = Vec2(home.x + width / 2, home.y + line.height / 2) + margin;
  // With home.x at 20, words 60 pixels wide and a margin of 8, low.x is -18 and the shift is 18
  // pixels to the right.
  const Vec2 shift = glm::max(-low, Vec2(0)) - glm::max(high - Screen::Size(), Vec2(0));
  // Built from the warning's own place, not its current one: 18 pixels at 2 units each put it 36
  // units from there. Next frame home takes those 36 units off again, so the result holds steady
  // instead of flipping between shifted and unshifted.
  const Vec2 place = m_warningPlace + shift * toLocal;
  if (place != warning.AnchoredPosition()) warning.SetAnchoredPosition(place);
}

}  // namespace varnex
