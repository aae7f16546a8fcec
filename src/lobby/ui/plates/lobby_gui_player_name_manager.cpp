/*
 * Keeps the list of name plates and turns requests from the rest of the game into calls on all
 * plates or on the one with a given user id. RegistBattlePlayer adds a plate to both the list and
 * the name sorter; UnregistBattlePlayer and DestroyAll take it out of both, and the two must stay
 * in step. The public requests do nothing when no manager exists. Apart from them, a timer in the
 * physics step runs the passes that move balloons, and Speak winds that timer forward.
 */
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"

#include <algorithm>

#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/players/battle_player.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "lobby/ui/plates/lobby_gui_balloon_adjuster.h"
#include "lobby/ui/plates/lobby_gui_player_name.h"

namespace varnex {
namespace {

using Manager = AcLobbyGuiPlayerNameManager;

// Empty references are skipped, so a plate destroyed elsewhere does not stop the others from being
// reached.
template <class Action>
void ForEachPlate(Action action) {
  if (!Manager::IsValid()) return;
  for (const Ref<AcLobbyGuiPlayerName>& plate : Manager::Instance()->Plates()) {
    if (plate) action(*plate);
  }
}

// An id without a plate is silently ignored, so callers need not know whether the member has been
// registered.
template <class Action>
void ForPlateOf(int userId, Action action) {
  if (!Manager::IsValid()) return;
  if (AcLobbyGuiPlayerName* plate = Manager::Instance()->PlateOf(userId)) action(*plate);
}

}  // namespace

void Manager::Describe(Schema<Manager>& schema) {
  // The only required field, because RegistBattlePlayer dereferences the prefab without a test.
  schema.VARNEX_FIELD(m_pfbPlayerName).Required();
  schema.VARNEX_FIELD(m_nameMinScale);
  schema.VARNEX_FIELD(m_nameScalingThreshold);
  schema.VARNEX_FIELD(m_invisibleAll);
  schema.VARNEX_FIELD(m_gameCamera);
  schema.VARNEX_FIELD(m_chatBalloonDuration);
  schema.VARNEX_FIELD(m_checkBalloonPosInterval);
  schema.VARNEX_FIELD(m_maxBalloonAdjustCount);
}

VARNEX_COMPONENT(AcLobbyGuiPlayerNameManager);

void Manager::OnCreate() {
  Singleton::OnCreate();
  m_guiPlayerNameList.clear();
}

void Manager::OnDestroy() {
  // Comes before the base class teardown, so the plates leave the sorter while the singleton is
  // still in place.
  DestroyAll();
  Singleton::OnDestroy();
}

AcLobbyGuiPlayerName* Manager::PlateOf(int userId) const {
  for (const Ref<AcLobbyGuiPlayerName>& plate : m_guiPlayerNameList) {
    // A plate whose player link is empty matches no id. If two plates share an id, the one
    // registered first is returned.
    if (plate && plate->BattlePlayerLink() && plate->BattlePlayerLink()->Id() == userId) {
      return plate.Get();
    }
  }
  return nullptr;
}

bool Manager::RegistBattlePlayer(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid() || !player) return false;
  Manager& self = *Instance();
  AcLobbyGuiPlayerName& plate = Instantiate(*self.m_pfbPlayerName, &self.Object());
  plate.Object().SetName(plate.Object().Name() + std::to_string(player->Id()));
  // Setup runs before the plate is listed or sorted, so on failure destroying the object is the
  // whole cleanup.
  if (!plate.SetupBattlePlayer(player, self.m_nameMinScale, self.m_nameScalingThreshold,
                               self.m_invisibleAll, self.m_gameCamera)) {
    Destroy(&plate.Object());
    return false;
  }
  // Read before the plate is added, so the first plate gets index 0 and the fourth gets 3.
  plate.SetSortIndex(static_cast<int>(self.m_guiPlayerNameList.size()));
  self.m_guiPlayerNameList.emplace_back(plate);
  AcBattleGuiNameSorter::RegistSortObject(&plate);
  // SetIsShow reaches only plates that exist at the time; a later one has to pick up the global
  // state here.
  if (!self.isVisibleGlobal) plate.Hide();
  return true;
}

void Manager::UnregistBattlePlayer(int userId) {
  if (!IsValid()) return;
  Manager& self = *Instance();
  AcLobbyGuiPlayerName* plate = self.PlateOf(userId);
  if (!plate) return;
  AcBattleGuiNameSorter::UnregisterSortObject(plate);
  // New indexes come from the list size, so a removal upsets the numbering: with 0, 1 and 2 in use
  // and 0 gone, the next plate would also get 2 unless the rest are renumbered.
  AcBattleGuiNameSorter::ResetSortIndex();
  // Empty entries are swept out along with the match. The object is destroyed only after this, so
  // the list never holds a plate already given to Destroy.
  std::erase_if(self.m_guiPlayerNameList, [&](const Ref<AcLobbyGuiPlayerName>& listed) {
    return !listed || (listed->BattlePlayerLink() && listed->BattlePlayerLink()->Id() == userId);
  });
  Destroy(&plate->Object());
}

void Manager::DestroyAll() {
  // Nothing is erased inside the loop, which keeps the iterators valid; the list is cleared once
  // at the end. A second call finds an empty list and does nothing.
  for (auto plate = m_guiPlayerNameList.rbegin(); plate != m_guiPlayerNameList.rend(); ++plate) {
    if (!*plate) continue;
    AcBattleGuiNameSorter::UnregisterSortObject(plate->Get());
    Destroy(&(*plate)->Object());
  }
  m_guiPlayerNameList.clear();
}

bool Manager::EndBattle() {
  // The result tells whether a manager existed, not whether there were plates to destroy. The
  // manager itself stays and can register new ones.
  if (!IsValid()) return false;
  Instance()->DestroyAll();
  return true;
}

void Manager::SetIsShow(bool isShown) {
  if (!IsValid()) return;
  Instance()->isVisibleGlobal = isShown;
  ForEachPlate([isShown](AcLobbyGuiPlayerName& plate) {
    if (isShown) {
      plate.Show();
    } else {
      plate.Hide();
    }
  });
}

void Manager::StartVisible() {
  ForEachPlate([](AcLobbyGuiPlayerName& plate) { plate.StartVisible(); });
}

// The placement runs at the next physics step, also when no plate is the sender's.
void Manager::Speak(const common::ChatMessage& line) {
  if (!IsValid()) return;
  Manager& self = *Instance();
  if (AcLobbyGuiPlayerName* plate = self.PlateOf(line.userId)) {
    plate->Speak(line, self.m_chatBalloonDuration);
  }
  // Filling the timer makes the next step pass the threshold at once: with an interval of 0.5 and
  // a step of 0.02 it reaches 0.52.
  self.m_checkBalloonPosTime = self.m_checkBalloonPosInterval;
}

void Manager::ShowAdapterIcon(common::LobbyAdapterJoinType joinType, int userId) {
  // NONE leaves an icon that is already showing as it is.
  if (joinType == common::LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE) return;
  ForPlateOf(userId, [joinType](AcLobbyGuiPlayerName& plate) { plate.ShowAdapterIcon(joinType); });
}

void Manager::HideAdapterIcon(int userId) {
  ForPlateOf(userId, [](AcLobbyGuiPlayerName& plate) { plate.HideAdapterIcon(); });
}

void Manager::ShowPlayerName() {
  // The force-hide flag blocks only showing; the hide calls below work whatever its value.
  if (!IsValid() || Instance()->m_isForceHidePlayerName) return;
  ForEachPlate([](AcLobbyGuiPlayerName& plate) { plate.ShowPlayerName(); });
}

void Manager::ShowPlayerName(int userId) {
  if (!IsValid() || Instance()->m_isForceHidePlayerName) return;
  ForPlateOf(userId, [](AcLobbyGuiPlayerName& plate) { plate.ShowPlayerName(); });
}

void Manager::HidePlayerName() {
  ForEachPlate([](AcLobbyGuiPlayerName& plate) { plate.HidePlayerName(); });
}

void Manager::HidePlayerName(int userId) {
  ForPlateOf(userId, [](AcLobbyGuiPlayerName& plate) { plate.HidePlayerName(); });
}

void Manager::RefreshName() {
  ForEachPlate([](AcLobbyGuiPlayerName& plate) { plate.RefreshName(); });
}

void Manager::OnPhysicsStep() {
  m_checkBalloonPosTime += Time::PhysicsStep();
  if (m_checkBalloonPosTime < m_checkBalloonPosInterval) return;
  // Time past the interval is dropped, not carried over, so runs fall on whole steps: an interval
  // of 0.1 with steps of 0.04 runs on every third step, at 0.12.
  m_checkBalloonPosTime = 0;
  AdjustBalloons();
}

// Balloons further from their plates go first; equal ones keep their order.
void Manager::AdjustBalloons() {
  std::vector<AcLobbyGuiBalloonAdjuster*> adjusters;
  for (const Ref<AcLobbyGuiPlayerName>& plate : m_guiPlayerNameList) {
    if (plate && plate->BalloonAdjuster()) adjusters.push_back(plate->BalloonAdjuster().Get());
  }
  // Sorted once, before any balloon is adjusted, so the order stays fixed through all passes even
  // if the distances change.
  std::ranges::stable_sort(
      adjusters, [](const auto* a, const auto* b) { return a->DiffCenter() > b->DiffCenter(); });
  // Moving one balloon can affect another already handled, hence repeated passes. The count caps
  // the work in one step when they never settle; zero means no adjustment at all.
  for (int pass = 0; pass < m_maxBalloonAdjustCount; ++pass) {
    bool found = false;
    // The |= does not short-circuit, so every adjuster runs in each pass even after one has
    // reported a hit.
    for (AcLobbyGuiBalloonAdjuster* adjuster : adjusters) found |= adjuster->Adjust() > 0;
    // A pass without hits ends the loop early: with a cap of 5 and hits only in the first pass,
    // two passes run.
    if (!found) break;
  }
}

}  // namespace varnex
