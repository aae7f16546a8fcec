#include "battle/hud/plates/battle_gui_player_name_manager.h"

#include "battle/actions/hero_action_trunk.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/hud/plates/battle_gui_player_name.h"
#include "battle/hud/plates/battle_gui_trunk_state.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/card_effects.h"
#include "battle/presentation/screen_clearance.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "engine/base/time.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

using Manager = AcBattleGuiPlayerNameManager;

template <class Plate, class Test>
void DestroyPlates(std::vector<Ref<Plate>>& plates, Test test) {
  std::erase_if(plates, [&](Plate* plate) {
    if (plate && !test(*plate)) return false;
    if (plate) Destroy(&plate->Object());
    return true;
  });
}

// Between a plate and the one that it is lifted over.
constexpr float kStackGap = 2;
// A shared edge, or a pixel's width of antialiasing, is no cover.
constexpr float kTouch = 1;

bool Covers(const Rect& box, const Rect& other) {
  const Rect shared = other.Intersection(box);
  return shared.width > kTouch && shared.height > kTouch;
}

}  // namespace

// The boxes of the plates that stand, in the order that they took their places. A plate's box is
// worked out only once a box comes near enough to it to cover it, which the box that the plate
// lies within tells: most plates stand apart.
class Manager::Standing {
 public:
  void Add(const Rect& box) { m_plates.push_back({.plate = nullptr, .reach = box, .box = box}); }
  void Add(const AcBattleGuiPlayerName& plate, const Rect& reach) {
    m_plates.push_back({.plate = &plate, .reach = reach, .box = std::nullopt});
  }

  // Whether a box within `reach` may cover one of them.
  bool MayCover(const Rect& reach) const {
    return std::ranges::any_of(m_plates,
                               [&](const Plate& plate) { return Covers(reach, plate.reach); });
  }

  // The first of them that `box` covers.
  const Rect* FirstCovered(const Rect& box) {
    for (Plate& plate : m_plates) {
      if (!Covers(box, plate.reach)) continue;
      SceneObject* layout = plate.box ? nullptr : plate.plate->ShownLayout();
      if (layout) plate.box = plate.plate->ShownScreenRect(*layout);
      if (!plate.box) continue;
      if (Covers(box, *plate.box)) return &*plate.box;
    }
    return nullptr;
  }

  // For each, its box where it was worked out, else the box that it lies within.
  void CopyReaches(std::vector<Rect>& into) const {
    into.clear();
    for (const Plate& plate : m_plates) into.push_back(plate.box.value_or(plate.reach));
  }

 private:
  struct Plate {
    const AcBattleGuiPlayerName* plate;
    Rect reach;
    std::optional<Rect> box;
  };

  std::vector<Plate> m_plates;
};

void AcBattleGuiPlayerNameManager::Describe(Schema<AcBattleGuiPlayerNameManager>& schema) {
  schema.VARNEX_FIELD(m_pfbPlayerName).Required();
  schema.VARNEX_FIELD(m_settings);
  // After the plates, which place themselves in their own late updates.
  schema.UpdateOrder(1);
}
VARNEX_COMPONENT(AcBattleGuiPlayerNameManager);

std::vector<AcBattleGuiPlayerName*> Manager::PlayerPlates() {
  if (!IsValid()) return {};
  std::vector<AcBattleGuiPlayerName*> plates(Instance()->m_guiPlayerNameList.begin(),
                                             Instance()->m_guiPlayerNameList.end());
  std::erase(plates, nullptr);
  return plates;
}

AcBattleGuiPlayerName* Manager::OwnPlate() {
  const auto plates = PlayerPlates();
  const auto found = std::ranges::find_if(plates, &AcBattleGuiPlayerName::IsOwner);
  return found == plates.end() ? nullptr : *found;
}

void Manager::Enlist(HeroPlateBase& plate, const std::string& nameSuffix) const {
  plate.Object().SetName(plate.Object().Name() + nameSuffix);
  plate.SetSortIndex(plate.Object().SiblingIndex());
  AcBattleGuiNameSorter::RegistSortObject(&plate);
}

bool Manager::RegistBattlePlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                                 int ownCardLevelTotal) {
  if (!IsValid() || !player || !player->IsHeroControllerLinked()) return false;
  Manager& self = *Instance();
  AcBattleGuiPlayerName& plate = Instantiate(*self.m_pfbPlayerName, &self.Object());
  plate.SetupBattlePlayer(player, ownGroupId, ownCardLevelTotal, self.m_settings);
  self.Enlist(plate, std::to_string(player->Id()));
  self.m_guiPlayerNameList.emplace_back(plate);
  return true;
}

void Manager::UnregistBattlePlayer(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid()) return;
  DestroyPlates(Instance()->m_guiPlayerNameList,
                [&](const auto& plate) { return plate.BattlePlayerLink() == player; });
}

bool Manager::RegistTrunk(const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
                          int /*ownerGroupId*/, int ownerPlayerId) {
  const Ptr<AcBattlePlayer> owner = AcBattlePlayerManager::GetBattlePlayerByUserId(ownerPlayerId);
  if (!IsValid() || !control || !owner) return false;
  const SceneObject* original =
      AcBattleController::BattleFactory()->GetEffectTemplate("fx_tm00_trunk_ui_hp");
  if (!original || !original->GetComponent<AcBattleGuiTrunkState>()) return false;

  Manager& self = *Instance();
  AcBattleGuiTrunkState& plate =
      Instantiate(*original->GetComponent<AcBattleGuiTrunkState>(), &self.Object());
  plate.Object().SetActive(true);
  plate.Setup(control, trunk, owner, self.m_settings);
  self.Enlist(plate, fmt::format("{}{}", ownerPlayerId, trunk.Index()));
  self.m_guiOtherNameList.emplace_back(plate);
  return true;
}

void Manager::UnregistTrunk(const AcHeroActionTrunk& trunk) {
  if (!IsValid()) return;
  DestroyPlates(Instance()->m_guiOtherNameList, [&](const auto& plate) {
    return !plate.TrunkLink() || plate.TrunkLink() == &trunk;
  });
}

void Manager::SetIsShow(bool isShown) {
  for (AcBattleGuiPlayerName* plate : PlayerPlates()) plate->SetIsShow(isShown);
}

void Manager::StartVisible() {
  for (AcBattleGuiPlayerName* plate : PlayerPlates()) plate->StartVisible();
}

void Manager::RefreshName() {
  for (const AcBattleGuiPlayerName* plate : PlayerPlates()) plate->RefreshName();
}

bool Manager::EndBattle() {
  if (IsValid()) DestroyPlates(Instance()->m_guiPlayerNameList, [](const auto&) { return true; });
  return IsValid();
}

SceneObject* Manager::GetAttributeIconTransform(int heroId) {
  for (const AcBattleGuiPlayerName* plate : PlayerPlates()) {
    if (plate->IsTargetHero(heroId)) return &plate->GetAttributeIconTransform();
  }
  return nullptr;
}

SceneObject* Manager::GetAttributeIconTransformOwner() {
  const AcBattleGuiPlayerName* plate = OwnPlate();
  return plate ? &plate->GetAttributeIconTransform() : nullptr;
}

void Manager::ClearLastEquipCardSlotNoOwner() {
  if (AcBattleGuiPlayerName* plate = OwnPlate()) plate->ClearLastEquipCardSlotNo();
}

const std::vector<Rect>& Manager::ShownPlateBoxes() {
  static const std::vector<Rect> kNone;
  return IsValid() ? Shown().m_shownBoxes : kNone;
}

const std::vector<TextObstacles::Motion>& Manager::ShownPlateMotions() {
  static const std::vector<TextObstacles::Motion> kNone;
  if (!IsValid()) return kNone;
  Manager& self = Shown();
  if (std::exchange(self.m_shownMotionsFrame, Time::FrameCount()) == Time::FrameCount())
    return self.m_shownMotions;
  self.m_shownMotions.clear();
  for (const AcBattleGuiPlayerName* plate : PlayerPlates()) {
    if (!plate->ShownLayout()) continue;
    const Ptr<AcBattlePlayer>& player = plate->BattlePlayerLink();
    const AcBattleHeroControl* hero = player ? player->HeroControlLink().Get() : nullptr;
    self.m_shownMotions.push_back(
        {.pace = plate->ScreenPace(), .over = hero ? &hero->Object() : nullptr});
  }
  return self.m_shownMotions;
}

const std::vector<Rect>* Manager::StandingPlateReaches() {
  if (!IsValid() || Instance()->m_standingFrame != Time::FrameCount()) return nullptr;
  return &Instance()->m_standingReaches;
}

Manager& Manager::Shown() {
  Manager& self = *Instance();
  if (std::exchange(self.m_shownBoxesFrame, Time::FrameCount()) == Time::FrameCount()) return self;
  self.m_shownBoxes.clear();
  for (const AcBattleGuiPlayerName* plate : PlayerPlates()) {
    if (SceneObject* layout = plate->ShownLayout())
      self.m_shownBoxes.push_back(plate->ShownScreenRect(*layout));
  }
  return self;
}

// Heroes that stand close together would pile their plates on each other's names: the own plate
// keeps its place over its hero, which the player watches, and so does the nearest of the others;
// each farther one goes up above those that it covers. A hero that comes between the camera and
// the own hero, as one does when the camera is low, has its plate go up over the own one.
void Manager::OnLateUpdate() {
  std::vector<AcBattleGuiPlayerName*> plates = PlayerPlates();
  std::erase_if(plates, [](const AcBattleGuiPlayerName* plate) { return !plate->ShownLayout(); });
  std::ranges::stable_sort(plates, {}, &AcBattleGuiNameBase::GetSortPosZ);
  std::ranges::stable_partition(plates, &AcBattleGuiPlayerName::IsOwner);
  Standing standing;
  for (const AcBattleGuiPlayerName* plate : plates) {
    SceneObject& layout = *plate->ShownLayout();
    const std::optional<Rect> reach = plate->ShownScreenReach(layout);
    if (reach && !standing.MayCover(*reach)) {
      standing.Add(*plate, *reach);
      continue;
    }
    Rect box = plate->ShownScreenRect(layout);
    const float start = box.y;
    // Each step ends above the box that it clears, so none is met twice.
    while (const Rect* covered = standing.FirstCovered(box)) box.y = covered->Max().y + kStackGap;
    if (box.y > start) plate->LiftBy(box.y - start);
    if (plate->ShownLayout()) standing.Add(box);
  }
  LiftCardsClearOf(standing);
  standing.CopyReaches(m_standingReaches);
  m_standingFrame = Time::FrameCount();
  // Asked from here on, the boxes are those where the plates now stand.
  m_shownBoxesFrame = -1;
}

// A card that a hero has just used rises over its head, where the plates of a huddle stand: it
// goes up above every plate that it would cover, and is hidden while that takes it onto the HUD's
// widgets, as a plate is. The cards of a huddle may lie on each other.
void Manager::LiftCardsClearOf(Standing& standing) {
  for (AcFxHeroSkill* card : FindComponents<AcFxHeroSkill>()) {
    card->RiseBy(0);
    Rect box = card->ScreenRect();
    const float start = box.y;
    while (const Rect* covered = standing.FirstCovered(box)) box.y = covered->Max().y + kStackGap;
    const bool isLifted = box.y > start;
    if (isLifted) {
      // How many pixels a metre takes where the card stands.
      card->RiseBy(1);
      const float perMetre = card->ScreenRect().y - start;
      card->RiseBy(perMetre > 0 ? (box.y - start) / perMetre : 0);
    }
    KeepOnScreen(*card);
    card->SetShown(!isLifted || !AcBattleGuiKeepClear::Meets(card->ScreenRect()));
  }
}

// A card over a hero at the view's side slides in as far as the screen's edge cuts it, and the
// gap that stacked plates keep besides. One wholly off the screen stays with its hero.
void Manager::KeepOnScreen(AcFxHeroSkill& card) {
  card.SlideBy(0);
  const Rect box = card.ScreenRect();
  const float shift =
      ScreenClearance::IntoTheScreen(box, Rect::FromMinMax(Vec2(0), Screen::Size()), kStackGap);
  if (shift == 0) return;
  card.SlideBy(1);
  const float perMetre = card.ScreenRect().x - box.x;
  card.SlideBy(perMetre != 0 ? shift / perMetre : 0);
}

namespace {

// The players' and the trunks' plates come and go with them.
const bool kHearsNotices =
    HearNotice(&BattleNotices::namePlatesShown,
               [](bool isShown) { AcBattleGuiPlayerNameManager::SetIsShow(isShown); }) &&
    HearNotice(&BattleNotices::playerJoined,
               [](const Ptr<AcBattlePlayer>& player, int ownGroupId, int ownCardLevelTotal) {
                 AcBattleGuiPlayerNameManager::RegistBattlePlayer(player, ownGroupId,
                                                                  ownCardLevelTotal);
               }) &&
    HearNotice(&BattleNotices::playerLeft,
               [](const Ptr<AcBattlePlayer>& player) {
                 AcBattleGuiPlayerNameManager::UnregistBattlePlayer(player);
               }) &&
    HearNotice(&BattleNotices::trunkStood,
               [](const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
                  int ownerGroupId, int ownerPlayerId) {
                 AcBattleGuiPlayerNameManager::RegistTrunk(control, trunk, ownerGroupId,
                                                           ownerPlayerId);
               }) &&
    HearNotice(&BattleNotices::trunkFell,
               [](const AcHeroActionTrunk& trunk) {
                 AcBattleGuiPlayerNameManager::UnregistTrunk(trunk);
               }) &&
    HearNotice<TextObstaclesShown>([] { return AcBattleGuiKeepClear::ObstaclesOfTexts(); });

}  // namespace

}  // namespace varnex
