/*
 * Declares a list whose cells each take one GachaItem and can show it in one of three forms: with
 * their own banner and play buttons, as an exchange row, or as a heading. GetCategory maps a gacha
 * type to a GachaObjectCategory, and the cell has a private setter for each known form. The
 * exchange row and the heading come from separate objects, cardSelection and separatorFactrory,
 * whose Create builds an object under the parent handed in.
 */
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Vavuze {
class MenuListView;
}  // namespace varnex::Main::Vavuze

// The page of card gachas: a normal gacha, the daily exchange or a heading in each cell.
namespace varnex::Main::Vavuze::CardGacha {

class CardSelectionList;

// Passed from the list to a cell. CardSelectionList::Create also takes it, reads gachaType to
// decide whether the item is its own, and then hands gachaId and pattern on.
struct GachaItem {
  int gachaId = 0;
  int pattern = 0;
  int gachaType = 0;
  bool playable = false;
};

// Unknown is zero, so a value-initialised category stands for none of the three forms.
enum class GachaObjectCategory { Unknown = 0, Normal = 1, Selection = 2, Separator = 3 };

// A heading between the gachas.
class GachaSeparator final : public Component {
 public:
  static void Describe(Schema<GachaSeparator>& schema);
  void SetData(int id, const Ptr<Texture>& sprite);

 private:
  Ref<UiText> separatorName;
  Ref<UiText> infomation;
  Ref<UiImage> iconImage;
};

class GachaSeparatorFactory final : public Component {
 public:
  struct Icon {
    static void Describe(Schema<Icon>& schema);
    std::string name;
    int id = 0;
    Ptr<Texture> sprite;
  };

  static void Describe(Schema<GachaSeparatorFactory>& schema);
  // Only for a heading's item.
  SceneObject* Create(const GachaItem& item, SceneObject& parent);
  Ptr<Texture> GetIcon(int id) const;

 private:
  Ref<GachaSeparator> baseSeparator;
  std::vector<Icon> iconList;
};

class GachaComponent final : public Common::FixedListPanelComponent<GachaItem> {
 public:
  static void Describe(Schema<GachaComponent>& schema);
  // Static, so a type can be sorted without a cell at hand.
  static GachaObjectCategory GetCategory(int gachaType);

  void SetData(const GachaItem& item) override;
  const Ref<UiButton>& BtnPlay1() const { return btnPlay1; }
  void OnStart() override;

 private:
  void SetNormal(const GachaItem& item);
  void SetSelection(const GachaItem& item);
  void SetSeparator(const GachaItem& item);
  void DestroyOther();
  void LoadBanner(int image, bool withLocks);
  // Shows a button's price and style, and whether the player can pay it once.
  void StyleButton(size_t index, int currency, int count, int price, int ticket,
                   const std::string& title);
  void SetEnableButtons(bool playable);
  // Declared but not defined here. ButtonAt returns it by value, so the full definition has to
  // come before ButtonAt is defined or called.
  struct Button;
  Button ButtonAt(size_t index);
  void SetCountDowns(const std::array<UiText*, 3>& texts, int value, bool exact);
  void SetTicketReward(const Ref<UiText>& text, int every, int rewardId);
  void OnBanner();

  Ref<UiImage> imgBanner;
  Ref<UiButton> btnBanner;
  Ref<UiText> txtEndDate;
  Ref<SceneObject> imgBaseOutline;
  Ref<SceneObject> imgBackground;
  Ref<SceneObject> imgHeroTicketRoot;
  Ref<UiImage> imgHeroTicketIcon;
  Ref<UiText> txtHeroTicketCountDown0;
  Ref<UiText> txtHeroTicketCountDown1;
  Ref<UiText> txtHeroTicketCountDown2;
  Ref<UiText> txtHeroReward;
  Ref<SceneObject> imgCardTicketRoot;
  Ref<UiImage> imgURTicketIcon;
  Ref<UiText> txtCardTicketCountDown0;
  Ref<UiText> txtCardTicketCountDown1;
  Ref<UiText> txtCardTicketCountDown2;
  Ref<UiText> txtCardReward;
  Ref<SceneObject> buttonRoot;
  Ref<UiText> txtPriceTitle1, txtPriceTitle2;
  Ref<UiText> txtPriceInfo1, txtPriceInfo2;
  Ref<UiImage> imgPriceIcon1, imgPriceIcon2;
  Ref<UiButton> btnPlay1, btnPlay2;
  Ref<UiImage> imgBtnWindow1, imgBtnWindow2;
  Ref<UiImage> imgHatching1, imgHatching2;
  Ref<SceneObject> imgLock1, imgLock2;
  std::vector<Ref<SceneObject>> imgPlayable1, imgPlayable2;
  Ref<SceneObject> imgLockByBanner1, imgLockByBanner2;
  Ref<UiText> txtBalloon;
  // A list of textures, not to be confused with imgPriceIcon1 and imgPriceIcon2, which are the
  // images on the two buttons.
  std::vector<Ptr<Texture>> imgPriceIcon;
  std::vector<Ptr<Texture>> imgBtnTarget;
  std::vector<Color> colHatching;
  std::vector<Color> colBtnWindow;
  Ref<CardSelectionList> cardSelection;
  Ref<GachaSeparatorFactory> separatorFactrory;
  Ref<SceneObject> spacingForSeparator;
  Ref<MenuListView> menuListView;

  Ref<SceneObject> currentOtherComponent;
  // An empty optional means that no such item is held, which a default GachaItem with id 0 could
  // not express.
  std::optional<GachaItem> currentOtherItem;
  Subscription m_banner;
};

class GachaList final : public Common::FixedListPanel<GachaComponent, GachaItem> {
 public:
  static void Describe(Schema<GachaList>& schema);
  // Takes no items, unlike the cell's SetData, so the list has to find its data itself.
  void SetData();
};

}  // namespace varnex::Main::Vavuze::CardGacha
