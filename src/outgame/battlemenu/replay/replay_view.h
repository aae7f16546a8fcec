#pragma once

#include "engine/base/color.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Replay {

// One place of a team in a recorded battle; an empty place shows that nobody held it.
class PlayerComponent final
    : public Main::Common::FixedListPanelComponent<Ptr<structure::BattleReplayPlayer>> {
 public:
  static void Describe(Schema<PlayerComponent>& schema);
  void SetData(const Ptr<structure::BattleReplayPlayer>& player) override;
  void OnStart() override;

 private:
  void OpenProfile();

  Ref<UiText> txtUserName;
  Ref<UiImage> imgUserIcon;
  Ref<UiImage> imgUserRank;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgCard01;
  Ref<UiImage> imgCard02;
  Ref<UiImage> imgCard03;
  Ref<UiImage> imgCard04;
  Ref<UiImage> imgBackGround;
  Ref<UiImage> imgBackGroundLine;
  Ref<SceneObject> imgNoData;
  // Blue, then red.
  std::vector<Color> teamFont;
  std::vector<Color> background;
  std::vector<Color> backgroundLine;
};

class PlayerList final
    : public Main::Common::FixedListPanel<PlayerComponent, Ptr<structure::BattleReplayPlayer>> {
 public:
  void SetData(std::vector<Ptr<structure::BattleReplayPlayer>> players);
};

// One recorded battle: when, what kind, the lands held and both teams, and its play buttons.
class ReplayComponent final
    : public Main::Common::FixedListPanelComponent<Ptr<structure::BattleReplayInfo>> {
 public:
  static constexpr int ARCORE_PRIVACY_POLICY_VALUE = 1;
  // The teams' group ids.
  static constexpr int kBlue = 1;
  static constexpr int kRed = 2;

  static void Describe(Schema<ReplayComponent>& schema);
  static bool IsARReplayEnabled();
  // A custom battle longer than the standard battle time cannot be replayed.
  static bool _canPlayReplay(const structure::BattleReplayInfo& replay);

  void SetData(const Ptr<structure::BattleReplayInfo>& replay) override;
  void RunARReplay();
  void OnStart() override;

 private:
  static Ptr<structure::BattleReplayPlayer> EmptyPlace(int groupId);

  void OnReplay();
  void OnARReplay();
  void Play(bool inAR);

  Ref<UiImage> imgScore01;
  Ref<UiImage> imgScore02;
  Ref<UiText> txtBattleDate;
  Ref<UiText> txtBattleType;
  Ref<PlayerList> playerList01;
  Ref<PlayerList> playerList02;
  Ref<UiButton> btnReplay;
  Ref<UiButton> btnARReplay;
  // Made with the row, as a row that its list fills while hidden is filled before it is created.
  Ptr<structure::BattleReplayPlayer> blueEmpty = EmptyPlace(kBlue);
  Ptr<structure::BattleReplayPlayer> redEmpty = EmptyPlace(kRed);
};

class ReplayList final
    : public Main::Common::FixedListPanel<ReplayComponent, Ptr<structure::BattleReplayInfo>> {
 public:
  static void Describe(Schema<ReplayList>& schema);

  void SetData(std::vector<Ptr<structure::BattleReplayInfo>> replays);

 private:
  // The list's title, which shows only above rows.
  Ref<SceneObject> heading;
};

// The featured and the latest recorded battles.
class ReplayView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<ReplayView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  int FeaturedCount = 4;
  int LatestCount = 10;
  Ref<ReplayList> featuredList;
  Ref<ReplayList> latestList;
  Ref<UiText> txtOwnName;
  // Says so while the server has recorded no battle yet.
  Ref<SceneObject> goNoReplays;
};

}  // namespace varnex::Main::Battle::Replay
