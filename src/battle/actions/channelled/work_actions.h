#pragma once

#include "battle/actions/channelled/channelled_action.h"

namespace varnex {

class AcHeroActionWork;

// Keeps a work on those who were in its area when the hold began, wherever they go.
class WorkAction : public ChannelledAction {
 protected:
  explicit WorkAction(Ptr<AcHeroActionWork> work) : m_work(std::move(work)) {}

  void StartInternal() override;
  void CancelInternal() override;

 private:
  Ptr<AcHeroActionWork> m_work;
  BattleObjectList m_targets;
};

// Lessens damage and prevents staggers.
class AcHeroActionContinueGuard final : public WorkAction {
 public:
  explicit AcHeroActionContinueGuard(const Parameter& slot);

 private:
  void Initialize() override;
  void StartInternal() override;
  void CancelInternal() override;
  void ShowBarrier(bool isShown) const;

  Ref<SceneObject> m_barrier;
};

// Makes a land grow faster.
class AcHeroActionContinueLandExpansion final : public WorkAction {
 public:
  explicit AcHeroActionContinueLandExpansion(const Parameter& slot);

 private:
  void StartInternal() override;
};

}  // namespace varnex
