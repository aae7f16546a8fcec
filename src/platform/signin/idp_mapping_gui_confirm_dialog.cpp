/*
 * Shows one window in several states and hands the player's answer back as an observable. Each
 * Open method fills the window, puts a new m_answer in place and returns it or a bool made from
 * it. OK, or a Cancel that is not a step back, ends in Finish, which closes the window and
 * completes that answer. m_offered holds what OK will answer with, and m_state decides which parts
 * show and what Cancel means. Choosing between two accounts takes two steps under the same answer.
 */
#include "platform/signin/idp_mapping_gui_confirm_dialog.h"

#include "app/presentation/enume_ext.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/anim/tween/tween.h"
#include "engine/io/input.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {

using Dialog = AcIdpMappingGuiConfirmDialog;
using SystemTextMaster::GetText;
using enum SystemTextMaster::SystemTextId;

void AcIdpMappingLinkData::Describe(Schema<AcIdpMappingLinkData>& schema) {
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_txtDate).Required();
}
VARNEX_COMPONENT(AcIdpMappingLinkData);

void AcIdpMappingLinkData::SetData(const AcIdpMappingLinkInfo& account) {
  m_txtName->SetText(account.Name);
  // The whole parent of the date is hidden for an account without one, such as the current
  // account.
  m_txtDate->Object().Parent()->SetActive(account.LastLoginDate.has_value());
  if (account.LastLoginDate) m_txtDate->SetText(account.LastLoginDate->ToString("yyyy/MM/dd"));
  // Hidden until the load emits, so the rank of an earlier account does not show beside the new
  // name. A null icon leaves it hidden.
  m_imgRank->SetEnabled(false);
  m_rankLoad =
      LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(EnumeExt::RankPath(account.Rank))
          .Subscribe([this](const Ptr<Texture>& icon) {
            m_imgRank->SetSprite(icon);
            m_imgRank->SetEnabled(icon != nullptr);
          });
}

void Dialog::Describe(Schema<Dialog>& schema) {
  schema.VARNEX_FIELD(m_window).Required();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_txtDetail).Required();
  schema.VARNEX_FIELD(m_txtOk).Required();
  schema.VARNEX_FIELD(m_btnOk).Required();
  schema.VARNEX_FIELD(m_btnCancel).Required();
  schema.VARNEX_FIELD(m_linkDataList).Required();
  schema.VARNEX_FIELD(m_currentAccount).Required();
  schema.VARNEX_FIELD(m_linkedAccount).Required();
  schema.VARNEX_FIELD(m_givenUpAccount).Required();
  schema.VARNEX_OPERATION(OnButtonOk);
  schema.VARNEX_OPERATION(OnButtonCancel);
  schema.VARNEX_OPERATION(OnButtonOverride);
  schema.VARNEX_OPERATION(OnButtonRevert);
}
VARNEX_COMPONENT(AcIdpMappingGuiConfirmDialog);

Observable<bool> Dialog::OpenIdpMappingConfirm() {
  return Instance()->Prompt(EState::Question, TX_HOME_SAVE_LINK_TEXT00, TX_HOME_SAVE_LINK_TEXT01,
                            TX_HOME_ACCOUNT_LINK_TITLE);
}

Observable<bool> Dialog::OpenIdpMappingSuccess() {
  return Instance()->Prompt(EState::Notice, Complete, TX_HOME_SAVE_LINK_TEXT02, Okay);
}

Observable<bool> Dialog::OpenIdpMappingFail() {
  return Instance()->Prompt(EState::Notice, Failed, TX_HOME_SAVE_LINK_NA_TEXT00, Okay);
}

Observable<bool> Dialog::OpenIdpMappingGooglePermission() {
  return Instance()->Prompt(EState::Notice, Check, TX_HOME_SAVE_LINK_NO_AUTHORITY00, Okay);
}

Observable<bool> Dialog::OpenIdpFacebookLogoutConfirm() {
  return Instance()->Prompt(EState::Question, TX_HOME_FACEBOOK_LOGOUT_TEXT00,
                            TX_HOME_FACEBOOK_LOGOUT_TEXT01, Okay);
}

Observable<bool> Dialog::OpenIdpFacebookLogoutSuccess() {
  return Instance()->Prompt(EState::Notice, Complete, TX_HOME_FACEBOOK_LOGOUT_TEXT02, Okay);
}

Observable<bool> Dialog::OpenIdpFacebookLogoutFail() {
  return Instance()->Prompt(EState::Notice, Failed, TX_HOME_FACEBOOK_LOGOUT_TEXT03, Okay);
}

Observable<EQlmMappingAlreadyAction> Dialog::OpenIdpMappingAlready(AcIdpMappingLinkInfo current,
                                                                   AcIdpMappingLinkInfo linked) {
  Dialog& self = *Instance();
  // Both accounts are stored because a step back from the confirmation draws them again.
  self.m_current = std::move(current);
  self.m_linked = std::move(linked);
  self.ShowAccounts();
  return self.m_answer = {};
}

// m_answer is not finished here, so a caller that waits for it gets no answer from a plain Close.
void Dialog::Close() {
  Instance()->m_state = EState::None;
  Instance()->m_window->SetActive(false);
}

Observable<bool> Dialog::Prompt(EState state, TextId title, TextId detail, TextId caption) {
  // OK answers with NONE, which differs from CANCEL and so comes out as true. A notice gives true
  // for Cancel and Escape as well, since both answer with m_offered.
  m_offered = Choice::NONE;
  m_txtOk->SetText(GetText(caption));
  Show(state, GetText(title), GetText(detail));
  m_answer = {};
  return m_answer.Select([](Choice choice) { return choice != Choice::CANCEL; });
}

void Dialog::ShowAccounts() {
  m_currentAccount->SetData(m_current);
  m_linkedAccount->SetData(m_linked);
  Show(EState::MappingAlready,
       AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_SAVE_LINK_SELECT_MSG")),
       AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_SAVE_LINK_SELECT_WARNING")));
}

void Dialog::ConfirmChoice(Choice choice) {
  // The choice waits here until OK passes it to Finish.
  m_offered = choice;
  m_givenUpAccount->SetData(choice == Choice::OVERRIDE ? m_linked : m_current);
  m_txtOk->SetText(GetText(TX_HOME_ACCOUNT_LINK_TITLE));
  // Keeping this data moves only the link: the other account stays as it is, on the profile that
  // plays it. Going back leaves this profile's data behind.
  const TextKey detail = choice == Choice::OVERRIDE ? TEXT_ID_MAIN("TX_HOME_SAVE_LINK_UNLINK")
                                                    : TEXT_ID_MAIN("TX_HOME_SAVE_LINK_GIVE_UP");
  Show(EState::MappingAlreadyConfirm, GetText(Check), AcMasterDataText::GetText(detail));
}

void Dialog::Show(EState state, const std::string& title, const std::string& detail) {
  m_state = state;
  m_txtTitle->SetText(title);
  m_txtDetail->SetText(detail);
  m_btnOk->SetActive(state != EState::MappingAlready);
  m_btnCancel->GetComponentInChildren<UiText>()->SetText(GetText(Cancel));
  // A notice has nothing to refuse, so it goes without Cancel.
  m_btnCancel->SetActive(state != EState::Notice);
  m_linkDataList->SetActive(state == EState::MappingAlready);
  m_givenUpAccount->Object().SetActive(state == EState::MappingAlreadyConfirm);
  m_window->SetActive(true);
  // The window may be open already, in a change from one step to the next, so its tweens are
  // started again here.
  for (Tween* tween : m_window->GetComponents<Tween>()) tween->Replay();
}

void Dialog::Finish(Choice choice) {
  // The window closes and m_answer is emptied before the answer goes out, because the one who
  // waits may open the next prompt at once. In the other order, that prompt could be hidden or
  // lose its answer.
  Close();
  std::exchange(m_answer, {}).Finish(choice);
}

void Dialog::OnUpdate() {
  // Escape is ignored in the confirmation, where OnButtonCancel would be a step back to the
  // accounts.
  const bool takesBack = m_state != EState::None && m_state != EState::MappingAlreadyConfirm;
  if (takesBack && Input::WasKeyPressed(Key::Escape)) OnButtonCancel();
}

void Dialog::OnButtonOk() { Finish(m_offered); }

void Dialog::OnButtonCancel() {
  // The step back leaves m_answer unfinished, so the caller goes on waiting for the same one.
  if (m_state == EState::MappingAlreadyConfirm) return ShowAccounts();
  Finish(m_state == EState::Notice ? m_offered : Choice::CANCEL);
}

}  // namespace varnex
