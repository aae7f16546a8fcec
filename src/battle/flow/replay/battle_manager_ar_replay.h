#pragma once

#include "battle/flow/replay/battle_manager_replay.h"

namespace varnex {

// A replay on a stage that the watcher anchors to a surface in the camera's picture. The heroes
// are made before the records flow; the recording then starts at its first team appearance.
class AcBattleManagerARReplay final : public AcBattleManagerReplay {
 public:
  struct SequenceContext {
    Ref<AcBattleHeroControl> Team1TopHeroControl;
    Ref<AcBattleHeroControl> Team2TopHeroControl;
    Ptr<Clip> Team1CameraAnimationClip;
    Ptr<Clip> Team2CameraAnimationClip;
    Ptr<Clip> EventAnimationClip;
  };

 private:
  Routine StateBattleReplay(AcGameStatus::ReplayGame replay) override;
  Routine PrepareSequence(std::vector<Ptr<structure::Player>> blue,
                          std::vector<Ptr<structure::Player>> red, Ptr<SequenceContext> context);
  Routine StartArSetupSequence(Ptr<SequenceContext> context);
  Routine StartInitialHeroAnimation(Ptr<SequenceContext> context);
  Routine StartGameStartCall();
  void ShowArError(int errorType);
};

}  // namespace varnex
