#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace varnex::Main::Sns::Lounge {

class LoungeCreateView;
class LoungeView;

// The way from the home into the lounges: the list, the creation form, and the entries into the
// public lounge and into a custom one, which need a running prime pass.
class LoungeMenuManager final : public Singleton<LoungeMenuManager> {
 public:
  static void Describe(Schema<LoungeMenuManager>& schema);

  void ShowMenuLounge(bool aIsStack) { ShowMenuLounge(aIsStack, false); }
  void ShowMenuLounge(bool aIsStack, bool isTestMode);
  void ShowCreateLounge(bool aIsStack);
  void JoinPublicLounge();
  // Asks for the password first when `passwordFlg` is set.
  void JoinCustomLounge(int serverId, int64_t roomId, bool passwordFlg, std::string roomName,
                        int hostUserId);

  void OnStart() override;

 private:
  void requestReserveChatRoom(int serverId, int64_t roomId, const std::string& password,
                              std::function<void()> successHandler);
  void showNotPrimeDialog();
  static void SetBlocking(bool isBlocked);

  Ref<LoungeView> m_menuLoungeView;
  Ref<LoungeCreateView> m_LoungeCreateView;
};

}  // namespace varnex::Main::Sns::Lounge
