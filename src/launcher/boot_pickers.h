#pragma once

#include <array>

#include "outgame/home/widgets/list_views.h"

namespace varnex {
class AcBootSceneManager;
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataCardRecord;
struct AcMasterDataCardSkillRecord;
struct AcMasterDataHeroRecord;
}  // namespace varnex

// The launcher's two pickers: every hero with its costumes, and every card.
namespace varnex::Boot {

inline constexpr int kCostumeCount = 5;

struct HeroItem {
  Ptr<const AcMasterDataHeroRecord> hero;
};

struct CardItem {
  Ptr<const AcMasterDataCardRecord> card;
  Ptr<const AcMasterDataCardSkillRecord> skill;
};

// One hero, with a button for each of its costumes.
class HeroComponent final : public Main::Common::CustomListViewItem<HeroItem> {
 public:
  static void Describe(Schema<HeroComponent>& schema);

  void SetData(const HeroItem& item) override;
  void OnStart() override;

 private:
  std::array<Ref<UiButton>*, kCostumeCount> Buttons();
  std::array<Ref<UiImage>*, kCostumeCount> Images();

  Ref<UiText> txtID;
  Ref<UiText> txtName;
  Ref<UiButton> btnHero0, btnHero1, btnHero2, btnHero3, btnHero4;
  Ref<UiImage> imgHero0, imgHero1, imgHero2, imgHero3, imgHero4;
  Ref<UiImage> imgTypeIcon;
  Ref<AcBootSceneManager> manager;
};

// One card, with its attribute, its skill's kind and a button that puts it in the deck.
class CardComponent final : public Main::Common::CustomListViewItem<CardItem> {
 public:
  static void Describe(Schema<CardComponent>& schema);

  void SetData(const CardItem& item) override;
  void OnStart() override;

 private:
  Ref<UiText> txtName;
  Ref<UiText> txtType;
  Ref<UiText> txtAttribute;
  Ref<UiText> txtID;
  Ref<UiImage> imgCard;
  Ref<UiButton> btnSubmit;
  Ref<AcBootSceneManager> manager;
};

class HeroList final : public Main::Common::CustomListView<HeroComponent, HeroItem> {
 public:
  // Every hero of the table, in table order.
  void SetData();

 protected:
  using CustomListView::SetData;
};

class CardList final : public Main::Common::CustomListView<CardComponent, CardItem> {
 public:
  // Every card of the table, in table order, with its skill.
  void SetData();

 protected:
  using CustomListView::SetData;
};

}  // namespace varnex::Boot
