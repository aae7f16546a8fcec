#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "outgame/home/main_view_if.h"
#include "protocol/fwd.h"

namespace varnex {
class AcTutorialVideoCtrl;
class Tween;
class UiButton;
class UiImage;
class UiText;
enum class EQlmMappingResult;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}

namespace varnex::Main::SignUp {

class ProfileIconList;

// The overlay through which a new player passes: agreement, name and icon, the introduction video,
// and the screen that creates the account and logs in.
class SignUpControl final : public Component, public Common::MainViewIF {
 public:
  static void Describe(Schema<SignUpControl>& schema);

  // Hides it until SetVisible.
  void BeforeInit() override;
  void SetVisible(bool visible) override;
  // Always false: the back key never leaves the sign-up.
  bool OnBackButton() override;

  void SelectProfileIcon(int iconId);
  void GoToCreateAccountView();

  void OnStart() override;

 private:
  void ApplyTunables();
  void LoadRandomNames();
  void CreateRandomName();
  void SubmitName();
  bool CheckName();
  Routine PlayTutorialVideoRoutine();
  void CreateAccount();
  void SendCreateUser();
  void OnCreateFailed(const StreamError& error);
  void OfferToCreateAgain(packet::Result code);
  // Leaves the sign-up for the new account.
  void EnterAs(int userId);

  void Agree();
  Routine GiveUpSalvageAccount();
  void ChangeSnoWithReboot();
  void StartTakeover();
  void OpenMapping();
  Routine HoldFormWhileLinking();
  void OpenMappingAtTakeover();
  void EndMapping(EQlmMappingResult result, void (SignUpControl::*retry)());

  Ref<SceneObject> signUp00;
  Ref<SceneObject> signUp10;
  Ref<SceneObject> signUp11;
  Ref<SceneObject> signUp20;
  Ref<Util::CorrectedInputField> nameField;
  // Optional: the name's length as it is typed, and the longest that it may be.
  Ref<UiText> txtNameLength;
  Ref<UiText> txtNameLimit;
  Ref<SceneObject> nameCounter;
  Ref<ProfileIconList> profileIconList;
  Ref<UiButton> btnSignUp10Submit;
  Ref<UiButton> btnSignUp10CreateName;
  Ref<UiButton> btnLogin00Submit;
  Ref<UiButton> btnTakeover;
  Ref<UiButton> btnDataRescue;
  Ref<UiButton> btnAgreement;
  Ref<UiButton> btnTerms;
  Ref<AcTutorialVideoCtrl> tutorialVideoCtrl;
  Ref<SceneObject> loading;
  Ref<SceneObject> linkingNote;
  Ref<UiImage> logo;
  std::vector<Ref<UiImage>> ssImages;
  std::vector<std::string> randomNames;
  Ref<Tween> tweener;
  bool isVisible = false;
  bool isMappingDialog = false;
};

}  // namespace varnex::Main::SignUp
