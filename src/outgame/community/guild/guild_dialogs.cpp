/*
 * Runs three guild windows: one edits the player's comment, one shows a full description and one
 * picks an icon. Buttons are wired in OnWindowStart and BeforeOpen sets the content for each
 * opening, so the handlers read members at the press instead of capturing values. The comment and
 * icon windows hand their result to the opener through CloseWith; paths with nothing to report use
 * Close.
 */
#include "outgame/community/guild/guild_dialogs.h"

#include "data/observable_master_data.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/guild_rows.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Windows {

using Community::UserGuild::GuildIconItem;
using Network::WebSocket::ObservableSocket;

void GuildCommentInput::OnWindowStart() {
  m_inputComment->KeepWholeText();
  // The count follows the typing; the end of an edit counts the text as it was kept.
  m_inputComment->ShowLengthIn(m_txtInputLimit);
  m_inputComment->OnEndEdit([this](const std::string& text) {
    m_txtInputLimit->SetText(std::to_string(Utf16Length(text)));
  });
  OnClick(m_btnSubmit.Get(), [this] { Submit(); });
}

// The limit has to be read before InputAfterProc, which takes it. That call is also what brings
// the earlier comment into the field, along with its count.
void GuildCommentInput::BeforeOpen(const GuildAndComment& shown) {
  m_guild = shown.first;
  m_prevComment = shown.second;
  m_commentLimit = ToInt(TunableOf({"GUILD_INPUT_ITEM_LENGTH", 5}));
  m_inputComment->LengthLimit = m_commentLimit;
  // This label is optional in the scene, hence the test.
  if (m_txtLimit) m_txtLimit->SetText(std::to_string(m_commentLimit));
  MainUtility::InputAfterProc(m_prevComment, *m_inputComment->InputField(), m_txtInputLimit.Get(),
                              m_commentLimit, true);
}

bool GuildCommentInput::_checkInputTxt() {
  if (!m_inputComment->IsLessThanLimit()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED")), [] {});
    return false;
  }
  // An empty comment passes without the word check, so the player can clear an old one.
  if (m_inputComment->Text().empty()) return true;
  if (MainUtility::CheckInputField(*m_inputComment->InputField())) return true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_TOP_COMMENT_ERROR_MSG")));
  return false;
}

void GuildCommentInput::Submit() {
  // An unchanged comment closes the window with no check, no request and no answer.
  if (m_inputComment->Text() == m_prevComment) return Close();
  if (!_checkInputTxt()) return;
  // Both copies are for the callbacks: the opener gets exactly the comment that was sent, and an
  // error is handled for the guild the request was about, even if the members change meanwhile.
  const std::string comment = m_inputComment->Text();
  const Ptr<structure::Guild> guild = m_guild;
  ObservableSocket::Request(
      message::ReqSetGuildUserMessage{.guildId = guild->guildId, .guildUserMessage = comment})
      .Subscribe(
          this, [this, comment](const auto&) { CloseWith(comment); },
          [this, guild](const StreamError& error) {
            Community::UserGuild::GuildUtility::DispErrorAndBackIfNotJoin(guild, error);
            // A refusal closes the window too, but without CloseWith, as there is no saved comment
            // to hand back.
            Close();
          });
}

void GuildCommentInput::Describe(Schema<GuildCommentInput>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_inputComment).Required();
  schema.VARNEX_FIELD(m_txtInputLimit).Required();
  schema.VARNEX_FIELD(m_txtLimit);
  schema.VARNEX_FIELD(m_btnSubmit).Required();
}
VARNEX_COMPONENT(GuildCommentInput);

void GuildDescriptionAll::OnWindowStart() {
  OnClick(m_btnClose.Get(), [this] { Close(); });
}

void GuildDescriptionAll::BeforeOpen(const std::string& description) {
  m_txtDescription->SetText(description);
}

void GuildDescriptionAll::Describe(Schema<GuildDescriptionAll>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_txtDescription).Required();
  schema.VARNEX_FIELD(m_btnClose).Required();
}
VARNEX_COMPONENT(GuildDescriptionAll);

void GuildSelectIcon::OnWindowStart() {
  OnClick(m_btnOk.Get(), [this] { CloseWith(m_selectIconId); });
}

void GuildSelectIcon::BeforeOpen(const int& iconId) {
  // Starts from the icon handed in, so OK without a tap answers with that same id.
  m_selectIconId = iconId;
  // The tiles are built when the icon table is delivered, which may be after the window shows.
  // CatchIgnore drops a load error, so no dialog reports it.
  CacheData::ObservableMasterData::Load<AcMasterDataExItemGuildIcon>().CatchIgnore().Subscribe(
      this, [this, iconId] {
        std::vector<GuildIconItem> tiles;
        for (const auto& record : AcMasterDataExItemGuildIcon::GetAvailableRecordList()) {
          // Each tile keeps a Ref to the window and tests it, so a tap that arrives after the
          // window is gone does nothing.
          tiles.emplace_back(record, false, 0, [self = Ref(this)](int tapped) {
            if (self) self->_onTapIconCallback(tapped);
          });
        }
        m_guildIconList->SetData(std::move(tiles));
        // Comes after SetData, because the mark belongs on one of the tiles just set.
        m_guildIconList->UpdateSelection(iconId);
      });
}

// A tap moves the mark and remembers the id, but nothing is answered until OK. Opened with 3, then
// tapped on 5 and 8, the window answers 8.
void GuildSelectIcon::_onTapIconCallback(int iconId) {
  m_selectIconId = iconId;
  m_guildIconList->UpdateSelection(iconId);
}

void GuildSelectIcon::Describe(Schema<GuildSelectIcon>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnOk).Required();
  schema.VARNEX_FIELD(m_guildIconList).Required();
}
VARNEX_COMPONENT(GuildSelectIcon);

}  // namespace varnex::Main::Windows
