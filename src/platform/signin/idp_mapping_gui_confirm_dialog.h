#pragma once

#include "core/singleton.h"
#include "engine/base/date_time.h"
#include "engine/reactive/subject.h"
#include "masterdata/text/system_text_master.h"
#include "platform/signin/login_type.h"

namespace varnex {

class UiImage;
class UiText;

// One of the two accounts between which the player chooses.
struct AcIdpMappingLinkInfo {
  std::string Name;
  structure::BattleRank Rank{};
  // Only the linked account has one.
  std::optional<DateTime> LastLoginDate;
};

// Shows an account's name, rank and last login.
class AcIdpMappingLinkData final : public Component {
 public:
  static void Describe(Schema<AcIdpMappingLinkData>& schema);

  void SetData(const AcIdpMappingLinkInfo& account);

 private:
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgRank;
  Ref<UiText> m_txtDate;
  Subscription m_rankLoad;
};

// The dialog of account linking and social logout. Each entry opens it at once and emits the
// player's answer: true for OK.
class AcIdpMappingGuiConfirmDialog final : public Singleton<AcIdpMappingGuiConfirmDialog> {
 public:
  static void Describe(Schema<AcIdpMappingGuiConfirmDialog>& schema);

  static Observable<bool> OpenIdpMappingConfirm();
  static Observable<bool> OpenIdpMappingSuccess();
  static Observable<bool> OpenIdpMappingFail();
  static Observable<bool> OpenIdpMappingGooglePermission();
  static Observable<bool> OpenIdpFacebookLogoutConfirm();
  static Observable<bool> OpenIdpFacebookLogoutSuccess();
  static Observable<bool> OpenIdpFacebookLogoutFail();
  // A choice is confirmed on a second panel, which shows the account that it gives up.
  static Observable<EQlmMappingAlreadyAction> OpenIdpMappingAlready(AcIdpMappingLinkInfo current,
                                                                    AcIdpMappingLinkInfo linked);

  // Without an answer.
  static void Close();

 private:
  using TextId = SystemTextMaster::SystemTextId;
  using Choice = EQlmMappingAlreadyAction;

  enum class EState { None, Notice, Question, MappingAlready, MappingAlreadyConfirm };

  Observable<bool> Prompt(EState state, TextId title, TextId detail, TextId caption);
  void ShowAccounts();
  void Show(EState state, const std::string& title, const std::string& detail);
  void ConfirmChoice(Choice choice);
  void Finish(Choice choice);

  void OnUpdate() override;
  void OnButtonOk();
  void OnButtonCancel();
  void OnButtonOverride() { ConfirmChoice(Choice::OVERRIDE); }
  void OnButtonRevert() { ConfirmChoice(Choice::REVERT); }

  Ref<SceneObject> m_window;
  Ref<UiText> m_txtTitle;
  Ref<UiText> m_txtDetail;
  Ref<UiText> m_txtOk;
  Ref<SceneObject> m_btnOk;
  Ref<SceneObject> m_btnCancel;
  Ref<SceneObject> m_linkDataList;
  Ref<AcIdpMappingLinkData> m_currentAccount;
  Ref<AcIdpMappingLinkData> m_linkedAccount;
  Ref<AcIdpMappingLinkData> m_givenUpAccount;

  EState m_state = EState::None;
  AcIdpMappingLinkInfo m_current;
  AcIdpMappingLinkInfo m_linked;
  // What OK stands for.
  Choice m_offered = Choice::NONE;
  ResultSubject<Choice> m_answer;
};

}  // namespace varnex
