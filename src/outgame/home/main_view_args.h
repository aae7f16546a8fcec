#pragma once

#include <set>

#include "core/singleton.h"
#include "engine/base/enum.h"
#include "engine/reactive/observable.h"
#include "protocol/fwd.h"

namespace varnex::Main::Common {

VARNEX_ENUM(RankMatchMode, NORMAL, ENJOY);
VARNEX_ENUM(BattleViewMode, NONE, ARENA, CUSTOM, SINGLE);
VARNEX_ENUM(MenuMode, HOME, BATTLE, HERO, CARD, GACHA);

// What a screen leaves for the next one. A value stays until it is written again.
class MainViewArgs final : public Singleton<MainViewArgs> {
 public:
  // Reads and writes as a T. Writing also marks the arguments ready.
  template <class T>
  class Marking {
   public:
    explicit Marking(bool& mark) : m_mark(mark) {}
    operator T() const { return m_value; }  // NOLINT(google-explicit-constructor)
    Marking& operator=(T value) {
      m_value = value;
      m_mark = true;
      return *this;
    }

   private:
    bool& m_mark;
    T m_value{};
  };

  // Takes the ready mark away; the values stay.
  void Clear() { ready = false; }
  // Emits at once if marked, and else in the next frame.
  Observable<> OnReady();

  void OnCreate() override;

 private:
  bool ready = false;

 public:
  Common::MenuMode MenuMode = Common::MenuMode::HOME;

  // The next battle.
  int HeroId = 0;
  int VariationNo = 0;
  int DeckIndex = 0;
  Marking<int> StageId{ready};
  bool StageSelectByRandom = false;
  Marking<int> SingleHeroId{ready};
  int SingleChallengeNo = 0;
  Marking<Common::BattleViewMode> BattleViewMode{ready};
  Common::RankMatchMode RankMatchMode = Common::RankMatchMode::NORMAL;
  int ArenaId = 0;

  // Rooms.
  bool ArenaRoomMatch = false;
  Marking<bool> ArenaRoomHost{ready};
  int ArenaRoomId = 0;
  Marking<bool> CustomRoomHost{ready};
  int CustomRoomId = 0;
  bool JoinRoomAsAudience = false;
  bool IsLobbyCustomRoom = false;

  // The collection and the gacha.
  int CardId = 0;
  bool ShowCardImage = false;
  bool HideCardImage = false;
  Marking<int> GachaCardIndex{ready};
  Ptr<message::ReqPlayCardGacha> ReqPlayCardGacha;
  Ptr<message::ResPlayCardGacha> ResPlayCardGacha;
  Ptr<message::ResOpenTimeReward> ResOpenTimeReward;
  Ptr<message::ResPlayHeroGacha> ResPlayHeroGacha;
  Ptr<message::ResExchangeCard> ResExchangeCard;
  Ptr<structure::CardInfo> BeforeExchange;
  bool FromExchangeCard = false;
  Marking<int> ConfirmHeroId{ready};
  int ConfirmpVariationNo = 0;
  int PhraseId = 0;

  // The community.
  bool TimeLineViewMode = false;
  bool CompeNeedReconnect = false;
  std::set<int> DissolvedGuildId;
};

}  // namespace varnex::Main::Common
