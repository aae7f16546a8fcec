// The driver's way into the home screens.

#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/hub/home/hub_rules.h"
#include "protocol/message/highlight.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/tutorial.h"
#include "protocol/structure/tutorial.h"

namespace varnex::drive {
namespace {

using Main::Common::MainContentViewManager;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

constexpr float kPatienceSeconds = 30;

// Sends a request and steps frames until its answer is in, so calls can be written one after
// another. The callback writes to a local by reference, so the subscription is kept as a local
// beside it. Fails the command if no answer comes in time.
template <class Message>
auto Ask(Message request) {
  Ptr<packet::Rpc::ResponseOf<Message>> answer;
  const Subscription wait =
      ObservableSocket::Request(request).Subscribe([&](const auto& given) { answer = given; });
  StepUntil([&] { return answer != nullptr; }, kPatienceSeconds, "answer");
  return answer;
}

// Does what the sign-up, every tutorial and the first visit of the home would, and signs in
// again. So the home opens with no bonuses of the day and no unread news left to show.
void CreateVeteran(const std::string& name) {
  const message::ReqCreateUser newUser{.sno = AcGameStatus::Instance()->userSno,
                                       .onetiemPass = Settings::Text("sign_up_pass"),
                                       .name = name};
  // The new id is stored before the requests that follow, and it also keeps a later "home" from
  // creating another account.
  AcGameStatus::Instance()->userId = Ask(newUser)->userId;
  message::ReqSetTutorial progress;
  // Takes the ids from the enum itself, so a tutorial added there is marked as done without a
  // change here.
  for (const EnumEntry& id : EnumEntries(structure::TutorialId())) {
    progress.tutorialId.push_back(id.value);
  }
  Ask(progress);
  Ask(message::ReqGetHighlight{});
  // Stores the server's present time as the last check, in the encoding of the hub's own rules.
  AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateHighlight,
                        Main::Sns::HubRules::EncodeSavedDate(ServerDateTime::Now()));
  Scenes::Load(AcSceneNameDefine::Main);
  Step();
}

bool IsAtRest() {
  // The order matters: validity is tested before the instance is used. At rest means that a view
  // is current and input is not blocked, so a fade that blocks input counts as unrest.
  return Main::MainControl::IsValid() && MainContentViewManager::Instance()->CurrentView() &&
         !Main::MainControl::Instance()->IsBlocking();
}

// From the developer launcher, the home signs in as the launcher's own home button would.
std::string Home(const Arguments& arguments) {
  if (Scenes::Find(AcSceneNameDefine::Boot)) {
    // The launcher's start puts in a test user, who must not reach the home.
    Step();
    AcGameStatus::Instance()->ResetUserData();
    // The test user has to be cleared before the scene loads, since the wait below takes any
    // non-empty userSno as the sign of a finished sign-in and would otherwise pass at once.
    Main::CacheData::ObservableUserData::SetUser(nullptr);
    Scenes::Load(AcSceneNameDefine::Main);
    StepUntil([] { return !AcGameStatus::Instance()->userSno.empty(); }, kPatienceSeconds,
              "sign-in");
  }
  StepUntil([] { return LcAssetBundleLoaderEx::Instance().IsApplicationReady(); }, kPatienceSeconds,
            "authentication");
  // An id of 0 means that the profile has no account yet. Otherwise the given name is ignored.
  // Rest joins the words, so "home Red Fox" names the user "Red Fox" without quotes.
  if (AcGameStatus::Instance()->userId == 0) {
    CreateVeteran(arguments.Count() > 0 ? arguments.Rest(0) : "Tester");
  }
  StepUntil(IsAtRest, kPatienceSeconds, "home view");
  return {};
}

std::string ShowView(const Arguments& arguments) {
  // Inactive views are searched as well, because the view to show may well be hidden. The first
  // with that exact name is shown, and the command returns once the home is at rest.
  for (auto* view : FindComponents<Main::Common::MainContentView>(Inactive::Include)) {
    if (view->Object().Name() != arguments.Word(0)) continue;
    view->Show();
    StepUntil(IsAtRest, kPatienceSeconds, "end of the fade");
    return {};
  }
  throw CommandError("there is no view named " + arguments.Word(0));
}

void AddHomeStats(Json& stats) {
  if (!MainContentViewManager::IsValid()) return;
  const auto view = MainContentViewManager::Instance()->CurrentView();
  int blocks = 0;
  // Adds up the counts of the blockers, so two that hold 2 and 1 give 3. This helps to see why a
  // wait for rest does not end.
  for (const BlockInput* blocker : FindComponents<BlockInput>()) blocks += blocker->Count();
  // An empty name means that no view is current; the member itself stays.
  stats.Set("view", view ? view->Object().Name() : "");
  stats.Set("blocks", blocks);
  stats.Set("user", AcGameStatus::Instance()->userId);
}

const bool kRegistered =
    RegisterCommand("home", "[NAME] (a new profile gets an account that is past the tutorials)",
                    Home) &&
    RegisterCommand("view", "NAME (shows a view of the main scene)", ShowView) &&
    RegisterStats(AddHomeStats);

}  // namespace
}  // namespace varnex::drive
