#include <array>
#include <limits>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "battle/actions/action_fixture.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/hud/plates/battle_gui_player_name.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/hud/plates/hud_keep_clear.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/presentation/hero_outline.h"
#include "battle/presentation/screen_clearance.h"
#include "battle/results/chat/battle_gui_chat.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup_manager.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "drive/driver.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/io/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/text_id.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/text/text_table.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/layout_checks.h"

namespace varnex {
namespace {

// The words of each number shown over the hero, such as "250" or "1000 HEAL".
std::vector<std::string> NumbersOver(const AcBattleHeroControl& hero) {
  std::vector<std::string> shown;
  for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
    if (!number->IsShownOn(hero.Object())) continue;
    std::string words;
    for (const UiText* text : number->Object().GetComponentsInChildren<UiText>()) {
      if (text->Text().empty()) continue;
      words += (words.empty() ? "" : " ") + text->Text();
    }
    shown.push_back(words);
  }
  return shown;
}

void Hit(SceneObject& target) {
  ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&target, 250, 1, 1, false, false, true,
                                                         false, false, kZero));
}

void Hit(AcBattleHeroControl& hero, int times) {
  for (int i = 0; i < times; ++i) {
    AcBattleGuiPlayerDamageManager::EmitDamage(&hero.Object(), 250 + i, 1, 1, i % 2 == 1,
                                               hero.BattlePlayer()->IsOwner(), true, false, false,
                                               kZero);
  }
}

// The boxes on the screen of the words of a number, or of a buff's text.
std::vector<Rect> WordBoxes(const SceneObject& shown) {
  std::vector<Rect> boxes;
  for (const UiText* text : shown.GetComponentsInChildren<UiText>()) {
    if (!text->Text().empty() && text->Text() != " ")
      boxes.push_back(UiRect::Of(text->Object()).ScreenRect());
  }
  return boxes;
}

// The box of the words themselves, centred in their line.
Rect GlyphBox(UiText& text) {
  const Rect line = UiRect::Of(text.Object()).ScreenRect();
  const float width =
      text.PreferredWidth() * line.width / UiRect::Of(text.Object()).LocalRect().width;
  return {line.Center().x - width / 2, line.y, width, line.height};
}

std::vector<Rect> NumberBoxes() {
  std::vector<Rect> boxes;
  for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
    if (number->Object().IsActive())
      std::ranges::copy(WordBoxes(number->Object()), std::back_inserter(boxes));
  }
  return boxes;
}

std::vector<Rect> PlateBoxes() {
  std::vector<Rect> boxes;
  for (const AcBattleGuiPlayerName* plate : FindComponents<AcBattleGuiPlayerName>()) {
    if (SceneObject* layout = plate->ShownLayout())
      boxes.push_back(plate->ShownScreenRect(*layout));
  }
  return boxes;
}

// The box on the screen of a hero's body, by its collider.
Rect BodyBox(const AcBattleHeroControl& hero) {
  const Bounds body = hero.Object().GetComponent<CapsuleCollider>()->WorldBounds();
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 toCorner((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const Vec2 seen(App::MainCamera()->WorldToScreenPoint(body.center + body.Extents() * toCorner));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  return Rect::FromMinMax(low, high);
}

bool IsWholeOnTheScreen(const Rect& box) {
  return box.x >= 0 && box.y >= 0 && box.Max().x <= Screen::Size().x &&
         box.Max().y <= Screen::Size().y;
}

// Where a hero is drawn, 0.8 m over its feet, in a rectangle of the HUD.
Vec2 DrawnPlace(const AcBattleHeroControl& hero, const SceneObject& label) {
  return AcBattleUtility::ConvertWorldToGuiPosition(
      hero.Object().Position() + kUp * 0.8f, UiRect::Of(*label.Parent()), *App::MainCamera());
}

int Meetings(const std::vector<Rect>& some, const std::vector<Rect>& others) {
  int count = 0;
  for (const Rect& one : some) {
    for (const Rect& other : others) count += LayoutChecks::Meet(one, other);
  }
  return count;
}

class DamageNumbersTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}}, .enemies = {{}}});
    StepSeconds(1);
  }
};

// Numbers over heroes that stand together, a burst on each, stay off every plate all their life,
// the own hero's above all.
TEST_F(DamageNumbersTest, NumbersStayClearOfThePlatesAllTheirLife) {
  PlaceFacing(Own(), Enemy(), 1.5f);
  Place(Ally(), Own().Hero()->Position() + kLeft * 1.2f);
  StepSeconds(1);
  ASSERT_EQ(PlateBoxes().size(), 3U);
  Hit(Own(), 4);
  Hit(Enemy(), 3);
  Hit(Ally(), 2);
  int frames = 0;
  for (int frame = 0; frame < 30 && !NumberBoxes().empty(); ++frame, StepFrames()) {
    ++frames;
    for (const Rect& number : NumberBoxes()) {
      for (const Rect& plate : PlateBoxes()) {
        const Rect shared = number.Intersection(plate);
        EXPECT_FALSE(shared.width > 1 && shared.height > 1)
            << "frame " << frame << ": a number at " << number.x << ", " << number.y
            << " meets a plate at " << plate.x << ", " << plate.y;
      }
    }
  }
  EXPECT_GT(frames, 20);
}

// Six heroes in a crowd, as a team battle's fight over a land makes one: the own hero with its two
// mates beside it and the three enemies just before them.
class CrowdNumbersTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle({.allies = {{}, {}}, .enemies = {{}, {}, {}}});
    PlaceFacing(Own(), Enemy(), 4);
    const Vec3 mates = Own().Hero()->Position();
    const Vec3 enemies = Enemy().Hero()->Position();
    Place(Ally(0), mates + kLeft * 1.2f);
    Place(Ally(1), mates + kRight * 1.2f);
    Place(Enemy(1), enemies + kLeft * 1.2f);
    Place(Enemy(2), enemies + kRight * 1.2f);
    StepSeconds(1);
  }

  static std::vector<AcBattleHeroControl*> Crowd() {
    return {&Own(), &Ally(0), &Ally(1), &Enemy(0), &Enemy(1), &Enemy(2)};
  }

  // The frames' meetings of the numbers' words with each other's and with the plates, from now
  // until the last number has gone.
  static std::pair<int, int> MeetingsUntilGone(int& frames) {
    std::pair<int, int> met;
    for (frames = 0; frames < 120; ++frames, StepFrames()) {
      std::vector<std::vector<Rect>> numbers;
      for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
        numbers.push_back(WordBoxes(number->Object()));
      if (numbers.empty()) break;
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames == 6)
        drive::Execute(fmt::format("shot {}/crowd_numbers.png", folder));
      for (size_t a = 0; a < numbers.size(); ++a) {
        for (size_t b = a + 1; b < numbers.size(); ++b)
          met.first += Meetings(numbers[a], numbers[b]);
        met.second += Meetings(numbers[a], PlateBoxes());
      }
    }
    return met;
  }
};

// Numbers over heroes that stand in a crowd keep off each other, over one hero or several, and
// off every plate, all their life.
TEST_F(CrowdNumbersTest, NumbersKeepOffEachOtherAndThePlatesInACrowd) {
  ASSERT_EQ(PlateBoxes().size(), 6U);
  for (AcBattleHeroControl* hero : Crowd()) Hit(*hero, 1);
  StepSeconds(0.3f);
  Hit(Own(), 2);
  int frames = 0;
  const auto [numbers, plates] = MeetingsUntilGone(frames);
  EXPECT_GT(frames, 20);
  EXPECT_EQ(numbers, 0) << "frames in which a number met another";
  EXPECT_EQ(plates, 0) << "frames in which a number met a plate";
}

// A buff's text over a hero, the own one above all, rises clear of every plate of the crowd and
// of the texts over the others.
TEST_F(CrowdNumbersTest, BuffTextsRiseClearOfThePlatesAndOfEachOther) {
  for (AcBattleHeroControl* hero : Crowd()) {
    ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(hero->UserId(), &hero->Object(),
                                                        MASTER_CARD_ID::SKILL_UP_DEFENCE));
  }
  const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
  ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
  std::pair<int, int> met;
  int frames = 0;
  for (; !shown().empty() && frames < 200; ++frames, StepFrames()) {
    std::vector<Rect> words;
    for (const AcBattleGuiBuffDebuffPopup* popup : shown())
      words.push_back(GlyphBox(*popup->GetComponentInChildren<UiText>()));
    met.first += Meetings(words, PlateBoxes());
    for (size_t a = 0; a < words.size(); ++a) {
      for (size_t b = a + 1; b < words.size(); ++b)
        met.second += LayoutChecks::Meet(words[a], words[b]);
    }
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames == 8)
      drive::Execute(fmt::format("shot {}/crowd_buff_texts.png", folder));
  }
  EXPECT_GT(frames, 40);
  EXPECT_EQ(met.first, 0) << "meetings of a buff's text with a plate";
  EXPECT_EQ(met.second, 0) << "meetings of two buffs' texts";
}

// An enemy that runs in beside the own hero, a number over it, carries its number along: the own
// hero's number, hit as the enemy comes, starts clear of where the enemy's number goes while both
// show, not only of where it is, and the two never meet.
TEST_F(DamageNumbersTest, ANumberStartsClearOfWhereAnotherHerosNumberGoes) {
  PlaceFacing(Own(), Enemy(), 6);
  const Vec3 own = Own().Hero()->Position();
  StepSeconds(1);
  const Vec3 from = own + kRight * 2.2f;
  const Vec3 to = own + kRight * 0.6f;
  Place(Enemy(), from);
  StepFrames(2);
  Hit(Enemy().Object());
  int met = 0;
  int frames = 0;
  // The enemy comes 1.6 m in about a second, the own hero is hit as it starts.
  for (; frames < 90 && (frames < 5 || !NumberBoxes().empty()); ++frames) {
    Place(Enemy(), from + (to - from) * std::min(1.0f, static_cast<float>(frames) / 30));
    StepFrames();
    if (frames == 4) Hit(Own().Object());
    std::vector<std::vector<Rect>> numbers;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
      numbers.push_back(WordBoxes(number->Object()));
    if (numbers.size() == 2) met += Meetings(numbers[0], numbers[1]) > 0;
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 0)
      drive::Execute(fmt::format("shot {}/moving_numbers_{}.png", folder, frames));
  }
  EXPECT_GT(frames, 20);
  EXPECT_EQ(met, 0) << "frames in which the two numbers met";
}

// A number over an enemy that walks in, hit for the first time as it comes, starts clear of where
// the own hero's number is while both show, by the pace of the enemy's body, which its first frame
// cannot measure yet.
TEST_F(DamageNumbersTest, ANumberOverAHeroThatWalksStartsClearOfWhereItsHeroTakesIt) {
  PlaceFacing(Own(), Enemy(), 6);
  const Vec3 own = Own().Hero()->Position();
  StepSeconds(1);
  Place(Enemy(), own + kRight * 2.2f);
  StepFrames(2);
  Hit(Own().Object());
  int met = 0;
  int frames = 0;
  for (; frames < 90 && (frames < 5 || !NumberBoxes().empty()); ++frames) {
    const bool isNear = Distance(Enemy().Hero()->Position(), own) < 0.8f;
    Enemy().Hero()->SetVelocity(isNear ? kZero : kLeft * 1.8f);
    StepFrames();
    if (frames == 3) Hit(Enemy().Object());
    std::vector<std::vector<Rect>> numbers;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
      numbers.push_back(WordBoxes(number->Object()));
    if (numbers.size() == 2) met += Meetings(numbers[0], numbers[1]) > 0;
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 0)
      drive::Execute(fmt::format("shot {}/walking_numbers_{}.png", folder, frames));
  }
  EXPECT_GT(frames, 20);
  EXPECT_EQ(met, 0) << "frames in which the two numbers met";
}

// An enemy that runs across before the own hero, between it and the camera, carries its plate
// over the screen: the own hero's number, hit as the enemy comes, starts clear of where that plate
// goes while the number shows, where the plate came onto it.
TEST_F(DamageNumbersTest, ANumberStartsClearOfWhereAnotherHerosPlateGoes) {
  PlaceFacing(Own(), Enemy(), 6);
  const Vec3 own = Own().Hero()->Position();
  const Vec3 from = own + kBack * 1.5f + kLeft * 3.0f;
  Place(Enemy(), from);
  StepSeconds(1);
  const AcBattleGuiPlayerName* plate = nullptr;
  for (const AcBattleGuiPlayerName* each : FindComponents<AcBattleGuiPlayerName>())
    if (!each->IsOwner() && each->ShownLayout()) plate = each;
  ASSERT_TRUE(plate);
  int met = 0;
  int frames = 0;
  // 3 a second, to 3 right of the own hero.
  for (; frames < 30; ++frames) {
    Place(Enemy(), from + kRight * (3.0f * static_cast<float>(frames) / 30));
    StepFrames();
    if (frames == 2) Hit(Own().Object());
    if (SceneObject* layout = plate->ShownLayout())
      met += Meetings(NumberBoxes(), {plate->ShownScreenRect(*layout)}) > 0;
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 6 == 0)
      drive::Execute(fmt::format("shot {}/plate_across_{}.png", folder, frames));
  }
  EXPECT_FALSE(NumberBoxes().empty()) << "the number is gone";
  EXPECT_EQ(met, 0) << "frames in which the number met the enemy's plate";
}

// A number starts clear of the 24 newest numbers within its reach, whatever they are over: with 23
// newer numbers just above it, it starts off an older one that lies where it would, and with 24
// that older one is left out, so the new number starts on it; from where it gives way to it.
TEST_F(DamageNumbersTest, ANumberStartsClearOfTheTwentyFourNewestWithinItsReach) {
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  const SceneObject& eye = App::MainCamera()->Object();
  // 10 from the camera, to the left of the own hero, whose body the numbers keep off.
  const Vec2 aside(Screen::Size().x * 0.25f, Screen::Size().y * 0.55f);
  const Vec3 place = App::MainCamera()->ScreenPointToRay(aside).PointAt(10) + kDown * 0.8f;
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition(place);
  const auto emit = [](SceneObject& on) {
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&on, 100, 1, 1, false, false, true,
                                                           false, false, kZero));
  };
  const auto shownOn = [](const SceneObject& on) {
    std::vector<const AcBattleGuiPlayerDamage*> shown;
    for (const auto* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      if (number->IsShownOn(on)) shown.push_back(number);
    }
    return shown;
  };
  for (const auto& [newer, startsOnIt] : {std::pair{23, false}, {24, true}}) {
    SCOPED_TRACE(testing::Message() << newer << " newer numbers");
    ASSERT_TRUE(StepUntil([] { return FindComponents<AcBattleGuiPlayerDamage>().empty(); }, 2));
    emit(target);
    StepFrames();
    // Each far aside of the others as it comes, then all together above the first.
    SceneObject& other = SceneObject::Create("Other");
    for (int i = 0; i < newer; ++i) {
      other.SetPosition(place + eye.Right() * (8.0f * static_cast<float>(i + 1)));
      emit(other);
    }
    other.SetPosition(place + eye.Up() * 1.5f);
    StepFrames();
    ASSERT_EQ(shownOn(target).size(), 1U);
    emit(target);
    // Where the two start, before a frame has gone.
    std::vector<Rect> starts;
    for (const auto* number : shownOn(target)) starts.push_back(number->Box());
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_EQ(starts[0].Overlaps(starts[1]), startsOnIt);
    for (const auto* number : shownOn(other)) {
      EXPECT_EQ(Meetings({number->Box()}, starts), 0) << "the newer ones lie apart";
    }
    StepFrames();
    std::vector<Rect> words;
    for (const auto* number : shownOn(target)) words.push_back(WordBoxes(number->Object()).at(0));
    EXPECT_FALSE(LayoutChecks::Meet(words.at(0), words.at(1)));
    Destroy(&other);
  }
}

// A number and a buff's text over something that stands by the screen's edge start inward enough
// to stay whole on the screen all their life.
TEST_F(DamageNumbersTest, NumbersAndBuffTextsByTheEdgeStayWholeOnTheScreen) {
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  const Camera& camera = *App::MainCamera();
  const SceneObject& eye = camera.Object();
  const Vec2 screen = Screen::Size();
  SceneObject& target = SceneObject::Create("Target");
  const auto inside = [&](const Rect& box) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.x &&
           box.y + box.height <= screen.y;
  };
  // Ahead of the camera, so far aside or up that the point stands 10 pixels inside the edge.
  const auto byTheEdge = [&](Vec3 aside, float edge, int axis) {
    const Vec3 ahead = eye.Position() + eye.Forward() * 8.0f;
    float low = 0;
    float high = 8;
    for (int step = 0; step < 30; ++step) {
      const float mid = (low + high) / 2;
      const float at = camera.WorldToScreenPoint(ahead + aside * mid)[axis];
      (std::abs(at - edge) > 10 && (at - edge) * (edge > 0 ? 1 : -1) < 0 ? low : high) = mid;
    }
    return ahead + aside * low;
  };
  struct Edge {
    std::string name;
    Vec3 place;
  };
  for (const Edge& edge : {Edge{"left", byTheEdge(-eye.Right(), 0, 0)},
                           Edge{"right", byTheEdge(eye.Right(), screen.x, 0)},
                           Edge{"top", byTheEdge(eye.Up(), screen.y, 1)}}) {
    SCOPED_TRACE(edge.name);
    ASSERT_TRUE(StepUntil(
        [] {
          return FindComponents<AcBattleGuiPlayerDamage>().empty() &&
                 FindComponents<AcBattleGuiBuffDebuffPopup>().empty();
        },
        3));
    target.SetPosition(edge.place - Vec3(0, 0.8f, 0));
    Hit(target);
    ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &target,
                                                        MASTER_CARD_ID::SKILL_UP_DEFENCE));
    int cut = 0;
    int frames = 0;
    for (; frames < 60; ++frames, StepFrames()) {
      for (const Rect& box : NumberBoxes()) cut += !inside(box);
      for (AcBattleGuiBuffDebuffPopup* popup : FindComponents<AcBattleGuiBuffDebuffPopup>())
        cut += !inside(GlyphBox(*popup->GetComponentInChildren<UiText>()));
    }
    EXPECT_EQ(cut, 0) << "frames of a number or a text cut by the edge";
  }
}

// A capture makes its hero whole, and the number tells only what that healed: none over a hero
// that was whole already.
TEST_F(DamageNumbersTest, ACaptureShowsTheHealOfTheLifeThatTheHeroLacked) {
  const std::string heal = AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_MARK_HEAL"));
  AcBattleHero& body = *Own().Hero();
  struct Case {
    int land;
    int lacking;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{11, 1000, {"1000 " + heal}}, Case{12, 0, {}}}) {
    StepSeconds(2);
    ASSERT_TRUE(NumbersOver(Own()).empty());
    body.SetHp(body.MaxHp() - c.lacking);
    AcStageLand& land = *AcBattleController::GetLandPoint(c.land);
    Place(Own(), land.Position() + kLeft * 1.6f);
    ASSERT_TRUE(StepUntil([&] { return land.GroupId() == body.GroupId(); }, 5)) << c.land;
    EXPECT_EQ(body.Hp(), body.MaxHp());
    EXPECT_EQ(NumbersOver(Own()), c.shown) << "lacking " << c.lacking;
  }
}

// A fall takes the hero's whole life by an attack of its full life: the number tells what it took,
// the life that the hero had, where it told the full life over a hurt hero.
TEST_F(DamageNumbersTest, AFallShowsTheLifeThatItTook) {
  AcBattleHero& body = *Own().Hero();
  body.SetHp(body.MaxHp() - 1000);
  const int had = body.Hp();
  // Under the battle's area, as a hero is that has fallen through a hole.
  Own().Object().SetPosition({-30, AcBattleParam::Instance()->RESTRICTED_PARAM.y - 1, 0});
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 2));
  EXPECT_EQ(NumbersOver(Own()), std::vector{std::to_string(had)});
}

// A hero action that takes its hero back to its side's start heals it whole: its number tells the
// life that the hero lacked, as a capture's does, and none over a hero that lacked nothing.
TEST_F(ActionTest, AReturnToTheStartShowsTheHealOfTheLifeThatTheHeroLacked) {
  const std::string heal = AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_MARK_HEAL"));
  StartFight(3);
  GiveAction(MASTER_CARD_ID::HR_ACTION09);
  const auto returnToStart = [] {
    const Vec3 from = Own().Position();
    Hold(2.1f);
    return StepUntil([&] { return Distance(Own().Position(), from) > 3; }, 3);
  };
  ASSERT_TRUE(returnToStart());
  // A few steps out from the start, facing it, so that the camera behind the hero sees it.
  const Vec3 start = Own().Position();
  const Vec3 out = Own().Object().Forward() * 5.0f;
  AcBattleHero& body = *Own().Hero();
  for (const int lacking : {700, 0}) {
    ASSERT_TRUE(StepUntil([] { return NumbersOver(Own()).empty(); }, 5));
    Own().Warp(start + out, LookRotation(-out), true);
    StepSeconds(1);
    body.SetHp(body.MaxHp() - lacking);
    const std::vector<std::string> shown = lacking > 0
                                               ? std::vector{std::to_string(lacking) + " " + heal}
                                               : std::vector<std::string>{};
    ASSERT_TRUE(returnToStart()) << lacking;
    EXPECT_EQ(body.Hp(), body.MaxHp());
    EXPECT_EQ(NumbersOver(Own()), shown) << "lacking " << lacking;
  }
}

// Hits in a row on the own hero, whose plate stands above it, push the later numbers down towards
// the stick's hint below the hero: they go aside rather than under it, where there is room.
TEST_F(DamageNumbersTest, NumbersOverTheOwnHeroKeepOffTheSticksHint) {
  SceneObject& hint = LayoutChecks::At("Stick/Operation");
  ASSERT_TRUE(hint.IsActive());
  Hit(Own(), 5);
  int under = 0;
  int frames = 0;
  for (; !NumberBoxes().empty() && frames < 60; ++frames, StepFrames())
    under += Meetings(NumberBoxes(), {UiRect::Of(hint).ScreenRect()});
  EXPECT_GT(frames, 20);
  EXPECT_EQ(under, 0) << "meetings of a number with the hint";
}

// Numbers over something that stands behind the chat's tab by the screen's side go aside off the
// tab, whose own words they would cover.
TEST_F(DamageNumbersTest, NumbersKeepOffTheChatsTab) {
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  std::vector<Rect> tabs;
  for (const AcBattleGuiChatTrigger* tab : FindComponents<AcBattleGuiChatTrigger>()) {
    if (tab->Object().IsActive()) tabs.push_back(UiRect::Of(tab->Object()).ScreenRect());
  }
  ASSERT_EQ(tabs.size(), 2u);
  // Where a number's anchor, 0.8 over its target, shows in the middle of the lower tab.
  const Rect lower = std::ranges::min(tabs, {}, &Rect::y);
  const Vec3 anchor = App::MainCamera()->ScreenPointToRay(lower.Center()).PointAt(8);
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition(anchor - Vec3(0, 0.8f, 0));
  for (int i = 0; i < 3; ++i) Hit(target);
  int over = 0;
  int frames = 0;
  for (; !NumberBoxes().empty() && frames < 60; ++frames, StepFrames())
    over += Meetings(NumberBoxes(), tabs);
  EXPECT_GT(frames, 20);
  EXPECT_EQ(over, 0) << "frames of a number over the tab";
}

// A buff's text over something below a land's marker rises clear of the marker, as it does of the
// heroes' plates.
TEST_F(DamageNumbersTest, ABuffsTextRisesClearOfALandsMarker) {
  AcBattleGuiPlayerNameManager::Hide();
  const AcStageLand& land = *AcBattleController::GetLandPoint(13);
  Place(Own(), land.Position() + kLeft * 6.0f);
  // A metre over the land's middle, whose marker stands higher up.
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition(land.Position() + kUp);
  StepSeconds(1);
  const auto marker = [] {
    for (AcBattleGuiStageLandName* plate : FindComponents<AcBattleGuiStageLandName>()) {
      if (plate->StageLandLink()->LandId() == 13) return plate;
    }
    return static_cast<AcBattleGuiStageLandName*>(nullptr);
  }();
  ASSERT_TRUE(marker && marker->ContentsRect().Object().IsActive());
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &target,
                                                      MASTER_CARD_ID::SKILL_UP_DEFENCE));
  const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
  ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
  int met = 0;
  int frames = 0;
  for (; !shown().empty() && frames < 200; ++frames, StepFrames()) {
    const Rect letter = marker->ShownScreenRect(marker->ContentsRect().Object());
    for (AcBattleGuiBuffDebuffPopup* popup : shown())
      met += LayoutChecks::Meet(GlyphBox(*popup->GetComponentInChildren<UiText>()), letter);
  }
  EXPECT_GT(frames, 40);
  EXPECT_EQ(met, 0) << "meetings of the text with the land's marker";
}

// A buff's text over something just below and left of the chat's buttons, at the view's right
// side, rises clear of them all the way, as a number does of the HUD's buttons and panels: it rose
// over their marks.
TEST_F(DamageNumbersTest, ABuffsTextRisesClearOfTheHudsButtons) {
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  const Vec2 screen = Screen::Size();
  std::optional<Rect> buttons;
  for (const Rect& box : AcBattleGuiKeepClear::ObstaclesOfTexts().hud) {
    const Vec2 middle = box.Center();
    if (middle.x > 0.8f * screen.x && middle.y > 0.3f * screen.y && middle.y < 0.6f * screen.y)
      buttons = box;
  }
  ASSERT_TRUE(buttons) << "the chat's buttons";
  // Where the text is drawn, 8 m ahead of the camera.
  const Vec2 drawn = buttons->Min() - Vec2(0.05f, 0.08f) * screen;
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition(App::MainCamera()->ScreenPointToRay(drawn).PointAt(8) - kUp * 0.8f);
  StepFrames();
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &target,
                                                      MASTER_CARD_ID::SKILL_UP_DEFENCE));
  const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
  ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
  int met = 0;
  int frames = 0;
  for (; !shown().empty() && frames < 200; ++frames, StepFrames()) {
    for (AcBattleGuiBuffDebuffPopup* popup : shown())
      met += LayoutChecks::Meet(GlyphBox(*popup->GetComponentInChildren<UiText>()), *buttons);
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 5)
      drive::Execute(fmt::format("shot {}/text_by_the_chats_buttons_{}.png", folder, frames));
  }
  EXPECT_GT(frames, 40);
  EXPECT_EQ(met, 0) << "meetings of the text with the chat's buttons";
}

// The own hero dashes sideways at ten times a walk's pace, the camera swinging after it: a buff's
// text over it stands each frame where its hero is drawn by the camera as it now stands, 0.8 m over
// its feet, where it stood a frame's move of the camera off.
TEST_F(DamageNumbersTest, ABuffsTextFollowsItsHeroAfterTheCameraHasMoved) {
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &Own().Object(),
                                                      MASTER_CARD_ID::SKILL_UP_ATTACK));
  const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
  ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
  float worst = 0;
  int frames = 0;
  for (; frames < 30 && !shown().empty(); ++frames) {
    Own().Hero()->SetVelocity((frames / 10 % 2 == 0 ? kRight : kLeft) * 18.0f);
    StepFrames();
    for (const AcBattleGuiBuffDebuffPopup* popup : shown()) {
      const Vec2 drawn = AcBattleUtility::ConvertWorldToGuiPosition(
          Own().Hero()->Position() + kUp * 0.8f, UiRect::Of(*popup->Object().Parent()),
          *App::MainCamera());
      worst = std::max(worst, Distance(Vec2(popup->Object().LocalPosition()), drawn));
    }
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames == 12)
      drive::Execute(fmt::format("shot {}/buff_text_in_a_swing.png", folder));
  }
  EXPECT_EQ(frames, 30);
  EXPECT_LT(worst, 0.5f) << "canvas units between a text and where its hero is drawn";
}

// Something hit just beyond the own hero, as lesson 2's dummy is, shows its numbers beside the own
// hero's body, which the player watches, not over its back.
TEST_F(DamageNumbersTest, NumbersOverSomethingJustBeyondTheOwnHeroKeepOffItsBody) {
  const SceneObject& eye = App::MainCamera()->Object();
  SceneObject& target = SceneObject::Create("Target");
  target.SetPosition(Own().Hero()->Position() + WithY(eye.Forward(), 0) * 1.2f);
  int over = 0;
  int frames = 0;
  // A blow every 0.3 s, as the own hero's attacks land.
  for (; frames < 27 || (!NumberBoxes().empty() && frames < 90); ++frames, StepFrames()) {
    if (frames % 9 == 0 && frames < 27) Hit(target);
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
      over += Meetings(WordBoxes(number->Object()), {BodyBox(Own())});
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames == 20)
      drive::Execute(fmt::format("shot {}/numbers_beyond_the_own_hero.png", folder));
  }
  EXPECT_GT(frames, 40);
  EXPECT_EQ(over, 0) << "meetings of the numbers with the own hero's body";
}

// A hero's outline on the screen, from its feet to its plate's point.
Rect OutlineOf(const AcBattleHeroControl& hero) {
  return *HeroOutlineOnScreen(*App::MainCamera(), hero.Object());
}

// An enemy runs across just beyond the own hero, hit as it comes: its numbers, carried across the
// own hero's body with it, give way off it, and those over an enemy just behind the own hero, in
// the middle of its run, start beside it.
TEST_F(DamageNumbersTest, NumbersOverAnEnemyThatRunsAcrossBehindTheOwnHeroKeepOffItsBody) {
  const SceneObject& eye = App::MainCamera()->Object();
  const Vec3 beyond = Own().Hero()->Position() + WithY(eye.Forward(), 0) * 2.0f;
  const Vec3 side = WithY(eye.Right(), 0) * 3.0f;
  int over = 0;
  int frames = 0;
  // 6 m in a second and a half, a blow every 0.3 s.
  for (; frames < 45 || (!NumberBoxes().empty() && frames < 120); ++frames) {
    const float run = std::min(1.0f, static_cast<float>(frames) / 45);
    Place(Enemy(), beyond + side * (1 - 2 * run));
    StepFrames();
    if (frames % 9 == 0 && frames < 45) Hit(Enemy().Object());
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>())
      over += Meetings(WordBoxes(number->Object()), {OutlineOf(Own())});
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 5)
      drive::Execute(fmt::format("shot {}/numbers_across_the_own_hero_{}.png", folder, frames));
  }
  EXPECT_GT(frames, 60);
  EXPECT_EQ(over, 0) << "meetings of the enemy's numbers with the own hero's outline";
}

// A buff's text over an enemy just behind the own hero, and one over an enemy that runs across
// behind it, rise beside the own hero's body, not over it; the own hero's own text, shown once
// they have gone, rises over it. Among theirs it may rise beside it, clear of their words.
TEST_F(DamageNumbersTest, BuffTextsOverOthersKeepOffTheOwnHerosBody) {
  const SceneObject& eye = App::MainCamera()->Object();
  const Vec3 beyond = Own().Hero()->Position() + WithY(eye.Forward(), 0) * 2.0f;
  const Vec3 side = WithY(eye.Right(), 0) * 3.0f;
  Place(Ally(), beyond);
  StepFrames();
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Ally().UserId(), &Ally().Object(),
                                                      MASTER_CARD_ID::SKILL_UP_DEFENCE));
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Enemy().UserId(), &Enemy().Object(),
                                                      MASTER_CARD_ID::SKILL_DOWN_SPEED));
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &Own().Object(),
                                                      MASTER_CARD_ID::SKILL_UP_ATTACK));
  const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
  const auto meetings = [&](bool isOwn) {
    int met = 0;
    for (AcBattleGuiBuffDebuffPopup* popup : shown()) {
      UiText& text = *popup->GetComponentInChildren<UiText>();
      const AlphaTween* fade = text.Object().GetComponent<AlphaTween>();
      if (!fade || fade->Value() < 0.5f) continue;
      const bool isOwnText =
          Distance(Vec2(popup->Object().LocalPosition()), DrawnPlace(Own(), popup->Object())) < 1;
      if (isOwnText == isOwn) met += LayoutChecks::Meet(GlyphBox(text), OutlineOf(Own()));
    }
    return met;
  };
  int over = 0;
  int frames = 0;
  for (; frames < 15 || (!shown().empty() && frames < 120); ++frames) {
    const float run = std::min(1.0f, static_cast<float>(frames) / 45);
    Place(Enemy(), beyond + side * (1 - 2 * run));
    StepFrames();
    over += meetings(false);
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 5)
      drive::Execute(fmt::format("shot {}/texts_beside_the_own_hero_{}.png", folder, frames));
  }
  EXPECT_GT(frames, 40);
  EXPECT_EQ(over, 0) << "meetings of the others' texts with the own hero's outline";
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Own().UserId(), &Own().Object(),
                                                      MASTER_CARD_ID::SKILL_UP_ATTACK));
  ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
  int ownOver = 0;
  for (; !shown().empty(); StepFrames()) ownOver += meetings(true);
  EXPECT_GT(ownOver, 0) << "the own hero's text rises over its own body";
}

// A buff's text over a mate that stands just before the own hero, between it and the camera or a
// little aside, would rise up through the own hero's body: it starts beside the body and rises
// clear of it. It moved no farther aside than 120 units, less than half the body and the words,
// and was held under the own hero's feet, or rose over the body.
TEST_F(DamageNumbersTest, ABuffsTextOverAMateJustBeforeTheOwnHeroRisesBesideItsBody) {
  const SceneObject& eye = App::MainCamera()->Object();
  const Vec3 before = Own().Hero()->Position() - WithY(eye.Forward(), 0) * 1.2f;
  const Vec3 right = WithY(eye.Right(), 0);
  for (const float aside : {0.0f, 0.3f, -0.5f}) {
    SCOPED_TRACE(aside);
    Place(Ally(), before + right * aside);
    StepFrames();
    ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Ally().UserId(), &Ally().Object(),
                                                        MASTER_CARD_ID::SKILL_UP_DEFENCE));
    const auto shown = [] { return FindComponents<AcBattleGuiBuffDebuffPopup>(); };
    ASSERT_TRUE(StepUntil([&] { return !shown().empty(); }, 1));
    int held = 0;
    int frames = 0;
    for (; !shown().empty() && frames < 120; ++frames, StepFrames()) {
      for (AcBattleGuiBuffDebuffPopup* popup : shown()) {
        UiText& text = *popup->GetComponentInChildren<UiText>();
        const AlphaTween* fade = text.Object().GetComponent<AlphaTween>();
        const Rect words = GlyphBox(text);
        const Rect body = OutlineOf(Own());
        const bool isUnder =
            words.Max().y <= body.y && words.x < body.Max().x && words.Max().x > body.x;
        if (fade && fade->Value() >= 0.5f) held += LayoutChecks::Meet(words, body) || isUnder;
      }
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 5)
        drive::Execute(fmt::format("shot {}/text_over_a_mate_before_the_own_hero_{}_{}.png", folder,
                                   aside, frames));
    }
    EXPECT_GT(frames, 40);
    EXPECT_EQ(held, 0) << "frames of the mate's text on the own hero's outline or under its feet";
  }
}

// The own hero down, its body gone from the view: the numbers and a buff's text over an enemy that
// stands where the body stood keep over the enemy, as over any other, where they moved aside off
// the empty place as if the body still stood there. Its last number gone first, which they would
// keep off.
TEST_F(DamageNumbersTest, NumbersAndTextsOverAnEnemyWhereTheDownOwnHeroStoodStayOverIt) {
  const SceneObject& eye = App::MainCamera()->Object();
  PlaceFacing(Own(), Enemy(), 3);
  StepFrames();
  Own().Hero()->SendAttack({.owner = Enemy().Hero(),
                            .sender = Enemy().Hero(),
                            .power = 1'000'000,
                            .attr = battle::ATK_ATTR::NORMAL});
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 2));
  Place(Enemy(), Own().Hero()->Position() + WithY(eye.Forward(), 0) * 1.0f);
  // Once the own hero's last number has gone.
  ASSERT_TRUE(StepUntil([] { return NumberBoxes().empty(); }, 2));
  Hit(Enemy(), 3);
  ASSERT_TRUE(AcBattleGuiBuffDebuffPopupManager::Emit(Enemy().UserId(), &Enemy().Object(),
                                                      MASTER_CARD_ID::SKILL_DOWN_SPEED));
  // The farthest across that a number's or the text's words stand from where the enemy is drawn,
  // in canvas units: a number's start lies within 30 of it and drifts 40 aside.
  float farthest = 0;
  int frames = 0;
  for (; frames < 30; ++frames) {
    StepFrames();
    ASSERT_TRUE(Own().IsDead());
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      if (!number->IsShownOn(Enemy().Object())) continue;
      const Vec2 place(number->Object().LocalPosition());
      farthest = std::max(farthest, std::abs(number->Box().Center().x - place.x));
    }
    for (AcBattleGuiBuffDebuffPopup* popup : FindComponents<AcBattleGuiBuffDebuffPopup>()) {
      if (!popup->IsShown()) continue;
      const Vec2 place(popup->Object().LocalPosition());
      farthest = std::max(farthest, std::abs(popup->Box().Center().x - place.x));
    }
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames % 10 == 2)
      drive::Execute(
          fmt::format("shot {}/labels_where_the_down_own_hero_stood_{}.png", folder, frames));
  }
  EXPECT_LE(farthest, 30 + 40 + 1) << "canvas units aside of the enemy";
}

// Six bots play a seeded battle; a device that shows more numbers and texts over the heroes, as a
// watcher near them does, leaves the bots' choices as they are.
class BotBattleLooksTest : public BattleTest {
 protected:
  // Where every hero stands, its life and its team's counts after 20 seconds.
  std::string Play(bool showsMore) {
    Random::Seed(11);
    StartBattle({.stageId = 2,
                 .allies = {{.aiLevel = 3}, {.aiLevel = 3}},
                 .enemies = {{.aiLevel = 3}, {.aiLevel = 3}, {.aiLevel = 3}}},
                Bots::On);
    AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
    for (int second = 0; second < 20; ++second) {
      if (showsMore) {
        for (AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
          AcBattleGuiPlayerDamageManager::EmitDamage(&hero->Object(), 100, 1, 1, false, false, true,
                                                     false, false, kZero);
          AcBattleGuiBuffDebuffPopupManager::Emit(hero->UserId(), &hero->Object(),
                                                  MASTER_CARD_ID::SKILL_UP_DEFENCE);
        }
      }
      StepSeconds(1);
    }
    std::string state;
    for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
      const Vec3 place = hero->Object().Position();
      const AcBattlePlayerScore& score = *hero->BattlePlayer()->BattlePlayerScore();
      state += fmt::format("{} at {} {} {} life {} kills {} lands {} cards {}\n", hero->UserId(),
                           place.x, place.y, place.z, hero->Hero()->Hp(), score.KillCount(),
                           score.CaptureCount(), score.CardSkillCount());
    }
    return state;
  }
};

TEST_F(BotBattleLooksTest, WhatShowsOverTheHeroesLeavesTheBattleAsItIs) {
  const std::string plain = Play(false);
  ResetGlobals();
  EntryPoint::StartOffline();
  EXPECT_EQ(Play(true), plain);
}

// A seeded battle of 60 s on stage 3, or another, its six heroes played by bots of these levels,
// the own hero's mates' first and then the enemies'.
class BotBattleLabelsTest : public BattleTest {
 protected:
  void Play(std::uint64_t seed, std::array<int, 5> levels, int stageId = 3) {
    Random::Seed(seed);
    StartBattle(
        {.stageId = stageId,
         .seconds = 60,
         .allies = {{.aiLevel = levels[0]}, {.aiLevel = levels[1]}},
         .enemies = {{.aiLevel = levels[2]}, {.aiLevel = levels[3]}, {.aiLevel = levels[4]}}},
        Bots::On);
    AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  }
};

// Six bots of a seeded battle throw each other about, dash and strike, the camera swinging after
// the own one: the numbers that started clear of the plates and of each other give way to those
// that come onto them after all. Those that their heroes' paces did not foresee lay on a plate in
// 18 frames of this battle, and on each other in 14.
TEST_F(BotBattleLabelsTest, NumbersGiveWayToThePlatesAndNumbersThatComeOntoThem) {
  Play(2, {1, 3, 2, 2, 4});
  int shownFrames = 0;
  int onEachOther = 0;
  int onAPlate = 0;
  int offTheirHero = 0;
  while (!Flow().IsGameEnded()) {
    StepFrames();
    // Each number's words, and whether it is still at half its strength or more.
    std::vector<std::pair<std::vector<Rect>, bool>> numbers;
    bool off = false;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      if (!number->IsShown()) continue;
      for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
        off = off || (number->IsShownOn(hero->Object()) &&
                      Distance(Vec2(number->Object().LocalPosition()),
                               DrawnPlace(*hero, number->Object())) >= 1);
      }
      const auto* fade = number->Object().GetComponentInChildren<AlphaTween>();
      numbers.emplace_back(WordBoxes(number->Object()), fade && fade->Value() >= 0.5f);
    }
    if (numbers.empty()) continue;
    ++shownFrames;
    const std::vector<Rect> plates = PlateBoxes();
    bool met = false;
    bool onPlate = false;
    for (size_t a = 0; a < numbers.size(); ++a) {
      for (size_t b = a + 1; b < numbers.size(); ++b)
        met = met || Meetings(numbers[a].first, numbers[b].first) > 0;
      onPlate = onPlate || (numbers[a].second && Meetings(numbers[a].first, plates) > 0);
    }
    onEachOther += met;
    onAPlate += onPlate;
    offTheirHero += off;
  }
  EXPECT_GT(shownFrames, 600);
  EXPECT_EQ(onEachOther, 0) << "frames in which two numbers met";
  EXPECT_EQ(onAPlate, 0) << "frames in which a number still at half strength lay on a plate";
  EXPECT_EQ(offTheirHero, 0) << "frames in which a number stood off where its hero is drawn";
}

// Five heroes huddle by a land on stage 1, their plates stacked over the own hero's, and a number
// that a plate comes onto finds no place within its reach clear of them all: it goes to where it
// lies on the fewest. Where it stayed, numbers at half strength lay on a plate in 7 frames of the
// battle that this test first played; at the fewest, in 2.
TEST_F(BotBattleLabelsTest, NumbersInAHuddleOfPlatesLieOnTheFewest) {
  Play(23 * 7919, {1, 3, 1, 1, 2}, 1);
  int shownFrames = 0;
  int onAPlate = 0;
  // Frames in which a number had no place within its reach clear of the plates.
  int huddled = 0;
  while (!Flow().IsGameEnded()) {
    StepFrames();
    const std::vector<Rect> plates = PlateBoxes();
    std::vector<std::vector<Rect>> numbers;
    bool inAHuddle = false;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      const auto* fade = number->Object().GetComponentInChildren<AlphaTween>();
      if (!number->IsShown() || !fade || fade->Value() < 0.5f) continue;
      numbers.push_back(WordBoxes(number->Object()));
      const UiRect& space = UiRect::Of(*number->Object().Parent());
      const std::vector<Rect> platesThere = ScreenClearance::FromScreen(space, plates);
      for (const Rect& words : numbers.back()) {
        const std::optional<Rect> box = ScreenClearance::FromScreen(space, words);
        inAHuddle = inAHuddle ||
                    (box && !ScreenClearance::NearestClearMove(*box, Vec2(0), platesThere, {},
                                                               ScreenClearance::kGiveWayReach));
      }
    }
    if (numbers.empty()) continue;
    ++shownFrames;
    huddled += inAHuddle;
    onAPlate += std::ranges::any_of(numbers,
                                    [&](const auto& words) { return Meetings(words, plates) > 0; });
  }
  EXPECT_GT(shownFrames, 600);
  EXPECT_GT(huddled, 0) << "the plates never huddled round a number";
  EXPECT_LE(onAPlate, 2) << "frames in which a number still at half strength lay on a plate";
}

// The same with a buff's text over one hero after another every half second: plates and numbers
// that come onto a text as it rises, after it started clear of them, find it gone off them; and a
// text that its pool has just made stands over its hero from its first frame.
TEST_F(BotBattleLabelsTest, BuffTextsGiveWayToThePlatesAndNumbersThatComeOntoThem) {
  Play(4, {2, 3, 2, 3, 4});
  const int kinds[] = {MASTER_CARD_ID::SKILL_UP_DEFENCE, MASTER_CARD_ID::SKILL_DOWN_SPEED,
                       MASTER_CARD_ID::SKILL_UP_ATTACK};
  int shownFrames = 0;
  int onAPlate = 0;
  int onANumber = 0;
  int offTheirHero = 0;
  // Each text's start and strength in the frame before: a start that moves while the text goes on
  // fading is a give-way.
  std::map<const AcBattleGuiBuffDebuffPopup*, std::pair<Vec2, float>> before;
  int givenWay = 0;
  for (int frame = 0; !Flow().IsGameEnded(); ++frame) {
    if (frame % 15 == 0) {
      const auto& heroes = Flow().GetAllPlayer();
      AcBattleHeroControl& hero = *heroes.at(static_cast<size_t>(frame / 15) % heroes.size());
      AcBattleGuiBuffDebuffPopupManager::Emit(hero.UserId(), &hero.Object(),
                                              kinds[(frame / 15) % 3]);
    }
    StepFrames();
    std::vector<Rect> numbers;
    for (const AcBattleGuiPlayerDamage* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      const auto* fade = number->Object().GetComponentInChildren<AlphaTween>();
      if (number->IsShown() && fade && fade->Value() >= 0.5f)
        std::ranges::copy(WordBoxes(number->Object()), std::back_inserter(numbers));
    }
    const std::vector<AcBattleGuiBuffDebuffPopup*> popups =
        FindComponents<AcBattleGuiBuffDebuffPopup>();
    if (popups.empty()) continue;
    ++shownFrames;
    const std::vector<Rect> plates = PlateBoxes();
    bool onPlate = false;
    bool onNumber = false;
    bool off = false;
    for (AcBattleGuiBuffDebuffPopup* popup : popups) {
      UiText& text = *popup->GetComponentInChildren<UiText>();
      const Rect words = GlyphBox(text);
      const AlphaTween* fade = text.Object().GetComponent<AlphaTween>();
      if (const auto* rise = popup->GetComponentInChildren<AnchoredPositionTween>(); rise && fade) {
        const auto last = before.find(popup);
        givenWay += last != before.end() && rise->from != last->second.first &&
                    fade->Value() <= last->second.second;
        before[popup] = {rise->from, fade->Value()};
      }
      if (fade && fade->Value() >= 0.5f && IsWholeOnTheScreen(words)) {
        onPlate = onPlate || Meetings({words}, plates) > 0;
        onNumber = onNumber || Meetings({words}, numbers) > 0;
      }
      const Vec2 place(popup->Object().LocalPosition());
      off = off || std::ranges::none_of(Flow().GetAllPlayer(), [&](const auto& hero) {
              return Distance(place, DrawnPlace(*hero, popup->Object())) < 1;
            });
    }
    onAPlate += onPlate;
    onANumber += onNumber;
    offTheirHero += off;
  }
  EXPECT_GT(shownFrames, 1500);
  EXPECT_GT(givenWay, 100) << "moves of a text out of the way of a plate or a number";
  EXPECT_EQ(onAPlate, 0) << "frames in which a text still at half strength lay on a plate";
  EXPECT_EQ(onANumber, 0) << "frames in which such a text lay on such a number";
  EXPECT_EQ(offTheirHero, 0) << "frames in which a text stood off where its hero is drawn";
}

}  // namespace
}  // namespace varnex
