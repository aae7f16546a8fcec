#pragma once

#include "masterdata/news/news_tables.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/common/official_player.h"
#include "protocol/fwd.h"
#include "protocol/structure/highlight.h"

namespace varnex {
class UiButton;
class UiImage;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::Highlight {

class HighlightTabList;
struct HighlightTabItem;

// One news item: an entry of the news table, or a friend's news dressed as one.
struct SNSInfoItem {
  Ptr<const AcMasterDataInfomationRecord> data;
  Ptr<structure::FriendInformation> friendInformation;
  std::string auther;
  std::string message;
  std::string accountImagePath;
  bool isNew = false;
};

class SNSInfoComponent final : public Common::FixedListPanelComponent<SNSInfoItem> {
 public:
  struct FriendCardInformation {
    static void Describe(Schema<FriendCardInformation>& schema);
    void SetData(const Ptr<structure::FriendInformation>& friendInformation);

    Ref<SceneObject> m_Root;
    Ref<UiImage> m_Image;
    Ref<UiImage> m_ImageRarity;
    Ref<UiImage> m_Rarity;
    Ref<UiText> m_Name;
    Ref<UiText> m_Level;
    Ref<UiText> m_SkillName;
  };
  struct FriendBattleRankInformation {
    static void Describe(Schema<FriendBattleRankInformation>& schema);
    void SetData(const Ptr<structure::FriendInformation>& friendInformation);

    Ref<SceneObject> m_Root;
    Ref<UiImage> m_RankBefore;
    Ref<UiImage> m_RankAfter;
  };

  static void Describe(Schema<SNSInfoComponent>& schema);

  void SetData(const SNSInfoItem& item) override;
  // What a tap on the banner does for this link type.
  void OnTapBanner();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void MarkSeenWhenInSight();

  Ref<UiText> m_TextName;
  Ref<UiText> m_TextComment;
  Ref<UiImage> m_ImageBackground;
  Ref<UiImage> m_ImageAccountIcon;
  Ref<UiImage> m_ImageBanner;
  Ref<UiButton> m_ButtonBanner;
  Ref<UiImage> m_ImageBannerWeb;
  Ref<UiButton> m_ButtonBannerWeb;
  FriendCardInformation m_FriendCardInfomation;
  FriendBattleRankInformation m_FriendBattleRankInfomation;
  Ref<SceneObject> m_NewMark;
  Ref<HighlightTabList> m_tab;
  Ref<UiScrollView> m_ScrollRect;
};

// The news of one tab: its entries that are shown now and every friend's news, by priority.
class InfomationPanel final : public Common::NomalListPanel<SNSInfoComponent, SNSInfoItem> {
 public:
  static void Describe(Schema<InfomationPanel>& schema);

  // Opens at the first unread item, or at the tab's saved place.
  void SetData(const message::ResGetHighlight& highlight, const HighlightTabItem& tab);

  UiScrollView& Scroll() const;

  void OnUpdate() override;

 private:
  struct PendingScroll {
    int firstNew = -1;
    float savedPosition = 1;
    int filledAt = 0;
  };

  void ScrollToUnread(int firstNew, float savedPosition);

  std::optional<PendingScroll> m_pendingScroll;

  Ref<UiScrollView> m_ScrollRect;
  Ref<SceneObject> m_goNoData;
};

}  // namespace varnex::Main::Sns::Highlight
