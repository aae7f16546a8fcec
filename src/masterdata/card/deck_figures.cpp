/*
 * Carries a deck's figures as floats from the sum of its cards through the hero's factors, and
 * leaves rounding to the last step. Two cards of 1.5 with a hero's 10 make 30, where cutting each
 * card first would make 20.
 */
#include "masterdata/card/deck_figures.h"

#include "engine/base/math.h"

namespace varnex::CardFigures {

AcMasterDataCard::CardParam SumOfCards(std::span<const AcMasterDataCard::CardParam> cards) {
  // Starts at zero, so an empty deck sums to zeros.
  AcMasterDataCard::CardParam sums;
  for (const AcMasterDataCard::CardParam& card : cards) {
    sums.Attack += card.Attack;
    sums.Defence += card.Defence;
    sums.Life += card.Life;
    sums.MoveSpeed += card.MoveSpeed;
  }
  return sums;
}

AcMasterDataCard::CardParam TimesHero(AcMasterDataCard::CardParam sums,
                                      const AcMasterDataUtility::HeroParam& hero) {
  sums.Attack *= hero.Attack;
  sums.Defence *= hero.Defence;
  sums.Life *= hero.Life;
  sums.MoveSpeed *= hero.MoveSpeed;
  return sums;
}

int Whole(float total) { return ToInt(total); }

std::string WholeText(float total) { return std::to_string(Whole(total)); }

}  // namespace varnex::CardFigures
