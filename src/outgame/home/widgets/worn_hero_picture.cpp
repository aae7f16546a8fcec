#include "outgame/home/widgets/worn_hero_picture.h"

#include <memory>
#include <optional>
#include <vector>

#include "data/hero_pictures.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/date_time.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/subject.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/message/friend.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using Decks = Ptr<message::ResGetFriendDeck>;

// A row drawn again soon after, as a list lays itself out or scrolls back, takes the answer that
// its player's costume came in, not asking again.
constexpr double kFreshSeconds = 10;

// The users whose decks the rows drawn in one frame wait for, asked for in one request.
struct Gathering {
  std::vector<int> userIds;
  ResultSubject<Decks> decks;
  Subscription send;
  Subscription request;
  std::optional<DateTime> answeredAt;
  bool failed = false;

  bool Serves(int userId) const {
    if (failed || std::ranges::find(userIds, userId) == userIds.end()) return false;
    return !answeredAt || (ServerDateTime::Now() - *answeredAt).TotalSeconds() < kFreshSeconds;
  }
};

std::shared_ptr<Gathering>& Open() {
  static std::shared_ptr<Gathering> open;
  return open;
}

// Those asked for, in flight or fresh; each holds its request's subscription.
std::vector<std::shared_ptr<Gathering>>& Sent() {
  static std::vector<std::shared_ptr<Gathering>> sent;
  return sent;
}

void Send() {
  const std::shared_ptr<Gathering> gathering = std::exchange(Open(), nullptr);
  if (!gathering) return;
  Sent().push_back(gathering);
  const std::weak_ptr<Gathering> weak = gathering;
  const auto pass = [weak](const Decks& decks) {
    if (const auto held = weak.lock()) {
      held->answeredAt = ServerDateTime::Now();
      held->decks.Finish(decks);
    }
  };
  const auto fail = [weak](const StreamError& error) {
    if (const auto held = weak.lock()) {
      held->failed = true;
      held->decks.OnError(error);
    }
  };
  gathering->request =
      ObservableSocket::Request(message::ReqGetFriendDeck{.followUserId = gathering->userIds})
          .Subscribe(pass, fail);
}

// Only those that have told their answer go, so that none goes while it tells it.
void ForgetStale() {
  std::erase_if(Sent(), [](const std::shared_ptr<Gathering>& sent) {
    if (!sent->decks.IsCompleted()) return false;
    return sent->failed ||
           (ServerDateTime::Now() - *sent->answeredAt).TotalSeconds() >= kFreshSeconds;
  });
}

Observable<Decks> DecksOf(int userId) {
  ForgetStale();
  for (const std::shared_ptr<Gathering>& sent : Sent()) {
    if (sent->Serves(userId)) return sent->decks;
  }
  std::shared_ptr<Gathering>& open = Open();
  if (!open) {
    open = std::make_shared<Gathering>();
    open->send = Observe::NextFrame().Subscribe([](Unit) { Send(); });
  }
  if (std::ranges::find(open->userIds, userId) == open->userIds.end())
    open->userIds.push_back(userId);
  return open->decks;
}

// The deck's hero is the one that the player wears as long as it is the profile's main hero; a
// profile whose deck is missing or names another hero shows as the lists show it.
std::string PictureIn(const Decks& decks, const Ptr<structure::Profile>& profile) {
  if (!decks) return ProfileExt::HeroMenuPath(profile);
  for (const Ptr<structure::FriendDeckInfo>& deck : decks->deckList) {
    if (!deck || !deck->profile || deck->profile->userId != profile->userId) continue;
    const Ptr<structure::HeroInfo>& hero = deck->heroInfo;
    if (!hero || hero->heroId != profile->mainHeroId) break;
    return HeroInfoExt::WornPicture(hero->heroId, hero->costumeNo);
  }
  return ProfileExt::HeroMenuPath(profile);
}

}  // namespace

void WornHeroPicture::Load(UiImage& image, const Ptr<structure::Profile>& profile) {
  WornHeroPicture& picture = image.Object().GetOrAddComponent<WornHeroPicture>();
  picture.m_ask = {};
  LoadedImage::Clear(image);
  if (!profile) return;
  const Ptr<structure::User>& me = ObservableUserData::User();
  // A row without a player (a stand-in's partner) or the player's own needs no asking.
  if (profile->userId == 0) return LoadedImage::Load(image, ProfileExt::HeroMenuPath(profile));
  if (me && profile->userId == me->userId)
    return LoadedImage::Load(image, HeroInfoExt::OwnWornPicture(profile->mainHeroId));
  picture.m_ask = DecksOf(profile->userId)
                      .Select([profile](const Decks& decks) { return PictureIn(decks, profile); })
                      .Catch([profile](const StreamError&) {
                        return Observe::Return(ProfileExt::HeroMenuPath(profile));
                      })
                      .Subscribe([target = Ref(image)](const std::string& path) {
                        if (target) LoadedImage::Load(*target, path);
                      });
}

}  // namespace varnex::Main::Windows
