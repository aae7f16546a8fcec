#pragma once

#include "core/singleton.h"
#include "engine/base/color.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Network::WebSocket {

// Sends the game server's heartbeat. It also carries a signal indicator, which stays hidden.
class SignalStatus final : public Singleton<SignalStatus> {
 public:
  enum class SignalLevel { NONE, ZERO, ONE, TWO, THREE };

  // How one level looks.
  struct SignalItem {
    static void Describe(Schema<SignalItem>& schema);

    std::string text;
    Color color = kWhite;
  };

  static void Describe(Schema<SignalStatus>& schema);

  void SetSignalLevel(SignalLevel level);
  // Sets the indicator inactive, where there is one; the way into a battle does.
  static void Hide();

  void OnStart() override;

 private:
  int intervalSecForInactive = 60;
  Ref<UiText> txtSignalLevel;
  Ref<UiImage> imgSgnalLevel;
  std::vector<SignalItem> items;
};

}  // namespace varnex::Network::WebSocket
