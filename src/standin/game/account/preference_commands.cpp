// Tutorial progress, notification switches and the review reminder.

#include "protocol/message/friend.h"
#include "protocol/message/profile.h"
#include "protocol/message/tutorial.h"
#include "protocol/structure/tutorial.h"
#include "standin/control.h"
#include "standin/game/account/account_facts.h"
#include "standin/game/commands.h"
#include "standin/game/game_server.h"
#include "standin/store/store.h"

namespace varnex::standin {
namespace {

using namespace message;

// What new accounts have played already, kept with the accounts so that a stand-in run again on
// them goes on with it. The launcher and some tests ask for everything, so that a new account goes
// straight home.
struct NewAccountTutorials {
  static constexpr const char* kKind = "new account tutorials";
  auto Fields() { return std::tie(skipsAll); }

  // Stays false until the command sets it, and SkipTutorials then leaves a new account's steps
  // untouched.
  bool skipsAll = false;
};

// Runs when an account is created and reads the choice at that moment, so a later "tutorials"
// command changes nothing for accounts that already exist.
void SkipTutorials(const Account& account) {
  if (!account.Server().GetStore().Read<NewAccountTutorials>().skipsAll) return;
  std::set<int>& steps = account.State<TutorialProgress>().steps;
  // The assignment replaces the whole set and the loop adds 2999 to 3011, both ends included: 7
  // steps and 13 more make 20. They go in without the check against TutorialId that SetTutorial
  // makes, so a change to that enum has to be carried over here by hand.
  steps = {1000, 2001, 2002, 2003, 2004, 2005, 2006};
  for (int step = 2999; step <= 3011; ++step) steps.insert(step);
}

// Wrong arguments throw before the store is touched. The empty text returned stands for success.
std::string ChooseTutorials(Standin& standin, const Arguments& arguments) {
  if (arguments.size() != 1 || (arguments[0] != "skip" && arguments[0] != "play")) {
    throw std::invalid_argument("say 'tutorials skip' or 'tutorials play'");
  }
  Store& store = standin.Get<GameServer>().GetStore();
  store.Transaction([&] { store.Get<NewAccountTutorials>().skipsAll = arguments[0] == "skip"; });
  return "";
}

void GetTutorial(const Call& call, const ReqGetTutorial&, ResGetTutorial& answer) {
  answer.tutorialId = ListOf(call.Me().State<TutorialProgress>().steps);
}

// Steps that no tutorial has are not kept.
void SetTutorial(const Call& call, const ReqSetTutorial& request, ResSetTutorial& answer) {
  std::set<int>& steps = call.Me().State<TutorialProgress>().steps;
  // An unknown step is passed over and does not fail the request, so the valid ones sent with it
  // still count. Steps are only ever added here, and a repeated one changes nothing.
  const auto known = EnumEntries(structure::TutorialId{});
  for (const int step : request.tutorialId) {
    if (std::ranges::find(known, step, &EnumEntry::value) != known.end()) steps.insert(step);
  }
  // The answer holds every step kept so far, not just those of this request.
  answer.tutorialId = ListOf(steps);
}

void GetPushOptions(const Call& call, const ReqGetPushOptionInfoList&,
                    ResGetPushOptionInfoList& answer) {
  // Lists only options that have an entry in the account's map; one never stored is absent, not
  // reported as off.
  for (const auto& [option, on] : call.Me().State<AccountFacts>().pushOptions) {
    answer.pushOptionList.push_back(MakePtr<common::PushOptionInfo>(option, on));
  }
}

void SetPushOptions(const Call& call, const ReqSetPushOptionInfoList& request,
                    ResSetPushOptionInfoList&) {
  // Merges into the stored map: an option sent overwrites its entry, and one left out keeps its
  // value. If an option comes twice, the last wins.
  for (const Ptr<common::PushOptionInfo>& info : request.pushOptionList) {
    call.Me().State<AccountFacts>().pushOptions[info->option] = info->on;
  }
}

void SetReviewFlag(const Call& call, const ReqSetReviewFlg& request, ResSetReviewFlg&) {
  call.Me().User().reviewFlg = request.version;
}

// The chain stops at the first registration that gives false, so those after it would not run.
const bool kRegistered = Handle(GetTutorial) && Handle(SetTutorial) && Handle(GetPushOptions) &&
                         Handle(SetPushOptions) && Handle(SetReviewFlag) &&
                         OnAccountCreated(SkipTutorials) &&
                         RegisterCommand("tutorials",
                                         "skip|play: whether new accounts have played every "
                                         "tutorial already (play until chosen; kept with the "
                                         "accounts)",
                                         ChooseTutorials);

}  // namespace
}  // namespace varnex::standin
