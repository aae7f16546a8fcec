#pragma once

#include <deque>
#include <string>

#include "outgame/home/main_content_view.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Common {

// The pad on which the player types the four digits of a room to join. A new digit enters at the
// right and pushes the others to the left.
class BattleRoomIdView final : public Main::Common::MainContentView {
 public:
  static constexpr int BATTLE_ID_DIGITS = 4;

  static void Describe(Schema<BattleRoomIdView>& schema);

  // The number to fill in at the next showing; -1 for none.
  void TmpRoomId(int roomId) { tmpRoomId = roomId; }
  // The digits shown, left to right; an empty slot is an empty text.
  const std::deque<std::string>& Digits() const { return inputRoomId; }

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  void Clear();
  void InputNo(const std::string& digit);
  void SetRoomId();
  void Submit(bool asAudience);

  std::vector<Ref<UiText>> txtRoomIds;
  std::vector<Ref<UiButton>> btnInputs;
  Ref<UiButton> btnClear;
  Ref<UiButton> btnSubmit;
  Ref<UiButton> btnSubmitAsAudience;
  Ref<MainContentView> arenaRoomView;
  Ref<MainContentView> custoRoomView;
  int tmpRoomId = -1;
  std::deque<std::string> inputRoomId;
};

}  // namespace varnex::Main::Battle::Common
