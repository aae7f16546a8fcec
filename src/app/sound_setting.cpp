/*
 * Turns the sound levels into JSON and back, with one table of keys and member pointers driving
 * both directions.
 */
#include "app/sound_setting.h"

#include "engine/base/json.h"

namespace varnex {
namespace {

// A new volume needs an entry here to be both read and written. Renaming a key makes text saved
// under the old one fall back to the default.
constexpr std::pair<const char*, SoundSetting::VolumeSetting SoundSetting::*> kMembers[] = {
    {"m_SE", &SoundSetting::SE},
    {"m_BGM", &SoundSetting::BGM},
    {"m_Voice", &SoundSetting::Voice},
    {"m_SystemVoice", &SoundSetting::SystemVoice}};

}  // namespace

void SoundSetting::VolumeSetting::AddLevel(int addLevel) {
  // The sum is taken in 64 bits so that it cannot overflow before clamping: level 7 plus 5 gives
  // 12, stored as 10.
  Level = static_cast<int>(Clamp(int64_t{Level} + addLevel, VOLUME_MIN, VOLUME_MAX));
}

SoundSetting SoundSetting::FromJson(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("the sound levels are not an object");
  SoundSetting sound;
  for (const auto& [name, member] : kMembers) {
    (sound.*member).Level = json[name]["Level"].IntOr(VOLUME_DEFAULT);
  }
  return sound;
}

std::string SoundSetting::ToJson() const {
  Json json = Json::Object();
  for (const auto& [name, member] : kMembers) {
    json.Set(name, Json::Object().Set("Level", (this->*member).Level));
  }
  return json.Dump();
}

}  // namespace varnex
