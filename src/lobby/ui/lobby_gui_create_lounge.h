#pragma once

#include <functional>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {

// The form of a lounge made at a gate, and of its later renaming.
// TODO(lobby/ui): the form itself: name, password, capacity and its checks.
class AcLobbyGuiCreateLounge final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<AcLobbyGuiCreateLounge>& schema);

  void Ready(bool isEditMode, std::function<void(const message::ReqCreateChatRoom&)> onFinished) {
    m_isEditMode = isEditMode;
    m_onFinished = std::move(onFinished);
  }
  // Goes back when shown.
  void ForceClose();
  // The request that the form filled in last, or null.
  const Ptr<message::ReqCreateChatRoom>& CreateChatRoomInfo() const { return m_info; }

 private:
  bool m_isEditMode = false;
  std::function<void(const message::ReqCreateChatRoom&)> m_onFinished;
  Ptr<message::ReqCreateChatRoom> m_info;
};

}  // namespace varnex
