#pragma once

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}  // namespace varnex::Main::Util

namespace varnex::Main::Community::UserGuild {

class GuildNoButtonList;

// Guilds that the server suggests, or those whose name holds a word.
class GuildSearchView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildSearchView>& schema);

  bool UseMainArgs() override { return true; }
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Search();

  Ref<Util::CorrectedInputField> m_inputSearchWord;
  Ref<UiButton> m_btnSearch;
  Ref<GuildNoButtonList> m_guildList;
  Ref<GuildNoButtonList> m_recommendGuildList;
};

}  // namespace varnex::Main::Community::UserGuild
