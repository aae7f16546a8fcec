// The player's choice of hero and costume, and the medals drawn into a costume's slots.

#include "masterdata/records/rows/hero_rows.h"
#include "protocol/message/hero.h"
#include "standin/game/account/costumes.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

// As many as the colour bonus counts.
constexpr int kMedalSlots = 3;
// Colours are drawn from 1 to this number, so 0 is never drawn.
constexpr int kMedalColors = 4;
constexpr int kTopMedalLevel = 5;

// A hero the player does not own fails the request here. The reference leads into the account's
// own record, so writing through it changes the stored hero.
structure::HeroInfo& OwnedHero(const Account& me, int heroId) {
  const auto hero = me.Owned().heroes.find(heroId);
  Require(hero != me.Owned().heroes.end());
  return *hero->second;
}

// Checks the main hero and every costume before changing anything, so one bad entry leaves all
// choices as they were.
void SetHeroes(const Call& call, const ReqSetHeroList& request, ResSetHeroList&) {
  const Account me = call.Me();
  // Called for its check alone; the hero itself is not needed.
  OwnedHero(me, request.mainHeroId);
  for (const auto& variation : request.variationlist) {
    Require(variation != nullptr);
    Require(HasCostume(OwnedHero(me, variation->heroId), variation->variationNo));
  }
  for (const auto& variation : request.variationlist) {
    OwnedHero(me, variation->heroId).costumeNo = variation->variationNo;
  }
  me.User().mainHeroId = request.mainHeroId;
}

// Higher levels come half as often as the one below.
const HeroMedalRow& DrawMedal(GameServer& server) {
  const std::vector<HeroMedalRow>& medals = server.Tables().Rows<HeroMedalRow>();
  Require(!medals.empty(), packet::Result::ERROR_EXCEPTION);
  // A medal of level 5 weighs 1, level 4 weighs 2 and level 1 weighs 16. The clamp keeps the shift
  // between 0 and 5, so levels above 5 also weigh 1.
  const auto weightOf = [](const HeroMedalRow& medal) {
    return 1 << std::clamp(kTopMedalLevel - medal.level, 0, kTopMedalLevel);
  };
  int total = 0;
  for (const HeroMedalRow& medal : medals) total += weightOf(medal);
  // The roll is below the total, and the medal whose weight takes it under zero wins. With weights
  // 16 and 8, a roll of 17 leaves 1 after the first and -7 after the second, which is drawn.
  int roll = server.Dice().Range(0, total);
  for (const HeroMedalRow& medal : medals) {
    roll -= weightOf(medal);
    if (roll < 0) return medal;
  }
  return medals.back();
}

// Spends one medal from stock to fill a slot with a random medal and colour. Stock and slot change
// only after all checks and the draw have succeeded.
void SetHeroMedal(const Call& call, const ReqSetHeroMedal& request, ResSetHeroMedal& answer) {
  const Account me = call.Me();
  structure::HeroInfo& hero = OwnedHero(me, request.heroId);
  Require(HasCostume(hero, request.costumeNo));
  Require(request.heroMedalIndex >= 0 && request.heroMedalIndex < kMedalSlots);
  // The stock spent is either the one under 0 or the one under this hero's own id, not another
  // hero's.
  Require(request.userMedalType == 0 || request.userMedalType == request.heroId);
  const auto stock = me.Owned().medals.find(request.userMedalType);
  Require(stock != me.Owned().medals.end() && stock->second->count > 0,
          packet::Result::ERROR_MONEY_INSUFFICIENT);
  const HeroMedalRow& medal = DrawMedal(call.server);
  const auto drawn = MakePtr<structure::HeroMedalInfo>(
      structure::HeroMedalInfo{.heroId = request.heroId,
                               .costumeNo = request.costumeNo,
                               .medalIndex = request.heroMedalIndex,
                               .medalColor = static_cast<structure::HeroMedalInfo::Color>(
                                   call.server.Dice().Range(1, kMedalColors + 1)),
                               .medalId = medal.id});
  // A slot holds one medal, so the old one goes first; erasing after the push would remove the new
  // one too.
  std::erase_if(hero.medalList, [&](const Ptr<structure::HeroMedalInfo>& kept) {
    return kept->costumeNo == request.costumeNo && kept->medalIndex == request.heroMedalIndex;
  });
  hero.medalList.push_back(drawn);
  --stock->second->count;
  answer.setHeroMedalInfo = drawn;
}

const bool kRegistered = Handle(SetHeroes) && Handle(SetHeroMedal);

}  // namespace
}  // namespace varnex::standin
