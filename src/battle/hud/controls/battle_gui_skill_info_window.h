#pragma once

#include "assets/ui/tween_list.h"
#include "battle/rules/battle_types.h"
#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

class UiImage;
class UiText;

// Says what the gesture under way will do. The operations give false without a window.
class AcBattleGuiSkillInfoWindow final : public Singleton<AcBattleGuiSkillInfoWindow> {
 public:
  static void Describe(Schema<AcBattleGuiSkillInfoWindow>& schema);

  // An open window only changes its texts and colour, unless it is forced to open anew.
  static bool Open(const std::string& title, const std::string& detail, bool force,
                   EAttributeType attribute);
  static bool Open(const SkillRecordPtr& skill, bool force, EAttributeType attribute);
  static bool Open(const SkillRecordPtr& skill, EAttributeType attribute) {
    return Open(skill, true, attribute);
  }
  static bool Close();
  static bool IsOpen() { return IsValid() && Instance()->m_isOpen; }

  void OnCreate() override;

 private:
  void Write(const std::string& title, const std::string& detail);

  Ref<UiText> m_txtSkillName;
  Ref<UiText> m_txtSkillInfo;
  Ref<SceneObject> m_goTwTarget;
  TweenList m_twListOpenClose;
  Ref<UiImage> m_imgWindow;
  // Open or opening.
  bool m_isOpen = false;
};

}  // namespace varnex
