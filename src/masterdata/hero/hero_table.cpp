/*
 * Holds the heroes and derives their texts, image paths and lists for display. Records are kept in
 * table order and also in m_recordDic, an index by id that OnRecordsChanged() rebuilds and
 * GetById() reads. Most static file getters find a hero through ReadyHero() and let the record
 * build the path, giving an empty string if there is none.
 */
#include "masterdata/hero/hero_table.h"

#include "engine/base/strings.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using namespace MASTER_HERO_ID;

std::string HeroText(TextId id) { return AcMasterDataText::GetText(TEXT_GROUP_INDEX::HERO, id); }

AcMasterDataHero::RecordPtr ReadyHero(int id) {
  return AcMasterDataHero::IsLoaded() ? AcMasterDataHero::GetById(id) : nullptr;
}

// The result is still null when the table is not loaded or lacks the fail-safe hero, so callers
// must check it.
AcMasterDataHero::RecordPtr ReadyHeroOrFailSafe(int id) {
  const auto hero = ReadyHero(id);
  return hero ? hero : ReadyHero(AcMasterDataHero::FAIL_SAFE_HERO_ID);
}

}  // namespace

// Maps variants to their base hero, for instance NH02 to NH00. The index uses the plain id field
// instead, so GetById() still finds each variant's own record.
int AcMasterDataHeroRecord::Id() const {
  if (id == TT01) return TT00;
  if (id == NH01 || id == NH02) return NH00;
  return id;
}

std::string AcMasterDataHeroRecord::Name() const { return HeroText(text_name); }
std::string AcMasterDataHeroRecord::ShortName() const { return HeroText(text_short_name); }
std::string AcMasterDataHeroRecord::Info() const { return HeroText(text_info); }
std::string AcMasterDataHeroRecord::Cv() const { return HeroText(text_cv); }
std::string AcMasterDataHeroRecord::Illust() const { return HeroText(text_illust); }
std::string AcMasterDataHeroRecord::PvUrl() const { return HeroText(pv_url); }

std::string AcMasterDataHeroRecord::VariationName(int variationNo) const {
  // The text id is the hash of a key made of text_variation and the costume's two digits.
  return HeroText(TextHash(text_variation + LastTwoDigits(variationNo)));
}

// Yields the positions of the flags that are set: "1,0,1" gives 0 and 2.
std::vector<int> AcMasterDataHeroRecord::VariationList() const {
  std::vector<int> available;
  int costume = 0;
  for (const std::string& flag : Split(variation_list, ',')) {
    if (!flag.empty() && flag != "0") available.push_back(costume);
    // Skipped entries count too, or later costumes would get the wrong number.
    ++costume;
  }
  return available;
}

std::string AcMasterDataHeroRecord::UiGameHero() const { return "Hero/ui_game_hero_" + file; }

std::string AcMasterDataHeroRecord::UiGameDeck(int variationNo) const {
  return "Hero/ui_game_deck_" + file + "_" + LastTwoDigits(variationNo);
}

std::string AcMasterDataHeroRecord::UiManMenu() const {
  return "HeroHome/ui_Main_MenuAccountRoot_HERO_" + file;
}

std::string AcMasterDataHeroRecord::UiThumbnail() const {
  return "HeroHome/ui_Main_MenuAccountRoot_HERO_small_" + file;
}

std::string AcMasterDataHeroRecord::UiIcon() const {
  switch (hero_type) {
    case HERO_ATTACKER: return "HeroHome/ui_icon_Attacker";
    case HERO_DEFENDER: return "HeroHome/ui_icon_Tank";
    case HERO_GUNNER: return "HeroHome/ui_icon_Shooter";
    case HERO_SPRINTER: return "HeroHome/ui_icon_Sprinter";
    default: return "";
  }
}

std::string AcMasterDataHeroRecord::HeroHome(int variationNo) const {
  return "HeroHome/" + file + "_" + LastTwoDigits(variationNo) + "_home";
}

std::string AcMasterDataHeroRecord::HeroMenuPath() const {
  // Goes through Id(), so a variant shows the menu image of its base hero.
  return AcMasterDataHero::GetMenuListImageFileById(Id());
}

void AcMasterDataHero::OnRecordsChanged() {
  if (LoadState() == EMasterDataLoadState::NONE) return;
  m_recordDic.clear();
  // emplace keeps the first row of a repeated id.
  for (const RecordPtr& hero : m_recordList) m_recordDic.emplace(hero->id, hero);
}

void AcMasterDataHero::Clear() {
  // The index holds the records itself, so without this GetById() would still find heroes after
  // the table is emptied.
  m_recordDic.clear();
  RecordTable::Clear();
}

// Counts distinct ids, including heroes that GetRecordList() leaves out for a display_order of 0.
int AcMasterDataHero::Count() {
  return IsLoaded() ? static_cast<int>(Instance()->m_recordDic.size()) : 0;
}

AcMasterDataHero::RecordPtr AcMasterDataHero::GetById(int id) {
  if (!IsValid()) return nullptr;
  const auto& heroes = Instance()->m_recordDic;
  const auto found = heroes.find(id);
  return found == heroes.end() ? nullptr : found->second;
}

AcMasterDataHero::RecordPtr AcMasterDataHero::GetByBgmId(int bgmId) {
  return records::First(Records(), &HeroRow::bgm_id, bgmId);
}

AcMasterDataHero::RecordPtr AcMasterDataHero::GetRecordByShortName(std::string_view shortName) {
  // Compares with the file field, not with the text that ShortName() returns. An empty name is
  // refused, so it cannot match a row without a file.
  return shortName.empty() ? nullptr : records::First(ReadyRecords(), &HeroRow::file, shortName);
}

AcMasterDataHero::List AcMasterDataHero::GetRecordList() {
  return records::Where(Records(), [](const HeroRow& hero) { return hero.display_order != 0; });
}

AcMasterDataHero::List AcMasterDataHero::GetRecordListForDisplay() {
  // The time is read once, so all heroes are judged at the same moment; a hero counts as released
  // from release_date itself.
  const auto isReleased = [now = ServerTicks()](const HeroRow& hero) {
    return now >= hero.release_date;
  };
  // Smaller display_order comes first.
  return records::SortedBy(records::Where(GetRecordList(), isReleased), &HeroRow::display_order);
}

std::string AcMasterDataHero::GetGameIconFileById(int id) {
  const RecordPtr hero = ReadyHero(id);
  return hero ? hero->UiGameHero() : "";
}

std::string AcMasterDataHero::GetDeckIconFileById(int id, int variationNo) {
  const RecordPtr hero = ReadyHero(id);
  return hero ? hero->UiGameDeck(variationNo) : "";
}

std::string AcMasterDataHero::GetMenuListImageFileById(int id) {
  // An unknown id shows the fail-safe hero here and in GetThumbnailFileById(), while the other
  // file getters return an empty string.
  const RecordPtr hero = ReadyHeroOrFailSafe(id);
  return hero ? hero->UiManMenu() : "";
}

std::string AcMasterDataHero::GetThumbnailFileById(int id) {
  const RecordPtr hero = ReadyHeroOrFailSafe(id);
  return hero ? hero->UiThumbnail() : "";
}

// Takes a hero's id, not a type; the type is read from the record.
std::string AcMasterDataHero::GetTypeFileByHeroType(int heroId) {
  const RecordPtr hero = ReadyHero(heroId);
  return hero ? hero->UiIcon() : "";
}

std::string AcMasterDataHero::GetTemplateFile(int id, int variationNo) {
  const RecordPtr hero = ReadyHero(id);
  return hero ? hero->HeroHome(variationNo) : "";
}

std::string AcMasterDataHero::GetVoiceFile(int id) {
  const RecordPtr hero = ReadyHero(id);
  // Unlike GetTemplateFile(), the name has neither a folder nor a costume number.
  return hero ? hero->file + "_home" : "";
}

}  // namespace varnex
