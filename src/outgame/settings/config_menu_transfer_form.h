#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/lc_behaviour.h"
#include "outgame/home/tab_routes.h"

namespace varnex {

class UiButton;
class UiText;

namespace Main::Util {
class CorrectedInputField;
}

// The panels that issue and take an account's transfer code. The transfer notice and the sign-up
// screen find it in the scene; without it the sign-up's transfer button is disabled.
class AcConfigMenuTransferForm final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuTransferForm>& schema);

  void OpenTransferForm(const TransferContext& context);
  void OpenTransferInput(const TransferContext& context);
  // Asks the server for a code, and shows it.
  void OpenTransferIssue();
  void Open(const std::string& code, const std::string& name);
  void Close();

 protected:
  void _onStart() override;

 private:
  void OpenInputFromForm();

  // The form's own panel, which leads to the other two. The sign-up goes straight to the input.
  Ref<SceneObject> mTransferChoice;
  Ref<SceneObject> mTransferIssue;
  Ref<SceneObject> mTransferInput;
  Ref<UiButton> mBtnTransferInput;
  TransferContext m_context;
};

// Shows the code that the old device issued, beside the player's name.
class AcConfigMenuTransferIssue final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuTransferIssue>& schema);

  void Init();
  void SetTexts(const std::string& code, const std::string& name);
  void Close();
  void CloseAll();
  void CopyCode();
  void CopyName();

 private:
  void Check();

  Ref<SceneObject> mTransferForm;
  Ref<UiText> mTextName;
  Ref<UiText> mTextCode;
  std::vector<Ref<SceneObject>> mUserNameItems;
};

// Takes a code and a name on the new device, and moves the account here.
class AcConfigMenuTransferInput final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuTransferInput>& schema);

  void Init(const TransferContext& context);
  void Close();
  void CloseAll();
  void CloseOnly();
  void Transfer();
  void Input() {}

 private:
  void Check();
  void Send();
  // From the sign-up: moves the account onto this device's number, which has none yet.
  void TakeOver(const std::string& code, const std::string& name);
  template <class Request, class OnAnswer>
  void SendWhereTheDeviceIs(Request request, bool skipsLocation, OnAnswer onAnswer);
  void ClearFields();

  Ref<SceneObject> mTransferForm;
  Ref<Main::Util::CorrectedInputField> mTextName;
  Ref<Main::Util::CorrectedInputField> mTextCode;
  std::vector<Ref<SceneObject>> mUserNameItems;
  std::vector<Ref<SceneObject>> mCloseAndAllClose;
  Ref<SceneObject> mCloseOnly;
  TransferContext m_context;
};

// The settings menu's way to the transfer form.
class AcConfigMenuTransferLink final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuTransferLink>& schema);

  void OpenTransferCode();

 private:
  Ref<AcConfigMenuTransferForm> Form() const;

  // Optional: the scene's form, wherever it lies.
  Ref<AcConfigMenuTransferForm> m_transferForm;
};

}  // namespace varnex
