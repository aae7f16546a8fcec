/*
 * Shows one tournament's details and lets its owner change the comment. Ready stores the
 * tournament and both guilds from the room state without touching a widget; BeforeDisplay then
 * loads the tables and texts, and Fill writes everything to the screen. The two buttons work on
 * the stored tournament at the time of the click. An edited comment goes to the server first and
 * reaches the stored room and the label only when the request succeeds.
 */
#include "outgame/tournaments/list/compe_detail_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_prize_list.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "outgame/windows/follow_notices.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Community::UserGuild::GuildIconItem;
using Network::WebSocket::ObservableSocket;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

// The key image is named by an entry of the text table, so the main texts must be loaded before
// this runs.
void ShowGuild(const common::CompeGuildInfo& guild, Community::UserGuild::GuildIconComponent& icon,
               UiText& name, UiImage& key, std::string_view keyText) {
  icon.SetData(GuildIconItem(guild.iconId, false, guild.rankGrade));
  name.SetText(guild.name);
  Windows::LoadedImage::Load(key, MainText(keyText));
}

}  // namespace

// Groups the rewards under titles, in the order of kCompePrizeKinds and, within a kind, in the
// order received. With kinds K1 and K2 and rewards a (K2), b (K1), c (K2), the rows are: title K1,
// b, title K2, a, c.
std::vector<Ptr<CompePrizeItem>> CompeDetailView::_createPrizeList(
    const std::vector<Ptr<common::CompetitionReward>>& rewards) {
  std::vector<Ptr<CompePrizeItem>> rows;
  for (const CompePrizeKind& kind : kCompePrizeKinds) {
    std::vector<Ptr<CompePrizeItem>> prizes;
    for (const auto& reward : rewards) {
      // A null reward and an id with no record in the table both end up as a null record and are
      // left out.
      const auto record = reward ? AcMasterDataCompeReward::GetRecordById(reward->id) : nullptr;
      // IsOfKind is a pointer to a member function, so the bound expression needs its own
      // parentheses before the call.
      if (!record || !((*record).*kind.IsOfKind)()) continue;
      prizes.push_back(
          MakePtr<CompePrizeItem>(record->id, record->GetRewardIdByIndex(reward->rewardIndex)));
    }
    // The prizes are collected first so that a kind with none adds no title.
    if (prizes.empty()) continue;
    rows.push_back(MakePtr<CompePrizeItem>(AcMasterDataText::GetText(kind.Title), false));
    rows.insert(rows.end(), prizes.begin(), prizes.end());
  }
  return rows;
}

// A null state clears all the stored pointers, so nothing of an earlier tournament remains. The
// widgets change only at the next Fill, which means that Ready has to come before the display.
void CompeDetailView::Ready(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  m_targetCompe = aState ? aState->RoomInfo() : nullptr;
  m_blueTeamGuild = aState ? aState->BlueTeamGuild() : nullptr;
  m_redTeamGuild = aState ? aState->RedTeamGuild() : nullptr;
}

// The handlers are attached once and read the tournament when clicked, so a later Ready needs no
// new subscription.
void CompeDetailView::OnStart() {
  MainContentView::OnStart();
  m_btnComment->Clicked().Subscribe(this, [this] { EditComment(); });
  m_btnCustom->Clicked().Subscribe(this, [this] { ShowRules(); });
}

Observable<bool> CompeDetailView::BeforeDisplay(MainContentView* preview) {
  m_scroll->SetOffset(0);
  // Fill looks up prize records and main texts, so it must wait for both loads. The view reports
  // true only after it has been filled.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataCompeReward, AcMasterDataCustomRule>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Select([self = Ref(this)](Unit) {
        // Set once the loads are done, even if there turns out to be no tournament to show.
        Common::MainViewArgs::Instance()->CompeNeedReconnect = true;
        self->Fill();
        return true;
      });
}

void CompeDetailView::Fill() {
  // Without a tournament the widgets keep what they last showed.
  if (!m_targetCompe) return;
  const Ptr<common::CompetitionRoom>& room = m_targetCompe;
  // Exactly one of the two headings is active. The name and id are written to that one alone, so
  // the hidden heading may still hold older texts.
  m_rectTopOfficial->SetActive(room->isOfficial);
  m_rectTopUnofficial->SetActive(!room->isOfficial);
  const std::string id = Format(MainText("TX_COMPE_INFO_ID"), room->searchId);
  (room->isOfficial ? m_txtNameOfficial : m_txtNameUnofficial)
      ->SetText(CompetitionRoom_Extensions::Name(room));
  (room->isOfficial ? m_txtIdOfficial : m_txtIdUnofficial)->SetText(id);
  FillOwner();
  m_txtComment->SetText(CompetitionRoom_Extensions::Comment(room));
  // The button's parent is switched, not just the button, so whatever else sits under that parent
  // disappears too for anyone but the owner.
  m_btnComment->Object().Parent()->SetActive(CompetitionRoom_Extensions::IsOwner(room));
  m_txtJoinOwner->SetText(CompetitionRoom_Extensions::IsJoinHostTxt(room));
  m_txtCompeTime->SetText(CompetitionRoom_Extensions::CompeTimeTxt(room));
  m_txtEntryTime->SetText(CompetitionRoom_Extensions::StartTimeTxt(room));
  m_txtTeamDivision->SetText(CompetitionRoom_Extensions::TeamDivisionTxt(room));
  m_txtCustomOnOff->SetText(CompetitionRoom_Extensions::CustomRuleTxt(room));
  m_txtRank->SetText(CompetitionRoom_Extensions::RankTxt(room));
  m_txtCapacity->SetText(CompetitionRoom_Extensions::CapacityTxt(room));
  m_prizeList->SetData(_createPrizeList(room->rewardList));
  m_txtExplain->SetText(MainText("TX_COMPE_DETAIL_TOP_EXPLAIN"));
  FillGuilds();
}

void CompeDetailView::FillOwner() {
  // Hidden before the checks, so that an official tournament, or one without a room state, does
  // not show the owner of the tournament viewed before.
  m_ownerProfile->Object().SetActive(false);
  if (m_targetCompe->isOfficial || !m_state) return;
  CompeUtility::ShowOwnerProfile(*m_ownerProfile, *m_state, m_targetCompe->createUserId);
}

void CompeDetailView::FillGuilds() {
  // Both guilds are needed: if only one is known, the whole guild area is hidden, and the return
  // below keeps the missing one from being dereferenced.
  const bool isGuildMatch = m_blueTeamGuild && m_redTeamGuild;
  m_goGuild->SetActive(isGuildMatch);
  if (!isGuildMatch) return;
  ShowGuild(*m_blueTeamGuild, *m_blueTeamGuildIcon, *m_txtBlueTeamGuildName, *m_imgBlueTeamKey,
            "TX_COMPE_IMAGE_KEY_BLUE");
  ShowGuild(*m_redTeamGuild, *m_redTeamGuildIcon, *m_txtRedTeamGuildName, *m_imgRedTeamKey,
            "TX_COMPE_IMAGE_KEY_RED");
}

void CompeDetailView::EditComment() {
  // Read at each opening, so the window gets the limit currently in the tunables.
  const int limit = static_cast<int>(TunableOf({"COMPE_TEXT_LIMIT", 2}));
  Windows::WindowsManager::Instance()->Show<Windows::InputComment>(
      std::pair{m_txtComment->Text(), limit}, [self = Ref(this)](const std::string& comment) {
        // The answer comes later, when the view may be gone or hold no tournament. An unchanged
        // comment sends no request.
        if (!self || !self->m_targetCompe || comment == self->m_txtComment->Text()) return;
        // Held separately from the view, so that the answer updates the room the request was made
        // for even if Ready has stored another one meanwhile.
        const Ptr<common::CompetitionRoom> room = self->m_targetCompe;
        ObservableSocket::Request(
            message::ReqEditCompetitionComment{.roomId = room->roomId, .comment = comment})
            .Subscribe(
                self.Get(),
                [self, room, comment](const auto&) {
                  // Changed only on success, so after a failure the room keeps its old comment.
                  // The label is then set through the same Comment call that Fill uses, which
                  // keeps both displays alike.
                  room->comment = comment;
                  if (self) self->m_txtComment->SetText(CompetitionRoom_Extensions::Comment(room));
                },
                [](const StreamError& error) {
                  // The error may carry no server result, in which case it counts as not expired
                  // and only the dialog is shown.
                  const auto* result = CompeUtility::ResultOf(error);
                  // Reduced to a bool here, so the dialog's callback does not depend on a pointer
                  // obtained from the error.
                  const bool isExpired =
                      result && result->Result() == packet::Result::ERROR_COMPE_EXPIRED_VIEWING;
                  OutgameDialogManager::Instance()->ShowInfomationDialog(error, [isExpired] {
                    if (isExpired) FooterMenu::Instance()->OnClickCloseMenuClose();
                  });
                });
      });
}

// The click can come while no tournament is stored, hence the check. The regulations are converted
// to the structure form that the window's context takes, and no callback is passed, so nothing
// comes back from the window to this view.
void CompeDetailView::ShowRules() {
  if (!m_targetCompe) return;
  Windows::WindowsManager::Instance()->Show<Windows::BattleRegulationConfirm>(
      Windows::BattleRegulationConfirm::OpenContext{
          .isCustom = true,
          .regulations =
              commonBattleRegulationList_Extensions::ToStructure(m_targetCompe->regulationList),
          .type = ObservableUserData::EBattleRegulationEditType::Compe});
}

// The methods above use these widgets without null checks, which is why each one is required. The
// room state, tournament and guilds are not listed because Ready supplies them at run time.
void CompeDetailView::Describe(Schema<CompeDetailView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_rectTopOfficial).Required();
  schema.VARNEX_FIELD(m_rectTopUnofficial).Required();
  schema.VARNEX_FIELD(m_txtExplain).Required();
  schema.VARNEX_FIELD(m_ownerProfile).Required();
  schema.VARNEX_FIELD(m_txtNameOfficial).Required();
  schema.VARNEX_FIELD(m_txtIdOfficial).Required();
  schema.VARNEX_FIELD(m_txtNameUnofficial).Required();
  schema.VARNEX_FIELD(m_txtIdUnofficial).Required();
  schema.VARNEX_FIELD(m_goGuild).Required();
  schema.VARNEX_FIELD(m_txtBlueTeamGuildName).Required();
  schema.VARNEX_FIELD(m_blueTeamGuildIcon).Required();
  schema.VARNEX_FIELD(m_imgBlueTeamKey).Required();
  schema.VARNEX_FIELD(m_txtRedTeamGuildName).Required();
  schema.VARNEX_FIELD(m_redTeamGuildIcon).Required();
  schema.VARNEX_FIELD(m_imgRedTeamKey).Required();
  schema.VARNEX_FIELD(m_txtComment).Required();
  schema.VARNEX_FIELD(m_btnComment).Required();
  schema.VARNEX_FIELD(m_txtJoinOwner).Required();
  schema.VARNEX_FIELD(m_txtCompeTime).Required();
  schema.VARNEX_FIELD(m_txtEntryTime).Required();
  schema.VARNEX_FIELD(m_txtTeamDivision).Required();
  schema.VARNEX_FIELD(m_txtCustomOnOff).Required();
  schema.VARNEX_FIELD(m_txtRank).Required();
  schema.VARNEX_FIELD(m_txtCapacity).Required();
  schema.VARNEX_FIELD(m_btnCustom).Required();
  schema.VARNEX_FIELD(m_prizeList).Required();
}
VARNEX_COMPONENT(CompeDetailView);

}  // namespace varnex::Main::Competition
