/*
 * Shows the battles of a tournament room, newest first, with their scores and winners. The list
 * turns its input round, cuts it to a configured length and puts later battles at the front. Each
 * row draws one item and fetches its pictures through a shared resource cache, so they may arrive
 * after the rest of the row. New battles move the view only if the reader is already at the top.
 */
#include "outgame/tournaments/room/compe_battle_log_list.h"

#include <algorithm>

#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/tournaments/room/compe_resource_cache.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

// Without a cache this yields an empty stream: subscribers get no picture, and their images stay
// as they were set before the call.
Observable<Ptr<Texture>> Sprite(const std::string& path) {
  if (!CompeResourceCache::IsValid()) return Observe::Empty<Ptr<Texture>>();
  return CompeResourceCache::Instance()->GetSpriteAsObservable(path);
}

}  // namespace

// Fills in the winners' names from the member list. The names are written to the objects that
// WinMemberList points to. A winner who is not among the members, or a call without a member list,
// keeps the name the log came with.
CompeBattleLogItem::CompeBattleLogItem(const Ptr<common::CompeBattleLog>& aBattleLog,
                                       const std::vector<Ptr<common::CompeMemberProfile>>* aMembers)
    : ScoreBlue(aBattleLog->blueTeamLandCount),
      ScoreRed(aBattleLog->redTeamLandCount),
      WinMemberList(aBattleLog->winMember) {
  if (!aMembers) return;
  for (const Ptr<WinMember>& winner : WinMemberList) {
    if (!winner) continue;
    const auto member = std::ranges::find_if(*aMembers, [&](const auto& profile) {
      return profile && profile->userId == winner->userId;
    });
    if (member != aMembers->end()) winner->name = (*member)->name;
  }
}

void CompeBattleLogComponent::Describe(Schema<CompeBattleLogComponent>& schema) {
  schema.VARNEX_FIELD(m_itemRectTrans).Required();
  schema.VARNEX_FIELD(m_imgScoreBlue).Required();
  schema.VARNEX_FIELD(m_imgScoreRed).Required();
  schema.VARNEX_FIELD(m_goWinTeam).Required();
  schema.VARNEX_FIELD(m_imgHeroList);
  schema.VARNEX_FIELD(m_txtPlayerNameList);
  schema.VARNEX_FIELD(m_imgBase);
  schema.VARNEX_FIELD(m_colBlueTeam);
  schema.VARNEX_FIELD(m_colRedTeam);
  schema.VARNEX_FIELD(m_goDraw).Required();
}
VARNEX_COMPONENT(CompeBattleLogComponent);

void CompeBattleLogComponent::ShowScore(const Ref<UiImage>& image, int score) {
  // Hidden until its picture arrives, so a reused row does not show the score of its last battle
  // in the meantime. If no picture comes, the score stays hidden.
  image->SetEnabled(false);
  Sprite(AcMasterDataUtility::GetNumPath(score))
      .Subscribe(Disposables(), [image](const Ptr<Texture>& sprite) {
        // The image is tested again because it may be gone by the time the picture is loaded.
        if (!image || !sprite) return;
        image->SetSprite(sprite);
        image->SetEnabled(true);
      });
}

void CompeBattleLogComponent::SetData(const CompeBattleLogItem& aItem) {
  ShowScore(m_imgScoreBlue, aItem.ScoreBlue);
  ShowScore(m_imgScoreRed, aItem.ScoreRed);
  // The winner is worked out from the scores alone: 7 to 5 is a win for blue, 5 to 7 for red, and
  // 5 to 5 a draw.
  const bool isDraw = aItem.ScoreBlue == aItem.ScoreRed;
  m_goWinTeam->SetActive(!isDraw);
  m_goDraw->SetActive(isDraw);
  // A draw hides the winners' part, so its colours and slots need no update.
  if (isDraw) return;
  const Color color = aItem.ScoreBlue > aItem.ScoreRed ? m_colBlueTeam : m_colRedTeam;
  for (const Ref<UiImage>& base : m_imgBase) base->SetColor(color);
  ShowWinners(aItem);
}

// A row with fewer name labels than the battle has winners leaves its slots as they are. A battle
// that names no winners hides every slot, so a reused row shows nothing of its last battle.
void CompeBattleLogComponent::ShowWinners(const CompeBattleLogItem& aItem) {
  const auto& winners = aItem.WinMemberList;
  if (m_txtPlayerNameList.size() < winners.size()) return;
  for (size_t i = 0; i < m_imgHeroList.size(); ++i) {
    // With two winners and three pictures, slots 0 and 1 are shown and slot 2 is hidden. The
    // switch is on the picture's parent, so whatever else sits under that parent goes with it.
    const bool isShown = i < winners.size();
    if (SceneObject* slot = m_imgHeroList[i]->Object().Parent()) slot->SetActive(isShown);
    if (!isShown || !winners[i]) continue;
    const CompeBattleLogItem::WinMember& winner = *winners[i];
    // A hero the table lacks leaves the picture alone, but the name is still set.
    if (const auto hero = AcMasterDataHero::GetById(winner.mainHeroId)) {
      const Ref<UiImage> image = m_imgHeroList[i];
      Sprite(hero->UiGameDeck(winner.variationNo))
          .Subscribe(Disposables(), [image](const Ptr<Texture>& sprite) {
            if (image && sprite) image->SetSprite(sprite);
          });
    }
    if (i < m_txtPlayerNameList.size()) m_txtPlayerNameList[i]->SetText(winner.name);
  }
}

// The height comes from the row's own rectangle, whatever the item holds.
float CompeBattleLogComponent::GetHeight(const CompeBattleLogItem&) const {
  return UiRect::Of(*m_itemRectTrans).Height();
}

void CompeBattleLogList::Describe(Schema<CompeBattleLogList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(m_goNoData);
}
VARNEX_COMPONENT(CompeBattleLogList);

int CompeBattleLogList::ListLimit() { return static_cast<int>(TunableOf({"COMPE_LIST_LIMIT", 1})); }

// The newest battles are at the front, so cutting the end drops the oldest. With a limit of 50 and
// 53 rows, 3 are removed from index 50 on. A limit of zero or less means no cutting.
void CompeBattleLogList::TrimEnd() {
  const int limit = ListLimit();
  const int surplus = DataSource().Count() - limit;
  if (limit > 0 && surplus > 0) DataSource().RemoveRange(limit, surplus);
}

// Stores the measured height on the item as well as returning it.
float CompeBattleLogList::HeightOf(CompeBattleLogItem& item, int index) {
  item.Height = MeasureRow(index);
  return item.Height;
}

// Expects the oldest battle first. The list is taken by value so that it can be reversed here
// without touching the caller's copy.
void CompeBattleLogList::SetData(std::vector<CompeBattleLogItem> itemList) {
  if (m_goNoData) m_goNoData->SetActive(itemList.empty());
  std::ranges::reverse(itemList);
  DataSource().BeginUpdate();
  DataSource().Clear();
  DataSource().AddRange(itemList);
  // Must follow the reversal, or the cut would take the newest battles.
  TrimEnd();
  DataSource().EndUpdate();
  UpdateItems();
  ScrollView().SetVerticalPosition(1);
}

void CompeBattleLogList::AddData(const CompeBattleLogItem& item) {
  // Read before the insertion, which can shift the scroll position.
  const float position = ScrollView().VerticalPosition();
  if (m_goNoData) m_goNoData->SetActive(false);
  DataSource().BeginUpdate();
  DataSource().Insert(0, item);
  TrimEnd();
  DataSource().EndUpdate();
  // Position 1 is the top, where the new row goes. A reader further down, say at 0.4, is not
  // pulled away from what they are looking at.
  if (position >= 1) {
    UpdateItems();
    ScrollView().SetVerticalPosition(1);
  }
}

}  // namespace varnex::Main::Competition
