#pragma once

#include "assets/ui/tween_list.h"
#include "engine/scene/component_type.h"

namespace varnex {

// Tweens that play together. The operations give false if there are none.
struct AcUiTweenGroup {
  static void Describe(Schema<AcUiTweenGroup>& schema);

  bool Initialize() const { return Stop(); }
  bool Stop() const;
  // `count` limits these to the first tweens.
  bool Play(bool isForward, int count = INT_MAX) const;
  bool PlaySkip(bool isForward, int count = INT_MAX) const;
  bool SetDuration(float duration) const;
  // Subscribes to the tween that ends last.
  void RegistTweenListEndCallback(Owner* owner, std::function<void()> callback) const;

  int GroupId = 0;
  varnex::TweenList TweenList;
};

// Groups by id; of two with one id the first wins.
struct AcUiTweenGroupList {
  static void Describe(Schema<AcUiTweenGroupList>& schema);

  // Gives up, with false, at the first empty group.
  bool Initialize() const;
  bool Play(int groupId, bool isForward) const;
  bool PlaySkip(int groupId, bool isForward) const;
  const AcUiTweenGroup* Find(int groupId) const;

  std::vector<AcUiTweenGroup> TweenGroupList;
};

}  // namespace varnex
