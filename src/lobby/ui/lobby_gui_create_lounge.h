#pragma once

#include <functional>
#include <vector>

#include "lobby/ui/lounge/lounge_form.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {

class UiButton;
class UiDropdown;
class UiScrollView;
class UiText;

namespace Main::Util {
class CorrectedInputField;
}

// The form of a lounge made at a gate: name, password, topic, stage and music. It hands the request
// to its caller and keeps it, so that it reopens in edit mode with what was chosen.
class AcLobbyGuiCreateLounge final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<AcLobbyGuiCreateLounge>& schema);

  void Ready(bool isEditMode, std::function<void(const message::ReqCreateChatRoom&)> onFinished);
  // Goes back when shown.
  void ForceClose();
  // The request that the form built last, or null.
  const Ptr<message::ReqCreateChatRoom>& CreateChatRoomInfo() const { return m_reqCreateChatRoom; }
  const Ptr<message::ReqCreateChatRoom>& GetCreateCustomLoungeInfo() const {
    return m_reqCreateChatRoom;
  }
  bool IsEditMode() const { return m_isEditMode; }

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  void _initView();
  void ShowPassword();
  void AskPassword();
  void _onClickCreate();
  UiInputField& NameField() const;

  Ref<UiScrollView> m_scroll;
  Ref<Main::Util::CorrectedInputField> correctedInput;
  Ref<UiText> m_txtNameLen;
  Ref<UiText> m_txtNameLimit;
  Ref<UiButton> m_btnPass;
  Ref<UiText> m_txtPassOnOff;
  Ref<UiDropdown> m_dropLabel;
  Ref<UiDropdown> m_dropStage;
  Ref<UiDropdown> m_dropBgm;
  Ref<UiButton> m_btnCreate;
  Ref<UiText> m_txtBtnCreate;
  int m_nameLimit = 20;
  Ref<UiButton> m_btnMinimize;
  // The lounge has no close panel: the form carries its own back button, shown as it would be.
  Ref<UiButton> m_btnBack;
  std::vector<Main::DropdownInfo> m_labelInfo;
  std::vector<Main::DropdownInfo> m_stageInfo;
  std::vector<Main::DropdownInfo> m_bgmInfo;
  std::function<void(const message::ReqCreateChatRoom&)> m_onFinishedCallback;
  std::string m_password;
  Ptr<message::ReqCreateChatRoom> m_reqCreateChatRoom;
  bool m_isEditMode = false;
};

}  // namespace varnex
