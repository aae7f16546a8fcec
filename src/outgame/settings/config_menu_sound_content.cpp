/*
 * Shows the four sound levels and changes them by their buttons. Each item is bound at the start
 * to a function that finds its level in AcConfigParam; a press changes the level there, redraws
 * the item and, for music, applies the new volume. Open redraws all four from the same levels.
 */
#include "outgame/settings/config_menu_sound_content.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

using Level = SoundSetting::VolumeSetting;

Level& SeLevel() { return AcConfigParam::Sound().SE; }
Level& BgmLevel() { return AcConfigParam::Sound().BGM; }
Level& VoiceLevel() { return AcConfigParam::Sound().Voice; }
Level& SystemVoiceLevel() { return AcConfigParam::Sound().SystemVoice; }

// Disables the button that would lead past VOLUME_MIN or VOLUME_MAX.
void Refresh(const AcConfigMenuContentSoundVolume::Item& item, const Level& level) {
  item.m_ButtonDown->SetInteractable(level.Level > SoundSetting::VOLUME_MIN);
  item.m_ButtonUp->SetInteractable(level.Level < SoundSetting::VOLUME_MAX);
  item.m_TextVolume->SetText(std::to_string(level.Level));
}

}  // namespace

void AcConfigMenuContentSoundVolume::Item::Describe(Schema<Item>& schema) {
  schema.VARNEX_FIELD(m_ButtonDown).Required();
  schema.VARNEX_FIELD(m_ButtonUp).Required();
  schema.VARNEX_FIELD(m_TextVolume).Required();
}

void AcConfigMenuContentSoundVolume::Describe(Schema<AcConfigMenuContentSoundVolume>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_ItemSE);
  schema.VARNEX_FIELD(m_ItemBGM);
  schema.VARNEX_FIELD(m_ItemVoice);
  schema.VARNEX_FIELD(m_ItemSystemVoice);
}
VARNEX_COMPONENT(AcConfigMenuContentSoundVolume);

void AcConfigMenuContentSoundVolume::_onStart() {
  Bind(m_ItemSE, SeLevel, false);
  Bind(m_ItemBGM, BgmLevel, true);
  Bind(m_ItemVoice, VoiceLevel, false);
  Bind(m_ItemSystemVoice, SystemVoiceLevel, false);
  // Fills in numbers and buttons now, without waiting for the menu to call Open.
  Open();
}

// The handlers refer to the item by reference, which holds because the items are members of this
// row. They look the level up afresh at each press.
void AcConfigMenuContentSoundVolume::Bind(Item& item, Level& (*level)(), bool isBgm) {
  item.OnButton = [&item, level, isBgm](int step) {
    level().AddLevel(step);
    Refresh(item, level());
    // Must follow AddLevel, or the old volume would be applied.
    if (isBgm) AcAudioManager::ApplyBgmVolume();
  };
  item.m_ButtonDown->Clicked().Subscribe(this, [&item] { item.OnButton(-1); });
  item.m_ButtonUp->Clicked().Subscribe(this, [&item] { item.OnButton(1); });
}

void AcConfigMenuContentSoundVolume::Open() {
  Refresh(m_ItemSE, SeLevel());
  Refresh(m_ItemBGM, BgmLevel());
  Refresh(m_ItemVoice, VoiceLevel());
  Refresh(m_ItemSystemVoice, SystemVoiceLevel());
}

}  // namespace varnex
