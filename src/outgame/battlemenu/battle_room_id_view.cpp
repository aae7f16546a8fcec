/*
 * Collects a four-digit room number from key buttons, or from a number set beforehand, and passes
 * it to the next view through MainViewArgs. The digits live in inputRoomId, which Clear fills with
 * empty texts and InputNo shifts; SetRoomId then redraws them and sets the submit buttons to
 * match. Submit joins the digits, stores the room for the current battle mode and only then shows
 * that mode's room view.
 */
#include "outgame/battlemenu/battle_room_id_view.h"

#include "core/text/sbt.h"
#include "engine/base/strings.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/startup/invite_links.h"

namespace varnex::Main::Battle::Common {

using Main::Common::BattleViewMode;
using Main::Common::MainViewArgs;

void BattleRoomIdView::OnStart() {
  MainContentView::OnStart();
  for (int key = 0; key < std::ssize(btnInputs); ++key) {
    // The position in btnInputs is the digit typed, so the scene must list the buttons in order
    // from 0.
    btnInputs[key]->Clicked().Subscribe(this, [this, key] { InputNo(std::to_string(key)); });
  }
  btnClear->Clicked().Subscribe(this, [this] {
    Clear();
    SetRoomId();
  });
  btnSubmit->Clicked().Subscribe(this, [this] { Submit(false); });
  btnSubmitAsAudience->Clicked().Subscribe(this, [this] { Submit(true); });
  // An invitation that comes while the pad is open takes the player to its room instead.
  MessageBroker::Default().Receive<Events::DetectionInviteBattle>().Subscribe(this, [this] {
    // The message also arrives while other views are shown; only the pad itself may step back.
    if (Manager() && Manager()->CurrentView().Get() == this) Manager()->BackwardView();
  });
  btnSubmitAsAudience->Object().SetActive(false);
}

Observable<bool> BattleRoomIdView::BeforeDisplay(MainContentView* preview) {
  Clear();
  // Digits go in one at a time, as if typed. The number is then reset to -1, so the following
  // showing starts empty.
  if (tmpRoomId != -1) {
    for (const char digit : Sbt::ToString(tmpRoomId, BATTLE_ID_DIGITS)) {
      InputNo(std::string(1, digit));
    }
    tmpRoomId = -1;
  }
  // Joining as audience isn't offered in arena mode.
  btnSubmitAsAudience->Object().SetActive(MainViewArgs::Instance()->BattleViewMode !=
                                          BattleViewMode::ARENA);
  // Needed when no number was filled in, since Clear alone leaves the old digits on screen.
  SetRoomId();
  return Observe::Return(true);
}

// Empty texts keep the deque at four entries, so typed digits line up at the right.
void BattleRoomIdView::Clear() { inputRoomId.assign(BATTLE_ID_DIGITS, ""); }

// The oldest entry leaves before the new one enters, which keeps the length at four. After Clear,
// typing 1 and 2 gives "", "", "1", "2"; typing 5 after 1234 gives 2345.
void BattleRoomIdView::InputNo(const std::string& digit) {
  if (std::ssize(inputRoomId) >= BATTLE_ID_DIGITS) inputRoomId.pop_front();
  inputRoomId.push_back(digit);
  SetRoomId();
}

void BattleRoomIdView::SetRoomId() {
  for (int slot = 0; slot < std::ssize(txtRoomIds); ++slot) {
    txtRoomIds[slot]->SetText(slot < std::ssize(inputRoomId) ? inputRoomId[slot] : "");
  }
  const bool isComplete = std::ranges::none_of(inputRoomId, &std::string::empty);
  btnSubmit->SetInteractable(isComplete);
  if (MainViewArgs::Instance()->BattleViewMode == BattleViewMode::CUSTOM) {
    btnSubmitAsAudience->SetInteractable(isComplete);
  }
}

void BattleRoomIdView::Submit(bool asAudience) {
  std::string text;
  for (const std::string& digit : inputRoomId) text += digit;
  const std::optional<int> roomId = ParseInt(text);
  // The length is tested on the text, not on the number, so a room with leading zeros passes while
  // a partly filled pad doesn't.
  if (text.size() != size_t(BATTLE_ID_DIGITS) || !roomId) return;
  MainViewArgs& arguments = *MainViewArgs::Instance();
  // The arguments are set before Show, so that the next view finds them in place. Arena rooms
  // ignore asAudience.
  if (arguments.BattleViewMode == BattleViewMode::ARENA) {
    arguments.ArenaRoomId = *roomId;
    if (arenaRoomView) arenaRoomView->Show();
    return;
  }
  arguments.CustomRoomId = *roomId;
  arguments.JoinRoomAsAudience = asAudience;
  if (custoRoomView) custoRoomView->Show();
}

void BattleRoomIdView::Describe(Schema<BattleRoomIdView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(txtRoomIds).Required();
  schema.VARNEX_FIELD(btnInputs).Required();
  schema.VARNEX_FIELD(btnClear).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(btnSubmitAsAudience).Required();
  schema.VARNEX_FIELD(arenaRoomView);
  schema.VARNEX_FIELD(custoRoomView);
}
VARNEX_COMPONENT(BattleRoomIdView);

}  // namespace varnex::Main::Battle::Common
