// Tutorial progress, notification switches and the review reminder.

#include "protocol/message/friend.h"
#include "protocol/message/profile.h"
#include "protocol/message/tutorial.h"
#include "standin/game/account/account_facts.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

// TODO(tutorial): remove this once the lessons and tours can be played.
void SkipTutorials(const Account& account) {
  std::set<int>& steps = account.State<TutorialProgress>().steps;
  steps = {1000, 2001, 2002, 2003, 2004, 2005, 2006};
  for (int step = 2999; step <= 3011; ++step) steps.insert(step);
}

void GetTutorial(const Call& call, const ReqGetTutorial&, ResGetTutorial& answer) {
  answer.tutorialId = ListOf(call.Me().State<TutorialProgress>().steps);
}

void SetTutorial(const Call& call, const ReqSetTutorial& request, ResSetTutorial& answer) {
  std::set<int>& steps = call.Me().State<TutorialProgress>().steps;
  steps.insert(request.tutorialId.begin(), request.tutorialId.end());
  answer.tutorialId = ListOf(steps);
}

void GetPushOptions(const Call& call, const ReqGetPushOptionInfoList&,
                    ResGetPushOptionInfoList& answer) {
  for (const auto& [option, on] : call.Me().State<AccountFacts>().pushOptions) {
    answer.pushOptionList.push_back(MakePtr<common::PushOptionInfo>(option, on));
  }
}

void SetPushOptions(const Call& call, const ReqSetPushOptionInfoList& request,
                    ResSetPushOptionInfoList&) {
  for (const Ptr<common::PushOptionInfo>& info : request.pushOptionList) {
    call.Me().State<AccountFacts>().pushOptions[info->option] = info->on;
  }
}

void SetReviewFlag(const Call& call, const ReqSetReviewFlg& request, ResSetReviewFlg&) {
  call.Me().User().reviewFlg = request.version;
}

const bool kRegistered = Handle(GetTutorial) && Handle(SetTutorial) && Handle(GetPushOptions) &&
                         Handle(SetPushOptions) && Handle(SetReviewFlag) &&
                         OnAccountCreated(SkipTutorials);

}  // namespace
}  // namespace varnex::standin
