#pragma once

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// The player may now follow more players: it shows the new limit.
class FollowLimitUp final : public BaseWindow<int> {
 public:
  static void Describe(Schema<FollowLimitUp>& schema);

 private:
  void BeforeOpen(const int& limit) override;

  Ref<UiText> txtMaxFollowNum;
};

}  // namespace varnex::Main::Windows
