#pragma once

#include "outgame/home/top_views.h"

namespace varnex {
class UiButton;
class UiImage;
}  // namespace varnex

namespace varnex::Main::Battle {

class BannerView;
class EnjoyMatchButtonController;
class RankMatchButtonController;

// The top view of the battle tab. Its entries check whether the player may go on, write the view
// arguments and show the next view; after each fade-in it routes on by itself.
class MenuListView final : public BattleTopView {
 public:
  static void Describe(Schema<MenuListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  // True, once the player has been told, when rank rooms are closed to the player's rank.
  bool WarnningTeamMatching();

  void OnStart() override;

 private:
  struct Pair {
    Ref<UiButton> button;
    Ref<SceneObject> item;
  };
  struct MatchEntry;

  Routine Prepare(Observer<bool> answer);
  void SetUpEntries();
  void SetUpCompetition();
  void LockEntriesWithoutScreens();
  void WireMatchEntry(const MatchEntry& entry);
  Observable<> RunMatchEntry(const MatchEntry& entry);
  const MatchEntry* TakeRematch() const;
  void Route();
  Routine PlayUnlock(Pair pair);
  void EndUnlock();

  // Rank.
  Ref<RankMatchButtonController> rankMatchButtonController;
  Ref<UiButton> btnPrepareRankMatch2;
  Ref<UiButton> btnPrepareRankMatch3;
  // A random match with a hero and deck of the player's choosing, picked on rankDeckListView.
  Ref<UiButton> btnRankDeck;
  // Enjoy, three on three and two on two. Element 0 of each list is the entry's item in the list.
  Ref<EnjoyMatchButtonController> enjoyMatchButtonController;
  Ref<UiButton> btnEnjoyMatchJoin;
  Ref<UiButton> btnEnjoyMatchCreate;
  std::vector<Ref<SceneObject>> enjoymatches;
  Ref<EnjoyMatchButtonController> twoOnTwoButtonController;
  Ref<UiButton> btnEnjoyMatchJoin02;
  Ref<UiButton> btnEnjoyMatchCreate02;
  std::vector<Ref<SceneObject>> enjoymatches02;
  // Tournaments.
  Ref<UiButton> btnCompe;
  Ref<UiImage> imgCompe;
  Ref<SceneObject> imgCompeClosed;
  std::vector<Ref<SceneObject>> compematches;
  // Custom rooms, single battles and the replays.
  Ref<UiButton> btnJoinCustomRoom;
  Ref<UiButton> btnCreateCustomRoom;
  Ref<UiButton> btnSelectSingleHero;
  Ref<UiButton> btnReplay;
  // Rankings.
  Ref<SceneObject> rankingButton;
  Ref<SceneObject> imgRankedSeason;
  Ref<SceneObject> imgCountingSeason;
  Ref<SceneObject> guildRankingButton;
  Ref<SceneObject> guildRankingRankedImage;
  Ref<SceneObject> guildRankingCountingImage;
  Ref<SceneObject> rankingseasonButton;
  // The views that the entries open. Those of screens that the scene lacks leave their entries off.
  Ref<MainContentView> waitingRankMatch;
  Ref<MainContentView> battleRoomIdView;
  Ref<MainContentView> menuInputRoomId;
  Ref<MainContentView> arenaRoomView;
  Ref<MainContentView> rankDeckListView;
  Ref<MainContentView> menuCustomStage;
  Ref<MainContentView> menuChallengePanel00;
  Ref<MainContentView> singleBattleView;
  Ref<MainContentView> replayView;

  // The rank, enjoy and two-on-two entries, as OnStart wires them.
  std::vector<MatchEntry> m_matchEntries;
  int currentRankArenaId = 0;
  int currentEnjoyArenaId = 0;
  int currentEnjoyArenaId02 = 0;
  Ref<SceneObject> imgBattleMenuUnlock;
  Pair m_unlock;
};

}  // namespace varnex::Main::Battle
