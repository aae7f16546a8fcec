/*
 * Two scene singletons show that the hero's attribute has changed: one opens a coloured panel, the
 * other flies an icon from a given object to the own hero's name plate. Both are driven through
 * static methods that do nothing without an instance, and both get the icon from
 * AcBattleGuiResourceHolder through a callback. Each hides its picture again in a tween callback
 * registered in OnCreate, so callers have nothing to close.
 */
#include "battle/hud/controls/attribute_change.h"

#include "assets/presentation/ac_color_define.h"
#include "assets/ui/tween_list.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "engine/anim/tween/tweens.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcBattleGuiDeciAttributeChange::Describe(Schema<AcBattleGuiDeciAttributeChange>& schema) {
  schema.VARNEX_FIELD(m_uiImgAttribute).Required();
  schema.VARNEX_FIELD(m_imgBg).Required();
  schema.VARNEX_FIELD(m_twTarget);
  schema.VARNEX_FIELD(m_twgrpOpen);
}
VARNEX_COMPONENT(AcBattleGuiDeciAttributeChange);

void AcBattleGuiDeciAttributeChange::OnCreate() {
  Singleton::OnCreate();
  m_twTarget.Initialize(true);
  m_twgrpOpen.Initialize();
  m_twgrpOpen.RegistTweenListEndCallback(this, [this] { m_twTarget.SetIsTargetActive(false); });
}

void AcBattleGuiDeciAttributeChange::Open(EAttributeType attribute) {
  if (!IsValid()) return;
  AcBattleGuiDeciAttributeChange& self = *Instance();
  self.m_twTarget.Initialize(true);
  AcBattleGuiResourceHolder::GetCardAtrributeSprite(attribute,
                                                    HudHelpers::Into(self.m_uiImgAttribute));
  HudHelpers::Tint(self.m_imgBg, AcColorDefine::GetColorAttribute(attribute));
  // The target goes on before the group plays, because the group's end callback switches it off.
  // In the other order, a group that ended at once would leave the panel showing.
  self.m_twTarget.SetIsTargetActive(true);
  self.m_twgrpOpen.Play(true);
}

void AcBattleGuiAttributeChangeNaviEffect::Describe(
    Schema<AcBattleGuiAttributeChangeNaviEffect>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_twPos).Required();
  schema.VARNEX_FIELD(m_twgrpPlay);
  schema.VARNEX_FIELD(m_fromOffset);
  schema.VARNEX_FIELD(m_toOffset);
}
VARNEX_COMPONENT(AcBattleGuiAttributeChangeNaviEffect);

void AcBattleGuiAttributeChangeNaviEffect::OnCreate() {
  Singleton::OnCreate();
  m_imgIcon->SetEnabled(false);
  m_twPos->Finished().Subscribe(this, [this] { m_imgIcon->SetEnabled(false); });
}

void AcBattleGuiAttributeChangeNaviEffect::Play(EAttributeType attribute, const SceneObject& from) {
  const SceneObject* to = AcBattleGuiPlayerNameManager::GetAttributeIconTransformOwner();
  if (!IsValid() || !to) return;
  const Ref<AcBattleGuiAttributeChangeNaviEffect> self = Instance();
  // Both ends belong to other objects, so their world positions are turned into this object's
  // local space before the offset is added in x and y. A local point of (100, 40, 0) with an
  // offset of (10, 5) gives (110, 45, 0).
  self->m_twPos->from =
      self->Object().InverseTransformPoint(from.Position()) + Vec3(self->m_fromOffset, 0);
  self->m_twPos->to =
      self->Object().InverseTransformPoint(to->Position()) + Vec3(self->m_toOffset, 0);
  AcBattleGuiResourceHolder::GetCardAtrributeSprite(attribute,
                                                    [self, attribute](const Ptr<Texture>& sprite) {
                                                      // The image may arrive after the effect has left the
                                                      // scene, so the Ref is tested first.
                                                      if (self) self->Fly(sprite, attribute);
                                                    });
}

void AcBattleGuiAttributeChangeNaviEffect::Fly(const Ptr<Texture>& sprite,
                                               EAttributeType attribute) {
  m_imgIcon->SetSprite(sprite);
  m_imgIcon->SetColor(AcColorDefine::GetColorAttribute(attribute));
  // Enabled only after the sprite and colour are set, so that the icon of the last flight does not
  // flash up.
  m_imgIcon->SetEnabled(true);
  m_twPos->PlayForward();
  m_twgrpPlay.Play(true);
}

}  // namespace varnex
