/*
 * Adds timing to a linked particle effect, and a second object, the trunk, to a linked model. Play
 * may run again at any time and restarts its timers; the trunk link builds on the base's copy and
 * then moves it.
 */
#include "battle/presentation/lc_link_model_variants.h"

#include "core/async/routine_helpers.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/scene/schema.h"

namespace varnex {

void LcLinkModelParticle::Describe(Schema<LcLinkModelParticle>& schema) {
  schema.Extends<LcLinkModel>();
  schema.VARNEX_FIELD(m_stopParticleEmitterTime);
  schema.VARNEX_FIELD(m_lifeTime);
  schema.VARNEX_FIELD(m_isAutoDestroy);
}
VARNEX_COMPONENT(LcLinkModelParticle);

void LcLinkModelParticle::Play() {
  Object().SetActive(true);
  // Drops the timers of an earlier play, which would otherwise suspend or silence this one too
  // soon.
  StopAllRoutines();
  SetParticleEmissionEnable(true);
  // Caching wins over m_isAutoDestroy, so a cached effect survives to be played again.
  if (IsCached) {
    BehaviourExtension::CallAfterTime(this, m_lifeTime, [this] { Suspend(); });
  } else if (m_isAutoDestroy) {
    Destroy(&Object(), m_lifeTime);
  }
  if (m_stopParticleEmitterTime > 0)
    BehaviourExtension::CallAfterTime(this, m_stopParticleEmitterTime,
                                      [this] { SetParticleEmissionEnable(false); });
}

void LcLinkModelParticle::SetParticleEmissionEnable(bool enabled) {
  LcUtility::SetParticleEmitEnable(&Object(), enabled);
}

void LcLinkModelTrunk::Describe(Schema<LcLinkModelTrunk>& schema) {
  schema.Extends<LcLinkModel>();
  schema.VARNEX_FIELD(template_trunk);
}
VARNEX_COMPONENT(LcLinkModelTrunk);

void LcLinkModelTrunk::GenerateSceneObject() {
  LcLinkModel::GenerateSceneObject();
  if (!template_trunk) return;
  m_instancedTrunk = Instantiate(*template_trunk);
  if (!InstancedSceneObject()) return;
  const Keep keep = Object().Parent() ? Keep::LocalPose : Keep::WorldPose;
  m_instancedTrunk->SetParent(Object().Parent(), keep);
  // Moves the model from under the link to under the trunk.
  InstancedSceneObject()->SetParent(m_instancedTrunk, keep);
}

// Neither object is a child of the link once the trunk is set up, so both are destroyed by hand.
void LcLinkModelTrunk::OnDestroy() {
  Destroy(InstancedSceneObject());
  Destroy(m_instancedTrunk);
}

}  // namespace varnex
