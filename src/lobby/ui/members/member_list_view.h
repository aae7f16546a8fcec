#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Lobby {

class MemberListList;

// The lounge's members in one of three modes: all of them with their profiles, or all but the
// player to kick one or to hand one the host's role. Those away for a battle come last.
class MemberListView final : public Main::Common::MainContentView {
 public:
  enum class ViewMode { Follow = 0, Kick = 1, TransferHost = 2 };
  struct Argument {
    ViewMode Mode = ViewMode::Follow;
  };

  static void Describe(Schema<MemberListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  static std::vector<Ptr<common::LobbyPlayer>> GetFilteredPlayers(ViewMode mode);
  static bool CanVisiblePlayer(ViewMode mode, const common::LobbyPlayer& member);

 private:
  Ref<MemberListList> memberListList;
  Argument argument;
};

struct MemberListItem {
  float Height = 0;
  MemberListView::Argument Argument;
  Ptr<common::LobbyPlayer> Target;
};

// One member: pictures, name and level, marks, and the mode's one button.
class MemberListComponent final : public Main::Common::CustomListViewItem<MemberListItem> {
 public:
  static void Describe(Schema<MemberListComponent>& schema);

  void SetData(const MemberListItem& item) override;
  void SetVisibleButton(MemberListView::ViewMode mode);
  void ShowFollowWindow();
  void ShowMemberKickWindow();
  void ShowTransferHostWindow();
  void OnMemberKick();

  void OnStart() override;

 private:
  Ref<MemberListList> memberListList;
  Ref<UiImage> icon;
  Ref<UiImage> rank;
  Ref<UiImage> hero;
  Ref<UiText> userName;
  Ref<UiText> userLevel;
  Ref<UiButton> followButton;
  Ref<UiButton> kickButton;
  Ref<UiButton> transferHostButton;
  Ref<SceneObject> hostLabel;
  Ref<SceneObject> leaveLabel;
  Ref<SceneObject> oneselfObject;
};

class MemberListList final
    : public Main::Common::CustomListViewHeight<MemberListComponent, MemberListItem> {
 public:
  void SetData(const MemberListView::Argument& argument,
               const std::vector<Ptr<common::LobbyPlayer>>& members);
  void RemoveData(int userId);
  using CustomListView::SetData;
};

// The images and the name of a member in one of the two confirmation windows.
struct LobbyMemberFace {
  static void Describe(Schema<LobbyMemberFace>& schema);

  void Fill(const Ptr<common::LobbyPlayer>& member) const;
  void Fill(const Ptr<structure::User>& user) const;

  Ref<UiImage> icon;
  Ref<UiImage> rank;
  Ref<UiImage> hero;
  Ref<UiText> userName;
};

}  // namespace varnex::Lobby
