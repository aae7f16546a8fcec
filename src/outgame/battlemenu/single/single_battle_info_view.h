#pragma once

#include <array>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Single {

// One enemy bot of a challenge: its hero and its four cards.
class BotTeam final : public Main::Common::FixedListPanelComponent<int> {
 public:
  static void Describe(Schema<BotTeam>& schema);
  void SetData(const int& botId) override;

 private:
  Ref<UiImage> imgHero;
  std::vector<Ref<UiImage>> imgCard;
  std::vector<Ref<UiImage>> imgRarity;
  std::vector<Ref<UiText>> txtLevel;
  // Each sits in a holder that is shown only for a limit break.
  std::vector<Ref<UiText>> txtLimitBreak;
};

class BotTeamList final : public Main::Common::FixedListPanel<BotTeam, int> {
 public:
  void SetData(int heroId, int challengeNo);
};

// A challenge's rule, whether it has been won, and the enemy team. Its start button leads to the
// deck list by the layout.
class SingleBattleInfoView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<SingleBattleInfoView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void SetData();

 private:
  Ref<SceneObject> objClear;
  Ref<UiText> txtRule;
  Ref<BotTeamList> botTeamList;
  Ref<UiButton> btnStart;
};

}  // namespace varnex::Main::Battle::Single
