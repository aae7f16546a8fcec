/*
 * Runs one form that either makes a guild or edits an existing one. Ready stores the mode and the
 * target, and BeforeDisplay turns them into texts, choices, limits and the handler of the submit
 * button, so Ready has to come first. A press goes through CheckInput, which shows its own error
 * dialog, and then into a request built from what the form holds at that moment. Once the server
 * accepts, the cached guild data is updated before the success dialog opens; a failed request goes
 * to ShowErrorDialog and leaves that data alone.
 */
#include "outgame/community/guild/guild_create_view.h"

#include "app/ui/input_field_helpers.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild/guild_dialogs.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/battle_rank.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using structure::Guild;
using JoinType = Guild::JoinType;
// Guild create and edit form.

void GuildCreateView::Ready(EInputType type, Ptr<Guild> target) {
  // Nothing on screen changes here; the next BeforeDisplay reads both values. A null target gives
  // the create form, even with Edit.
  m_inputType = type;
  m_targetGuild = std::move(target);
}

// Wires the handlers that do not depend on the mode. The submit button is left out, because its
// handler is chosen anew on each display.
void GuildCreateView::OnStart() {
  MainContentView::OnStart();
  // The counts follow the typing; the end of an edit cleans the text and counts it again.
  // The names are refused when too long; the description and the notice are cut as an edit ends.
  m_inputName->KeepWholeText();
  m_inputShortName->KeepWholeText();
  m_inputName->ShowLengthIn(m_txtNameLen);
  m_inputShortName->ShowLengthIn(m_txtShortNameLen);
  m_inputDescription->ShowLengthIn(m_txtDescriptionLen);
  m_inputNotice->ShowLengthIn(m_txtNoticeLen);
  // The names are counted again but not cut, so an overlong name stays in the field with its full
  // count until CheckInput refuses it.
  m_inputName->OnEndEdit(
      [this](const std::string& text) { SetText(*m_txtNameLen, Utf16Length(text)); });
  m_inputShortName->OnEndEdit(
      [this](const std::string& text) { SetText(*m_txtShortNameLen, Utf16Length(text)); });
  // The resizer gets the text at each change, so the box follows the typing and not just the end
  // of the edit.
  m_inputDescription->OnValueChanged(
      [this](const std::string& text) { m_resizerDescription->SetData(text); });
  m_inputNotice->OnValueChanged(
      [this](const std::string& text) { m_resizerNotice->SetData(text); });
  // InputAfterProc returns the text as it was kept. The resizer needs that one and not the raw
  // `text`, or the box would be sized for characters that were cut. The limit is read when the
  // edit ends, so a value loaded by a later BeforeDisplay applies.
  m_inputDescription->OnEndEdit([this](const std::string& text) {
    m_resizerDescription->SetData(
        MainUtility::InputAfterProc(text, *m_inputDescription->InputField(),
                                    m_txtDescriptionLen.Get(), m_descriptionLimit, false));
  });
  m_inputNotice->OnEndEdit([this](const std::string& text) {
    m_resizerNotice->SetData(MainUtility::InputAfterProc(
        text, *m_inputNotice->InputField(), m_txtNoticeLen.Get(), m_noticeLimit, true));
  });
  // The answer can come after this view is gone, so the callback holds a Ref and tests it before
  // touching the form.
  m_btnIcon->Clicked().Subscribe(this, [this] {
    Windows::WindowsManager::Instance()->Show<Windows::GuildSelectIcon>(
        m_iconId, [self = Ref(this)](const int& chosen) {
          if (self) self->ShowIcon(chosen);
        });
  });
}

// Keeps the id and the picture in step. Create and Edit send m_iconId, so an icon drawn without
// setting it would not be the one saved.
void GuildCreateView::ShowIcon(int iconId) {
  m_iconId = iconId;
  m_guildIcon->SetData(GuildIconItem(iconId, false, 0));
}

// Counts the texts from the fields themselves, so it has to run after they are filled.
void GuildCreateView::ShowLengths() {
  SetText(*m_txtNameLen, Utf16Length(m_inputName->Text()));
  SetText(*m_txtShortNameLen, Utf16Length(m_inputShortName->Text()));
  SetText(*m_txtDescriptionLen, Utf16Length(m_inputDescription->Text()));
  SetText(*m_txtNoticeLen, Utf16Length(m_inputNotice->Text()));
}

// Rebuilds the form from the mode and the target on each display, so nothing typed earlier
// remains. The result is true at once; nothing here waits for the server.
Observable<bool> GuildCreateView::BeforeDisplay(MainContentView*) {
  m_scroll->SetVerticalPosition(1);
  // Lets go of the last display's handler before the form is refilled; one of the two branches
  // below sets the new one.
  m_submit = {};
  // `data` is the JoinType value to send and `index` the dropdown row. The two need not be equal,
  // so a row has to go through this table before it is sent.
  m_conditionInfo = {{0, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_FREE")),
                      static_cast<int>(JoinType::FREE)},
                     {1, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_APPROVAL")),
                      static_cast<int>(JoinType::APPROVAL)},
                     {2, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_STOP")),
                      static_cast<int>(JoinType::STOP)}};
  // The other two lists are assigned whole, but this one grows by push_back; without the clear a
  // second display would double its rows.
  m_rankInfo.clear();
  const int highest = ToInt(TunableOf({"BATTLE_RANK_LIMIT", 1}));
  // Both bounds are inclusive, and index and data are both the rank number. A limit of 3 gives the
  // four rows 0, 1, 2 and 3; a limit above BATTLE_RANK_S9 stops there; a negative one leaves the
  // list empty.
  for (int rank = 0;
       rank <= highest && rank <= static_cast<int>(structure::BattleRank::BATTLE_RANK_S9); ++rank) {
    m_rankInfo.push_back({rank, GuildUtility::GetJoinRankToString(rank), rank});
  }
  m_hideMemberInfo = {{0, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_MEMBER_PUBLIC")), 0},
                      {1, MainText(TEXT_ID_MAIN("TX_GUILD_CREATE_MEMBER_PRIVATE")), 1}};
  // Finds the row by value, not by position. In the member list, data 1 selects row 1, while -1,
  // passed for a new guild, matches nothing and leaves row 0. A stored value without a row also
  // lands on row 0, which Edit has to allow for.
  const auto fill = [](UiDropdown& dropdown, const std::vector<DropdownInfo>& entries, int data) {
    std::vector<std::string> labels;
    int index = 0;
    for (const DropdownInfo& entry : entries) {
      labels.push_back(entry.label);
      if (entry.data == data) index = entry.index;
    }
    dropdown.SetOptions(std::move(labels));
    dropdown.SetValueSilently(index);
  };
  // Parameters 1 to 4 of one record hold the four limits. If the record is missing, the members
  // keep their earlier values and those are applied below.
  if (const auto lengths = AcMasterDataAll::GetById("GUILD_INPUT_ITEM_LENGTH")) {
    m_nameLimit = ToInt(TunableParam(*lengths, 1));
    m_shortNameLimit = ToInt(TunableParam(*lengths, 2));
    m_descriptionLimit = ToInt(TunableParam(*lengths, 3));
    m_noticeLimit = ToInt(TunableParam(*lengths, 4));
  }
  m_inputName->LengthLimit = m_nameLimit;
  m_inputShortName->LengthLimit = m_shortNameLimit;
  m_inputDescription->LengthLimit = m_descriptionLimit;
  m_inputNotice->LengthLimit = m_noticeLimit;
  SetText(*m_txtNameLimit, m_nameLimit);
  SetText(*m_txtShortNameLimit, m_shortNameLimit);
  SetText(*m_txtDescriptionLimit, m_descriptionLimit);
  SetText(*m_txtNoticeLimit, m_noticeLimit);
  // An edit needs both the mode and a guild. The same flag picks the submit handler, so Edit is
  // wired only with a target present and uses it without a null test.
  const bool isEdit = m_inputType == EInputType::Edit && m_targetGuild;
  m_txtTitle->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_MENU_TITLE")
                                      : TEXT_ID_MAIN("TX_GUILD_CREATE_MENU_TITLE")));
  m_txtNotice->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_INFO_01")
                                       : TEXT_ID_MAIN("TX_GUILD_CREATE_INFO_01")));
  m_txtCreate->SetText(MainText(isEdit ? TEXT_ID_MAIN("TX_GUILD_EDIT_SUBMIT")
                                       : TEXT_ID_MAIN("TX_GUILD_CREATE_SUBMIT")));
  if (isEdit) {
    // A stored condition that no entry offers stays as it is unless the master picks another.
    fill(*m_dropCondition, m_conditionInfo, static_cast<int>(m_targetGuild->joinType));
    fill(*m_dropRank, m_rankInfo, m_targetGuild->joinRank);
    fill(*m_dropHideMember, m_hideMemberInfo, m_targetGuild->isHideMember ? 1 : 0);
    m_inputName->InputField()->SetText(Guild_Extensions::Name(m_targetGuild));
    m_inputShortName->InputField()->SetText(Guild_Extensions::ShortName(m_targetGuild));
    // These two texts go in through their resizers, not straight into the input field, so the
    // boxes fit them from the start.
    m_resizerDescription->Init(Guild_Extensions::Description(m_targetGuild));
    m_resizerNotice->Init(Guild_Extensions::Notice(m_targetGuild));
    ShowIcon(m_targetGuild->iconId);
    m_submit = m_btnCreate->Clicked().Subscribe([this] { Edit(); });
  } else {
    fill(*m_dropCondition, m_conditionInfo, -1);
    fill(*m_dropRank, m_rankInfo, -1);
    fill(*m_dropHideMember, m_hideMemberInfo, -1);
    m_inputName->InputField()->SetText("");
    m_inputShortName->InputField()->SetText("");
    m_resizerDescription->Init("");
    m_resizerNotice->Init("");
    // A new guild starts with the first available icon, or with id 0 when there is none.
    const auto icons = AcMasterDataExItemGuildIcon::GetAvailableRecordList();
    ShowIcon(icons.empty() ? 0 : icons.front()->id);
    m_submit = m_btnCreate->Clicked().Subscribe([this] { Create(); });
  }
  ShowLengths();
  return Observe::Return(true);
}

// Turns the chosen row into the value to send. A row outside the list gives 0 instead of reading
// past the end: with 3 entries, rows 0 to 2 are looked up, while -1 and 3 give 0.
int GuildCreateView::Selected(const UiDropdown& dropdown,
                              const std::vector<DropdownInfo>& entries) const {
  const int index = dropdown.Value();
  return index >= 0 && index < std::ssize(entries) ? entries[index].data : 0;
}

// Shows at most one dialog, and returns false if the form must not be sent. Length comes first and
// ends the check at the first field that is too long. The later tests share `failure`, so the last
// one to set it decides the message.
bool GuildCreateView::CheckInput() {
  for (const Util::CorrectedInputField* input :
       {m_inputName.Get(), m_inputShortName.Get(), m_inputDescription.Get(), m_inputNotice.Get()}) {
    if (input->IsLessThanLimit()) continue;
    Inform(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR"),
           TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED_ITEM"));
    return false;
  }
  std::optional<TextKey> failure;
  // Trimmed for the test, so a name of three blanks counts as empty. The word check then does not
  // run.
  if (Trim(m_inputName->Text()).empty() || Trim(m_inputShortName->Text()).empty()) {
    failure = TEXT_ID_MAIN("TX_GUILD_CREATE_ERR_EMPTY_ITEM");
  } else if (!MainUtility::CheckInputField(*m_inputName->InputField(), m_txtNameLen.Get())) {
    failure = TEXT_ID_MAIN("TX_GUILD_CREATE_ERR_NG_WORD");
  }
  const std::string name = m_inputName->Text();
  // Leaves the edited guild out of the search below, or saving it under its old name would be
  // refused: guild 7 is passed over because its id equals ownId.
  const int ownId = m_inputType == EInputType::Edit && m_targetGuild ? m_targetGuild->guildId : 0;
  // Looks through the guilds in MyGuilds, not all guilds, and compares names exactly, case
  // included. A match replaces a failure found above.
  if (std::ranges::any_of(MyGuilds(), [&](const auto& guild) {
        return guild && guild->guildId != ownId && guild->name == name;
      })) {
    failure = TEXT_ID_NETWORK("ERROR_GUILD_DUPLICATE_GUILD_NAME");
  }
  MainUtility::CheckInputField(*m_inputNotice->InputField(), m_txtNoticeLen.Get());
  MainUtility::CheckInputField(*m_inputDescription->InputField(), m_txtDescriptionLen.Get());
  if (!failure) return true;
  Inform(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE"), *failure);
  return false;
}

void GuildCreateView::Create() {
  if (!CheckInput()) return;
  // The designated initializers must follow the order in which Guild declares its members, or this
  // does not compile.
  auto guild = MakePtr<Guild>(Guild{
      .name = m_inputName->Text(),
      .shortName = m_inputShortName->Text(),
      .description = m_inputDescription->Text(),
      .notice = m_inputNotice->Text(),
      .guildMaster =
          MakePtr<structure::Profile>(structure::Profile{.name = ObservableUserData::User()->name}),
      .joinType = static_cast<JoinType>(Selected(*m_dropCondition, m_conditionInfo)),
      .iconId = m_iconId,
      .joinRank = Selected(*m_dropRank, m_rankInfo),
      .isHideMember = Selected(*m_dropHideMember, m_hideMemberInfo) != 0});
  ObservableSocket::Request(message::ReqCreateGuild{.guild = guild})
      .Subscribe(
          this,
          [](const Ptr<message::ResCreateGuild>& answer) {
            // Caches the guild from the answer, not the one sent, and does so before the dialog
            // opens, so the list already holds it when the button leads to ShowTop.
            MyGuilds().push_back(answer->guild);
            // The button's lambda runs later, so it keeps its own Ptr and does not rely on
            // `answer`.
            const Ptr<Guild> created = answer->guild;
            Inform(
                TEXT_ID_MAIN("TX_GUILD_CREATE_SUCCESS_TITLE"),
                TEXT_ID_MAIN("TX_GUILD_CREATE_SUCCESS_MSG"),
                [created] { Menu().ShowTop(false, created, {}); },
                TEXT_ID_MAIN("TX_GUILD_COMMON_RETURN_TOP"));
          },
          ShowErrorDialog);
}

void GuildCreateView::Edit() {
  if (!CheckInput()) return;
  // An unchanged choice keeps what is stored, even a condition that no entry offers.
  const auto chosen = [this](const UiDropdown& dropdown, const std::vector<DropdownInfo>& entries,
                             int stored) {
    // fill puts a value without a row on row 0, so row 0 with an unoffered value is read as a
    // choice left alone. With ranks 0 to 3 on offer and 5 stored, row 0 sends 5 and row 2 sends 2.
    const int index = dropdown.Value();
    const bool offered =
        std::ranges::any_of(entries, [stored](const auto& e) { return e.data == stored; });
    return !offered && index == 0 ? stored : Selected(dropdown, entries);
  };
  const message::ReqEditGuild request{
      .name = m_inputName->Text(),
      .shortName = m_inputShortName->Text(),
      .description = m_inputDescription->Text(),
      .notice = m_inputNotice->Text(),
      .joinType =
          chosen(*m_dropCondition, m_conditionInfo, static_cast<int>(m_targetGuild->joinType)),
      .iconId = m_iconId,
      .joinRank = chosen(*m_dropRank, m_rankInfo, m_targetGuild->joinRank),
      .guildId = m_targetGuild->guildId,
      .isHideMember = Selected(*m_dropHideMember, m_hideMemberInfo) != 0};
  ObservableSocket::Request(request).Subscribe(
      this,
      [this, request](const auto&) {
        // `request` is captured by value, so the guild gets exactly what was sent even if the
        // player typed on meanwhile. The guild is changed in place, so other holders of the same
        // Ptr see the edit. A field added to the request needs a line here too, or this copy goes
        // stale.
        Guild& guild = *m_targetGuild;
        guild.name = request.name;
        guild.shortName = request.shortName;
        guild.description = request.description;
        guild.notice = request.notice;
        guild.iconId = request.iconId;
        guild.joinType = static_cast<JoinType>(request.joinType);
        guild.joinRank = request.joinRank;
        guild.isHideMember = request.isHideMember;
        Inform(
            TEXT_ID_MAIN("TX_GUILD_EDIT_SUCCESS_TITLE"), TEXT_ID_MAIN("TX_GUILD_EDIT_SUCCESS_MSG"),
            [] { FooterMenu::Instance()->OnClickCloseMenuBack(); },
            TEXT_ID_MAIN("TX_GUILD_COMMON_RETURN_TOP"));
      },
      ShowErrorDialog);
}

void GuildCreateView::Describe(Schema<GuildCreateView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_inputName).Required();
  schema.VARNEX_FIELD(m_inputShortName).Required();
  schema.VARNEX_FIELD(m_inputDescription).Required();
  schema.VARNEX_FIELD(m_inputNotice).Required();
  schema.VARNEX_FIELD(m_resizerDescription).Required();
  schema.VARNEX_FIELD(m_resizerNotice).Required();
  schema.VARNEX_FIELD(m_txtNameLen).Required();
  schema.VARNEX_FIELD(m_txtShortNameLen).Required();
  schema.VARNEX_FIELD(m_txtDescriptionLen).Required();
  schema.VARNEX_FIELD(m_txtNoticeLen).Required();
  schema.VARNEX_FIELD(m_txtNameLimit).Required();
  schema.VARNEX_FIELD(m_txtShortNameLimit).Required();
  schema.VARNEX_FIELD(m_txtDescriptionLimit).Required();
  schema.VARNEX_FIELD(m_txtNoticeLimit).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_btnIcon).Required();
  schema.VARNEX_FIELD(m_dropCondition).Required();
  schema.VARNEX_FIELD(m_dropRank).Required();
  schema.VARNEX_FIELD(m_dropHideMember).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_txtCreate).Required();
  // The limits are not Required: they start at 0, and BeforeDisplay overwrites them when the
  // length record exists.
  schema.VARNEX_FIELD(m_nameLimit);
  schema.VARNEX_FIELD(m_shortNameLimit);
  schema.VARNEX_FIELD(m_descriptionLimit);
  schema.VARNEX_FIELD(m_noticeLimit);
}
VARNEX_COMPONENT(GuildCreateView);

}  // namespace varnex::Main::Community::UserGuild
