// The link between an account and a Twitter account.

#include "protocol/message/account.h"
#include "protocol/structure/user.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;
using enum packet::Result;

// The stand-in cannot ask Twitter whose a token is, so it names the link after the player.
struct TwitterLink {
  static constexpr const char* kKind = "twitter";
  auto Fields() { return std::tie(screenName); }

  std::string screenName;
};

std::string ScreenNameOf(std::string playerName) {
  std::erase(playerName, ' ');
  return "@" + playerName;
}

void RegisterTwitter(const Call& call, const ReqRegisterTwitterAccount& request,
                     ResRegisterTwitterAccount& answer) {
  std::string& linked = call.Me().State<TwitterLink>().screenName;
  if (request.isUnregister) {
    linked.clear();
    return;
  }
  Require(!request.token.empty() && !request.tokenSecret.empty(), ERROR_BAD_PARAMERTER);
  linked = ScreenNameOf(call.Me().User().name);
  answer.screenName = linked;
}

void FillProfile(const Account& account, structure::Profile& profile) {
  profile.twitterScreenName = account.State<TwitterLink>().screenName;
}

const bool kRegistered = Handle(RegisterTwitter) && OnProfile(FillProfile);

}  // namespace
}  // namespace varnex::standin
