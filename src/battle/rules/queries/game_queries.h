#pragma once

#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {
class AcHeroFaceTextureController;
class CustomRule;
struct SoundVoiceRow;
}  // namespace varnex

// What the game asks of the running battle and the account.
namespace varnex::AcGameUtility {

bool IsCustomBattle();
bool IsReplayOrSpectateBattle();
// The rule set of a custom, event or tournament battle; absent for any other.
Ptr<const CustomRule> GetCustomRule();
int GetFollowLimit(int followerCount);
// Speaks the line at `position` beside the other voices, and moves the face's mouth with it when
// a face is given. A line without a file says nothing.
void PlayHeroVoiceRipSync(const Ptr<const SoundVoiceRow>& voiceRecord, Vec3 position,
                          AcHeroFaceTextureController* faceController);

}  // namespace varnex::AcGameUtility
