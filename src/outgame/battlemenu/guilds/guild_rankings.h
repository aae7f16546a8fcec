/*
 * Declares the row items, row components, lists and views of the member ranking, the season
 * history and the guild ranking. Each later namespace refers to the view of the one before, so
 * they stand in the reverse of the order in which a player opens them. Items pass from a list to
 * its components, which draw them and open the next view.
 */
#pragma once

#include <functional>

#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {
class GuildIconComponent;
}  // namespace varnex::Main::Community::UserGuild

namespace varnex::Main::Battle {

// One element per guild grade, from grade 0 up; a grade that the layout lacks shows none.
struct GradeElement {
  Ref<SceneObject> root;
  Ref<UiText> ranking;
};
void ShowGrade(const std::vector<Ref<SceneObject>>& roots, int grade);

}  // namespace varnex::Main::Battle

namespace varnex::Main::Battle::GuildPersonalRanking {

// Type decides which fields count. A Ranking item must have a RankingInfo, as SetData dereferences
// it, while a separator uses only SeparatorMessage. Ranking is the default, so an item built
// without a Type needs the record.
struct GuildPersonalRankingItem {
  enum class ItemType { Ranking, FirstSeparator, MiddleSeparator };

  bool IsSeparator() const { return Type != ItemType::Ranking; }

  Ptr<structure::GuildPersonalRankingInfo> RankingInfo;
  bool IsCurrentSeason = false;
  ItemType Type = ItemType::Ranking;
  std::string SeparatorMessage;
};

class GuildPersonalRankingComponent final
    : public Main::Common::CustomListViewItem<GuildPersonalRankingItem> {
 public:
  static void Describe(Schema<GuildPersonalRankingComponent>& schema);
  void OnStart() override;
  void SetData(const GuildPersonalRankingItem& item) override;

 private:
  Ref<SceneObject> rankingRoot;
  Ref<UiImage> userIcon;
  Ref<UiImage> rankIcon;
  Ref<UiText> userName;
  Ref<UiText> battlePoint;
  Ref<UiButton> toFollowButton;
  Ref<SceneObject> positionImage;
  Ref<SceneObject> firstSeparator;
  Ref<UiText> firstSeparatorMessage;
  Ref<SceneObject> middleSeparator;
  Ref<UiText> middleSeparatorMessage;
};

class GuildPersonalRankingList final
    : public Main::Common::CustomListViewHeight<GuildPersonalRankingComponent,
                                                GuildPersonalRankingItem> {
 public:
  // A band of the season guild score table.
  struct ScoreTable {
    // A number of places, not a last rank: ranks 11 to 20 are 10.
    int TargetRange = 0;
    // Appears only in the separator's label; members' points are shown as the server sent them,
    // not multiplied by it.
    float PointRate = 0;
    static std::vector<ScoreTable> CreateFromSeasonGuildScore();
  };

  static void Describe(Schema<GuildPersonalRankingList>& schema);
  // isHideMember matters only when members is empty, where it selects the message.
  void SetRankingData(bool isCurrentSeason,
                      const std::vector<Ptr<structure::GuildPersonalRankingInfo>>& members,
                      bool isHideMember);

 private:
  Ref<SceneObject> listNoneObject;
  Ref<UiText> listNoneText;
};

// A guild's members in one season, in bands of the rate at which they count.
class GuildPersonalRankingView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<GuildPersonalRankingView>& schema);
  // Call before Show; BeforeDisplay sends both ids.
  void Ready(int guildId, int seasonId);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void ApplyResponse(const message::ResGetGuildPersonalRankingList& answer);

 private:
  Ref<GuildPersonalRankingList> rankingList;
  Ref<Community::UserGuild::GuildIconComponent> guildIcon;
  Ref<UiText> seasonTitle;
  Ref<UiText> guildPoint;
  Ref<SceneObject> inSeasonObject;
  Ref<SceneObject> notInSeasonImage;
  Ref<SceneObject> lastUpdateHeader;
  Ref<UiText> lastUpdate;
  std::vector<Ref<SceneObject>> rankElements;
  std::vector<Ref<UiText>> rankTexts;
  // Both ids are -1 until Ready is called and again after a step back.
  int guildId = -1;
  int seasonId = -1;
};

}  // namespace varnex::Main::Battle::GuildPersonalRanking

namespace varnex::Main::Battle::GuildRankingHistory {

struct GuildRankingHistoryItem {
  // Kept beside the record because opening the member ranking takes a guild id as well as a season
  // id.
  int GuildId = 0;
  Ptr<structure::GuildRankingHistoryInfo> HistoryInfo;
};

class GuildRankingHistoryComponent final
    : public Main::Common::CustomListViewItem<GuildRankingHistoryItem> {
 public:
  static void Describe(Schema<GuildRankingHistoryComponent>& schema);
  void OnStart() override;
  void SetData(const GuildRankingHistoryItem& item) override;

 private:
  Ref<UiText> seasonTitle;
  Ref<UiText> point;
  Ref<Community::UserGuild::GuildIconComponent> guildIcon;
  // May be null, in which case a click on the row has no effect.
  Ref<GuildPersonalRanking::GuildPersonalRankingView> guildPersonalRankingView;
  Ref<UiButton> toGuildPersonalRankingButton;
  Ref<SceneObject> inSeasonObject;
  Ref<SceneObject> notInSeasonImage;
  std::vector<Ref<SceneObject>> rankElements;
  std::vector<Ref<UiText>> rankTexts;
};

class GuildRankingHistoryList final
    : public Main::Common::CustomListView<GuildRankingHistoryComponent, GuildRankingHistoryItem> {
 public:
  static void Describe(Schema<GuildRankingHistoryList>& schema);
  void SetRankingData(int guildId,
                      const std::vector<Ptr<structure::GuildRankingHistoryInfo>>& infos);

 private:
  Ref<SceneObject> listNoneObject;
};

// One guild's results season by season.
class GuildRankingHistoryView final
    : public Main::Common::MainContentView,
      public Main::Common::IOpenedBy<Main::Common::GuildRankingSeasons> {
 public:
  static void Describe(Schema<GuildRankingHistoryView>& schema);
  // Needed before Show, except when the view is opened through OpenBy, which calls it.
  void Ready(int id) { guildId = id; }
  void OpenBy(const Main::Common::GuildRankingSeasons& request) override;
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void SetData(const message::ResGetGuildRankingHistoryList& answer);
  void ToGuildTop();

 private:
  Ref<GuildRankingHistoryList> guildRankingHistoryList;
  Ref<Community::UserGuild::GuildIconComponent> guildIcon;
  Ref<UiText> guildName;
  Ref<UiButton> toGuildTopButton;
  int guildId = -1;
};

}  // namespace varnex::Main::Battle::GuildRankingHistory

namespace varnex::Main::Battle::GuildRanking {

// A null RankingInfo is what makes an item a separator, so there is no type field to keep in step
// with it.
struct GuildRankingItem {
  bool IsSeparator() const { return RankingInfo == nullptr; }

  Ptr<structure::GuildRankingInfo> RankingInfo;
  // The grade as the server gives it, counted from 1; stays -1 on guild rows.
  int SeparatorRank = -1;
  // Each row holds the full set of guilds to mark and looks for its own id in it.
  std::vector<int> HighlightGuildIds;
};

class GuildRankingComponent final : public Main::Common::CustomListViewItem<GuildRankingItem> {
 public:
  static void Describe(Schema<GuildRankingComponent>& schema);
  void OnStart() override;
  void SetData(const GuildRankingItem& item) override;

 private:
  // Click action of the row: a separator is ignored, a closed guild gets a dialog, another guild
  // opens its history.
  void Open();

  Ref<UiText> ranking;
  Ref<UiText> guildName;
  Ref<UiText> guildPoint;
  Ref<UiButton> toGuildRankingHistoryButton;
  Ref<Community::UserGuild::GuildIconComponent> guildIcon;
  Ref<SceneObject> rankingElementRoot;
  Ref<SceneObject> separatorRoot;
  Ref<GuildRankingHistory::GuildRankingHistoryView> guildRankingHistoryView;
  Ref<SceneObject> isOwnObject;
  // Element i stands for grade i + 1.
  std::vector<Ref<SceneObject>> separatorRankElements;
  std::vector<Ref<SceneObject>> backgroundDecorations;
  std::vector<Ref<SceneObject>> rankBackgrounds;
};

class GuildRankingList final
    : public Main::Common::CustomListViewHeight<GuildRankingComponent, GuildRankingItem> {
 public:
  static void Describe(Schema<GuildRankingList>& schema);
  void SetRankingData(const std::vector<Ptr<structure::GuildRankingInfo>>& lines,
                      const std::vector<int>& highlightGuildIds);

 private:
  Ref<SceneObject> listNoneObject;
};

// The season ranking of guilds: the whole ranking, and a tab for each of the player's guilds.
class GuildRankingView final : public Main::Common::MainContentView {
 public:
  // Sent as the limit with an offset of 0, so one request asks for at most the first 100 entries
  // and there is no paging.
  static constexpr int LIMIT_RANKING_LIST = 100;

  // One tab and its state. text and lockObject may be empty and are tested before use; button and
  // selected are used without a test and must be set.
  struct TabButton {
    void SetActive(bool active) const;
    void InitializeAsInteractable(int index, const std::string& label = "");
    void InitializeAsLock(int index);
    bool CanClick() const;

    Ref<UiButton> button;
    Ref<SceneObject> selected;
    Ref<UiText> text;
    Ref<SceneObject> lockObject;
    std::function<void()> OnClickAction;
    // Position in the player's guild list, or -1 for the overall ranking; the same numbering as
    // the index that ShowRankingList takes.
    int guildListIndex = -1;
  };

  static void Describe(Schema<GuildRankingView>& schema);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void ShowRankingList(int index, TabButton* tab);
  void ChangeActiveTab(TabButton* tab);
  // Takes a position in the guild list, not a row: -1 goes to the top, 0 to the row of the
  // player's first guild.
  void ScrollTo(int index);

 private:
  Ref<GuildRankingList> rankingList;
  // These four lists run in parallel, one entry per tab with the overall tab first. tabSelected
  // must be at least as long as tabButtons; the other two may be shorter.
  std::vector<Ref<UiButton>> tabButtons;
  std::vector<Ref<SceneObject>> tabSelected;
  std::vector<Ref<UiText>> tabTexts;
  std::vector<Ref<SceneObject>> tabLocks;
  // The overall tab first, then one for each guild slot.
  std::vector<TabButton> m_tabs;
  // Points into m_tabs, which therefore must not be resized after OnStart. Null until a tab is
  // first shown.
  TabButton* activeTab = nullptr;
};

}  // namespace varnex::Main::Battle::GuildRanking
