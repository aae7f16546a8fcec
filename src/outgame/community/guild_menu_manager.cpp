/*
 * Opens the guild screens from one place. Where a screen needs a guild, the method first hands it
 * to the view through Ready and then passes the view to Open, which stacks it or shows it
 * unstacked. ShowGuildTimeline goes a longer way: it switches to the home tab and starts a routine
 * that waits, frame by frame, for that tab's top view before it opens the timeline. The view
 * objects are used again at each opening, so what Ready sets has to be set anew.
 */
#include "outgame/community/guild_menu_manager.h"

#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "outgame/community/guild/guild_create_view.h"
#include "outgame/community/guild/guild_member_views.h"
#include "outgame/community/guild/guild_my_guild_view.h"
#include "outgame/community/guild/guild_own_list_views.h"
#include "outgame/community/guild/guild_search_view.h"
#include "outgame/community/guild/guild_top_view.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community::UserGuild {

void GuildMenuManager::Open(Common::MainContentView& view, bool isStack) {
  if (isStack) {
    view.Show();
  } else {
    view.ShowNoStack();
  }
}

void GuildMenuManager::ShowMyGuild(bool aIsStack) { Open(*m_viewMyGuild, aIsStack); }
void GuildMenuManager::ShowSearch(bool aIsStack) { Open(*m_viewSearch, aIsStack); }

void GuildMenuManager::ShowCreate(bool aIsStack) {
  // Creating and editing share this view, so the null target replaces a guild left by an earlier
  // ShowEdit.
  m_viewCreate->Ready(GuildCreateView::EInputType::Create, nullptr);
  Open(*m_viewCreate, aIsStack);
}

void GuildMenuManager::ShowEdit(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild) {
  m_viewCreate->Ready(GuildCreateView::EInputType::Edit, aTargetGuild);
  Open(*m_viewCreate, aIsStack);
}

void GuildMenuManager::ShowLeave(bool aIsStack) { Open(*m_viewLeave, aIsStack); }
void GuildMenuManager::ShowDissolve(bool aIsStack) { Open(*m_viewDissolve, aIsStack); }
void GuildMenuManager::ShowMigration(bool aIsStack) { Open(*m_viewMigration, aIsStack); }

void GuildMenuManager::ShowMigrationSelect(bool aIsStack,
                                           const Ptr<structure::Guild>& aTargetGuild) {
  m_viewMigrationSelect->Ready(aTargetGuild);
  Open(*m_viewMigrationSelect, aIsStack);
}

void GuildMenuManager::ShowForceLeave(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild) {
  m_viewForceLeave->Ready(aTargetGuild);
  Open(*m_viewForceLeave, aIsStack);
}

void GuildMenuManager::ShowCheckEntry(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild) {
  m_viewCheckEntry->Ready(aTargetGuild);
  Open(*m_viewCheckEntry, aIsStack);
}

void GuildMenuManager::ShowTop(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild,
                               Action aOnBackCallback) {
  // The callback is moved into the view, so aOnBackCallback must not be used after this line.
  m_viewTop->Ready(aTargetGuild, std::move(aOnBackCallback));
  Open(*m_viewTop, aIsStack);
}

void GuildMenuManager::ShowGuildTimeline(const Ptr<structure::Guild>& aTargetGuild) {
  // The tab change comes first; otherwise the routine would wait for a top view that nothing here
  // has asked for.
  FooterMenu::Instance()->ShowHomeMenu(true, true);
  m_timelineWait = StartRoutine(OpenTimelineOnHome(aTargetGuild));
}

// The timeline opens over the home tab's top view, once that is current.
Routine GuildMenuManager::OpenTimelineOnHome(Ptr<structure::Guild> guild) {
  // Held by reference, so CurrentView is asked afresh in each frame; the manager has to outlive
  // the wait.
  const auto& views = *Common::MainContentViewManager::Instance();
  while (!FooterMenu::Instance()->IsTopView(views.CurrentView().Get())) co_await NextFrame();
  // Tested after the wait, because the view may have gone while frames passed.
  if (!m_viewTimeline) co_return;
  // The guild has to be set before Show, or the view would open without knowing which timeline is
  // wanted.
  m_viewTimeline->ReadyGuildTimeLine(guild);
  m_viewTimeline->Show(Common::MainViewArgs::Instance()->TimeLineViewMode);
}

void GuildMenuManager::Describe(Schema<GuildMenuManager>& schema) {
  schema.VARNEX_FIELD(m_viewMyGuild).Required();
  schema.VARNEX_FIELD(m_viewSearch).Required();
  schema.VARNEX_FIELD(m_viewCreate).Required();
  schema.VARNEX_FIELD(m_viewLeave).Required();
  schema.VARNEX_FIELD(m_viewDissolve).Required();
  schema.VARNEX_FIELD(m_viewMigration).Required();
  schema.VARNEX_FIELD(m_viewMigrationSelect).Required();
  schema.VARNEX_FIELD(m_viewForceLeave).Required();
  schema.VARNEX_FIELD(m_viewCheckEntry).Required();
  schema.VARNEX_FIELD(m_viewTop).Required();
  schema.VARNEX_FIELD(m_viewTimeline).Required();
}
VARNEX_COMPONENT(GuildMenuManager);

}  // namespace varnex::Main::Community::UserGuild
