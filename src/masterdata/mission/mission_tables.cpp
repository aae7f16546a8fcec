/*
 * Produces the texts and running periods of missions. Descriptions start as a localised template
 * whose markers are replaced in turn from the row and from the hero and card tables. Periods come
 * from the schedule as ticks and are converted to dates at the end.
 */
#include "masterdata/mission/mission_tables.h"

#include "core/text/text_extensions.h"
#include "engine/base/strings.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/server_date_time.h"

namespace varnex {
namespace {

using Network::WebSocket::ServerDateTime;

MissionTerm AsTerm(Schedule::Window window) {
  return {DateTime::FromTicks(window.start), DateTime::FromTicks(window.end)};
}

}  // namespace

std::string MissionDescription(TextId text, int goal, int heroOrCardId) {
  std::string description = OptionalText(TEXT_GROUP_INDEX::MISSION, text);
  description = ReplaceAll(description, "%param", std::to_string(goal));
  // The same id is tried as a hero and as a card, because the row does not say which it is; the
  // marker in the text decides which name shows. If a lookup fails, its marker stays in the text.
  if (const auto hero = AcMasterDataHero::GetById(heroOrCardId))
    description = ReplaceAll(description, "%hero", hero->Name());
  if (const auto card = AcMasterDataCard::GetRecordById(heroOrCardId))
    description = ReplaceAll(description, "%card", card->Name());
  return description;
}

std::string AcMasterDataMissionRecord::GetInfoText() const {
  // Calls the shared version by its qualified name, since this method hides it and would otherwise
  // call itself.
  return ReplaceAll(MissionRecord::GetInfoText(), "%limit", std::to_string(limit_param));
}

std::string AcMasterDataMissionRecord::GetTitleTextAsGuildShortName(
    const std::string& guildShortName) const {
  // A guild name passes through the word filter before it is shown; an empty one appears as "--".
  return ReplaceAll(TextTitle(), "%param",
                    guildShortName.empty() ? "--" : String_Extensions::ApplyNgword(guildShortName));
}

MissionTerm AcMasterDataMissionRecord::Term(int acceptUnixTime) const {
  // The acceptance time arrives in Unix time and is converted to ticks, the unit the schedule
  // works in.
  return AsTerm(Schedule::TermOf(*this, ServerDateTime::FromUnixTime(acceptUnixTime).Ticks()));
}

std::string AcMasterDataMissionForAllRecord::TimeLimit() const {
  return ServerDateTime::DateFormat(DateTime::FromTicks(end_day));
}

MissionTerm AcMasterDataRandomMissionRecord::Term(int /*acceptUnixTime*/) const {
  return AsTerm(Schedule::DayAround(start_day, ServerTicks()));
}

}  // namespace varnex
