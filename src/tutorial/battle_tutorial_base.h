#pragma once

#include <functional>
#include <vector>

#include "core/singleton.h"
#include "engine/reactive/subject.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleManagerTutorial;
struct AcMasterDataSingleBotRecord;
namespace LessonKit {
class WaitingEnemies;
}

// The battle lesson that is being taught: a component on the lesson's template, placed in the
// battle scene by the director. Each step operation starts a routine and returns the signal that
// the routine gives when it is done.
class AcBattleTutorialBase : public Singleton<AcBattleTutorialBase> {
 public:
  // One tutorial camera, as a template sets it.
  struct CameraParam {
    static void Describe(Schema<CameraParam>& schema);

    Ref<SceneObject> target;
    float fov = 30;
    float posInter = 4;
    float rotInter = 4;
    float fovInter = 3;
    float anchorPosInter = 4;
  };

  // Whether a skip of the first lessons may go on now.
  virtual bool CanSkip() { return true; }
  static void SetTutorialCamera(const CameraParam& param);

 protected:
  // Starts the step and gives its signal, which fires once when the step is done.
  Observable<> RunStep(Routine step, ResultSubject<>& signal);
  static Ref<AcBattleHeroControl> Hero();
  static Ref<AcBattleManagerTutorial> Manager();

 private:
  Routine Signal(Routine step, ResultSubject<>* signal);
};

// A lesson fought three against three: it brings in the bots, once.
class AcBattleTeamTutorialBase : public AcBattleTutorialBase {
 public:
  // Leaves the game stopped.
  Routine StateSetupBattle();
  // The bots' battle, running, with the cards and the hero skill blocked; the lands keep their
  // owners. `reopenStick` gives the stick back all its input.
  Routine StateBotBattleSetup(bool recomputeStats, bool reopenStick);
  static Ptr<structure::Player> CreateDummyPlayerInfo(const AcMasterDataSingleBotRecord& bot,
                                                      int groupId);
  // On the template: loads the bots' heroes, which the first team lesson makes behind the white.
  void Prepare() const;

 protected:
  // Waits until `met` holds. The enemies keep to their lands, and a player who does not go there
  // would wait for ever: after a while the nearest enemy walks up to the hero, and fights for
  // itself again once it is close; the hero, let go of, turns to it then. With `waiting`, the
  // enemies near the hero wait instead, the coming one too once it is close.
  Routine WaitMeetingAnEnemy(std::function<bool()> met,
                             LessonKit::WaitingEnemies* waiting = nullptr);

  std::vector<int> m_friendBotIds{2, 3};
  std::vector<int> m_enemyBotIds{1, 4, 5};

 private:
  Routine CreateBots(std::vector<int> botIds, int groupId, int firstPointId);
};

}  // namespace varnex
