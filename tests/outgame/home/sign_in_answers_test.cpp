// A sign-in answer that the game cannot use offers the error dialog, whose Retry asks again: the
// test plays the server.

#include <chrono>
#include <span>
#include <thread>

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "assets/asset_loader_hooks.h"
#include "engine/base/global.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/signup/sign_up_control.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/home/startup/sign_in_chain.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/tutorial.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/scripted_server.h"

namespace varnex::Main {
namespace {

using Network::WebSocket::ButtonMode;
using Network::WebSocket::ObservableSocket;

class SignInAnswersTest : public ScriptedServer<packet::GamePacket> {
 protected:
  SignInAnswersTest() {
    // The loader asks the content server instead, and the connection carries the sign-in alone.
    Global<AssetLoaderHooks>().requestManifestCrc = {};
    chain = Spawn("name: Main").AddComponent<SignInChain>();
    StepFrames();
  }

  // Answers the client's next request with a frame that holds no command at all.
  void AnswerWithoutCommand() {
    const Ptr<packet::GamePacket> request = Next();
    Tell(SealFrame(packet::GamePacket{
        .session =
            MakePtr<packet::Session>(packet::Session{.reqestId = request->session->reqestId}),
    }));
  }

  // Steps until the error dialog is up, and presses its Retry, or else its Close: the chain's own
  // offers Retry alone, the connection's for a frame out of step Close once the game has started.
  void Retry() {
    ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog, 5)) << "no dialog";
    ASSERT_FALSE(dialogs.empty());
    // The dialog shown is a copy of the template, beside it.
    SceneObject* shown = nullptr;
    for (SceneObject* child : SceneObject::Find("ServerConnection/ConnectionCanvas")->Children()) {
      if (child->Name() == "NetworkError" && child->IsActive()) shown = child;
    }
    ASSERT_TRUE(shown);
    if (dialogs.back().code == static_cast<int>(packet::Result::ERROR_SERIALIZE)) {
      EXPECT_EQ(dialogs.back().buttons, ButtonMode::RETRY);
      EXPECT_FALSE(shown->FindDescendant("Close")->IsActive());
    }
    SceneObject* button = shown->FindDescendant("Retry");
    if (!button->IsActive()) button = shown->FindDescendant("Close");
    button->RequireComponent<UiButton>().Clicked().Emit();
    // The dialog waits half a second of the machine's time before it sends again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ObservableSocket::IsOpenedModalDialog() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      StepFrames();
    }
    ASSERT_FALSE(ObservableSocket::IsOpenedModalDialog());
  }

  // Answers the authentication and the step after it once each with a frame that holds no command,
  // pressing Retry after each, which asks again from the authentication.
  void AnswerEachStepOnceWithoutCommand() {
    AnswerWithoutCommand();
    Retry();
    Answer({}, message::ResAuth{});
    AnswerWithoutCommand();
    Retry();
    Answer({}, message::ResAuth{});
  }

  // The command of each frame sent, in turn.
  std::vector<int> SentCommands() const {
    std::vector<int> commands;
    for (const Ptr<packet::GamePacket>& request : sent) {
      commands.push_back(request->rpc ? request->rpc->CommandId() : 0);
    }
    return commands;
  }

  Ref<SignInChain> chain;
};

constexpr int kAuth = packet::Rpc::kIdOf<message::ReqAuth>;

const message::ResAuth kRegistered{.isRegisterd = true, .userId = 7, .ticket = "t"};

// Each answer is one to the request before it; the client asks for the same again each time.
TEST_F(SignInAnswersTest, AnAuthenticationAnswerThatCannotBeUsedIsOfferedAgain) {
  chain->LoginRequest("1234567890");
  AnswerWithoutCommand();
  Retry();
  Answer({}, message::ResLogin{});
  Retry();
  Answer({.result = packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND});
  Retry();
  const Ptr<packet::GamePacket> request = Next();
  Tell({.reqestId = request->session->reqestId + 1}, message::ResAuth{});
  Retry();
  Next();
  ASSERT_EQ(sent.size(), 5u);
  for (const Ptr<packet::GamePacket>& request : sent) {
    ASSERT_TRUE(request->rpc && request->rpc->Get<message::ReqAuth>());
    EXPECT_EQ(request->rpc->Get<message::ReqAuth>()->sno, "1234567890");
  }
}

// A failed login, or a failed fetch of the tutorials' progress that follows it, asks for the login
// alone again, not for the authentication.
TEST_F(SignInAnswersTest, ALoginAnswerThatCannotBeUsedIsOfferedAgain) {
  chain->LoginRequest("1234567890");
  Answer({}, kRegistered);
  AnswerWithoutCommand();
  Retry();
  Answer({}, kRegistered);
  Retry();
  Answer({}, message::ResLogin{});
  Retry();
  Answer({}, message::ResLogin{.user = MakePtr<structure::User>(structure::User{.userId = 7})});
  Answer({}, message::ResLogin{});
  Retry();
  Next();
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_TRUE(sent[5]->rpc->Get<message::ReqGetTutorial>());
  sent.erase(sent.begin() + 5);
  for (const Ptr<packet::GamePacket>& request : std::span(sent).subspan(1)) {
    ASSERT_TRUE(request->rpc && request->rpc->Get<message::ReqLogin>());
    EXPECT_EQ(request->rpc->Get<message::ReqLogin>()->userId, 7);
  }
}

// A second device that signed in to the account right after this one's authentication takes its
// ticket: the login is refused with the ticket's code before any text has been downloaded, and the
// dialog says that the account is in use on another device, where it said that something went
// wrong.
TEST_F(SignInAnswersTest, ALoginWhoseTicketAnotherDeviceTookSaysTheAccountIsInUseThere) {
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::NETWORK);
  chain->LoginRequest("1234567890");
  Answer({}, kRegistered);
  Answer({.result = packet::Result::ERROR_INVALID_TICKET});
  ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog, 5)) << "no dialog";
  std::string message;
  for (SceneObject* child : SceneObject::Find("ServerConnection/ConnectionCanvas")->Children()) {
    if (child->Name() == "NetworkError" && child->IsActive()) {
      message = child->FindDescendant("Message")->RequireComponent<UiText>().Text();
    }
  }
  EXPECT_THAT(message, testing::HasSubstr("in use on another device"));
}

// The sign-up's Start authenticates again and then makes the account: an answer to either that
// carries no command, or a refusal by the game's rules, which the connection hands on untold,
// offers the dialog, whose Retry asks again from the authentication. The sign-up stayed silent
// after them, and logged a fault for the account's answer that carried no command.
TEST_F(SignInAnswersTest, ASignUpAnswerThatCannotBeUsedIsOfferedAgain) {
  SceneObject& overlay = Spawn("use: SignUp/SignUpControl");
  overlay.RequireComponent<SignUp::SignUpControl>().BeforeInit();
  overlay.RequireComponent<SignUp::SignUpControl>().SetVisible(true);
  StepFrames();
  AcGameStatus::Instance()->userSno = "1234567890";
  overlay.FindDescendant("Start")->RequireComponent<UiButton>().Clicked().Emit();
  AnswerEachStepOnceWithoutCommand();
  Answer({.result = packet::Result::ERROR_RESTRICT_USER_REJECTED});
  ASSERT_TRUE(StepUntil(ObservableSocket::IsOpenedModalDialog, 5));
  EXPECT_EQ(dialogs.back().code, static_cast<int>(packet::Result::ERROR_RESTRICT_USER_REJECTED));
  EXPECT_EQ(dialogs.back().buttons, ButtonMode::RETRY);
  Retry();
  Next();
  constexpr int kCreate = packet::Rpc::kIdOf<message::ReqCreateUser>;
  ASSERT_THAT(SentCommands(), testing::ElementsAre(kAuth, kAuth, kCreate, kAuth, kCreate, kAuth));
  EXPECT_EQ(sent[4]->rpc->Get<message::ReqCreateUser>()->sno, "1234567890");
}

// The data rescue authenticates again and then asks for its inquiry code: an answer to either that
// carries no command offers the dialog, whose Retry asks again, where the agreement stayed as it
// was after the first, and logged a fault after the second.
TEST_F(SignInAnswersTest, ARescueAnswerThatCannotBeUsedIsOfferedAgain) {
  Spawn(R"(
name: MainUIRoot
children:
  - name: Centor
    canvas: 0
    children: [{use: Windows/Windows, name: Windows}]
)");
  StepFrames(2);
  AddText(TEXT_ID_MAIN("TX_HOME_DATARESCUE_URL"), "");
  AcGameStatus::Instance()->userSno = "1234567890";
  AcGameStatus::Instance()->IsSalvageAccount = false;
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  windows.Show<Windows::DataRescueAgreementDialog>();
  StepFrames(2);
  SceneObject::Find("DataRescueAgreementDialog")
      ->FindDescendant("Agree")
      ->RequireComponent<UiButton>()
      .Clicked()
      .Emit();
  AnswerEachStepOnceWithoutCommand();
  Answer({}, message::ResCreateUserForSalvage{.inquiryCode = "R-1"});
  ASSERT_TRUE(StepUntil([&] { return !windows.IsActiveWindow(); }, 2));
  EXPECT_TRUE(AcGameStatus::Instance()->IsSalvageAccount);
  constexpr int kRescue = packet::Rpc::kIdOf<message::ReqCreateUserForSalvage>;
  EXPECT_THAT(SentCommands(), testing::ElementsAre(kAuth, kAuth, kRescue, kAuth, kRescue));
}

}  // namespace
}  // namespace varnex::Main
