#pragma once

#include <string>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataHeroRecord;
}  // namespace varnex

namespace varnex::Main::Account::Hero {

class HeroListView;

struct HeroListPanelItem {
  Ptr<const AcMasterDataHeroRecord> hero;
  // Null for a hero that the player does not own.
  Ptr<structure::HeroInfo> heroInfo;
  bool isMain = false;
  bool isSelect = false;
};

// One hero of the list: its picture, role, and whether it is chosen or locked.
class HeroListPanelComponent final
    : public Main::Common::FixedListPanelComponent<HeroListPanelItem> {
 public:
  static void Describe(Schema<HeroListPanelComponent>& schema);
  void SetData(const HeroListPanelItem& item) override;
  void OnStart() override;
  const Ref<UiButton>& SelectButton() const { return btnSelect; }

 private:
  Ref<UiImage> imgHero;
  Ref<UiImage> imgRole;
  Ref<UiButton> btnSelect;
  Ref<SceneObject> imgMain;
  Ref<SceneObject> imgSelect;
  Ref<SceneObject> imgLock;
  Ref<HeroListView> view;
  std::string m_heroPath;
  std::string m_rolePath;
};

// Every tile is built, so that a tour can find any hero.
class HeroListPanel final
    : public Main::Common::FixedListPanel<HeroListPanelComponent, HeroListPanelItem> {};

// The Heroes tab: every released hero, and the chosen one's skills and figures. The choice becomes
// the main hero when the player leaves.
class HeroListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<HeroListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;

  void SelectHero(int heroId);
  void TapHero(const HeroListPanelItem& item);
  Observable<bool> SaveHero();
  int ChosenHeroId() const { return tmpMainHeroId; }

 private:
  Observable<bool> Save(bool isHideLoading);
  void SetSelectHeroData();
  void SetHeroListData();
  void ScrollToChosen();
  void OpenIllustration(int heroId);

  Ref<HeroListPanel> heroList;
  Ref<UiText> txtName;
  Ref<UiImage> imgMenu;
  Ref<UiImage> imgRole;
  Ref<UiText> txtSkillName;
  Ref<UiText> txtSkillInfo;
  Ref<UiText> txtAbilityName;
  Ref<UiText> txtAbilityInfo;
  Ref<UiText> txtAttack;
  Ref<UiText> txtGuard;
  Ref<UiText> txtLife;
  Ref<UiImage> imgAttack;
  Ref<UiImage> imgGuard;
  Ref<UiImage> imgLife;
  Ref<UiButton> btnCustom;
  Ref<SceneObject> imgCustomBadge;
  Ref<UiButton> btnMovie;
  Ref<UiButton> btnIllust;
  Ref<MainContentView> heroProfileView;

  int tmpMainHeroId = 0;
  std::string m_menuPath;
  std::string m_rolePath;
};

}  // namespace varnex::Main::Account::Hero
