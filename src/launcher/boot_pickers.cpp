/*
 * Fills the rows of the launcher's hero and card pickers and reports what is clicked. The lists
 * turn the master tables into items, SetData of a row shows one item, and the click handlers hand
 * the id and the loaded picture to the scene manager, which closes the pickers. The tables must be
 * loaded before a list's SetData runs, since it reads them just once.
 */
#include "launcher/boot_pickers.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "launcher/boot_choices.h"
#include "launcher/boot_scene_manager.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Boot {
namespace {

using Main::Windows::LoadedImage;

// Without a text the label keeps what it shows.
void SetTextIfAny(UiText& label, const std::optional<std::string>& text) {
  if (text) label.SetText(*text);
}

}  // namespace

// The position in the array is the costume number, here and in Images, so both must keep the same
// order. They hold pointers to the fields, not copies of the references.
std::array<Ref<UiButton>*, kCostumeCount> HeroComponent::Buttons() {
  return {&btnHero0, &btnHero1, &btnHero2, &btnHero3, &btnHero4};
}

std::array<Ref<UiImage>*, kCostumeCount> HeroComponent::Images() {
  return {&imgHero0, &imgHero1, &imgHero2, &imgHero3, &imgHero4};
}

// Only the costumes that the hero has are loaded; the other buttons hide.
void HeroComponent::SetData(const HeroItem& item) {
  const AcMasterDataHeroRecord& hero = *item.hero;
  txtID->SetText(std::to_string(hero.id));
  txtName->SetText(hero.Name());
  // The list holds costume numbers, not a count: {0, 2} shows buttons 0 and 2 and hides 1, 3 and
  // 4. Numbers of kCostumeCount or more have no button.
  const std::vector<int> costumes = hero.VariationList();
  for (int costumeNo = 0; costumeNo < kCostumeCount; ++costumeNo) {
    const bool exists = std::ranges::find(costumes, costumeNo) != costumes.end();
    (*Buttons().at(costumeNo))->Object().SetActive(exists);
    UiImage& image = **Images().at(costumeNo);
    // A hidden button's image is cleared too, so no picture of an earlier item stays in it.
    exists ? LoadedImage::Load(image, hero.UiGameDeck(costumeNo)) : LoadedImage::Clear(image);
  }
  LoadedImage::Load(*imgTypeIcon, hero.UiIcon());
}

// Subscribes once per button and reads Item at the click, so the handler follows whatever item the
// row then holds. `costumeNo` is captured by value because the loop variable is gone by then.
void HeroComponent::OnStart() {
  for (int costumeNo = 0; costumeNo < kCostumeCount; ++costumeNo) {
    (*Buttons().at(costumeNo))->Clicked().Subscribe(this, [this, costumeNo] {
      if (!Item.hero) return;
      manager->SetHero(Item.hero->id, costumeNo, (*Images().at(costumeNo))->Sprite());
    });
  }
}

void HeroComponent::Describe(Schema<HeroComponent>& schema) {
  schema.VARNEX_FIELD(txtID).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(btnHero0).Required();
  schema.VARNEX_FIELD(btnHero1).Required();
  schema.VARNEX_FIELD(btnHero2).Required();
  schema.VARNEX_FIELD(btnHero3).Required();
  schema.VARNEX_FIELD(btnHero4).Required();
  schema.VARNEX_FIELD(imgHero0).Required();
  schema.VARNEX_FIELD(imgHero1).Required();
  schema.VARNEX_FIELD(imgHero2).Required();
  schema.VARNEX_FIELD(imgHero3).Required();
  schema.VARNEX_FIELD(imgHero4).Required();
  schema.VARNEX_FIELD(imgTypeIcon).Required();
  schema.VARNEX_FIELD(manager).Required();
}
VARNEX_COMPONENT_AS(HeroComponent, "BootHeroComponent");

void CardComponent::SetData(const CardItem& item) {
  const AcMasterDataCardRecord& card = *item.card;
  txtName->SetText(card.Name());
  txtID->SetText(std::to_string(card.id));
  SetTextIfAny(*txtAttribute, AttributeText(card.attr_type));
  // The skill is optional: a card whose skill was not found still shows its name, number,
  // attribute and picture.
  if (item.skill) SetTextIfAny(*txtType, SkillStateText(item.skill->skill_state));
  LoadedImage::Load(*imgCard, AcMasterDataCard::GetFileById(card.id));
}

void CardComponent::OnStart() {
  btnSubmit->Clicked().Subscribe(this, [this] {
    // The sprite is whatever the image holds at the click; the manager skips the picture if there
    // is none but still takes the card.
    if (Item.card) manager->SetCard(Item.card->id, imgCard->Sprite());
  });
}

void CardComponent::Describe(Schema<CardComponent>& schema) {
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtType).Required();
  schema.VARNEX_FIELD(txtAttribute).Required();
  schema.VARNEX_FIELD(txtID).Required();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(manager).Required();
}
VARNEX_COMPONENT_AS(CardComponent, "BootCardComponent");

void HeroList::SetData() {
  std::vector<HeroItem> items;
  for (const auto& hero : AcMasterDataHero::GetRecordList()) items.push_back({.hero = hero});
  SetNewItems(std::move(items));
}
VARNEX_COMPONENT_AS(HeroList, "BootHeroList");

void CardList::SetData() {
  std::vector<CardItem> items;
  for (const auto& card : AcMasterDataCard::GetRecordList()) {
    // The skill is looked up once here, so that a row needs only its item.
    items.push_back({.card = card, .skill = AcMasterDataCardSkill::GetById(card->skill_id)});
  }
  SetNewItems(std::move(items));
}
VARNEX_COMPONENT_AS(CardList, "BootCardList");

}  // namespace varnex::Boot
