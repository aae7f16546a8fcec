#pragma once

#include <array>
#include <functional>

#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "outgame/home/main_content_view.h"
#include "protocol/common/regulation.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex {

// The custom battle room formed at a gate: both teams with their heroes and decks, the audience,
// the room's rules, the host's start buttons and the side change. Members whose hero role or
// cards repeat within a team are marked while the rules forbid that.
class AcLobbyGuiCustomRoomView final : public Main::Common::MainContentView {
 public:
  // Index 0 for the blue team (group 1), 1 for the red one.
  using TeamLists = std::array<std::vector<int>, 2>;

  static void Describe(Schema<AcLobbyGuiCustomRoomView>& schema);

  void Ready(const Ptr<message::PshCustomRoom>& push, std::function<void()> onBattleStart);
  void UpdateRoomInfo(const Ptr<message::PshCustomRoom>& push);
  void ForceClose();
  int TeamMaxNum() const { return teamMaxNum; }

  static TeamLists GetDuplicateRoleIdList(const message::PshCustomRoom& push,
                                          const Ptr<common::BattleRegulationList>& rules);
  static TeamLists GetDuplicateCardIdList(const message::PshCustomRoom& push,
                                          const Ptr<common::BattleRegulationList>& rules);
  static bool IsWarningRole(const Ptr<structure::HeroInfo>& heroInfo,
                            const std::vector<int>& sameRoleIdList);
  static bool IsWarningCard(const Ptr<structure::BattleDeckInfo>& deck,
                            const std::vector<int>& sameCardIdList);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnConnect(bool connect) override;
  void OnStart() override;

 private:
  void InitJoin();
  void InitJoinAudience();
  void SetFriendDeck(const message::PshCustomRoom& push);
  void RequestChangeTeam();
  void ViewRule();
  bool IsHost() const;

  Ref<UiButton> btnChangeTeamReq;
  Ref<UiButton> btnChangeTeamRes;
  Ref<UiButton> btnChangeTeamCancel;
  Ref<SceneObject> imgChangeTeam;
  Ref<SceneObject> objAudienceText;
  Ref<UiText> txtAudienceNum;
  Ref<UiText> txtMaxAudienceNum;
  Ref<UiButton> btnViewRule;
  Ref<UiButton> btnStart;
  Ref<UiButton> btnStartForce;
  Ref<Main::Battle::Custom::FriendDeckListPanel> friendDeckListPanel1;
  Ref<Main::Battle::Custom::FriendDeckListPanel> friendDeckListPanel2;
  Ref<UiButton> btnBack;
  bool joinAsAudience = false;
  Ptr<common::BattleRegulationList> battleRegulationList;
  int teamMaxNum = 3;
  bool hideRoomUserInfo = false;
  Ptr<message::PshCustomRoom> m_customRoomInfo;
  std::function<void()> m_onBattleStart;
  Main::Battle::Custom::TeamChangeThrottle m_changeTeamThrottle;
};

}  // namespace varnex
