#pragma once

#include <map>
#include <optional>
#include <set>

#include "battle/players/factory/battle_factory.h"
#include "battle/players/user_type.h"
#include "lobby/world/heroes/lobby_resource_stripping.h"
#include "lobby/world/stage/lobby_stage.h"

namespace varnex {

class AcLobbyHeroControl;
class AnimGraph;
class Animator;

// Makes the lounge's heroes, one at a time, and lets go of a model and its packs when the last
// hero that shows them leaves. Beyond the display limit a hero is a light placeholder.
class AcLobbyFactory final : public AcBattleFactory {
 public:
  using LobbyHeroCallback = std::function<void(AcLobbyHeroControl*)>;

  static constexpr int kFailSafeHeroId = 40;
  static constexpr const char* kSimpleDisplayHero = "kz00";
  static constexpr const char* kDummyHeroObject = "Lounge/DummyHeroObject";
  static constexpr const char* kLobbyEffectPack = "lobby";

  static void Describe(Schema<AcLobbyFactory>& schema);

  // The member's hero id and costume are corrected in place where the tables lack them.
  void CreateHero(Ptr<common::LobbyPlayer> member, EUserType userType, LobbyHeroCallback onCreated,
                  LobbyHeroCallback onBeforeLoading = {});
  void ReleaseHeroResources(AcLobbyHeroControl& hero);
  Observable<Unit> LoadLobbyEffect();

  // The sound packs that the lounge thinned out go whole, so that the next scene loads them anew.
  void OnDestroy() override;

 private:
  Routine StateCreateLobbyHero(Ptr<common::LobbyPlayer> member, EUserType userType,
                               LobbyHeroCallback onCreated, LobbyHeroCallback onBeforeLoading);
  Routine StateCreateModel(std::string shortName, int costumeNo, AcLobbyStage::PopPoint place,
                           std::function<void(SceneObject*)> onCreated);
  static AcLobbyStage::PopPoint PopPointOf(EUserType userType);
  static int FullyDisplayedCount();
  void RemoveUnuseResources(AcLobbyHeroControl& hero, const std::string& shortName);
  void RemoveUnuseAnimationClips(Animator& animator, bool isFirstOfItsKind);
  void RemoveUnuseSoundClips(const std::string& shortName);
  void ReleaseEffectPack(const std::string& shortName);
  static const LobbyKeepList& KeepList(std::optional<LobbyKeepList>& list, const char* textKey);

  Ref<SceneObject> m_dummyHeroTemplate;
  std::optional<LobbyKeepList> m_useAnimationNames;
  std::optional<LobbyKeepList> m_useSeNames;
  std::optional<LobbyKeepList> m_useVoiceNames;
  std::map<int, std::set<int>> m_removedUnuseAnimationClipHeroInfo;
  // Short names whose sound packs lost clips here and are still recorded as loaded.
  std::set<std::string> m_strippedSounds;
  // The lounge's copies of the heroes' graphs, by the shared graph they were made from. Held
  // weakly, so that a graph the loader lets go of is never mistaken for a new one.
  std::map<WeakPtr<AnimGraph>, Ptr<AnimGraph>, std::owner_less<>> m_strippedGraphs;
};

}  // namespace varnex
