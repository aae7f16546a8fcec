#pragma once

#include <map>

#include "battle/hero/hero_unit.h"
#include "protocol/fwd.h"

namespace varnex {

class IActionPacketHandler;

// Starts, updates and ends a hero's hold-and-release actions, and routes the messages for them.
class HeroActionDriver : public HeroUnit {
 public:
  using ActionList = std::vector<Ptr<AcHeroAction>>;
  using HeroUnit::HeroUnit;

  void InitializeHeroAction();
  void InitializeActionPacketHandlers();
  const ActionList& HeroActions() const { return m_heroActions; }
  // Cancels and disposes of the actions that it replaces.
  void SetHeroAction(ActionList actions);
  // Undoes a change into another hero.
  void ResetModeChange13();
  // Takes up the stats and actions of the hero's present master records.
  void AdoptHeroRecords();

  // The actions of one class.
  template <class Action>
  std::vector<Ptr<Action>> ActionsOf() const {
    std::vector<Ptr<Action>> found;
    for (const Ptr<AcHeroAction>& action : m_heroActions) {
      if (const Ptr<Action> match = action.template As<Action>()) found.push_back(match);
    }
    return found;
  }

  bool IsHeroActionCharged() const;
  bool InvalidHeroAction() const;
  float HeroActionLocalTotalElapsedTime() const;

  void ActionHeroAction(float deltaTime);
  void UpdateHeroAction(float deltaTime);
  void FixedUpdateHeroAction(float deltaTime);
  void EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime);
  void CancelHeroAction();
  // Takes the hold of another device's hero from its snapshot.
  void SyncHeroActionEnabled(bool isHeld);
  void ResetTimers();

  void HandleActionPacket(const battle::MltAction& action);
  void SendSkillSyncForHeroAction(int skillNumber, Vec3 position, Vec3 to, float attackRate,
                                  int attribute, int targetId, battle::TARGET_TYPE targetType);
  void RespawnState();

  // Effects that end with the hero's death.
  void RegisterHeroRelatedEffect(SceneObject* effect);
  void RemoveHeroRelatedEffects();

 private:
  ActionList Snapshot() const;
  template <class Visit>
  void EachAction(Visit visit) const;
  void DropActions();
  bool IsForceCancelHeroAction() const;
  void BeginHeroAction();
  void FollowInput();
  void Release();
  void ProcessActionSkillTimeline();
  void ShowActionHint() const;

  bool m_isHeroActionEnabledLast = false;
  // A copy's hold that the owner's release message closed, until a snapshot shows it over.
  bool m_isRemoteHoldEnded = false;
  std::map<int, std::vector<Ref<IActionPacketHandler>>> actionPacketHandlers;
  ActionList m_heroActions;
  bool m_hasList = false;
  std::vector<Ref<SceneObject>> heroRelatedEffects;
};

}  // namespace varnex
