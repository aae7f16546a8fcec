#pragma once

#include <array>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/structure/single_board.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Single {

using ChallengeState = structure::SingleChallenge::State;

// A cell of a hero's board: one challenge, or the reward at the end of a row or a column.
struct ChallengePanelItem {
  bool rightEnd = false;
  bool bottomEnd = false;
  int rewardId = 0;
  int challengeHeroId = 0;
  int challengeNo = 0;
  bool isLock = false;
  ChallengeState state = ChallengeState::NONE;
  bool exeAnimFlash = false;
  bool exeAnimBingo = false;
};

// Its button stores the challenge, and the layout then opens the challenge's information.
class ChallengePanel final : public Main::Common::FixedListPanelComponent<ChallengePanelItem> {
 public:
  static void Describe(Schema<ChallengePanel>& schema);

  void SetData(const ChallengePanelItem& item) override;
  void OnStart() override;

 private:
  void ShowReward(const Ref<UiText>& count, const Ref<UiImage>& icon, int rewardId);

  Ref<SceneObject> objRightEnd;
  Ref<UiText> txtRewardCountR;
  Ref<UiImage> imgRewardR;
  Ref<SceneObject> objBottomEnd;
  Ref<UiText> txtRewardCountB;
  Ref<UiImage> imgRewardB;
  Ref<SceneObject> objChallenge;
  Ref<UiText> txtNo;
  Ref<SceneObject> imgLock;
  Ref<SceneObject> imgClear;
  Ref<SceneObject> imgBingo;
  Ref<SceneObject> imgFlash;
  Ref<UiButton> btnSubmit;
  Ref<UiImage> imgHero;
  // Where the hero picture lies for challenge 0.
  Vec2 upperLeft{0};
};

class ChallengeList final
    : public Main::Common::FixedListPanel<ChallengePanel, ChallengePanelItem> {};

// A hero's sixteen challenges with the rewards of their rows and columns. Each time it is shown
// it reports the challenges won since, and plays their completion and bingo.
class SingleBattleView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<SingleBattleView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  // Rebuilds the board, and gives the numbers of the challenges won but not yet reported.
  std::vector<int> SetData(int heroId);

  void OnStart() override;

 private:
  Routine Prepare(Observer<bool> answer);
  Routine Present();
  Routine LoadEffects();
  void SetEffectsActive(bool active);
  void RefreshUser();
  void Refresh() { challengeList->UpdateItems(); }

  Ref<ChallengeList> challengeList;
  // Seconds of the bingo marks, the flashes, the lights and the title.
  std::array<float, 4> animTime{0.8f, 0.8f, 0.8f, 1.2f};
  Ref<SceneObject> imgLineLightHorizontal;
  Ref<SceneObject> imgLineLightVertical;
  Ref<SceneObject> imgBingoTitle;
  std::vector<int> challengeNoBingo;
  std::vector<int> challengeNoFlash;
  std::vector<int> lineNoFlash;
  int singleHeroId = 0;
  RoutineHandle m_presentation;
};

}  // namespace varnex::Main::Battle::Single
