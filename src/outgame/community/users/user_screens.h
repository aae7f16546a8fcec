#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Community {
class ProfileList;
class RecommendList;
}  // namespace Community
namespace Util {
class CorrectedInputField;
}  // namespace Util
}  // namespace varnex::Main

namespace varnex::Main::Community::User {

// Finds players by name; suggests three before a search.
class SearchUserView final : public Common::MainContentView {
 public:
  static void Describe(Schema<SearchUserView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  void Search();

  Ref<Util::CorrectedInputField> nameField;
  Ref<UiButton> btnSearch;
  Ref<RecommendList> recommendList;
  Ref<ProfileList> profileList;
};

// The player's friend code, and the field where another player's code makes a mutual follow.
class FriendInviteView final : public Common::MainContentView {
 public:
  struct UserCodeViewController {
    static void Describe(Schema<UserCodeViewController>& schema);

    Ref<UiText> m_TextUserCode;
    Ref<UiButton> m_ButtonCodeReset;
    Ref<UiButton> m_ButtonCopy;
    Ref<UiButton> m_ButtonInvite;
  };
  struct InputCodeViewController {
    static void Describe(Schema<InputCodeViewController>& schema);

    Ref<Util::CorrectedInputField> m_InputFieldFriendCode;
    Ref<UiButton> m_ButtonSubmit;
  };

  static void Describe(Schema<FriendInviteView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  void ResetCode();
  void ChangeCode();
  void Submit();
  void Share();
  void ShowCode();

  UserCodeViewController m_UserCode;
  InputCodeViewController m_InputCode;
};

}  // namespace varnex::Main::Community::User

namespace varnex::Main::Community {

// The hub's way to the friend invitation, the player lists, the search, the guilds and the game's
// pages outside it.
class CommunityPanel final : public Component, public Common::IOpenedBy<Common::FriendInvite> {
 public:
  static void Describe(Schema<CommunityPanel>& schema);

  void OnStart() override;
  // As a tap on the friend-invite button, for the hub's news and banners.
  void OpenFriendInvite();
  void OpenBy(const Common::FriendInvite&) override { OpenFriendInvite(); }

 private:
  Ref<UiButton> m_ButtonFriendInvite;
  Ref<UiButton> m_ButtonFollow;
  Ref<UiButton> m_ButtonFollower;
  Ref<UiButton> m_ButtonBlock;
  Ref<UiButton> m_ButtonUserSerach;
  Ref<UiButton> m_ButtonGuild;
  Ref<UiButton> m_ButtonOfficialTwitter;
  Ref<UiButton> m_ButtonOfficialCommunity;
  Ref<UiButton> m_ButtonOfficialWiki;
};

// The hub's view that holds the community panel.
class CommunityView final : public Common::MainContentView,
                            public Common::IOpenedBy<Common::CommunityHub> {
 public:
  static void Describe(Schema<CommunityView>& schema);

  void OpenBy(const Common::CommunityHub&) override { Show(); }
};

}  // namespace varnex::Main::Community
