/*
 * Declares two pairs of a list and its cell, one for hero gachas and one for tickets. Each list's
 * SetData gathers plain items from the master tables and user caches, and each cell's SetData
 * turns one item into texts and pictures.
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

// The page of hero gachas, and the lists of tickets held.
namespace varnex::Main::Vavuze::HeroGacha {

struct GachaItem {
  int gachaId = 0;
  // Together with gachaId this is the key of the table row; GachaList leaves out gachas whose
  // pattern is 0.
  int pattern = 0;
  // Worked out by the cell's SetData, not by the list that creates the item.
  bool playable = false;
};

struct TicketItem {
  int ticketId = 0;
  int count = 0;
};

class GachaComponent final : public Common::FixedListPanelComponent<GachaItem> {
 public:
  static void Describe(Schema<GachaComponent>& schema);

  void SetData(const GachaItem& item) override;
  void SetEnableButtons(bool b);
  const Ref<UiButton>& BtnPlay1() const { return btnPlay1; }
  void OnStart() override;

 private:
  void SetMarks(bool shown);
  void Style(size_t index);

  Ref<UiImage> imgBanner;
  Ref<UiButton> btnBanner;
  Ref<UiText> txtEndDate;
  Ref<UiText> txtPriceTitle1;
  Ref<UiText> txtPriceInfo1;
  Ref<UiImage> imgPriceIcon1;
  Ref<UiText> txtBalloon;
  Ref<UiButton> btnPlay1;
  Ref<UiImage> imgBtnWindow1;
  Ref<UiImage> imgHatching1;
  Ref<SceneObject> imgLock1;
  std::vector<Ref<SceneObject>> imgPlayable1;
  // Entry 0 is the coin picture; ticket gachas load their own.
  std::vector<Ptr<Texture>> imgPriceIcon;
  // This list and the two color lists below share the index given to Style, so their entries must
  // stay in the same order.
  std::vector<Ptr<Texture>> imgBtnTarget;
  std::vector<Color> colHatching;
  std::vector<Color> colBtnWindow;
  Ref<MenuListView> menuListView;
};

class GachaList final : public Common::FixedListPanel<GachaComponent, GachaItem> {
 public:
  static void Describe(Schema<GachaList>& schema);
  void SetData();
};

class TicketComponent final : public Common::FixedListPanelComponent<TicketItem> {
 public:
  static void Describe(Schema<TicketComponent>& schema);
  void SetData(const TicketItem& item) override;

 private:
  Ref<UiText> txtName;
  Ref<UiText> txtCount;
  Ref<UiImage> imgIcon;
};

class TicketList final : public Common::FixedListPanel<TicketComponent, TicketItem> {
 public:
  static void Describe(Schema<TicketList>& schema);
  // True when it holds no ticket, and the caller hides it.
  bool SetData(bool isHeroTicket);
};

}  // namespace varnex::Main::Vavuze::HeroGacha
