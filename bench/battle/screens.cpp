// Frames of the screens outside a battle, without drawing, as the driver plays them.
#include "screens.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/component.h"
#include "figures.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/lobby_push_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/structure/sync_hero.h"

namespace varnex::bench {
namespace {

constexpr int kIdleFrames = 300;
// The card list, a long list of the sample content that keeps rows only for the lines in sight:
// all 43 cards that the content releases, owned or not, in lines of four under their groups'
// headings, about four times as long as the part in sight. Three strokes, each fling let run out,
// take it from one end to the other.
constexpr const char* kCardList = "MenuCard/SceneObject/BodyWindow/CardRoot/ListView/ScrollRect";
constexpr int kScrolls = 12;
constexpr int kScrollsEachWay = 3;
constexpr int kStrokeFrames = 12;
constexpr int kFlingFrames = 24;
// Where the list is touched and how far a stroke moves it, as fractions of the screen, y up.
constexpr float kListX = 0.5f;
constexpr float kStrokeFrom = 0.3f;
constexpr float kStrokeTo = 0.7f;
// The lounge: the own hero and this many members', walking in rings round the own.
constexpr int kLoungeMembers = 29;
constexpr int kFirstMemberId = 900001;
constexpr int kLoungeHeroId = 40;
constexpr float kLoungeSeconds = 60;
constexpr int kLoungeFrames = 600;
// A member's device sends where its hero is this often, in frames, and where it will be so
// far ahead, in seconds.
constexpr int kSyncFrames = 9;
constexpr float kLookAhead = 0.5f;
constexpr float kRingRadius = 3;
constexpr float kRingStep = 0.6f;
constexpr float kWalkSpeed = 2.5f;
constexpr float kFrameSeconds = 1.0f / 30;
// The own hero walks forwards and back among them with the stick's keys, this many frames a way.
constexpr Key kPaces[] = {Key::W, Key::S};
constexpr int kPaceFrames = 15;

// The main thread's time for one frame.
double TimedFrame() {
  const double start = ThreadMilliseconds();
  drive::Step();
  return ThreadMilliseconds() - start;
}

double IdleHomeFrame() {
  drive::Step(kIdleFrames);
  std::vector<double> frames;
  for (int frame = 0; frame < kIdleFrames; ++frame) frames.push_back(TimedFrame());
  return Mean(frames);
}

// Strokes down the card list to its end and back up to its top, twice, and lets each fling run
// out. A function of its own, which a profiler can be told to count alone.
[[gnu::noinline]] void ScrollStrokes(std::vector<double>& frames) {
  const Vec2 size = Screen::Size();
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    const bool down = scroll / kScrollsEachWay % 2 == 0;
    const float from = size.y * (down ? kStrokeFrom : kStrokeTo);
    const float to = size.y * (down ? kStrokeTo : kStrokeFrom);
    InputFeed::Press(Input::kMouseTouchId, {size.x * kListX, from});
    frames.push_back(TimedFrame());
    for (int step = 1; step <= kStrokeFrames; ++step) {
      const float y = from + (to - from) * static_cast<float>(step) / kStrokeFrames;
      InputFeed::Move(Input::kMouseTouchId, {size.x * kListX, y});
      frames.push_back(TimedFrame());
    }
    InputFeed::Release(Input::kMouseTouchId);
    for (int step = 0; step < kFlingFrames; ++step) frames.push_back(TimedFrame());
  }
}

double ScrollingListFrame() {
  drive::Execute("tap ButtonCard");
  drive::Execute(fmt::format("wait {} 20", kCardList));
  drive::Step(kFlingFrames);
  std::vector<double> frames;
  ScrollStrokes(frames);
  drive::Execute("tap ButtonHome");
  drive::Execute("wait Mission/Face 20");
  return Mean(frames);
}

// Where a member's hero walks: a ring of its own round the middle of the lounge.
Vec3 PlaceOf(int member, float seconds, Vec3 middle) {
  const float radius = kRingRadius + kRingStep * static_cast<float>(member % 10);
  const float angle = seconds * kWalkSpeed / radius + static_cast<float>(member);
  return middle + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

Ptr<common::LobbyPlayer> Member(int index) {
  auto member = MakePtr<common::LobbyPlayer>();
  member->userId = kFirstMemberId + index;
  member->name = fmt::format("Walker {}", index + 1);
  member->heroId = kLoungeHeroId;
  member->statusInfo = MakePtr<common::LobbyPlayerStatusInfo>();
  member->statusInfo->status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN;
  return member;
}

// What a member's device sends for its hero.
lobbybattle::UdpMltSyncHero SyncOf(int member, float seconds, Vec3 middle) {
  auto info = MakePtr<structure::SyncHeroInfo>();
  const Vec3 place = PlaceOf(member, seconds, middle);
  const Vec3 ahead = PlaceOf(member, seconds + kLookAhead, middle);
  info->userId = kFirstMemberId + member;
  info->pos =
      MakePtr<structure::Position>(structure::Position{.x = place.x, .y = place.y, .z = place.z});
  info->target =
      MakePtr<structure::Position>(structure::Position{.x = ahead.x, .y = ahead.y, .z = ahead.z});
  info->rotY = std::atan2(ahead.x - place.x, ahead.z - place.z) * kRadToDeg;
  return {.heroInfo = {info}};
}

// The members join as the lobby server tells of them, and their devices' snapshots arrive as
// the relay hands them on, while the own hero walks among them; the rest is the lounge's own work.
double LoungeFrame() {
  drive::Execute("standin grant 42");
  drive::Execute("lounge public");
  auto* manager = FindComponent<AcBattleManagerLobby>();
  Require(manager && AcLobbyPushManager::IsValid(), "lounge");
  for (int index = 0; index < kLoungeMembers; ++index) {
    AcLobbyPushManager::Instance()->AddPlayerList().push_back(Member(index));
  }
  drive::StepUntil([] { return Flow().GetAllPlayer().size() > kLoungeMembers; }, kLoungeSeconds,
                   "the members' heroes");
  const Ref<SceneObject> own = AcBattleController::GetPlayerCameraOwner();
  const Vec3 middle = own ? own->Position() : Vec3(0);
  std::vector<double> frames;
  for (int frame = 0; frame < kLoungeFrames; ++frame) {
    const float seconds = static_cast<float>(frame) * kFrameSeconds;
    for (int member = frame % kSyncFrames; member < kLoungeMembers; member += kSyncFrames) {
      manager->OnUdpMltSyncHeroCallback(kFirstMemberId + member, SyncOf(member, seconds, middle));
    }
    if (frame % kPaceFrames == 0) {
      const size_t pace = static_cast<size_t>(frame / kPaceFrames) % std::size(kPaces);
      InputFeed::KeyUp(kPaces[(pace + 1) % std::size(kPaces)]);
      InputFeed::KeyDown(kPaces[pace]);
    }
    frames.push_back(TimedFrame());
  }
  for (const Key key : kPaces) InputFeed::KeyUp(key);
  return Mean(frames);
}

}  // namespace

void MeasureScreens(Json& figures) {
  figures.Set("home_frame_ms", IdleHomeFrame());
  figures.Set("list_frame_ms", ScrollingListFrame());
  figures.Set("lobby_frame_ms", LoungeFrame());
}

}  // namespace varnex::bench
