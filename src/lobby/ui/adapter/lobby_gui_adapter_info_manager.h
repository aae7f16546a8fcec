#pragma once

#include "core/singleton.h"
#include "protocol/common/lobby_status.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex {

// One member's place on a gate panel: the hero's icon, or an empty slot.
class AcLobbyGuiBattleArenaMemberInfo : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiBattleArenaMemberInfo>& schema);

  virtual void SetData(int aHeroId, int aCostumeNo, bool aIsMyself);
  virtual void Clear();

 private:
  Ref<SceneObject> m_goNoImageRoot;
  Ref<UiImage> m_imgHeroIcon;
  Ref<UiImage> m_imgMyselfMark;
};

// A custom room's place, with the marks of a side change and of a repeated role or card.
class AcLobbyGuiBattleCustomMemberInfo final : public AcLobbyGuiBattleArenaMemberInfo {
 public:
  static void Describe(Schema<AcLobbyGuiBattleCustomMemberInfo>& schema);

  using AcLobbyGuiBattleArenaMemberInfo::SetData;
  void SetData(int aHeroId, int aCostumeNo, bool aIsMyself, bool aIsChangeOrder, bool aIsWarning);
  void Clear() override;

 private:
  Ref<UiImage> m_imgChangeIcon;
  Ref<UiImage> m_imgWarningIcon;
};

// The panel of an arena room at a gate: its title, its members and, for the host, the start.
class AcLobbyGuiAdapterInfoBattleArena final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiAdapterInfoBattleArena>& schema);

  void Show(const Ptr<message::PshArenaRoom>& push, int adapterId, common::LobbyAdapterType type,
            bool isHost);
  void Hide();
  void UpdateArenaRoomInfo(const Ptr<message::PshArenaRoom>& push);

  void OnStart() override;

 private:
  void StartMatching();

  Ref<UiButton> m_btnOpenView;
  Ref<UiText> m_txtTitle;
  Ref<UiButton> m_btnStart;
  std::vector<Ref<AcLobbyGuiBattleArenaMemberInfo>> m_memberInfo;
  Ptr<message::PshArenaRoom> m_arenaRoomInfo;
  int m_adapterId = 0;
  common::LobbyAdapterType m_adapterType{};
};

// The panel of a custom battle room at a gate: both teams, their buttons and the host's start.
class AcLobbyGuiAdapterInfoBattleCustom final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiAdapterInfoBattleCustom>& schema);

  void Show(const Ptr<message::PshCustomRoom>& push, int adapterId);
  void Hide();
  void UpdateCustomRoomInfo(const Ptr<message::PshCustomRoom>& push);
  // Whether a side change may be asked for or answered now.
  static bool CanRequestChangeTeam(const message::PshCustomRoom& push, int ownUserId);

  void OnStart() override;

 private:
  void OpenView();
  void StartBattle();
  void OnClickTeam(int groupId);
  bool IsWarningPlayer(const structure::Player& player,
                       const std::array<std::vector<int>, 2>& roles,
                       const std::array<std::vector<int>, 2>& cards) const;

  Ref<UiButton> m_btnOpenView;
  Ref<UiButton> m_btnStart;
  Ref<UiButton> m_btnBlueTeam;
  Ref<UiButton> m_btnRedTeam;
  std::vector<Ref<AcLobbyGuiBattleCustomMemberInfo>> m_blueMemberInfo;
  std::vector<Ref<AcLobbyGuiBattleCustomMemberInfo>> m_redMemberInfo;
  Ptr<message::PshCustomRoom> m_customRoomInfo;
  int m_adapterId = 0;
  // Set when the host pressed start; a new room starts it cleared.
  bool m_hasStarted = false;
};

// The panel of a lounge being formed at a gate: its name, its count, and for the host the
// rename and the transfer that makes the lounge and takes everybody there.
class AcLobbyGuiAdapterInfoCustomLounge final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiAdapterInfoCustomLounge>& schema);

  void Show(int adapterId, const std::string& roomName, bool isHost);
  void Hide();
  void RefreshMemberCount();

  void OnStart() override;

 private:
  Routine FitName(std::string roomName);
  void Rename();
  void Transfer();

  Ref<UiButton> m_btnOpenView;
  Ref<UiButton> m_btnTransfer;
  Ref<UiText> m_txtLoungeName;
  Ref<UiText> m_txtNumMembers;
  int m_adapterId = 0;
};

// Shows the panel of the player's gate, one of three or none, and hands the room pushes to the
// open room view and to that panel.
class AcLobbyGuiAdapterInfoManager final : public Singleton<AcLobbyGuiAdapterInfoManager> {
 public:
  static void Describe(Schema<AcLobbyGuiAdapterInfoManager>& schema);

  void ShowBattleArena(const Ptr<message::PshArenaRoom>& aArenaRoomInfo, int aAdapterId,
                       common::LobbyAdapterType aAdapterType, bool aIsHost);
  void ShowBattleCustom(const Ptr<message::PshCustomRoom>& aCustomRoomInfo, int aAdapterId,
                        bool aIsHost);
  void ShowCustomLounge(int aAdapterId, const std::string& aRoomName, bool aIsHost);
  void Hide();
  void UpdateBattleArena(const Ptr<message::PshArenaRoom>& push);
  void UpdateBattleCustom(const Ptr<message::PshCustomRoom>& push);
  common::LobbyAdapterType AdapterType() const { return m_adapterType; }

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<AcLobbyGuiAdapterInfoBattleArena> m_battleArena;
  Ref<AcLobbyGuiAdapterInfoBattleCustom> m_battleCustom;
  Ref<AcLobbyGuiAdapterInfoCustomLounge> m_customLounge;
  common::LobbyAdapterType m_adapterType = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
};

}  // namespace varnex
