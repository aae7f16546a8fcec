#pragma once

#include <string>
#include <vector>

#include "outgame/home/base_window.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}  // namespace varnex::Main::Util

namespace varnex::Main::Account::Profile {

class ProfileFavoriteIconList;
class ProfileFavoriteLabelList;
class ProfileSelectFavoriteIconView;
class ProfileSelectFavoriteProfileLabelView;
class ProfileSelectMainIconView;

// The public profile: the name, the main icon and the favourite icons and labels, saved together.
class ProfileView final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProfileView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void OnStart() override;

  void Initialize();
  void SubmitButtonInteractable();
  void UpdateProfile();
  void SelectMainIconNo(int iconNo);
  void SelectFavoriteIconNoList(std::vector<int> icons);
  void SelectFavoriteProfileLabelNoList(std::vector<int> labels);
  static std::vector<int> CreateFavoriteIcons(const std::vector<int>& icons);
  static std::vector<int> CreateFavoriteProfileLabels(const std::vector<int>& labels);
  // Trailing zeros make no difference.
  static bool IsDifferenceFavoriteIconNoList(const std::vector<int>& x, const std::vector<int>& y);
  static bool IsDifferenceFavoriteProfileLabelNoList(const std::vector<int>& x,
                                                     const std::vector<int>& y);
  static std::string GetEditUserNameConfirmMessage(const std::string& userName,
                                                   const std::string& releaseDate);
  static bool IsNewLayout();
  static bool IsEnabledOfProfileLabel();
  // The view of the account screen, to which the pickers hand what was chosen; none without one.
  static ProfileView* Editing();

  bool CanSubmit() const;
  int IconNo() const { return tmpIconNo; }
  const std::vector<int>& FavoriteIcons() const { return tmpFavoriteIconNoList; }

 private:
  void ShowNameLimit();
  void Submit();
  void Send(Ptr<message::ReqUpdateProfile> request);
  void TakeAnswer(const message::ResUpdateProfile& answer, bool paid);

  Ref<Util::CorrectedInputField> nameField;
  // Optional: the name's length as it is typed, and the longest that it may be.
  Ref<UiText> txtNameLength;
  Ref<UiText> txtNameLimit;
  Ref<SceneObject> counter;
  Ref<UiButton> btnSubmit;
  Ref<UiImage> mainIcon;
  Ref<UiButton> toSelectMainIconButton;
  Ref<UiButton> toSelectFavoriteIconButton;
  Ref<UiButton> toSelectFavoriteProfileLabelButton;
  Ref<ProfileFavoriteIconList> favoriteIconList;
  Ref<ProfileFavoriteLabelList> favoriteProfileLabelList;
  Ref<SceneObject> favoriteProfileLabelTop;
  Ref<SceneObject> favoriteProfileLabelTopAfterSpase;
  Ref<ProfileSelectMainIconView> selectMainIconView;
  Ref<ProfileSelectFavoriteIconView> selectFavoriteIconView;
  Ref<ProfileSelectFavoriteProfileLabelView> selectFavoriteProfileLabelView;

  std::string tmpName;
  int tmpIconNo = 0;
  std::vector<int> tmpFavoriteIconNoList;
  std::vector<int> tmpFavoriteProfileLabelNoList;
};

// The player's own summary, opened from the header.
class SNSMyProfileView final : public Common::MainContentView {
 public:
  static void Describe(Schema<SNSMyProfileView>& schema);

  void SetVisible(bool visible) override;
  using MainContentView::SetVisible;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void OnStart() override;
  void UpdateView();

 private:
  Ref<UiImage> imgIcon;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgOfficial;
  Ref<SceneObject> isPremium;
  Ref<UiText> primeRemainingDays;
  Ref<UiText> txtName;
  Ref<UiText> txtLevel;
  Ref<UiText> followNum;
  Ref<UiText> followNumMax;
  Ref<UiText> followerNum;
  Ref<UiImage> imgRank;
  Ref<UiButton> btnEditProfile;
  Ref<UiButton> btnPhrases;
  Ref<UiButton> btnRecords;
  Ref<UiButton> btnReport;
  Ref<UiButton> btnLevels;
  Subscription m_official;
};

// Opens the player's own summary; it sits on the header's portrait.
class MyProfileEntry final : public Component {
 public:
  static void Describe(Schema<MyProfileEntry>& schema);
  void OnStart() override;
};

}  // namespace varnex::Main::Account::Profile

namespace varnex::Main::Windows {

// Asks to pay for a second name change within the hours after the last one.
class ConfirmChangeProfile final : public BaseWindowCallback<int64_t, bool> {
 public:
  static void Describe(Schema<ConfirmChangeProfile>& schema);

 protected:
  void OnWindowStart() override;
  void BeforeOpen(const int64_t& lastUpdate) override;

 private:
  void Submit();

  Ref<UiText> txtLastUpdateDate;
  Ref<UiText> txtReleaseDate;
  Ref<UiText> txtMoneyCharge;
  Ref<UiText> txtPrice;
  Ref<UiButton> btnSubmit;
};

}  // namespace varnex::Main::Windows
