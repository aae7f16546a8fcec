#pragma once

#include <span>
#include <string>

#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"

// The attack, defence, life and move speed of a card or a deck, as every screen shows them and the
// battle gives its hero: the cards' figures added up, times the hero's, and a whole number only at
// the end, by truncation.
namespace varnex::CardFigures {

// The cards' attack, defence, life and move speed added up in turn; the other fields stay 0.
AcMasterDataCard::CardParam SumOfCards(std::span<const AcMasterDataCard::CardParam> cards);
// Those sums times the hero's figures, field by field.
AcMasterDataCard::CardParam TimesHero(AcMasterDataCard::CardParam sums,
                                      const AcMasterDataUtility::HeroParam& hero);
// The whole figure of a total, the battle's life among them: truncated toward zero.
int Whole(float total);
std::string WholeText(float total);

}  // namespace varnex::CardFigures
