#pragma once

#include <functional>

#include "app/settings/config_menu_content.h"
#include "app/sound_setting.h"

namespace varnex {

class UiButton;
class UiText;

// The four sound levels, each with its own down and up buttons. Music takes a new level at once,
// the rest when they next play.
class AcConfigMenuContentSoundVolume final : public AcConfigMenuContentBase {
 public:
  struct Item {
    static void Describe(Schema<Item>& schema);

    Ref<UiButton> m_ButtonDown;
    Ref<UiButton> m_ButtonUp;
    Ref<UiText> m_TextVolume;
    std::function<void(int)> OnButton;
  };

  static void Describe(Schema<AcConfigMenuContentSoundVolume>& schema);

  void Open() override;

 protected:
  void _onStart() override;

 private:
  void Bind(Item& item, SoundSetting::VolumeSetting& (*level)(), bool isBgm);

  Item m_ItemSE;
  Item m_ItemBGM;
  Item m_ItemVoice;
  Item m_ItemSystemVoice;
};

}  // namespace varnex
