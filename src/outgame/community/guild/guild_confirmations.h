#pragma once

#include <utility>

#include "masterdata/records/text_id.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Common {
class EventHelperLongPressConfirm;
}  // namespace Common
namespace Community::UserGuild {
class GuildInfo;
}  // namespace Community::UserGuild
}  // namespace varnex::Main

// The grave guild actions, each confirmed by holding its OK button.
namespace varnex::Main::Windows {

using GuildAndMember = std::pair<Ptr<structure::Guild>, Ptr<structure::Profile>>;

// The hold to confirm, and the cancel button.
template <class Item>
class GuildConfirmWindow : public BaseWindow<Item> {
 protected:
  template <class W>
  static void DescribeCommon(Schema<W>& schema);
  void OnWindowStart() override;
  // Ends each BeforeOpen.
  void Arm();
  // Runs once the hold has finished; the OK button stays off until the next show.
  virtual void Confirm() = 0;
  // The information dialog whose OK steps the screens back.
  static void ShowSuccess(TextKey title, TextKey message);
  // Sends the confirmed request. Its answer goes to `apply`, which updates the caches; then the
  // success dialog shows and the window closes. A refusal goes to `failed`.
  template <class Request, class Apply, class Failed>
  void SendConfirmed(Request request, Apply apply, TextKey title, TextKey message, Failed failed);

  Ref<UiButton> m_btnOk;
  Ref<UiButton> m_btnCancel;
  Ref<SceneObject> m_goCountDown;
  Ref<Common::EventHelperLongPressConfirm> m_longPress;
  Ptr<structure::Guild> m_targetGuild;
};

class GuildConfirmDissolve final : public GuildConfirmWindow<Ptr<structure::Guild>> {
 public:
  static void Describe(Schema<GuildConfirmDissolve>& schema);

 private:
  void BeforeOpen(const Ptr<structure::Guild>& guild) override;
  void Confirm() override;

  Ref<UiText> m_txtNotice;
  Ref<Community::UserGuild::GuildInfo> m_guildInfo;
};

class GuildConfirmLeave final : public GuildConfirmWindow<Ptr<structure::Guild>> {
 public:
  static void Describe(Schema<GuildConfirmLeave>& schema);

 private:
  void BeforeOpen(const Ptr<structure::Guild>& guild) override;
  void Confirm() override;

  Ref<Community::UserGuild::GuildInfo> m_guildInfo;
};

// A member's card: faces, name, last login and guild comment.
class GuildConfirmForceLeaveUser final : public Component {
 public:
  static void Describe(Schema<GuildConfirmForceLeaveUser>& schema);

  void SetData(const Ptr<structure::Profile>& profile,
               const Ptr<structure::GuildUserMessage>& message);
  void SetProfile(const Ptr<structure::Profile>& profile);

 private:
  Ref<UiImage> imgIcon;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgRank;
  Ref<UiText> txtName;
  Ref<UiText> txtLastLogin;
  Ref<UiText> txtComment;
  Ref<SceneObject> layout;
};

class GuildConfirmForceLeave final : public GuildConfirmWindow<GuildAndMember> {
 public:
  static void Describe(Schema<GuildConfirmForceLeave>& schema);

 private:
  void BeforeOpen(const GuildAndMember& target) override;
  void Confirm() override;

  Ref<GuildConfirmForceLeaveUser> m_targetUserProfile;
  Ptr<structure::Profile> m_targetProfile;
};

// Every close of it steps the screens back once.
class GuildConfirmMigration final : public GuildConfirmWindow<GuildAndMember> {
 public:
  static void Describe(Schema<GuildConfirmMigration>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const GuildAndMember& target) override;
  void Confirm() override;

  Ref<Community::UserGuild::GuildInfo> m_guildInfo;
  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgHero;
  Ref<UiImage> m_imgRank;
  Ref<UiText> m_txtName;
  Ref<UiText> m_lastLogin;
  Ptr<structure::Profile> m_targetProfile;
};

}  // namespace varnex::Main::Windows
