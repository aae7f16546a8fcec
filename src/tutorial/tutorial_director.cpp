/*
 * Passes the screens' tutorial requests on to AcTutorialManager and AcBattleTutorialBase through
 * one object without state, registered during static initialisation.
 */
#include "common/tutorial_director.h"

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

// Hands the requests of the screens below to the tutorial's manager.
class ManagerDirector final : public ITutorialDirector {
 public:
  bool HasFinished(structure::TutorialId id) const override {
    return AcTutorialManager::IsFinished(id);
  }

  Observable<> LoadProgress() override { return AcTutorialManager::GetTutorialProgress(); }

  Observable<> Play(structure::TutorialId id, bool skipIfPlayed, bool isUpdateProgress) override {
    return AcTutorialManager::Instance()->PlayTutorialAsObservable(id, skipIfPlayed,
                                                                   isUpdateProgress);
  }

  void PlayHomeTours() override { AcTutorialManager::Instance()->PlayAllHomeTutorial(); }
  // SkipBattleTutorial is a std::function member that starts as an empty lambda, so a skip before
  // a lesson sets it does nothing.
  void SkipBattle() override { AcTutorialManager::Instance()->SkipBattleTutorial(); }
  bool IsTeachingBattle() const override { return AcBattleTutorialBase::IsValid(); }
};

// Stays above kRegistered: statics of one source file are initialised from top to bottom.
ManagerDirector kDirector;
const bool kRegistered = RegisterTutorialDirector(kDirector);

}  // namespace
}  // namespace varnex
