#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_info.h"
#include "engine/reactive/observable.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace varnex {
class AcHeroHomeTimelineHandler;
class Animator;
class LayerControl;
class LcLinkModel;
}  // namespace varnex

namespace varnex::Main::World {

// A hero's model outside a battle. Make it with MakePtr. Without a model, it ignores every order.
class Hero : public std::enable_shared_from_this<Hero> {
 public:
  static constexpr int TOUCH_PATTERN_MIN = 1;
  static constexpr int TOUCH_PATTERN_MAX = 5;
  static constexpr int TOUCH_PATTERN_100_TOUCH = 100;
  static constexpr int SpringBoneStabilizeCount = 30;

  // Replaces the model, and any load under way. It never fails, but may leave no model.
  Observable<Ptr<Hero>> Create(int heroId, int variationNo, Ref<SceneObject> parent,
                               bool isHideLoading, bool isAdjustPositionInCustomView);
  // Loads the model and the effects that Create would, into memory, and makes nothing. The hero
  // table must be loaded.
  static Observable<> Prefetch(int heroId, int variationNo);
  // Starts loading a hero's voices for this wrapper's next Create of that hero, which then finds
  // them loaded or on their way; a Create of another hero gives them back.
  void PrefetchVoices(int heroId);
  void Destroy(bool isUnloadVoiceData);
  void UnloadVoiceData();

  const Ref<SceneObject>& GetHeroObject() const { return heroSceneObject; }
  Ref<LcLinkModel> GetLinkModel() const;
  // A hidden hero goes on moving.
  void ChangeHeroVisibility(bool visible);
  // Moves it to where the hero profile wants it, or back.
  void SetAdjustPositionInCustomView(bool isAdjusted);

  // These reach every animator.
  void SetAnimatorTrigger(AnimName name) const;
  void SetAnimatorParameter(AnimName name, int value) const;
  void SetAnimatorEnable(bool enabled) const;
  void SetAnimatorSpeed(float speed) const;

  Animator* GetAnimator(size_t animatorIndex = 0) const;
  bool HasAnimatorState(int layer, AnimName state, size_t animatorIndex = 0) const;
  StateInfo GetCurrentAnimatorStateInfo(int layer, size_t animatorIndex = 0) const;
  bool IsAnimatorStateName(int layer, AnimName state, size_t animatorIndex = 0) const;
  int GetAnimatorLayerIndex(std::string_view layerName, size_t animatorIndex = 0) const;
  // Also true if there is no such state.
  bool IsAnimatorEnd(int layer, AnimName state) const;

  AcHeroHomeTimelineHandler* GetTimelineHandler(size_t index = 0) const;
  void PlayVoice(int groupId) const;
  // Spoken if the next change of clip leads into that state.
  void SetReserveVoice(const std::string& stateName, const std::string& name, int groupId) const;
  void ResetReserveVoice() const { SetReserveVoice("", "", 0); }
  void SetDontClearFaceWhenChangeAnimation(bool keepsFace) const;

 private:
  class VoicesAhead;
  struct Order;
  using Effects = std::vector<std::vector<Ref<SceneObject>>>;

  Routine Load(Order order);
  void Build(const SceneObject& original, const Order& order, const Effects& effects);
  void Adopt(LcLinkModel& link, const Order& order, const Effects& effects);
  void ListenToTouches(int heroId);
  void TouchCount();
  void TouchHero();

  Ref<SceneObject> heroSceneObject;
  std::vector<Ref<Animator>> heroAnims;
  std::vector<Ref<AcHeroHomeTimelineHandler>> heroTimelineHandlers;
  std::vector<Ref<LayerControl>> m_hidden;
  // The hero whose voices are loaded, or 0.
  int loadedHeroId = 0;
  // Voices asked for before the Create that will take them.
  Ptr<VoicesAhead> m_voicesAhead;
  int m_latestOrder = 0;
  bool isAppliedAdjustPositionInCustomView = false;
  int counter = 0;
  bool touch100motion = false;
  Owner m_touches;
};

}  // namespace varnex::Main::World
