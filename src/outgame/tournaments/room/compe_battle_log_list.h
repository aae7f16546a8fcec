#pragma once

#include <vector>

#include "engine/base/color.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/common/competition.h"
#include "protocol/common/competition_battle.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

// One finished battle of the tournament: both teams' lands and the winners.
struct CompeBattleLogItem {
  using WinMember = common::CompeBattleLog::WinMember;

  // Winners who are members now show their present names, written into the log itself.
  CompeBattleLogItem(const Ptr<common::CompeBattleLog>& aBattleLog,
                     const std::vector<Ptr<common::CompeMemberProfile>>* aMembers);
  CompeBattleLogItem() = default;

  float Height = 0;
  int ScoreBlue = 0;
  int ScoreRed = 0;
  std::vector<Ptr<WinMember>> WinMemberList;
};

class CompeBattleLogComponent final : public Common::CustomListViewItem<CompeBattleLogItem> {
 public:
  static void Describe(Schema<CompeBattleLogComponent>& schema);

  void SetData(const CompeBattleLogItem& aItem) override;
  float Height() const { return GetHeight(Item); }
  // The row is as high as the group that it shows, which its layout measures.
  float GetHeight(const CompeBattleLogItem& item) const;

 private:
  void ShowScore(const Ref<UiImage>& image, int score);
  void ShowWinners(const CompeBattleLogItem& aItem);

  Ref<SceneObject> m_itemRectTrans;
  Ref<UiImage> m_imgScoreBlue;
  Ref<UiImage> m_imgScoreRed;
  Ref<SceneObject> m_goWinTeam;
  std::vector<Ref<UiImage>> m_imgHeroList;
  std::vector<Ref<UiText>> m_txtPlayerNameList;
  std::vector<Ref<UiImage>> m_imgBase;
  Color m_colBlueTeam{0.24f, 0.55f, 1, 1};
  Color m_colRedTeam{1, 0.3f, 0.37f, 1};
  Ref<SceneObject> m_goDraw;
};

// The battle log tab: finished battles, newest on top, no more than the room keeps. A reader at the
// top sees each new battle arrive; one who has scrolled down stays where he is.
class CompeBattleLogList final
    : public Common::CustomListViewHeight<CompeBattleLogComponent, CompeBattleLogItem> {
 public:
  static void Describe(Schema<CompeBattleLogList>& schema);

  // Oldest first, as the server lists them.
  void SetData(std::vector<CompeBattleLogItem> itemList);
  void AddData(const CompeBattleLogItem& item);
  using CustomListView::SetData;

 protected:
  float HeightOf(CompeBattleLogItem& item, int index) override;

 private:
  static int ListLimit();
  void TrimEnd();

  Ref<SceneObject> m_goNoData;
};

}  // namespace varnex::Main::Competition
