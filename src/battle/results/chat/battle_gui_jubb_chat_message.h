/*
 * Declares a reusable chat line with its texts, outline, four icons and tweens. Remark replaces
 * what the line says, while SetCommentPos only moves it, so the owner can shift a line without
 * touching its contents.
 */
#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/game_enums.h"

namespace varnex {

class UiLayout;
class UiOutline;
class UiText;

// One comment line. A new remark takes it over, whatever it is showing.
class AcBattleGuiJubbChatMessage final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiJubbChatMessage>& schema);

  void Remark(const std::string& text, const std::string& name, int groupId, EChatColor color,
              float iconRate);
  void SetCommentPos(float y) const;

  void OnCreate() override;

 private:
  void ShowIcons(EChatColor color, bool isSpecial) const;

  AcTweenTarget m_twTarget;
  AcUiTweenGroup m_twGroup;
  Ref<UiText> m_txtMessage;
  Ref<UiText> m_txtName;
  Ref<UiOutline> m_outlineMessage;
  Ref<SceneObject> m_Icon;
  Ref<SceneObject> m_IconStar;
  Ref<SceneObject> m_IconEx;
  Ref<SceneObject> m_IconStarEx;
  Ref<UiLayout> m_layout;
  // Gap for a Normal remark, which shows no icon; the other colours use m_iconSpacing.
  float m_normalSpacing = 10;
  float m_iconSpacing = 5;
};

}  // namespace varnex
