#include "battle/hud/markers/battle_gui_player_damage_manager.h"

#include <algorithm>
#include <iterator>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/players/combat_notices.h"
#include "battle/presentation/camera/camera_effect_manager.h"
#include "battle/presentation/screen_clearance.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/base/time.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr Vec3 OFFSET_POSITION{0, 0.8f, 0};
constexpr float kGlitchOnHit = 0.6f;
// Keeps a hit that is exactly on a threshold from falling short by rounding.
constexpr float kRatioSlack = 0.001f;

float SizeOfHit(float power, float basePower) {
  const auto thresholds = AcMasterDataAll::GetById("HR_HITSTOP_RATIO");
  const auto sizes = AcMasterDataAll::GetById("HR_HITUI_SCALE");
  if (!thresholds || !sizes) return 1;
  const float ratio = basePower > 0 ? power / basePower + kRatioSlack : 1;
  int param = 1;
  while (param < AcMasterDataAll::NUM_PARAMS && ratio >= TunableOf({"HR_HITSTOP_RATIO", param + 1}))
    ++param;
  return TunableOf({"HR_HITUI_SCALE", param});
}

std::string LabelOf(bool isWeak, bool isHeal) {
  if (isHeal) return AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_MARK_HEAL"));
  return isWeak ? AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_PLAYER_DAMAGE")) : "";
}

}  // namespace

void AcBattleGuiPlayerDamageManager::Describe(Schema<AcBattleGuiPlayerDamageManager>& schema) {
  schema.VARNEX_FIELD(m_pfbDamage).Required();
  schema.VARNEX_FIELD(m_colHeal);
  schema.VARNEX_FIELD(m_colDamage);
  schema.VARNEX_FIELD(m_damageViewDistanceReplay);
  schema.VARNEX_FIELD(m_InitCacheObjectNum);
  // After the numbers have followed their heroes.
  schema.UpdateOrder(UpdateOrder::kWorldLabels + 1);
}
VARNEX_COMPONENT(AcBattleGuiPlayerDamageManager);

void AcBattleGuiPlayerDamageManager::OnCreate() {
  Singleton::OnCreate();
  for (int i = 0; i < m_InitCacheObjectNum; ++i) AddWidget().Object().SetActive(false);
}

AcBattleGuiPlayerDamage& AcBattleGuiPlayerDamageManager::AddWidget() {
  return *m_CachedDamageObjects.emplace_back(Instantiate(*m_pfbDamage, &Object()));
}

std::vector<const AcBattleGuiPlayerDamage*> AcBattleGuiPlayerDamageManager::ShownBut(
    const AcBattleGuiPlayerDamage& coming) const {
  std::vector<const AcBattleGuiPlayerDamage*> shown;
  for (const AcBattleGuiPlayerDamage* number : m_CachedDamageObjects) {
    if (number != &coming && number->IsShown()) shown.push_back(number);
  }
  return shown;
}

AcBattleGuiPlayerDamage& AcBattleGuiPlayerDamageManager::FreeWidget() {
  for (AcBattleGuiPlayerDamage* widget : m_CachedDamageObjects) {
    if (!widget->Object().IsActiveSelf()) return *widget;
  }
  return AddWidget();
}

bool AcBattleGuiPlayerDamageManager::EmitDamage(SceneObject* node, int damage, float calcPower,
                                                float basePower, bool isWeak, bool isOwner,
                                                bool isHero, bool isHeal, bool overrideOffset,
                                                const Vec3& offset) {
  if (!IsValid() || !node || !AcBattleUtility::IsBattleRunning()) return false;
  AcBattleGuiPlayerDamageManager& self = *Instance();
  AcBattleGuiPlayerDamage& widget = self.FreeWidget();
  if (!self.m_shape) {
    widget.Object().SetActive(true);
    self.m_shape = widget.Measure();
  }
  TextObstacles obstacles = AcBattleGuiKeepClear::ObstaclesOfTexts();
  std::ranges::copy(obstacles.numbersOnly, std::back_inserter(obstacles.markers));
  widget.EmitDamage({.target = node,
                     .offset = overrideOffset ? offset : OFFSET_POSITION,
                     .amount = damage,
                     .size = SizeOfHit(calcPower, basePower),
                     .label = LabelOf(isWeak, isHeal),
                     .color = isHeal ? self.m_colHeal : self.m_colDamage,
                     .shape = *self.m_shape,
                     .others = self.ShownBut(widget),
                     .plates = obstacles.plates,
                     .plateMotions = obstacles.plateMotions,
                     .keptOff = obstacles.markers,
                     .hud = obstacles.hud});

  const bool isOwnHeroHurt =
      isHero && isOwner && !isHeal && !AcBattleController::IsReplayOrSpectate();
  if (isOwnHeroHurt &&
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_GLITCH))
    self.SetGlitch(kGlitchOnHit);
  return true;
}

// The jitter fades in real time: the game clock stands still while a lesson holds the battle,
// and would leave the picture torn for as long as the lesson is read.
void AcBattleGuiPlayerDamageManager::OnUpdate() {
  if (m_glitchPower > 0) SetGlitch(m_glitchPower - Time::UnscaledDelta());
}

// Heroes thrown about and the camera's swings bring plates and other numbers onto a number after it
// started clear of them, or found no room to: it moves off them, the plates as they now stand and
// the numbers already settled, oldest first, so that the younger gives way.
void AcBattleGuiPlayerDamageManager::OnLateUpdate() {
  m_shown.clear();
  for (AcBattleGuiPlayerDamage* number : m_CachedDamageObjects) {
    if (number->Object().IsActiveSelf()) number->Follow();
    if (number->IsShown()) m_shown.push_back(number);
  }
  if (m_shown.empty()) return;
  std::ranges::stable_sort(m_shown, {}, &AcBattleGuiPlayerDamage::RemainingLife);
  const UiRect& space = UiRect::Of(Object());
  // The boxes that hold the plates tell at once whether any number may meet one; their parts are
  // worked out only then.
  const std::vector<Rect>* reaches = AcBattleGuiPlayerNameManager::StandingPlateReaches();
  if (reaches && AreAllClear(space, *reaches)) return;
  m_plates = ScreenClearance::BeyondTheScreen(space);
  for (const Rect& plate : AcBattleGuiPlayerNameManager::ShownPlateBoxes()) {
    if (const std::optional<Rect> box = ScreenClearance::FromScreen(space, plate))
      m_plates.push_back(*box);
  }
  m_settled.clear();
  for (AcBattleGuiPlayerDamage* number : m_shown) {
    number->GiveWay(m_plates, m_settled);
    m_settled.push_back(number->Box());
  }
}

std::vector<Rect> AcBattleGuiPlayerDamageManager::ShownScreenBoxes() {
  std::vector<Rect> boxes;
  if (!IsValid()) return boxes;
  const UiRect& space = UiRect::Of(Instance()->Object());
  for (const AcBattleGuiPlayerDamage* number : Instance()->m_CachedDamageObjects) {
    if (!number->IsShown()) continue;
    boxes.push_back(ScreenClearance::ToScreen(space, number->Box()));
  }
  return boxes;
}

// As most are: each whole on the screen, clear of the boxes that hold the plates, of each other and
// of the followed hero's outline.
bool AcBattleGuiPlayerDamageManager::AreAllClear(const UiRect& space,
                                                 const std::vector<Rect>& reaches) const {
  const Vec2 screen = Screen::Size();
  for (size_t each = 0; each < m_shown.size(); ++each) {
    const Rect& box = m_shown[each]->Box();
    const Rect shown = ScreenClearance::ToScreen(space, box);
    if (shown.x < 0 || shown.y < 0 || shown.Max().x > screen.x || shown.Max().y > screen.y)
      return false;
    if (std::ranges::any_of(reaches, [&](const Rect& reach) { return shown.Overlaps(reach); }))
      return false;
    for (size_t older = 0; older < each; ++older) {
      if (box.Overlaps(m_shown[older]->Box())) return false;
    }
    if (std::ranges::any_of(m_shown[each]->FollowedOutline(),
                            [&](const Rect& outline) { return box.Overlaps(outline); }))
      return false;
  }
  return true;
}

// Put away with its HUD, the manager no longer fades the jitter, so it ends it at once.
void AcBattleGuiPlayerDamageManager::OnDisable() {
  if (m_glitchPower > 0) SetGlitch(0);
}

void AcBattleGuiPlayerDamageManager::SetGlitch(float power) {
  m_glitchPower = power;
  GlitchEffect* glitch = AcCameraEffectManager::Glitch();
  if (!glitch) return;
  glitch->scanLineJitter = power;
  glitch->SetEnabled(power > 0);
}

namespace {

const bool kHearsNotices =
    HearNotice<DamageShown>([](SceneObject* node, int damage, float calcPower, float basePower,
                               bool isWeak, bool isOwner, bool isHero, bool isHeal,
                               bool overrideOffset, const Vec3& offset) {
      AcBattleGuiPlayerDamageManager::EmitDamage(node, damage, calcPower, basePower, isWeak,
                                                 isOwner, isHero, isHeal, overrideOffset, offset);
    }) &&
    HearNotice<DamageViewDistanceWatching>(
        [] { return AcBattleGuiPlayerDamageManager::GetDamaveViewDistanceReplay(); }) &&
    HearNotice<NumbersShown>([] { return AcBattleGuiPlayerDamageManager::ShownScreenBoxes(); });

}  // namespace

}  // namespace varnex
