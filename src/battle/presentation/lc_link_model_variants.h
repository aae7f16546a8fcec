/*
 * Declares two links that inherit the copying done on creation: one plays its effect on start and
 * can be recycled, the other overrides the generation step to put its model on a trunk.
 */
#pragma once

#include "battle/presentation/lc_link_model.h"
#include "battle/presentation/recyclable.h"
#include "engine/scene/component.h"

namespace varnex {

// A linked particle effect with a life time.
class LcLinkModelParticle : public LcLinkModel, public IRecyclable {
 public:
  static void Describe(Schema<LcLinkModelParticle>& schema);

  virtual void Play();
  virtual void SetParticleEmissionEnable(bool enabled);
  void Suspend() { Object().SetActive(false); }
  void Resume() {
    Object().SetActive(true);
    Play();
  }
  float LifeTime() const { return m_lifeTime; }
  bool IsAutoDestroy() const { return m_isAutoDestroy; }

  // Play reads the flag when it sets its timers, so a change counts from the next Play.
  void SetIsCacheEnabled(bool enabled) override { IsCached = enabled; }
  bool IsActive() const override { return Object().IsActiveSelf(); }
  void Reset() override { Play(); }

  void OnStart() override { Play(); }

 private:
  // 0 for never.
  float m_stopParticleEmitterTime = 0;
  // Counted afresh from each Play.
  float m_lifeTime = 0;
  // Has no effect while IsCached is set.
  bool m_isAutoDestroy = true;
  bool IsCached = false;
};

// A linked model that rides a trunk, which stands beside the link's own object.
class LcLinkModelTrunk final : public LcLinkModel {
 public:
  static void Describe(Schema<LcLinkModelTrunk>& schema);

  const Ref<SceneObject>& InstancedTrunk() const { return m_instancedTrunk; }
  // The link takes over the trunk given here: OnDestroy destroys whichever one it holds.
  void SetInstancedTrunk(SceneObject* trunk) { m_instancedTrunk = trunk; }
  void GenerateSceneObject() override;

  void OnDestroy() override;

 private:
  Ref<SceneObject> template_trunk;
  Ref<SceneObject> m_instancedTrunk;
};

}  // namespace varnex
