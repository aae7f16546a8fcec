#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"

#include "app/config_param.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/target_queries.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiBuffDebuffPopup::Describe(Schema<AcBattleGuiBuffDebuffPopup>& schema) {
  schema.VARNEX_FIELD(m_txtDamage).Required();
  schema.VARNEX_FIELD(m_containtsRoot).Required();
  schema.VARNEX_FIELD(m_twPos).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
  schema.VARNEX_FIELD(m_randomEmitPositionRangeX);
  schema.VARNEX_FIELD(m_randomEmitPositionRangeY);
  schema.VARNEX_FIELD(m_duration);
  schema.VARNEX_FIELD(m_offset);
  schema.VARNEX_FIELD(m_minScale);
  schema.VARNEX_FIELD(m_scalingThreshold);
  schema.VARNEX_FIELD(m_invisibleAll);
}
VARNEX_COMPONENT(AcBattleGuiBuffDebuffPopup);

void AcBattleGuiBuffDebuffPopup::OnCreate() {
  m_pathStart = m_twPos->from;
  m_pathEnd = m_twPos->to;
}

bool AcBattleGuiBuffDebuffPopup::Emit(SceneObject* hero, Camera* camera, std::string text,
                                      Color lowQualityColor) {
  using namespace AcConfigQualityLevelDefine;
  if (!hero) return false;
  m_transformLink = hero;
  m_mainCameraLink = camera;
  m_LifeTime = m_duration;
  m_txtDamage->SetText(std::move(text));
  if (!AcConfigParam::IsEnableQualityLevel(ENABLE_FONT_OUTLINE)) {
    m_txtDamage->SetColor(lowQualityColor);
  }

  const Vec2 shift{Random::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX),
                   Random::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY)};
  m_twPos->from = m_pathStart + shift;
  m_twPos->to = m_pathEnd + shift;
  m_twPos->Replay();
  if (AcConfigParam::IsEnableQualityLevel(ENABLE_GUI_DAMAGE_TWEEN_ALPHA)) {
    m_twAlpha->Replay();
  } else {
    m_twAlpha->SetValue(1);
  }
  Place();
  return true;
}

void AcBattleGuiBuffDebuffPopup::OnUpdate() {
  if (m_LifeTime <= 0) return Suspend();
  m_LifeTime -= Time::Delta();
  Place();
}

void AcBattleGuiBuffDebuffPopup::Place() {
  if (!m_transformLink || !m_mainCameraLink) return Suspend();
  const Vec3 hero = m_transformLink->Position();
  bool isInFront = false;
  float depth = 0;
  const Vec2 place = AcBattleUtility::ConvertWorldToGuiPosition(
      hero + m_offset, isInFront, depth, UiRect::Of(*Object().Parent()), *m_mainCameraLink);
  if (!isInFront) return Suspend();
  Object().SetLocalPosition(Vec3(place, 0));

  const SceneObject& eye = m_mainCameraLink->Object();
  if (AcBattleController::IsARReplay()) Object().SetLocalEulerAngles({0, 0, -eye.EulerAngles().z});
  const float distance = Length(WithY(hero - eye.Position(), 0));
  m_containtsRoot->SetActive(distance < m_invisibleAll);
  const float scale = m_scalingThreshold / std::max(distance, m_scalingThreshold);
  Object().SetLocalScale(Vec3(std::max(scale, m_minScale)));
}

}  // namespace varnex
