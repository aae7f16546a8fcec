#pragma once

#include <array>

#include "masterdata/master_data_utility.h"
#include "outgame/home/main_content_view.h"
#include "protocol/common/regulation.h"
#include "protocol/fwd.h"

namespace varnex {
class SceneObject;
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

namespace varnex::Main::Battle::Custom {

class FriendDeckListPanel;

// The marks that a room's seats carry for its team change. There is one request at a time: its
// asker's seat carries the request mark, and the seats of the other team the answer mark.
struct TeamChangeMarks {
  int asker = 0;  // 0 while nothing is asked, and for an audience
  int askerTeam = 0;

  bool IsRequest(int userId) const { return asker != 0 && userId == asker; }
  bool IsAnswer(int team) const { return asker != 0 && team != askerTeam; }
};

// Drops a tap of the team change's request within a few frames of the last one that counted.
class TeamChangeThrottle {
 public:
  static constexpr int kFrames = 10;

  // Whether this tap counts.
  bool Take();

 private:
  int m_takenAt = -kFrames;
};

// The team change's buttons of a room's view and the picture that tells of a request.
struct TeamChangeButtons {
  UiButton& request;
  UiButton& answer;
  UiButton& cancel;
  SceneObject& asked;

  // Shows the ones that fit the room's request, asked by `asker` (0 for none) of `askerTeam`, and
  // gives the marks of the seats. An audience sees no request button, and no marks.
  TeamChangeMarks Show(bool joinAsAudience, int asker, int askerTeam, int me, int myTeam) const;
};

// The custom room, with its two teams, its stage and its audience. It mirrors the room's pushes,
// which it hears from its first start on, also under other views; a request changes nothing here
// until the push that follows it.
class CustomRoomView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<CustomRoomView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnConnect(bool connect) override;
  void OnStart() override;

  // The seat refresh of a push.
  void SetFriendDeck(const message::PshCustomRoom& push);
  static std::vector<int> DuplicateRoleList(const message::PshCustomRoom& push, int team);
  static std::vector<int> DuplicateCardList(const message::PshCustomRoom& push, int team);
  static bool isWarning207(const Ptr<structure::HeroInfo>& hero, const std::vector<int>& roles);
  static bool isWarning208(const Ptr<structure::BattleDeckInfo>& deck,
                           const std::vector<int>& cards);

  int RoomId() const { return roomId; }
  int TeamMaxNum() const { return teamMaxNum; }

 private:
  using Type = common::BattleRegulation::RegulationType;

  void OnCustomRoom(const message::PshCustomRoom& push);
  void SetUpRoom(const message::PshCustomRoom& push, bool asAudience);
  void StartBattle(const Ptr<message::PshCustomRoom>& push);
  void EnterBattle(const message::PshCustomRoom& push);
  void OnDeleted();
  void Finish();
  void ChangeTeam();
  void ViewRule();
  void Invite();
  void ResetControls();
  Observable<bool> Open();
  Observable<bool> Create(bool asAudience);
  Observable<bool> Join(bool asAudience);
  // The first enabled rule of that type in the room's rules.
  const common::BattleRegulation* RuleOf(Type type) const;
  bool IsInForce(Type type) const;

  Ref<UiText> txtRoomId;
  Ref<Util::ToggleButton> tglRoomId;
  Ref<UiButton> btnGame;
  Ref<UiButton> btnViewRule;
  Ref<UiButton> btnStart;
  Ref<UiButton> btnStartForce;
  Ref<UiButton> btnChangeTeamReq;
  Ref<UiButton> btnChangeTeamRes;
  Ref<UiButton> btnChangeTeamCancel;
  Ref<SceneObject> imgChangeTeam;
  Ref<SceneObject> objAudienceText;
  Ref<UiText> txtAudienceNum;
  Ref<UiText> txtMaxAudienceNum;
  Ref<FriendDeckListPanel> friendDeckListPanel1;
  Ref<FriendDeckListPanel> friendDeckListPanel2;

  int roomId = 0;
  bool joinAsAudience = false;
  Ptr<common::BattleRegulationList> battleRegulationList;
  int stageId = 0;
  bool ranomStage = false;
  int teamMaxNum = AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
  bool hideRoomUserInfo = false;
  // Set once the room has been closed by another member or a lost connection.
  bool m_givenUp = false;
  // The frame of the last team-change tap that was taken.
  TeamChangeThrottle m_changeTeamThrottle;
};

}  // namespace varnex::Main::Battle::Custom
