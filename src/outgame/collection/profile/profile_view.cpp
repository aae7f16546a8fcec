/*
 * Edits the player's public profile, shows the player's own summary and asks for payment when the
 * server requires it for a change. The editor copies the cached user into a draft, lets the name
 * field and the pickers change only that draft, and enables its button while draft and cache
 * differ. A submit checks the name, confirms a rename and sends the whole draft. The answer either
 * asks for money, which opens the payment window and may send the same request again, or is
 * written into the cached user, which the summary reads too. BeforeDisplay has to fill the draft
 * before Initialize puts it on screen.
 */
#include "outgame/collection/profile/profile_view.h"

#include "app/presentation/enume_ext.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/account/account_control.h"
#include "outgame/collection/profile/icon_pickers.h"
#include "outgame/collection/profile/profile_select_favorite_profile_label_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/player_info.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/profile_favorite_lists.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/highlight.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"

namespace varnex::Main::Account::Profile {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

// Keys of the main text group, resolved through MainText when a dialog or label needs them.
// kNameLimitMessage is a finished TextKey already, so it goes to GetText directly.
constexpr int64_t kTooLongTitle = 0x376E78F9;
constexpr int64_t kTooLongMessage = 0xE58E2A9D;
constexpr TextKey kNameLimitMessage = TEXT_ID_MAIN("TX_PROFILE_EDIT_NAME_LIMIT");
constexpr int64_t kProfileTitle = 0x4C1E177D;
constexpr int64_t kEmptyNameMessage = 0x79365E81;
constexpr int64_t kRejectedNameMessage = 0x426B4E30;
constexpr int64_t kRenameTitle = 0xA68C9171;
constexpr int64_t kRenameMessage = 0x95BE5EE0;
constexpr int64_t kSavedMessage = 0x426B4E31;
constexpr int64_t kPrimeUntilFormat = 0x0BD7F92B;

std::string MainText(int64_t id) { return AcMasterDataText::GetText(TEXT_ID_MAIN(id)); }

// Only ever lengthens: {7, 9} with 4 slots becomes {7, 9, 0, 0}, while a list longer than the
// slots comes back uncut. A 0 stands for an empty slot.
std::vector<int> Padded(const std::vector<int>& values, int slots) {
  std::vector<int> padded = values;
  if (std::ssize(padded) < slots) padded.resize(slots, 0);
  return padded;
}

// Compares slot by slot and reads a slot past the end of either list as 0. So {7} equals {7, 0,
// 0}, and a padded draft does not count as a change against a shorter saved list; {0, 7} differs
// from {7}, because the position matters.
bool Differs(const std::vector<int>& x, const std::vector<int>& y) {
  const size_t longest = std::max(x.size(), y.size());
  for (size_t i = 0; i < longest; ++i) {
    if ((i < x.size() ? x[i] : 0) != (i < y.size() ? y[i] : 0)) return true;
  }
  return false;
}

// Does nothing while the main screen or its player info does not exist, so an answer may be taken
// at any time.
void RefreshHeader() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

}  // namespace

// --- the editor ---

bool ProfileView::IsNewLayout() { return ToInt(TunableOf({"PROFILE_VIEW_LAYOUT", 1})) > 0; }

bool ProfileView::IsEnabledOfProfileLabel() {
  return ToInt(TunableOf({"PROFILE_VIEW_LAYOUT", 2})) > 0;
}

// Looks the view up at each call instead of keeping a pointer. The result is null without an
// account screen, without a view in it, or when that view is of another type, so callers have to
// check it.
ProfileView* ProfileView::Editing() {
  if (!AccountControl::IsValid()) return nullptr;
  const auto& view = AccountControl::Instance()->ProfileView();
  return view ? dynamic_cast<ProfileView*>(view.Get()) : nullptr;
}

// Gives the draft one entry per slot that the tunable allows, so that the list shows its empty
// slots as well. The saved list is left as it is.
std::vector<int> ProfileView::CreateFavoriteIcons(const std::vector<int>& icons) {
  return Padded(icons, ToInt(TunableOf({"PROFILE_FAVORITE_ICON_MAX", 1})));
}

std::vector<int> ProfileView::CreateFavoriteProfileLabels(const std::vector<int>& labels) {
  return Padded(labels, ToInt(TunableOf({"PROFILE_FAVORITE_LABEL_MAX", 1})));
}

bool ProfileView::IsDifferenceFavoriteIconNoList(const std::vector<int>& x,
                                                 const std::vector<int>& y) {
  return Differs(x, y);
}

bool ProfileView::IsDifferenceFavoriteProfileLabelNoList(const std::vector<int>& x,
                                                         const std::vector<int>& y) {
  return Differs(x, y);
}

// Fills the two placeholders of the translated text, so a translation may put them in either
// order. The date arrives already formatted.
std::string ProfileView::GetEditUserNameConfirmMessage(const std::string& userName,
                                                       const std::string& releaseDate) {
  return ReplaceAll(ReplaceAll(MainText(kRenameMessage), "#user_name", userName), "#release_date",
                    releaseDate);
}

// Waits for the texts, the item tables and the user's icons together, then fills the draft from
// the cached user. It yields false when a load fails or the view is gone by then, and true once
// the draft is on screen.
Observable<bool> ProfileView::BeforeDisplay(MainContentView* preview) {
  std::vector<Observable<>> loads{
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::EXITEM),
      ObservableMasterData::Load<AcMasterDataExItemIcon, AcMasterDataExItemProfileLabel,
                                 AcMasterDataNgword>(),
      ObservableUserData::GetIcon(true)};
  // The favourites are requested only when the layout that shows them is switched on.
  if (IsNewLayout()) loads.push_back(ObservableUserData::GetFavoriteIcons());
  if (IsEnabledOfProfileLabel()) loads.push_back(ObservableUserData::GetFavoriteProfileLabels());
  const Ref<ProfileView> self = this;
  return Observe::WhenAllDone(loads)
      .Select([self](Unit) {
        // The loads may outlast the view, so the reference is tested before a member is touched.
        if (!self) return false;
        const structure::User& user = *ObservableUserData::User();
        self->nameField->LengthLimit = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
        // Has to precede ShowNameLimit, which counts the length of the draft name and not that of
        // the field's text.
        self->tmpName = user.name;
        self->ShowNameLimit();
        self->tmpIconNo = user.iconNo;
        // Both lists are padded here, so the pickers and the lists on screen get the full number
        // of slots. CanSubmit still sees no change, since it ignores trailing zeros.
        self->tmpFavoriteIconNoList = CreateFavoriteIcons(user.favoriteIcon);
        self->tmpFavoriteProfileLabelNoList =
            CreateFavoriteProfileLabels(user.favoriteProfileLabel);
        self->Initialize();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Coming back from another view draws the draft again and does not reload it from the cache, so
// choices just made in a picker and a name not yet saved are kept.
void ProfileView::BeforeDisplayOnBack(MainContentView* preview) { Initialize(); }

// Puts the draft into the widgets and changes none of the draft itself, so it can run again
// whenever the view returns.
void ProfileView::Initialize() {
  if (const Ref<UiInputField> field = nameField->InputField()) field->SetText(tmpName);
  SubmitButtonInteractable();
  if (IsNewLayout()) {
    Windows::LoadedImage::Load(*mainIcon, AcMasterDataExItemIcon::Path(tmpIconNo));
    favoriteIconList->SetData(tmpFavoriteIconNoList);
  }
  if (IsEnabledOfProfileLabel()) {
    favoriteProfileLabelList->SetData(tmpFavoriteProfileLabelNoList);
  } else {
    // With labels switched off, their heading and the spacing after it are hidden too, so that no
    // gap is left in the layout. Both are optional in the scene.
    if (favoriteProfileLabelTop) favoriteProfileLabelTop->SetActive(false);
    if (favoriteProfileLabelTopAfterSpase) favoriteProfileLabelTopAfterSpase->SetActive(false);
  }
}

// True when at least one part of the draft differs from the cached user. An empty name does not
// count as a change by itself, but a new icon beside an empty name still enables the button;
// Submit then judges the name on its own.
bool ProfileView::CanSubmit() const {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!user) return false;
  return (!tmpName.empty() && tmpName != user->name) || tmpIconNo != user->iconNo ||
         IsDifferenceFavoriteIconNoList(tmpFavoriteIconNoList, user->favoriteIcon) ||
         IsDifferenceFavoriteProfileLabelNoList(tmpFavoriteProfileLabelNoList,
                                                user->favoriteProfileLabel);
}

// Has to run after each change of the draft or of the cached user, since the button does not
// follow either by itself. Without a user it keeps its state.
void ProfileView::SubmitButtonInteractable() {
  if (!ObservableUserData::User()) return;
  btnSubmit->SetInteractable(CanSubmit());
}

// Changes the draft only: nothing is sent, and the new picture appears when Initialize next runs.
void ProfileView::SelectMainIconNo(int iconNo) {
  tmpIconNo = iconNo;
  SubmitButtonInteractable();
}

// Replaces the whole list, so the caller passes every slot and not just the one that changed.
void ProfileView::SelectFavoriteIconNoList(std::vector<int> icons) {
  tmpFavoriteIconNoList = std::move(icons);
  SubmitButtonInteractable();
}

void ProfileView::SelectFavoriteProfileLabelNoList(std::vector<int> labels) {
  tmpFavoriteProfileLabelNoList = std::move(labels);
  SubmitButtonInteractable();
}

// Checks in a fixed order: the length, then the content, then whether the name changed. The first
// check that fails shows its dialog and ends the submit, so nothing is sent.
void ProfileView::Submit() {
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  const int limit = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
  const Ref<UiInputField> field = nameField->InputField();
  // A limit below 1 switches the check off. The length is counted in UTF-16 units, so a character
  // outside the basic plane counts as two: with a limit of 8, seven letters and one such emoji
  // make 9 and are refused.
  if (limit >= 1 && Utf16Length(field->Text()) > limit) {
    const std::string message = MainText(kTooLongMessage) + "\n" +
                                Format(AcMasterDataText::GetText(kNameLimitMessage), limit);
    return dialogs.ShowInfomationDialog(MainText(kTooLongTitle), message);
  }
  // The draft takes the name from the field after the check, so whatever the check leaves in the
  // field is also what the button is judged by.
  if (!MainUtility::CheckInputField(*field)) {
    tmpName = field->Text();
    SubmitButtonInteractable();
    // One failed check covers two cases, and only the text that is left tells them apart: nothing
    // in the field, or a name that was turned down.
    const int64_t message = field->Text().empty() ? kEmptyNameMessage : kRejectedNameMessage;
    return dialogs.ShowInfomationDialog(MainText(kProfileTitle), MainText(message));
  }
  tmpName = field->Text();
  // With the name unchanged there is no rename to confirm, so icons and favourites are saved at
  // once.
  if (tmpName == ObservableUserData::User()->name) return UpdateProfile();
  // The date from which the name could be changed again, counted from the server's clock and not
  // the device's. With 72 hours, a rename on the 1st names the 4th.
  const DateTime release =
      ServerDateTime::Now().AddHours(ToInt(TunableOf({"CHANGE_PROFILE_PARAM", 2})));
  // The dialog may outlive the view, so its callback holds a reference that it can test.
  const Ref<ProfileView> self = this;
  dialogs.ShowConfirmDialog(MainText(kRenameTitle),
                            GetEditUserNameConfirmMessage(tmpName, release.ToString("yyyy/MM/dd")),
                            [self] {
                              if (self) self->UpdateProfile();
                            });
}

// Builds a separate user for the request. The cached one keeps the last state that the server
// confirmed, which is what CanSubmit compares with, and it stays right if the request fails. All
// four parts are sent, changed or not.
void ProfileView::UpdateProfile() {
  const auto user = MakePtr<structure::User>();
  user->name = tmpName;
  user->iconNo = tmpIconNo;
  user->favoriteIcon = tmpFavoriteIconNoList;
  user->favoriteProfileLabel = tmpFavoriteProfileLabelNoList;
  Send(MakePtr<message::ReqUpdateProfile>(message::ReqUpdateProfile{.user = user}));
}

// Used for the first attempt and for the paid one. Both callbacks share the one request object, so
// the paid attempt sends exactly the draft of the first, even if the fields were edited in
// between.
void ProfileView::Send(Ptr<message::ReqUpdateProfile> request) {
  const Ref<ProfileView> self = this;
  ObservableSocket::Request(request).Subscribe(
      this,
      [self, request](const Ptr<message::ResUpdateProfile>& answer) {
        if (!self) return;
        // The request itself tells whether this attempt was the paid one, so TakeAnswer knows
        // whether the balance in the answer is to be taken.
        if (!answer->isRequiredMoney) return self->TakeAnswer(*answer, request->useMoney);
        Windows::WindowsManager::Instance()->Show<Windows::ConfirmChangeProfile>(
            answer->nameUpdateDate, [self, request](const bool& pays) {
              // A refusal leaves the draft and the cached user untouched, so the player can change
              // the name back or submit again.
              if (!self || !pays) return;
              // Set only after the player agreed. The user print is made at this point from the
              // cached user, and an unpaid request goes without one.
              request->useMoney = true;
              request->userPrint = UserEx::UserPrintForZudOzori(*ObservableUserData::User());
              self->Send(request);
            });
      },
      [](const StreamError&) {});
}

// A paid change saved the favourites as well: they are copied in both cases, so that the cache
// matches what the server holds.
void ProfileView::TakeAnswer(const message::ResUpdateProfile& answer, bool paid) {
  // Writes into the shared user object in place, so everything that reads the cache sees the new
  // values without a reload.
  structure::User& user = *ObservableUserData::User();
  // The values come from the answer and not from the draft, so the cache holds what the server
  // accepted. An answer without a user leaves the cached profile as it was.
  if (answer.user) {
    user.name = answer.user->name;
    user.iconNo = answer.user->iconNo;
    user.official = answer.user->official;
    user.favoriteIcon = answer.user->favoriteIcon;
    user.favoriteProfileLabel = answer.user->favoriteProfileLabel;
  }
  // The balance is taken from the answer to a paid request only; after a free change the cached
  // balance stays.
  if (paid) user.moneyCharge = answer.moneyCharge;
  RefreshHeader();
  // Comes after the copy: the draft now equals the cache, so the button goes off until the next
  // edit.
  SubmitButtonInteractable();
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText(kProfileTitle),
                                                         MainText(kSavedMessage));
}

// The counter shows the name's length beside the limit, so that the limit is known before a name
// over it is refused.
void ProfileView::ShowNameLimit() {
  // A limit below 1 hides the counter, in line with Submit, which then does not check the length.
  const int limit = nameField->LengthLimit;
  if (txtNameLimit) txtNameLimit->SetText(std::to_string(limit));
  if (txtNameLength) txtNameLength->SetText(std::to_string(Utf16Length(tmpName)));
  if (counter) counter->SetActive(limit >= 1);
}

void ProfileView::OnStart() {
  MainContentView::OnStart();
  btnSubmit->Clicked().Subscribe(this, [this] { Submit(); });
  nameField->KeepWholeText();
  if (txtNameLength) nameField->ShowLengthIn(txtNameLength);
  // Each edit goes straight into the draft, so the button follows the typing. Typing the saved
  // name again turns it off, unless something else in the draft differs.
  nameField->OnValueChanged([this](const std::string& text) {
    tmpName = text;
    SubmitButtonInteractable();
  });
  // Each picker is wired only when the scene has both its button and its view. The callback reads
  // the draft at the press, so a picker opens on the choice not yet saved and not on the saved
  // one.
  if (toSelectMainIconButton && selectMainIconView) {
    toSelectMainIconButton->Clicked().Subscribe(this, [this] {
      selectMainIconView->Setup(tmpIconNo);
      selectMainIconView->Show();
    });
  }
  if (toSelectFavoriteIconButton && selectFavoriteIconView) {
    toSelectFavoriteIconButton->Clicked().Subscribe(this, [this] {
      selectFavoriteIconView->Setup(tmpFavoriteIconNoList);
      selectFavoriteIconView->Show();
    });
  }
  if (toSelectFavoriteProfileLabelButton && selectFavoriteProfileLabelView) {
    toSelectFavoriteProfileLabelButton->Clicked().Subscribe(this, [this] {
      selectFavoriteProfileLabelView->Setup(tmpFavoriteProfileLabelNoList);
      selectFavoriteProfileLabelView->Show();
    });
  }
}

// The fields marked as required are used without a test elsewhere in the class. One that becomes
// optional needs a null check at each use, as the others have.
void ProfileView::Describe(Schema<ProfileView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(nameField).Required();
  schema.VARNEX_FIELD(txtNameLength);
  schema.VARNEX_FIELD(txtNameLimit);
  schema.VARNEX_FIELD(counter);
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(mainIcon).Required();
  schema.VARNEX_FIELD(toSelectMainIconButton);
  schema.VARNEX_FIELD(toSelectFavoriteIconButton);
  schema.VARNEX_FIELD(toSelectFavoriteProfileLabelButton);
  schema.VARNEX_FIELD(favoriteIconList).Required();
  schema.VARNEX_FIELD(favoriteProfileLabelList).Required();
  schema.VARNEX_FIELD(favoriteProfileLabelTop);
  schema.VARNEX_FIELD(favoriteProfileLabelTopAfterSpase);
  schema.VARNEX_FIELD(selectMainIconView);
  schema.VARNEX_FIELD(selectFavoriteIconView);
  schema.VARNEX_FIELD(selectFavoriteProfileLabelView);
}
VARNEX_COMPONENT(ProfileView);

// --- the summary ---

void SNSMyProfileView::SetVisible(bool visible) {
  if (visible) UpdateView();
  MainContentView::SetVisible(visible);
}

// Redraws everything from the cache and sends no request, so it can be called after any change to
// the cached user. Without a user the old content stays.
void SNSMyProfileView::UpdateView() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!user) return;
  Windows::LoadedImage::Load(*imgIcon, UserEx::IconPath(user));
  // The main hero in the costume that it wears, as the home shows it.
  Windows::LoadedImage::Load(*imgHero, HeroInfoExt::OwnWornPicture(user->mainHeroId));
  // Kept in a member so that it lasts as long as the view shows this user; the next update
  // replaces it.
  m_official = UserEx::SetOfficialIcon(user, *imgOfficial);
  const bool prime = UserEx::IsPrime(user);
  isPremium->SetActive(prime);
  // Switches the parent of the text, so that whatever surrounds the date disappears with it. A
  // text without a parent is left alone.
  if (SceneObject* days = primeRemainingDays->Object().Parent()) days->SetActive(prime);
  // The end date is read only for a prime user. Its format comes from the text table, so each
  // language can order it in its own way.
  if (prime)
    primeRemainingDays->SetText(
        UserEx::GetPrimeEndDate(user).ToString(MainText(kPrimeUntilFormat)));
  txtName->SetText(user->name);
  txtLevel->SetText(std::to_string(UserEx::Level(user)));
  followNum->SetText(std::to_string(user->followNum));
  followerNum->SetText(std::to_string(user->followerNum));
  const Ptr<message::ResGetHighlight>& highlight = ObservableUserData::Highlight();
  // The number of players one may follow depends on a follower count, and the highlight's
  // maxFollowerNum goes before the current one. With 120 there and 90 followers now, the lookup
  // uses 120; without a highlight it uses 90.
  const int followers = highlight ? highlight->maxFollowerNum : user->followerNum;
  followNumMax->SetText(std::to_string(AcMasterDataAll::GetMaxFollowNum(followers)));
  Windows::LoadedImage::Load(*imgRank, EnumeExt::RankPath(user->battleRank));
}

// The follow counts may have changed in the view that the player comes back from, so they are
// asked for again. The old ones stay on screen until the answer arrives, and also if the request
// fails.
void SNSMyProfileView::BeforeDisplayOnBack(MainContentView* preview) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!user) return;
  const Ref<SNSMyProfileView> self = this;
  ObservableSocket::Request(message::ReqUser{.userId = user->userId})
      .Subscribe(
          this,
          [self](const Ptr<message::ResUser>& answer) {
            // The cached user is fetched anew, since it may have been dropped while the request
            // was under way.
            if (!answer->user || !ObservableUserData::User()) return;
            // Only the two counts are copied, so the rest of the cached user is not overwritten.
            // This happens even when the view is gone, because others read the same cache.
            ObservableUserData::User()->followNum = answer->user->followNum;
            ObservableUserData::User()->followerNum = answer->user->followerNum;
            if (self) self->UpdateView();
          },
          [](const StreamError&) {});
}

void SNSMyProfileView::OnStart() {
  MainContentView::OnStart();
  if (btnEditProfile) {
    btnEditProfile->Clicked().Subscribe(this, [] {
      if (AccountControl::IsValid()) AccountControl::Instance()->ShowProfileView();
    });
  }
  // Takes the getter and not the view, so the view is looked up at each press and may be created
  // after this call. The getter is captured by value because the callback outlives this function.
  const auto open = [this](const Ref<UiButton>& button,
                           const Ref<AccountControl::View>& (AccountControl::*view)() const) {
    if (!button) return;
    button->Clicked().Subscribe(this, [view] {
      if (!AccountControl::IsValid()) return;
      if (const Ref<AccountControl::View>& shown = (*AccountControl::Instance().*view)())
        shown->Show();
    });
  };
  open(btnPhrases, &AccountControl::PhraseSlotView);
  open(btnRecords, &AccountControl::AnalyzeBattleView);
  open(btnReport, &AccountControl::HeroReportView);
  open(btnLevels, &AccountControl::AccountView);
}

void SNSMyProfileView::Describe(Schema<SNSMyProfileView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgOfficial).Required();
  schema.VARNEX_FIELD(isPremium).Required();
  schema.VARNEX_FIELD(primeRemainingDays).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(followNum).Required();
  schema.VARNEX_FIELD(followNumMax).Required();
  schema.VARNEX_FIELD(followerNum).Required();
  schema.VARNEX_FIELD(imgRank).Required();
  schema.VARNEX_FIELD(btnEditProfile);
  schema.VARNEX_FIELD(btnPhrases);
  schema.VARNEX_FIELD(btnRecords);
  schema.VARNEX_FIELD(btnReport);
  schema.VARNEX_FIELD(btnLevels);
}
VARNEX_COMPONENT(SNSMyProfileView);

// Relies on a button on the same object; without one the entry simply does not react.
void MyProfileEntry::OnStart() {
  auto* button = GetComponent<UiButton>();
  if (!button) return;
  button->Clicked().Subscribe(this, [] {
    if (!AccountControl::IsValid()) return;
    if (const auto& view = AccountControl::Instance()->MyProfileView()) view->Show();
  });
}

void MyProfileEntry::Describe(Schema<MyProfileEntry>& schema) {}
VARNEX_COMPONENT(MyProfileEntry);

}  // namespace varnex::Main::Account::Profile

namespace varnex::Main::Windows {
namespace {

std::string MainText(int64_t id) { return AcMasterDataText::GetText(TEXT_ID_MAIN(id)); }

constexpr int64_t kPoorTitle = 0x51B2382F;
constexpr int64_t kPoorMessage = 0xCF284658;
constexpr int64_t kToShop = 0xCA71C51B;
constexpr int64_t kStay = 0x83620072;

// Falls back to 0 when the tunable is absent, so the window can still open and show a price.
int Price() { return ToInt(TunableOr({"CHANGE_PROFILE_PARAM", 1}, 0)); }

// The same tunable from which the editor works out the date in its rename question, so the two
// dates follow one setting.
int Hours() { return ToInt(TunableOr({"CHANGE_PROFILE_PARAM", 2}, 0)); }

}  // namespace

void ConfirmChangeProfile::OnWindowStart() {
  OnClick(btnSubmit.Get(), [this] { Submit(); });
}

// The server sends the time of the last rename, and the free date is that time plus the waiting
// hours. A rename at 10:00 on the 1st with 48 hours gives 10:00 on the 3rd.
void ConfirmChangeProfile::BeforeOpen(const int64_t& lastUpdate) {
  using Network::WebSocket::DateTimeExt;
  using Network::WebSocket::ServerDateTime;
  const DateTime last = ServerDateTime::FromUnixTime(ToInt(lastUpdate));
  txtLastUpdateDate->SetText(DateTimeExt::Format08(last));
  txtReleaseDate->SetText(DateTimeExt::Format08(last.AddHours(Hours())));
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  txtMoneyCharge->SetText(std::to_string(user ? user->moneyCharge : 0));
  txtPrice->SetText(std::to_string(Price()));
}

void ConfirmChangeProfile::Submit() {
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  // A balance equal to the price is enough: 100 pays for 100. Closing with true makes the editor
  // send its request again as a paid one; no money is deducted here.
  if (user && user->moneyCharge >= Price()) return CloseWith(true);
  const Ref<ConfirmChangeProfile> self = this;
  // Going to the shop closes this window with false first, so the change is not sent. The choice
  // to stay has no callback, so the window remains open behind the dialog.
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText(kPoorTitle), MainText(kPoorMessage),
      [self] {
        if (self) self->CloseWith(false);
        Common::OpenScreen(Common::Shop{});
      },
      MainText(kToShop), MainText(kStay));
}

void ConfirmChangeProfile::Describe(Schema<ConfirmChangeProfile>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtLastUpdateDate).Required();
  schema.VARNEX_FIELD(txtReleaseDate).Required();
  schema.VARNEX_FIELD(txtMoneyCharge).Required();
  schema.VARNEX_FIELD(txtPrice).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
}
VARNEX_COMPONENT(ConfirmChangeProfile);

}  // namespace varnex::Main::Windows
