#include "assets/ui/ui_tween_group.h"

#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcUiTweenGroup::Describe(Schema<AcUiTweenGroup>& schema) {
  schema.VARNEX_FIELD(GroupId);
  schema.VARNEX_FIELD(TweenList);
}

bool AcUiTweenGroup::Stop() const {
  AcGameUtility::SetIsEnableTweenList(TweenList, false);
  return !TweenList.empty();
}

bool AcUiTweenGroup::Play(bool isForward, int count) const {
  AcGameUtility::PlayTweenListBegining(TweenList, isForward, count);
  return !TweenList.empty();
}

bool AcUiTweenGroup::PlaySkip(bool isForward, int count) const {
  AcGameUtility::PlayTweenListSkip(TweenList, isForward, count);
  return !TweenList.empty();
}

bool AcUiTweenGroup::SetDuration(float duration) const {
  for (Tween* tween : TweenList) {
    if (tween) tween->duration = duration;
  }
  return !TweenList.empty();
}

void AcUiTweenGroup::RegistTweenListEndCallback(Owner* owner,
                                                std::function<void()> callback) const {
  AcGameUtility::RegistTweenListEndCallback(TweenList, owner, std::move(callback));
}

void AcUiTweenGroupList::Describe(Schema<AcUiTweenGroupList>& schema) {
  schema.VARNEX_FIELD(TweenGroupList);
}

bool AcUiTweenGroupList::Initialize() const {
  return !TweenGroupList.empty() &&
         std::ranges::all_of(TweenGroupList, &AcUiTweenGroup::Initialize);
}

bool AcUiTweenGroupList::Play(int groupId, bool isForward) const {
  const AcUiTweenGroup* group = Find(groupId);
  return group && group->Play(isForward);
}

bool AcUiTweenGroupList::PlaySkip(int groupId, bool isForward) const {
  const AcUiTweenGroup* group = Find(groupId);
  return group && group->PlaySkip(isForward);
}

const AcUiTweenGroup* AcUiTweenGroupList::Find(int groupId) const {
  const auto found = std::ranges::find(TweenGroupList, groupId, &AcUiTweenGroup::GroupId);
  return found == TweenGroupList.end() ? nullptr : &*found;
}

}  // namespace varnex
