/*
 * Runs two statistics pages on the player's battle score lists. Both views wait for LoadRecords
 * before they build rows, since names, labels and scores come from what it loads. The record page
 * adds up the totals for one hero or all of them and does so again when its dropdown changes. The
 * ranking page gives each hero five figures in two data sets, total and recent, then sorts the
 * rows by the chosen figure; its dropdown and toggle only sort again, without new figures.
 */
#include "outgame/collection/analyze/analyze_views.h"

#include <cmath>

#include "app/ui/input_field_helpers.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/tutorial_director.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::Analyze {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

// Paired by position with the strings from RecordValues, so both must keep the same order and
// length. SetRecords loops over the labels and reads the value at the same index.
constexpr std::array kRecordLabels{
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM01"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM02"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM03"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM04"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM05"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM06"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM07"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM08"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM09"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM10"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM11"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM12"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM13"), TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM14"),
    TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ITEM15")};

// Indexed by HeroReportType, and used both for the dropdown options and for the header. The order
// must therefore follow that enum.
constexpr std::array kReportLabels{TEXT_ID_MAIN("TX_MAIN_HERO_REPORT_VIEW_ITEM01_02"),
                                   TEXT_ID_MAIN("TX_MAIN_HERO_REPORT_VIEW_ITEM02_02"),
                                   TEXT_ID_MAIN("TX_MAIN_HERO_REPORT_VIEW_ITEM03_02"),
                                   TEXT_ID_MAIN("TX_MAIN_HERO_REPORT_VIEW_ITEM04_02"),
                                   TEXT_ID_MAIN("TX_MAIN_HERO_REPORT_VIEW_ITEM05_02")};

// Completes when all five loads are done, so the steps chained to it can read any of the tables
// without checking again.
Observable<> LoadRecords() {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataHero>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableUserData::GetHero(true),
                              ObservableUserData::GetBattleScoreTotal(true));
}

// A hero set in ConfirmHeroId wins over the player's main hero. With neither the result is 0,
// which RecordValues takes as all heroes.
int StartHero() {
  const int confirmed = Common::MainViewArgs::Instance()->ConfirmHeroId;
  if (confirmed != 0) return confirmed;
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->mainHeroId : 0;
}

}  // namespace

// --- the record ---

std::vector<std::string> RecordValues(const std::vector<Ptr<structure::BattleScoreTotal>>& totals,
                                      int heroId) {
  // Distance and area time are added up apart from the whole numbers, so that their fractions
  // count and rounding happens once at the end: two entries of 0.4 give 0.8 and show as "1", where
  // rounding each would give 0.
  std::array<int64_t, 15> sums{};
  double distance = 0;
  double areaTime = 0;
  for (const auto& total : totals) {
    // Id 0 lets every entry through. A hero without an entry ends up with fifteen zeros, not with
    // an empty list.
    if (heroId != 0 && total->heroId != heroId) continue;
    const std::array<int64_t, 15> row{total->battleCount,
                                      total->winCount,
                                      total->bestPlayerCount,
                                      total->captureCount,
                                      total->killCount,
                                      total->killAssistCount,
                                      total->assistCount,
                                      total->cardSkillCount,
                                      total->specialSkillCount,
                                      total->sentDamage,
                                      total->heal,
                                      0,
                                      0,
                                      total->deathCount,
                                      total->receivedDamage};
    for (size_t i = 0; i < row.size(); ++i) sums[i] += row[i];
    distance += total->movingDistance;
    areaTime += total->expandingAreaTimeSeconds;
  }
  std::vector<std::string> values;
  for (const int64_t sum : sums) values.push_back(std::to_string(sum));
  // Slots 11 and 12 are the two zeros in the row above, filled here from the rounded sums. If the
  // row's order changes, these two indexes must move with it.
  values[11] = std::to_string(ToInt64(std::round(distance)));
  values[12] = std::to_string(ToInt64(std::round(areaTime)));
  return values;
}

void BattleRecordComponent::SetData(const BattleRecordItem& item) {
  txtLabel->SetText(item.label);
  txtValue->SetText(item.value);
}

void BattleRecordComponent::Describe(Schema<BattleRecordComponent>& schema) {
  schema.VARNEX_FIELD(txtLabel).Required();
  schema.VARNEX_FIELD(txtValue).Required();
}
VARNEX_COMPONENT(BattleRecordComponent);
VARNEX_COMPONENT(BattleRecordPanel);

Observable<> BattleRecordView::LoadTypeIcons() {
  // A map with entries means an earlier display has loaded the icons. If none arrived, the next
  // display tries again.
  if (!typeSpriteMap.empty()) return Observe::Return();
  std::map<int, std::string> firstOfType;
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    // emplace keeps the first entry for a key, so the first hero of a type supplies its icon:
    // heroes of types 1, 1 and 2 lead to at most two loads.
    firstOfType.emplace(hero->hero_type, hero->UiIcon());
  }
  const Ref<BattleRecordView> self = this;
  std::vector<Observable<Unit>> loads;
  for (const auto& [type, path] : firstOfType) {
    if (path.empty()) continue;
    loads.push_back(LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).Select(
        [self, type](const Ptr<Texture>& sprite) {
          // A missing texture is not stored, so BuildDropdown finds no entry for the type and
          // gives the option a null icon.
          if (self && sprite) self->typeSpriteMap[type] = sprite;
          return kUnit;
        }));
  }
  return Observe::WhenAllDone(loads);
}

// The icons must be in before BuildDropdown runs, because it copies them from typeSpriteMap into
// the options and later calls usually leave the options alone. A view that is gone, or a stream
// error, makes the result false.
Observable<bool> BattleRecordView::BeforeDisplay(MainContentView* preview) {
  const Ref<BattleRecordView> self = this;
  return LoadRecords()
      .SelectMany([self](Unit) { return self ? self->LoadTypeIcons() : Observe::Return(); })
      .Select([self](Unit) {
        if (!self) return false;
        const int heroId = StartHero();
        self->BuildDropdown();
        // Hero id 0 is in the map as well, so a start without a particular hero selects the option
        // for all heroes. The value is set silently because SetRecords is called directly below.
        const auto option = self->heroId2Idx.find(heroId);
        self->drdHero->SetValueSilently(option != self->heroId2Idx.end() ? option->second : 0);
        DropDownExtensions::SetScrollPosition(*self->drdHero);
        self->SetRecords(heroId);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void BattleRecordView::BuildDropdown() {
  const auto heroes = AcMasterDataHero::GetRecordListForDisplay();
  // One option more than there are heroes means the list is already built: 30 heroes make 31
  // options. The options and heroId2Idx then stay as they are, still matching each other.
  if (drdHero->Options().size() == heroes.size() + 1) return;
  heroId2Idx.clear();
  std::vector<std::string> options;
  std::vector<Ptr<Texture>> icons;
  for (const auto& hero : heroes) {
    // Taken before the option is added, so the size at this moment is the index the option will
    // get.
    heroId2Idx[hero->Id()] = static_cast<int>(options.size());
    options.push_back(hero->Name());
    const auto icon = typeSpriteMap.find(hero->hero_type);
    icons.push_back(icon != typeSpriteMap.end() ? icon->second : nullptr);
  }
  // All heroes comes last, under id 0: after 30 heroes with indexes 0 to 29 it gets index 30.
  heroId2Idx[0] = static_cast<int>(options.size());
  options.push_back(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_GLAPH_VIEW_LOG_ALL_HERO")));
  drdHero->SetOptions(std::move(options), std::move(icons));
}

// Works from the totals already held by ObservableUserData and requests nothing, so it is cheap
// enough to run on each dropdown change.
void BattleRecordView::SetRecords(int heroId) {
  const std::vector<std::string> values =
      RecordValues(ObservableUserData::BattleScoreTotal().List(), heroId);
  std::vector<BattleRecordItem> rows;
  for (size_t i = 0; i < kRecordLabels.size(); ++i) {
    rows.push_back({AcMasterDataText::GetText(kRecordLabels[i]), values[i]});
  }
  battleRecordPanel->SetNewItems(std::move(rows));
  battleRecordPanel->UpdateItems();
}

void BattleRecordView::OnStart() {
  MainContentView::OnStart();
  // The map leads from hero id to option, so the id is found by searching for the index. An index
  // that matches no entry leaves 0, and the page shows all heroes.
  drdHero->ValueChanged().Subscribe(this, [this](int index) {
    int heroId = 0;
    for (const auto& [id, option] : heroId2Idx) {
      if (option == index) {
        heroId = id;
        break;
      }
    }
    SetRecords(heroId);
    DropDownExtensions::SetScrollPosition(*drdHero);
  });
}

void BattleRecordView::Describe(Schema<BattleRecordView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(battleRecordPanel).Required();
  schema.VARNEX_FIELD(drdHero).Required();
}
VARNEX_COMPONENT(BattleRecordView);

// --- the ranking ---

void InitData(std::vector<HeroReportItem>& items,
              const std::vector<Ptr<structure::BattleScoreTotal>>& totals, int dataIndex) {
  // Summed over the whole list, including heroes that have no row, so that a hero's activity is a
  // share of everything played.
  int64_t allBattles = 0;
  for (const auto& total : totals) allBattles += total->battleCount;
  for (HeroReportItem& item : items) {
    HeroReportItem::Data& data = item.data.at(dataIndex);
    // Clears old values and best marks before the lookup. A hero without an entry thus keeps empty
    // values, which show as "-" and take no part in the search for the best.
    data = {};
    const auto entry =
        std::ranges::find(totals, item.hero->Id(), &structure::BattleScoreTotal::heroId);
    if (entry == totals.end()) continue;
    const auto battles = static_cast<float>((*entry)->battleCount);
    // Guards the division, so a hero with an entry but no battles gets 0 instead of an invalid
    // number.
    const auto per = [battles](float value) { return battles > 0 ? value / battles : 0.0f; };
    // The order must match HeroReportType. Example: 8 battles out of 40 in all, with 6 wins and 20
    // kills, give an activity of 20, a win rate of 75 and 2.5 kills per battle.
    data.values = {allBattles > 0 ? battles / static_cast<float>(allBattles) * 100 : 0.0f,
                   per(static_cast<float>((*entry)->winCount)) * 100,
                   per(static_cast<float>((*entry)->killCount)),
                   per(static_cast<float>((*entry)->deathCount)),
                   per(static_cast<float>((*entry)->captureCount))};
  }
  // A second pass is needed because the best of a figure is known only after all rows have their
  // values.
  for (int figure = 0; figure < HeroReportItem::kReportSize; ++figure) {
    std::optional<float> best;
    for (const HeroReportItem& item : items) {
      const std::optional<float>& value = item.data[dataIndex].values[figure];
      if (!value) continue;
      // For deaths the smaller number is better: of 1.5 and 2.0 the hero with 1.5 gets the mark.
      const bool lower = figure == HeroReportView::DEATH;
      if (!best || (lower ? *value < *best : *value > *best)) best = value;
    }
    if (!best) continue;
    for (HeroReportItem& item : items) {
      const std::optional<float>& value = item.data[dataIndex].values[figure];
      // Comparing floats exactly works here because the best is a copy of one of these values.
      // Heroes that share it are all marked.
      item.data[dataIndex].bestFlags[figure] = value && *value == *best;
    }
  }
}

void SortRecords(std::vector<HeroReportItem>& items, int reportType, int dataIndex) {
  // Each row carries the data set it should draw, as HeroReportComponent::SetData sees nothing but
  // the item.
  for (HeroReportItem& item : items) item.dataIndex = dataIndex;
  const bool lower = reportType == HeroReportView::DEATH;
  std::ranges::stable_sort(items, [&](const HeroReportItem& a, const HeroReportItem& b) {
    const auto& x = a.data[dataIndex].values;
    const auto& y = b.data[dataIndex].values;
    // Heroes without a value go after those with one, for deaths too, where an absent value must
    // not pass for a low one.
    if (x[reportType].has_value() != y[reportType].has_value()) return x[reportType].has_value();
    // Two absent values count as equal. The comparison must be false both ways to be a valid
    // ordering, and the stable sort then keeps their previous order.
    if (!x[reportType]) return false;
    if (*x[reportType] != *y[reportType]) {
      return lower ? *x[reportType] < *y[reportType] : *x[reportType] > *y[reportType];
    }
    // With equal figures the more active hero comes first: of two at 50 percent wins, the one with
    // activity 20 is placed above the one with 5.
    return x[HeroReportView::ACTIBITY].value_or(0) > y[HeroReportView::ACTIBITY].value_or(0);
  });
}

void HeroReportComponent::SetData(const HeroReportItem& item) {
  Windows::LoadedImage::Load(*imgHero, HeroInfoExt::OwnWornPicture(item.hero->Id()));
  const HeroReportItem::Data& data = item.data.at(item.dataIndex);
  // Stops at the shorter of the two lengths, since the number of text fields comes from the scene
  // and may differ from the number of figures.
  for (int figure = 0; figure < HeroReportItem::kReportSize && figure < std::ssize(txtValues);
       ++figure) {
    UiText& text = *txtValues[figure];
    const std::optional<float>& value = data.values[figure];
    text.SetText(value ? Format("{0:F2}", *value) : "-");
    const bool best = data.bestFlags[figure];
    // Index 1 holds the look of a best figure and index 0 the normal one. Size and color are set
    // in both cases, so a row that showed a best value before does not keep its look.
    text.SetFontSize(fontSize[best ? 1 : 0]);
    if (SceneObject* parent = text.Object().Parent()) {
      // The color goes to the image on the text's parent, not to the text itself. A field without
      // such a parent or image is left as it is.
      if (auto* back = parent->GetComponent<UiImage>()) back->SetColor(colText[best ? 1 : 0]);
    }
  }
}

void HeroReportComponent::Describe(Schema<HeroReportComponent>& schema) {
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(txtValues).Required();
  schema.VARNEX_FIELD(colText);
  schema.VARNEX_FIELD(fontSize);
}
VARNEX_COMPONENT(HeroReportComponent);
VARNEX_COMPONENT(HeroReportPanel);

Observable<bool> HeroReportView::BeforeDisplay(MainContentView* preview) {
  const Ref<HeroReportView> self = this;
  return LoadRecords()
      .Select([self](Unit) {
        if (!self) return false;
        // The labels are put in once; later displays find the options filled and keep the player's
        // selection.
        if (self->drdReportType->Options().empty()) {
          std::vector<std::string> options;
          for (const TextKey& label : kReportLabels)
            options.push_back(AcMasterDataText::GetText(label));
          self->drdReportType->SetOptions(std::move(options));
        }
        self->InitRedords();
        // The type is negative until the first display, which picks the first figure and the total
        // data set and ranks the heroes. Later displays skip this, so the chosen figure and data
        // set stay.
        if (self->currentReportType < 0) {
          self->currentReportType = 0;
          self->drdReportType->SetValueSilently(0);
          self->currentDataIndex = 0;
          self->Rank();
        }
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void HeroReportView::InitRedords() {
  // Starts from the rows the panel holds, so a refresh keeps their order. They are rebuilt in
  // display order when the number of heroes differs, as on the first display, when there are none.
  std::vector<HeroReportItem> items = heroReportPanel->DataSource().Items();
  const auto heroes = AcMasterDataHero::GetRecordListForDisplay();
  if (items.size() != heroes.size()) {
    items.clear();
    for (const auto& hero : heroes) items.push_back({.hero = hero, .dataIndex = currentDataIndex});
  }
  // Both data sets are filled at once, index 0 from the totals and index 1 from the recent scores,
  // so that the toggle only has to change the index.
  InitData(items, ObservableUserData::BattleScoreTotal().List(), 0);
  InitData(items, ObservableUserData::BattleScoreRecent().List(), 1);
  heroReportPanel->SetNewItems(std::move(items));
  heroReportPanel->UpdateItems();
}

// Sorts a copy of the panel's rows and hands it back. InitRedords must have filled them before, as
// nothing is calculated here.
void HeroReportView::Rank() {
  std::vector<HeroReportItem> items = heroReportPanel->DataSource().Items();
  SortRecords(items, currentReportType, currentDataIndex);
  // Ends a scroll still in motion, which could otherwise carry on past the position set below.
  heroReportPanel->ScrollView().StopMovement();
  heroReportPanel->SetNewItems(items);
  heroReportPanel->UpdateItems();
  heroReportPanel->ScrollView().SetVerticalPosition(1);
  // The header shows the hero in first place after the sort; without rows it falls back to the
  // player's main hero.
  Ptr<const AcMasterDataHeroRecord> hero =
      items.empty() ? AcMasterDataHero::GetById(ObservableUserData::User()->mainHeroId)
                    : items.front().hero;
  ShowHeader(hero);
}

// The picture stays hidden until it has its new hero, so that the last one does not flash.
void HeroReportView::ShowHeader(const Ptr<const AcMasterDataHeroRecord>& hero) {
  // at() throws on a negative index, so a report type must be chosen before this runs.
  // BeforeDisplay sets it before its call to Rank.
  txtReprtName->SetText(AcMasterDataText::GetText(kReportLabels.at(currentReportType)));
  txtHeroName->SetText(hero ? hero->Name() : "");
  if (hero) {
    Windows::LoadedImage::Load(*imgHero, HeroInfoExt::OwnWornPicture(hero->Id()));
  } else {
    Windows::LoadedImage::Clear(*imgHero);
  }
}

void HeroReportView::OnStart() {
  MainContentView::OnStart();
  // The option index is used directly as the report type, which holds because the options were
  // added in the order of kReportLabels.
  drdReportType->ValueChanged().Subscribe(this, [this](int index) {
    currentReportType = index;
    Rank();
  });
  tglRecent->ValueChanged().Subscribe(this, [this](bool isOn) {
    // Errors from the tutorial are dropped and its end is not awaited, so the data set switches
    // below in any case.
    Tutorial()
        .play(structure::TutorialId::TUTORIAL_ID_HOME_HERO_RANKING_RECENT, true, true)
        .CatchIgnore()
        .Subscribe(this);
    Util::HomeUtilBase::PlaySeStatic(isOn ? Util::SoundSeMain::SE_UI_SYSEM_ON00
                                          : Util::SoundSeMain::SE_UI_SYSEM_OFF00);
    currentDataIndex = isOn ? 1 : 0;
    Rank();
  });
}

void HeroReportView::Describe(Schema<HeroReportView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(txtHeroName).Required();
  schema.VARNEX_FIELD(txtReprtName).Required();
  schema.VARNEX_FIELD(heroReportPanel).Required();
  schema.VARNEX_FIELD(drdReportType).Required();
  schema.VARNEX_FIELD(tglRecent).Required();
}
VARNEX_COMPONENT(HeroReportView);

}  // namespace varnex::Main::Account::Analyze
