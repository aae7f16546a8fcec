#pragma once

#include <string>

#include "app/settings/config_menu_content.h"

namespace varnex {

class AcConfigMenuContentAchievement;
class UiButton;
class UiText;

// Links the player's Twitter account, or removes the link.
class AcConfigMenuContentTwitterRegister final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentTwitterRegister>& schema);

  void Open() override;

 protected:
  void _onStart() override;

 private:
  void OnPress();
  void Send(std::string token, std::string tokenSecret, bool isUnregister);
  void ShowLinked(const std::string& screenName);
  void ShowFailure();

  Ref<UiButton> m_btnRegister;
  Ref<UiText> m_txtBtnRegister;
  Ref<UiText> m_txtScreenName;
};

// Links a guest account to a sign-in provider. It hides itself when created.
class AcConfigMenuContentAccountLink final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuContentAccountLink>& schema);

  void OpenMapping();

 protected:
  void _onAwake() override;
  void _onStart() override;

 private:
  Ref<UiText> m_txtValue;
  Ref<UiText> m_txtValueFacebook;
  Ref<SceneObject> m_GameCenterIcon;
  Ref<SceneObject> m_GooglePlayIcon;
  Ref<SceneObject> m_NormalLinkButton;
  Ref<SceneObject> m_FacebookLinkButton;
  Ref<AcConfigMenuContentAchievement> achievement;
};

}  // namespace varnex
