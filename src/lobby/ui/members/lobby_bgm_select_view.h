#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataHeroRecord;
struct SoundBgmRow;
}  // namespace varnex

namespace varnex::Lobby {

struct LobbyBGMSelectItem {
  bool CanVisibleHeroInformation() const { return HeroRecord != nullptr; }

  Ptr<const SoundBgmRow> BGMRecord;
  Ptr<const AcMasterDataHeroRecord> HeroRecord;
  float Height = 0;
};

// One track: title and credit, and the hero whose theme it is.
class LobbyBGMSelectComponent final : public Main::Common::CustomListViewItem<LobbyBGMSelectItem> {
 public:
  static void Describe(Schema<LobbyBGMSelectComponent>& schema);

  void SetData(const LobbyBGMSelectItem& item) override;
  void RequestBGMSelectChatRoom();

  void OnStart() override;

 private:
  Ref<UiImage> heroImage;
  Ref<UiText> bgmTitle;
  Ref<UiText> creatorName;
  Ref<UiText> heroName;
  Ref<SceneObject> heroThemeText;
  Ref<UiButton> submitButton;
};

class LobbyBGMSelectList final
    : public Main::Common::CustomListViewHeight<LobbyBGMSelectComponent, LobbyBGMSelectItem> {
 public:
  void SetData(std::vector<LobbyBGMSelectItem> items) { SetNewItems(std::move(items)); }
  using CustomListView::SetData;
};

// The tracks that may play in lounges; a tap asks the lobby server to play it for everybody.
class LobbyBGMSelectView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<LobbyBGMSelectView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void SetList();
  static std::vector<LobbyBGMSelectItem> GetFilteredItems(float height);

 private:
  Ref<LobbyBGMSelectList> bgmSelectList;
};

}  // namespace varnex::Lobby
