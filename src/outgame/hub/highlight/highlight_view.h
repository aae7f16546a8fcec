#pragma once

#include <map>

#include "engine/base/event.h"
#include "masterdata/news/news_tables.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayoutItem;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::Highlight {

class HighlightView;
class InfomationPanel;

// One tab of the news.
struct HighlightTabItem {
  int Category = 0;
  std::string Name;
  bool IsSelected = false;
  bool IsNew = false;
  bool IsWebView = false;
  std::string WebViewUrl;
  Ptr<const AcMasterDataFixBannerRecord> WebBannerInfo;
  // 1 is the top.
  float ScrollPos = 1;
};

class HighlightTabComponent final : public Common::FixedListPanelComponent<HighlightTabItem> {
 public:
  static void Describe(Schema<HighlightTabComponent>& schema);

  void SetData(const HighlightTabItem& item) override;
  void OnStart() override;

 private:
  Ref<HighlightView> m_highlightView;
  Ref<UiButton> m_btnTab;
  Ref<UiText> m_txtTabName;
  Ref<SceneObject> m_goSelect;
  Ref<SceneObject> m_goNew;
};

class HighlightTabList final
    : public Common::FixedListPanel<HighlightTabComponent, HighlightTabItem> {
 public:
  static void Describe(Schema<HighlightTabList>& schema);

  // The tabs that the tunables name; the selected one, or none.
  std::optional<HighlightTabItem> Init(int selectCategory);
  void UpdateNewMark(const std::vector<int>& unreadIds);
  void SaveScrollPos(int category, float position);
  // Whether one of the regular expressions, separated by ";", finds itself in the text. An empty
  // or malformed one matches nothing.
  static bool MatchesAny(const std::string& patterns, const std::string& text);
  // The address of the web tab, for this device.
  std::string WebTabAddress();
  void Select(int category);
  void Redraw() { UpdateItems(); }

 private:
  std::map<int, float> m_dictCategoryToScrollPos;
  std::optional<std::string> twitterUrl;
};

// The web page of a tab, with a banner under it.
class HighlightWebView final : public UiComponent {
 public:
  static void Describe(Schema<HighlightWebView>& schema);

  void Show(const std::string& address, const Ptr<const AcMasterDataFixBannerRecord>& banner);
  void Hide();
  void OnStart() override;

 private:
  Ref<UiImage> m_imgBanner;
  Ref<UiButton> m_btnBanner;
  // The room for the banner's picture, which takes the picture's shape inside it.
  Ref<UiLayoutItem> m_layoutBanner;
  Ref<UiText> m_txtBannerInfo;
  Vec2 m_margineLeftRight{0};
  Vec2 m_margineTopBottom{0};
  Ptr<const AcMasterDataFixBannerRecord> m_fixBannerRecord;
};

// The news: a row of category tabs over a list of news items or a web page.
class HighlightView final : public Common::MainContentView {
 public:
  static void Describe(Schema<HighlightView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnClickTab(const HighlightTabItem& tab);
  void OnPullToRefresh();

  void OnStart() override;

  int SelectedCategory() const { return m_selectTabCategory; }

 private:
  float ListPosition() const;

  Ref<InfomationPanel> m_InfomationPanel;
  Ref<HighlightTabList> m_tabList;
  Ref<HighlightWebView> m_WebViewPanel;
  int m_selectTabCategory = 0;
};

// An older strip of two tabs, which a scene may use without code.
class HighlightTab final : public Component {
 public:
  enum class EHighlightTabIndex { Info = 0, Strategy = 1 };

  struct HighlightTabItem {
    static void Describe(Schema<HighlightTabItem>& schema);
    void SetSelect(bool select);
    void SetLock(bool lock);

    Ref<UiButton> BtnTab;
    Ref<SceneObject> SelectMark;
    Ref<SceneObject> LockMark;
    Ref<SceneObject> Contents;
    int DefaultScrollPos = 0;
    Event<> OnActive;
    Event<> OnInactive;
  };

  static void Describe(Schema<HighlightTab>& schema);

  void Init() { Select(0); }
  void Select(int index);
  void OnCreate() override;

 private:
  // By EHighlightTabIndex.
  std::array<HighlightTabItem, 2> m_tabs;
};

}  // namespace varnex::Main::Sns::Highlight
