#pragma once

#include <array>

#include "battle/flow/battle_manager_base.h"
#include "engine/reactive/subject.h"
#include "protocol/structure/tutorial.h"

namespace varnex {

// Runs the tutorial's battle on this device alone: no relay, no host clock, no snapshots. It asks
// the director for the lessons one after another and gives them bots, the clock and the end.
class AcBattleManagerTutorial final : public AcBattleManagerBase {
 public:
  using Callback = std::function<void(AcBattleHeroControl*)>;

  // The manager of the running battle, if it is the tutorial's.
  static Ref<AcBattleManagerTutorial> Current();

  // The lessons' services
  void CreateDummyPlayer(Ptr<structure::Player> info, Vec3 position, Quat rotation,
                         Callback callback, Callback beforeLoadingCallback = {});
  void CreateAiPlayer(Ptr<structure::Player> info, Vec3 position, Quat rotation,
                      std::string aAiFile, int aAiLevel, Callback callback,
                      Callback beforeLoadingCallback = {});
  void RemoveAllDummyPlayer();
  void StopGame();
  void ResumeGame();
  void SetGameTimer(float seconds);
  void EndGame();
  void DisableAllLand();
  Observable<> OnExecuteSkipAsObservable() const { return m_executeSkipSubject.AsObservable(); }

  // The lesson flow. The skips run only from the director's skip action.
  void StartSequentialTutorial(bool aIsProgressUpdate, bool aSkipIfPlayed);
  void SkipBaseOperationTutorial();
  void SkipTeamBattleTutorial();

 private:
  // Every land that the player's team lacks becomes the player's, as a skip wins the last battle.
  void CaptureAllLandsForPlayer();
  void _onStart() override;
  // A tutorial played again, which records nothing, is left by the settings menu's exit: with the
  // gear hidden, the back key opens that menu.
  void _onUpdate() override;
  // Keeps the rules of the game status: the tutorial battle set none.
  void _onDestroy() override;

  Routine StateStart();
  Ptr<structure::Player> CreatePlayerInfo() const;
  Routine StateCreatePlayer(Ptr<structure::Player> info, Vec3 position, Quat rotation,
                            std::string aiFile, int aiLevel, Callback callback,
                            Callback beforeLoadingCallback);
  Observable<> PlayLessons(std::vector<structure::TutorialId> lessons);
  Observable<> FinalStep();
  Routine StateBaseOperationSkip();
  Routine StateWaitSkip();
  Routine StateSkipTeamBattleTutorial();
  void ExitToSource();

  Ptr<structure::Player> m_playerInfo;
  int m_dummyPlayerIndex = 1;
  std::array<int, 3> m_groupCount{0, 1, 0};
  Subscription m_execTutorial;
  bool m_isProgressUpdate = true;
  bool m_skipIfPlayed = true;
  bool m_isInDataChipTutorial = false;
  ResultSubject<> m_executeSkipSubject;
};

}  // namespace varnex
