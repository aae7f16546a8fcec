#include "outgame/home/widgets/worn_hero_picture.h"

#include <memory>
#include <vector>

#include "data/hero_pictures.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/date_time.h"
#include "engine/base/global.h"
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
// its player's costume came in, or waits for the one on its way, not asking again. A request that
// the connection dropped is not waited for any longer either.
constexpr double kFreshSeconds = 10;

// The users whose decks the rows drawn in one frame wait for, asked for in one request.
struct Gathering {
  std::vector<int> userIds;
  ResultSubject<Decks> decks;
  Subscription send;
  Subscription request;
  DateTime since;  // when it was sent, then when it was answered
  bool failed = false;

  bool IsFresh() const {
    return !failed && (ServerDateTime::Now() - since).TotalSeconds() < kFreshSeconds;
  }
  bool Serves(int userId) const {
    return IsFresh() && std::ranges::find(userIds, userId) != userIds.end();
  }
};

// The one being gathered this frame, and those asked for, in flight or fresh, each holding its
// request's subscription.
struct Asks {
  std::shared_ptr<Gathering> open;
  std::vector<std::shared_ptr<Gathering>> sent;
};

std::shared_ptr<Gathering>& Open() { return Global<Asks>().open; }
std::vector<std::shared_ptr<Gathering>>& Sent() { return Global<Asks>().sent; }

void Send() {
  const std::shared_ptr<Gathering> gathering = std::exchange(Open(), nullptr);
  if (!gathering) return;
  Sent().push_back(gathering);
  gathering->since = ServerDateTime::Now();
  const std::weak_ptr<Gathering> weak = gathering;
  const auto pass = [weak](const Decks& decks) {
    if (const auto held = weak.lock()) {
      held->since = ServerDateTime::Now();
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

// Called as a row is drawn, never while a gathering tells its answer.
void ForgetStale() {
  std::erase_if(Sent(), [](const std::shared_ptr<Gathering>& sent) { return !sent->IsFresh(); });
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
  if (!profile) return LoadedImage::Clear(image);
  const Ptr<structure::User>& me = ObservableUserData::User();
  // A row without a player (a stand-in's partner) or the player's own needs no asking.
  if (profile->userId == 0) return LoadedImage::Load(image, ProfileExt::HeroMenuPath(profile));
  if (me && profile->userId == me->userId)
    return LoadedImage::Load(image, HeroInfoExt::OwnWornPicture(profile->mainHeroId));
  const auto known = std::make_shared<bool>(false);
  picture.m_ask = DecksOf(profile->userId)
                      .Select([profile](const Decks& decks) { return PictureIn(decks, profile); })
                      .Catch([profile](const StreamError&) {
                        return Observe::Return(ProfileExt::HeroMenuPath(profile));
                      })
                      .Subscribe([target = Ref(image), known](const std::string& path) {
                        *known = true;
                        if (target) LoadedImage::Load(*target, path);
                      });
  // Not the last player's hero meanwhile, nor a costume that this one may not wear.
  if (!*known) LoadedImage::Clear(image);
}

}  // namespace varnex::Main::Windows
