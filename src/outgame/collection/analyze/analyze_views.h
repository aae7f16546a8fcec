#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class Texture;
class UiDropdown;
class UiImage;
class UiText;
class UiToggle;
struct AcMasterDataHeroRecord;
}  // namespace varnex

// The player's battle statistics: the sums over heroes, and the heroes ranked by one figure.
namespace varnex::Main::Account::Analyze {

struct BattleRecordItem {
  std::string label;
  std::string value;
};

class BattleRecordComponent final : public Main::Common::CustomListViewItem<BattleRecordItem> {
 public:
  static void Describe(Schema<BattleRecordComponent>& schema);
  void SetData(const BattleRecordItem& item) override;

 private:
  Ref<UiText> txtLabel;
  Ref<UiText> txtValue;
};

class BattleRecordPanel final
    : public Main::Common::CustomListView<BattleRecordComponent, BattleRecordItem> {};

// The fifteen sums of the battle score totals, for one hero or for all (id 0).
std::vector<std::string> RecordValues(const std::vector<Ptr<structure::BattleScoreTotal>>& totals,
                                      int heroId);

class BattleRecordView final : public Common::MainContentView {
 public:
  static void Describe(Schema<BattleRecordView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void SetRecords(int heroId);

 private:
  void BuildDropdown();
  // Once: the icon of each hero type, for the options.
  Observable<> LoadTypeIcons();

  Ref<BattleRecordPanel> battleRecordPanel;
  Ref<UiDropdown> drdHero;
  std::map<int, int> heroId2Idx;
  std::map<int, Ptr<Texture>> typeSpriteMap;
};

struct HeroReportItem {
  static constexpr int kReportSize = 5;

  struct Data {
    std::array<std::optional<float>, kReportSize> values{};
    std::array<bool, kReportSize> bestFlags{};
  };

  Ptr<const AcMasterDataHeroRecord> hero;
  int dataIndex = 0;
  std::array<Data, 2> data{};
};

class HeroReportComponent final : public Main::Common::CustomListViewItem<HeroReportItem> {
 public:
  static void Describe(Schema<HeroReportComponent>& schema);
  void SetData(const HeroReportItem& item) override;

 private:
  Ref<UiImage> imgHero;
  std::vector<Ref<UiText>> txtValues;
  std::array<Color, 2> colText{Color{0.2f, 0.23f, 0.3f, 1}, Color{0.95f, 0.72f, 0.15f, 1}};
  std::array<float, 2> fontSize{28, 32};
};

class HeroReportPanel final
    : public Main::Common::CustomListView<HeroReportComponent, HeroReportItem> {};

// Fills one data set of the rows from a totals list and marks each figure's best.
void InitData(std::vector<HeroReportItem>& items,
              const std::vector<Ptr<structure::BattleScoreTotal>>& totals, int dataIndex);
// Best first by the figure; ties by how often the hero plays.
void SortRecords(std::vector<HeroReportItem>& items, int reportType, int dataIndex);

class HeroReportView final : public Common::MainContentView {
 public:
  enum HeroReportType { ACTIBITY = 0, WIN = 1, KILL = 2, DEATH = 3, PORTAL = 4 };

  static void Describe(Schema<HeroReportView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  void InitRedords();
  void Rank();
  void ShowHeader(const Ptr<const AcMasterDataHeroRecord>& hero);

  Ref<UiImage> imgHero;
  Ref<UiText> txtHeroName;
  Ref<UiText> txtReprtName;
  Ref<HeroReportPanel> heroReportPanel;
  Ref<UiDropdown> drdReportType;
  Ref<UiToggle> tglRecent;
  int currentReportType = -1;
  int currentDataIndex = 0;
};

}  // namespace varnex::Main::Account::Analyze
