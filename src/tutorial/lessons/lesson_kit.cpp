/*
 * Prepares the battle for a lesson, then keeps its heroes, lands and camera in order while a task
 * runs and measures how far the player has come. SoloSetupBegin must finish before SoloSetupEnd
 * starts, because the second uses the player's hero that the first waits for. The land helpers
 * share two tests: a land is still to be taken while its group differs from the hero's, and the
 * gap to its capture area tells whether the hero is inside. WaitingEnemies, LastSteps and the two
 * meters carry state from call to call; the free functions look up the lands and heroes afresh at
 * each call.
 */
#include "tutorial/lessons/lesson_kit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/controls/hud_buttons.h"
#include "battle/hud/panels/battle_gui_base_destruction.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/hero_outline.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_fx_key_color.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/reactive/observable.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/player.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/widgets/tutorial_progress_bar.h"

namespace varnex::LessonKit {
namespace {

constexpr int kSoloLandList = 4;
// Near enough to the hero for an enemy to strike it, with a card too.
constexpr float kWaitingReach = 10;
// As far behind the hero as the following camera stands, with some room over.
constexpr float kCameraComesBack = 10;

// A land without a capture area answers with its own object's position, so callers get a usable
// point without a check of their own.
Vec3 CentreOf(const AcStageLand& land) {
  const AcStageLandArea* area = land.CaptureArea();
  return area ? area->Object().Position() : land.Object().Position();
}

// From the hero's edge to the capture area's; below 0 inside it.
float GapTo(const AcBattleHeroControl& hero, const AcStageLandArea& area) {
  // Height counts in this distance. With the centres 4 apart and radii of 0.5 and 2 the gap is
  // 1.5; at 2 apart it is -0.5.
  return Distance(hero.Position(), area.Object().Position()) -
         (hero.Hero()->Radius() + area.Radius());
}

}  // namespace

// No earlier value of these switches is kept here, so a lesson that wants one of them back has to
// set it itself.
void BlockBattleInput() {
  AcBattleDeckHeroManager::BlockSpecialSkill(true);
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleDeckCardManager::BlockCardSkill(true);
  AcBattleGuiChatManager::SetIsActive(false);
  AcBattleGuiStageLandNameManager::SetIsVisible(false);
  AcBattlePlayerManager::SetIsEnableSpecial(false);
}

// Undoes, land by land, the hiding of the plates in BlockBattleInput, and so has to run after it,
// as the two halves of the solo setup do.
void ShowLandPlates(bool reset) {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (!land) continue;
    // The reset stands before the colour update below, so that the update runs on the land as it
    // is once freed.
    if (reset) land->ResetCaptureLand();
    AcBattleGuiStageLandNameManager::RegistStageLand(land.Get());
    AcBattleGuiStageLandNameManager::SetIsVisibleId(true, land->LandId());
    if (auto* color = land->GetComponentInChildren<AcStageLandFxKeyColor>()) color->UpdateColor();
  }
}

Routine SoloSetupBegin() {
  // The player's hero may not exist yet when the lesson begins. SoloSetupEnd uses it without a
  // null check and relies on this wait.
  co_await Until([] { return static_cast<bool>(AcBattleController::GetManualPlayer()); });
  AcBattleHudParts::DisableStickInput();
  AcBattleController::ShowAllStageLand();
  AcBattleController::ChangeStageLands(kSoloLandList);
  BlockBattleInput();
  AcBattleGuiBaseDestruction::RefreshView();
  AcBattleGuiBaseDestruction::SetIsFlashEnable(false);
  AcBattleGuiTutorialSkipButton::SetIsEnable(true);
}

// Needs a living marker and a player's hero, which SoloSetupBegin has waited for.
Routine SoloSetupEnd(Ref<SceneObject> marker) {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  hero->Warp(marker->Position(), marker->Rotation(), false);
  AcBattleController::SetPlayerCameraFromTeamCamera(hero);
  // Two physics steps pass with the hero at the marker before the lands are reset, so whatever
  // those steps do to a land is wiped again.
  co_await NextPhysicsStep();
  co_await NextPhysicsStep();
  ShowLandPlates(true);
  // The cover opens last, so that the warp, the camera's jump and the change of the lands happen
  // behind it.
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

// The ids fill card1 to card4 in the order of the array. Fields that are not named here keep their
// structure's defaults.
Ptr<structure::Player> DummyEnemyInfo(int heroId, int costumeId,
                                      const std::array<int, 4>& cardIds) {
  const auto card = [&cardIds](size_t slot) {
    return MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardIds[slot]});
  };
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(
          structure::User{.name = AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_DUMMY_1"))}),
      .groupId = static_cast<int>(EGroupId::Red),
      .deckId = 1,
      .battleDeckInfo = MakePtr<structure::BattleDeckInfo>(structure::BattleDeckInfo{
          .card1 = card(0),
          .card2 = card(1),
          .card3 = card(2),
          .card4 = card(3),
      }),
      .heroInfo = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = heroId, .costumeNo = costumeId}),
  });
}

Routine DummyEnemyHolder::BringDummyEnemy(Ref<Component> lesson, Ptr<structure::Player> info,
                                          Ref<SceneObject> marker) {
  // Cleared before the creation is asked for: a callback that ran at once would otherwise have its
  // `true` overwritten, and the wait below would miss it.
  m_canSkip = false;
  const Ref<AcBattleManagerTutorial> manager = AcBattleManagerTutorial::Current();
  const Vec3 post = marker->Position();
  manager->CreateDummyPlayer(
      std::move(info), post, marker->Rotation(),
      [this, lesson, post](AcBattleHeroControl* enemy) {
        enemy->SetIsScriptControllableAI(true);
        // The enemy may arrive after the lesson is gone. `lesson` stands guard for `this`, so no
        // member is touched once it is null; the enemy's own decisions are already off by then.
        if (!lesson) return;
        auto& holder = enemy->Object().AddComponent<AcBattleHeroMoveToPosition>();
        holder.TargetPosition = post;
        m_enemyPosition = &holder;
        m_enemyHero = enemy;
        m_canSkip = true;
      },
      [](AcBattleHeroControl* enemy) { enemy->SetIsScriptControllableAI(true); });
  // Two ways out: the callback has set the flag, or the manager has stopped creating heroes
  // without it. In the second case m_enemyHero and m_enemyPosition are left as they were, so they
  // may be null when the lesson goes on.
  co_await Until([this, manager] { return m_canSkip || !manager->IsCreatingHeroes(); });
  m_canSkip = true;
}

namespace {

// A place on the ground `room` off `centre`, the way given if it can, else the nearest way round it
// that has ground: a hero by a wall or an edge has none on that side.
std::optional<Vec3> GroundAside(const Vec3& centre, const Vec3& way, float room) {
  // `way` has to be level and of length 1, since it is scaled by `room` as it is.
  constexpr int kWays = 8;
  constexpr float kCloseEnough = 0.01f;
  for (int turn = 0; turn < kWays; ++turn) {
    // The turns run 0, 45, -45, 90, -90, 135, -135 and 180 degrees: each of the eight directions
    // once, the smallest turn from `way` first.
    const float degrees = 360.0f / kWays * static_cast<float>((turn + 1) / 2) * (turn % 2 ? 1 : -1);
    const Vec3 aside = centre + AngleAxis(degrees, kUp) * way * room;
    const std::optional<Vec3> ground = Navigation::SamplePosition(aside, kStandingRoom * 0.5f);
    // The sampled ground can lie up to 0.6 from the point asked for, and so too near the centre
    // again. For a room of 1.2, ground at 1.195 passes and ground at 1.1 is refused. Heights are
    // left out, so that a slope does not pass for distance.
    if (ground && Distance(WithY(*ground, 0), WithY(centre, 0)) >= room - kCloseEnough)
      return ground;
  }
  return std::nullopt;
}

// Half of another hero's body, each side of its middle, must show beside the player's hero.
constexpr float kShownHalfWidth = 0.25f;
// Both heights are measured up from a hero's position; IsInCameraSight tests the same two points.
constexpr float kMiddleHeight = 0.8f;
constexpr float kHeadHeight = 1.5f;
constexpr float kTurnDegrees = 15;
// Twelve steps of 15 degrees make 180, so the two ways together cover the whole circle.
constexpr int kTurns = 12;

// Whether the camera sees a hero standing at `place` only through the player's hero: it stands
// farther off, and its middle lies within the hero's outline on the screen, up to the top of its
// head.
bool IsBehindTheHero(const Camera& camera, const AcBattleHeroControl& hero, const Vec3& place) {
  const Vec3 eye = camera.Object().Position();
  const Vec3 forward = camera.Object().Forward();
  // Compares depth along the camera's view, not plain distance. A hero at the same depth as the
  // player's does not count as behind it.
  if (Dot(place - eye, forward) <= Dot(hero.Position() - eye, forward)) return false;
  const std::optional<Rect> outline = HeroOutlineOnScreen(camera, hero.Object());
  if (!outline) return false;
  const Vec3 other = camera.WorldToScreenPoint(place + kUp * kMiddleHeight);
  const Vec3 otherEdge = camera.WorldToScreenPoint(place + kUp * kMiddleHeight +
                                                   camera.Object().Right() * kShownHalfWidth);
  // Half the outline's width plus a quarter unit of the other's body, in screen units. With an
  // outline 100 wide and a quarter unit that spans 20, the limit is 70: a middle 60 from the
  // outline's centre counts as hidden, one at 75 as showing.
  const float covered = outline->width * 0.5f + std::abs(otherEdge.x - other.x);
  return std::abs(other.x - outline->Center().x) < covered && other.y > outline->Min().y &&
         other.y < outline->Max().y;
}

// Turns a hero that the camera sees only through the player's hero round it, at its distance, the
// shorter way that has ground, until it shows beside it.
void BringOutFromBehind(const Camera& camera, const AcBattleHeroControl& hero,
                        AcBattleHeroControl& other) {
  if (!IsBehindTheHero(camera, hero, other.Position())) return;
  const Vec3 apart = other.Position() - hero.Position();
  const float distance = Length(WithY(apart, 0));
  for (int turn = 1; turn <= 2 * kTurns; ++turn) {
    // Gives 15, -15, 30, -30 and so on up to 180 and -180, so the first place that passes is also
    // the smallest turn.
    const float degrees = kTurnDegrees * static_cast<float>((turn + 1) / 2) * (turn % 2 ? 1 : -1);
    const Vec3 place = hero.Position() + AngleAxis(degrees, kUp) * apart;
    const std::optional<Vec3> ground = Navigation::SamplePosition(place, kStandingRoom * 0.5f);
    // Refuses ground that would bring the hero more than 0.6 nearer than it stood: from 2 units
    // off, ground at 1.3 is passed over.
    if (!ground || Length(WithY(*ground - hero.Position(), 0)) < distance - kStandingRoom * 0.5f)
      continue;
    // Tested at the ground that was found, not at the point aimed for, since the two can differ
    // enough to hide the hero again. If no turn passes, the hero stays where it is.
    if (IsBehindTheHero(camera, hero, *ground)) continue;
    other.Warp(*ground, false);
    return;
  }
}

}  // namespace

bool IsInCameraSight(const AcBattleHeroControl& other) {
  const Camera* camera = App::MainCamera();
  // Without a camera nothing can be judged hidden, so a caller that waits for sight is not held
  // up.
  if (!camera) return true;
  const Vec3 eye = camera->Object().Position();
  const Physics::Filter scenery{LayerMask::Of({"Default", "LandObj"}), Physics::Triggers::Ignore};
  // One visible point is enough: a hero whose middle is covered by a low block still counts while
  // its head shows.
  return std::ranges::any_of(std::array{kMiddleHeight, kHeadHeight}, [&](float height) {
    const Vec3 point = other.Position() + kUp * height;
    const Vec3 seen = camera->WorldToViewportPoint(point);
    // A point behind the camera can still project into the 0 to 1 square, so the depth is tested
    // along with the sides.
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
    const Vec3 way = point - eye;
    // Looks at all hits and not just the first, because colliders whose object has a Body are
    // passed over, and scenery beyond one of them must still block the view.
    return std::ranges::none_of(
        Physics::RaycastAll(eye, way, Length(way), scenery),
        [](const RayHit& hit) { return !hit.collider->Object().GetComponent<Body>(); });
  });
}

// Works in two passes before it stops the time: the first makes room round the player's hero, the
// second, with the new places known, deals with those the camera would still see only through it.
void StopTimeClearOfTheHero(float room) {
  if (const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer()) {
    const Vec3 centre = hero->Position();
    const Vec3 ahead = WithY(hero->Object().Forward(), 0);
    // The close shot's camera comes back round the hero to its place behind it, some 9 units off:
    // a hero that stands behind the hero then stands before the camera, and goes to the front.
    const bool keepsTheBackClear = room >= kCloseShotRoom;
    for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
      if (!other || other.Get() == hero.Get()) continue;
      Vec3 apart = WithY(other->Position() - centre, 0);
      const bool isBehind =
          keepsTheBackClear && Dot(apart, ahead) < 0 && Length(apart) < kCameraComesBack;
      // At the close shot's room of 4.5, a hero 6 units behind is far enough off and yet is moved,
      // because it is behind; with the standing room of 1.2 it would stay.
      if (Length(apart) >= room && !isBehind) continue;
      // Mirrors the offset across the hero's side line. Facing +z, an offset of (1, 0, -3) has a
      // dot of -3 and becomes (1, 0, 3). Only its direction is used from here on; the new distance
      // is `room`.
      if (isBehind) apart -= ahead * (2 * Dot(apart, ahead));
      // Two heroes on the very same spot give no direction to normalize, so the hero's right side
      // is taken.
      const Vec3 way = Length(apart) > kEpsilon ? Normalize(apart) : hero->Object().Right();
      if (const std::optional<Vec3> ground = GroundAside(centre, way, room))
        other->Warp(*ground, false);
    }
    if (const Camera* camera = App::MainCamera()) {
      for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
        // The dead are left out of this pass only; the first one moves them as well.
        if (other && other.Get() != hero.Get() && !other->Hero()->IsDead())
          BringOutFromBehind(*camera, *hero, *other);
      }
    }
  }
  // Stands outside the check for the hero: the time stops even when there is no hero to clear
  // round.
  AcGameTimer::StopTime();
}

void HealFully(AcBattleHeroControl& hero) {
  AcBattleHero& body = *hero.Hero();
  // A hero brought down is not revived here, and one at full health gets no heal of 0.
  if (body.Hp() <= 0 || body.Hp() >= body.MaxHp()) return;
  AttackParam heal;
  heal.sender = body;
  // Exactly the missing part: at 350 of 1000 the heal is 650. It goes through the battle's damage
  // path, with the hero as its own sender, instead of writing the health directly.
  heal.power = body.MaxHp() - body.Hp();
  heal.attr = battle::ATK_ATTR::HEAL;
  AcBattleController::NotifyDamageObject(body, heal, false, false);
}

// Can run every frame, since Hold does nothing new for an enemy already held. It does not free one
// for being far away; that is left to LetGoOfThoseLeft.
void WaitingEnemies::Update(const AcBattleHeroControl& hero) {
  for (Held& held : m_held) {
    if (held.enemy && held.enemy->Hero()->Hp() <= 0) LetGo(held);
  }
  // LetGo only blanks an entry, because erasing inside the loop above would break its iteration.
  // This also drops entries whose hero has been removed from the scene.
  std::erase_if(m_held, [](const Held& held) { return !held.enemy; });
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (!other || other->Hero()->GroupId() == hero.Hero()->GroupId() || other->Hero()->Hp() <= 0 ||
        Distance(other->Position(), hero.Position()) > kWaitingReach) {
      continue;
    }
    Hold(*other);
  }
}

void WaitingEnemies::HoldEveryone(const AcBattleHeroControl& hero) {
  // Run first for its cleaning out of the dead; the loop below then adds those that Update passes
  // over, the team mates and the distant.
  Update(hero);
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (other && other.Get() != &hero && other->Hero()->Hp() > 0) Hold(*other);
  }
}

// Adds nobody: an enemy that comes near while only this is called keeps fighting.
void WaitingEnemies::LetGoOfThoseLeft(const AcBattleHeroControl& hero) {
  for (Held& held : m_held) {
    if (held.enemy && (held.enemy->Hero()->Hp() <= 0 ||
                       Distance(held.enemy->Position(), hero.Position()) > kWaitingReach)) {
      LetGo(held);
    }
  }
  std::erase_if(m_held, [](const Held& held) { return !held.enemy; });
}

void WaitingEnemies::HoldUntilWalkedAway(const AcBattleHeroControl& hero, const Vec3& start) {
  // Once set, this stays set for the object's life, and LetAllGo does not clear it either. A hero
  // that goes 10.5 units off and returns to `start` no longer makes newcomers wait, so a new task
  // needs a new object.
  m_hasWalkedAway = m_hasWalkedAway || Distance(hero.Position(), start) > kWaitingReach;
  if (m_hasWalkedAway) {
    LetGoOfThoseLeft(hero);
  } else {
    Update(hero);
  }
}

// An enemy that is not held yet becomes held by this. It is then let go by the same rules as the
// others, also when its point lies beyond the reach.
void WaitingEnemies::SendTo(AcBattleHeroControl& enemy, const Vec3& point) {
  Held& held = Hold(enemy);
  if (held.post) held.post->TargetPosition = point;
}

// Keeps one entry per enemy, so that no second move component is added. The reference points into
// m_held and holds only until the next entry is added or erased.
WaitingEnemies::Held& WaitingEnemies::Hold(AcBattleHeroControl& enemy) {
  for (Held& held : m_held) {
    if (held.enemy.Get() == &enemy) return held;
  }
  enemy.SetIsScriptControllableAI(true);
  auto& post = enemy.Object().AddComponent<AcBattleHeroMoveToPosition>();
  // Its own place as the target makes it stand still; SendTo later changes just this point.
  post.TargetPosition = enemy.Position();
  return m_held.emplace_back(Held{.enemy = &enemy, .post = &post});
}

// The hero or its component may be gone already, so each is checked alone. The AI is handed back
// whatever its state was before Hold, as none is recorded.
void WaitingEnemies::LetGo(Held& held) {
  if (held.post) Destroy(held.post.Get());
  if (held.enemy) held.enemy->SetIsScriptControllableAI(false);
  held = {};
}

void WaitingEnemies::LetAllGo() {
  for (Held& held : m_held) LetGo(held);
  m_held.clear();
}

void FaceGoal(const Vec3& goal, float aheadCosine) {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  // A hero with a target, or one the player is steering, is left alone, since a turn would work
  // against what it is doing.
  if (!hero || hero->TargetObj() || AcBattleHudParts::IsInputStick()) return;
  const Vec3 toGoal = WithY(goal - hero->Position(), 0);
  // kEpsilon is the smallest positive float, so this catches a length of exactly 0, which has no
  // direction.
  if (Length(toGoal) < kEpsilon) return;
  const Vec3 ahead = Normalize(toGoal);
  // With a limit of 0.965, a goal 10 degrees off (cosine 0.985) leaves the hero as it is, and one
  // 30 degrees off (0.866) turns it.
  if (Dot(ahead, hero->Object().Forward()) > aheadCosine) return;
  const Quat facing = LookRotation(ahead);
  // A warp to its own place turns the hero at once; the camera is given the same facing, so that
  // the two agree.
  hero->Warp(hero->Position(), facing, false);
  AcBattleController::SetBattleCameraTargetRotation(facing);
}

namespace {

// The land nearest the hero that its team does not hold.
const AcStageLand* LandToTake(const AcBattleHeroControl& hero) {
  // Stays null when the hero's team holds every land, which both callers take as nothing to do. Of
  // two lands equally near, the first in the list wins.
  const AcStageLand* nearest = nullptr;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (!land || land->GroupId() == hero.Hero()->GroupId()) continue;
    if (!nearest || Distance(hero.Position(), CentreOf(*land)) <
                        Distance(hero.Position(), CentreOf(*nearest))) {
      nearest = land.Get();
    }
  }
  return nearest;
}

}  // namespace

// On the land's circle the way is straight to the ring; off it, round a block that stands in the
// way, to the walk's next corner.
void FaceLandToTake() {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  if (!hero) return;
  const AcStageLand* land = LandToTake(*hero);
  if (!land) return;
  const Vec3 centre = CentreOf(*land);
  if (Length(WithY(centre - hero->Position(), 0)) <= land->MinAreaSize()) {
    return FaceGoal(centre, kInViewCosine);
  }
  NavPath walk;
  const bool found =
      Navigation::FindPath(hero->Position(), centre, MaskOf(NavArea::Walkable), walk);
  // The first corner is the walk's start, so the second is where to head next. Without a path, or
  // with a single corner, the hero faces the centre itself.
  FaceGoal(found && walk.corners.size() > 1 ? walk.corners[1] : centre, kInViewCosine);
}

// The counterpart of FaceLandToTake: this acts only with the stick held and that one only with it
// released, so a lesson can call both in every frame. It aims straight at the land, not along the
// walk, and turns the camera but not the hero.
void KeepLandToTakeAhead() {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  if (!hero || !AcBattleHudParts::IsInputStick()) return;
  const AcStageLand* land = LandToTake(*hero);
  if (!land) return;
  const Vec3 ahead = WithY(CentreOf(*land) - hero->Position(), 0);
  if (Length(ahead) < kEpsilon) return;
  AcBattleController::SetBattleCameraTargetRotation(LookRotation(Normalize(ahead)));
}

void LastSteps::Update() {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  // Noted before the return below, because the frames in which the stick is held are the very ones
  // that leave early.
  if (AcBattleHudParts::IsInputStick()) m_hasWalked = true;
  if (!m_hasWalked || !hero || hero->TargetObj() || AcBattleHudParts::IsInputStick()) return;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    const AcStageLandArea* area = land ? land->CaptureArea() : nullptr;
    if (!area || !area->IsActiveAndEnabled() || land->GroupId() == hero->Hero()->GroupId())
      continue;
    const float gap = GapTo(*hero, *area);
    const Vec3 toArea = WithY(area->Object().Position() - hero->Position(), 0);
    const float onTheCircle = land->MinAreaSize() + hero->Hero()->Radius();
    // With a circle of 3 and a hero's radius of 0.5, the hero is helped from 3.5 units inward
    // until its edge meets the area. There the gap reaches 0 and the steering ends.
    if (gap <= 0 || Length(toArea) > onTheCircle || Length(toArea) < kEpsilon) continue;
    const Vec3 ahead = Normalize(toArea);
    if (Dot(ahead, hero->Object().Forward()) > kInViewCosine) {
      // Holds for this frame's input, hence the call in each frame. The return keeps a second land
      // from overriding the direction.
      hero->Input().SetMoveDir(ahead, false, -1);
      return;
    }
  }
}

// An area that is switched off still counts here, unlike in LastSteps::Update. The circle is only
// noted, because a later land in the list may yet have the hero inside its area, which outranks
// it.
OnTheLand WhereOnTheLand(const AcBattleHeroControl& hero) {
  OnTheLand where = OnTheLand::Off;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    const AcStageLandArea* area = land ? land->CaptureArea() : nullptr;
    if (!area || land->GroupId() == hero.Hero()->GroupId()) continue;
    if (GapTo(hero, *area) <= 0) return OnTheLand::InTheArea;
    const float fromTheMiddle = Length(WithY(area->Object().Position() - hero.Position(), 0));
    if (fromTheMiddle <= land->MinAreaSize() + hero.Hero()->Radius())
      where = OnTheLand::OnTheCircle;
  }
  return where;
}

void WarpToRespawnPoint(AcBattleHeroControl& hero) {
  const Ptr<AcBattlePlayer>& player = hero.BattlePlayer();
  // A hero without a player or player info has no group index to look up and stays where it is, as
  // does one whose respawn point is not found.
  if (!player || !player->PlayerInfoLink()) return;
  const structure::Player& info = *player->PlayerInfoLink();
  const Ref<SceneObject> point = AcBattleController::GetRespawnPoint(info.groupId, info.groupIndex);
  if (point) hero.Warp(point->Position(), point->Rotation(), false);
}

void WarpAllToRespawnPoints() {
  for (const Ref<AcBattleHeroControl>& hero : Flow().GetAllPlayer()) {
    if (hero) WarpToRespawnPoint(*hero);
  }
}

Ref<AlphaTween> StartBlink(UiImage& image, Ease ease) {
  AlphaTween& blink = image.Object().AddComponent<AlphaTween>();
  blink.duration = 0.5f;
  blink.ease = ease;
  blink.style = TweenStyle::PingPong;
  // Also serves as the record of the image's own alpha, which StopBlink restores. Stop a running
  // blink before starting another, or a half-faded alpha would be taken for the full one.
  blink.from = image.Alpha();
  blink.to = 0;
  blink.PlayForward();
  return &blink;
}

void StopBlink(Ref<AlphaTween>& blink, Ref<UiImage>& image) {
  // The alpha is read from the tween, so this has to come before the tween is destroyed. Both
  // references end up null, which makes a second call harmless.
  if (blink && image) image->SetAlpha(blink->from);
  if (blink) DestroyNow(blink.Get());
  blink = nullptr;
  image = nullptr;
}

DistanceMeter::DistanceMeter(const AcBattleHeroControl& hero) : m_last(hero.Position()) {}

float DistanceMeter::Step(const AcBattleHeroControl& hero) {
  const Vec3 now = hero.Position();
  // The exchange stores the new place and hands back the old one in one step: from (0, 0, 0) to
  // (3, 0, 4) gives 5. A warp between two calls counts as walked distance.
  return Distance(std::exchange(m_last, now), now);
}

ApproachMeter::ApproachMeter() : m_reference(NearestGap()) {}

// Counts the lands of every team, also those the hero's own team holds. Without a hero or an area
// the result is the largest float.
float ApproachMeter::NearestGap() {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  float nearest = std::numeric_limits<float>::max();
  if (!hero) return nearest;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    const AcStageLandArea* area = land ? land->CaptureArea() : nullptr;
    if (area) nearest = std::min(nearest, GapTo(*hero, *area));
  }
  return nearest;
}

// A reference of zero, where the hero started inside or at the edge of an area, shows a full bar.
float ApproachMeter::Step() {
  const float near = NearestGap();
  // Walking away moves the reference along, so the share falls to 0 and not below. From a
  // reference of 10, a gap of 4 gives 0.6; backing off to 12 gives 0, and a gap of 4 is then worth
  // about 0.67.
  if (near > m_reference) m_reference = near;
  if (std::abs(m_reference) <= kEpsilon) return 1;
  return 1 - near / m_reference;
}

void ApproachMeter::Show(AcTutorialProgressBar& bar) {
  const float rate = Step();
  // Only the percentage is clamped. A share of 1.08, reached inside an area, goes to the bar as
  // 1.08 with 100 beside it.
  bar.SetParam(rate, std::clamp(rate * 100, 0.0f, 100.0f));
}

}  // namespace varnex::LessonKit
