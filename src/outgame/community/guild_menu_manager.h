/*
 * Declares the single way in to the guild screens: a caller names a screen, and the manager picks
 * the view object, prepares it and shows it. The views are only forward-declared, so callers need
 * a view's own header just when they work with the result of TopView.
 */
#pragma once

#include <functional>

#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex::Main::Common {
class MainContentView;
}  // namespace varnex::Main::Common

namespace varnex::Main::Sns::Follow {
class TimeLineView;
}  // namespace varnex::Main::Sns::Follow

namespace varnex::Main::Community::UserGuild {

class GuildCheckEntryView;
class GuildCreateView;
class GuildDissolveView;
class GuildForceLeaveView;
class GuildLeaveView;
class GuildMigrationSelectView;
class GuildMigrationView;
class GuildMyGuildView;
class GuildSearchView;
class GuildTopView;

// Opens every guild screen, stacked on the current one or in its place.
class GuildMenuManager final : public Singleton<GuildMenuManager> {
 public:
  using Action = std::function<void()>;

  static void Describe(Schema<GuildMenuManager>& schema);

  void ShowMyGuild(bool aIsStack);
  void ShowSearch(bool aIsStack);
  void ShowCreate(bool aIsStack);
  void ShowEdit(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild);
  void ShowLeave(bool aIsStack);
  void ShowDissolve(bool aIsStack);
  void ShowMigration(bool aIsStack);
  void ShowMigrationSelect(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild);
  void ShowForceLeave(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild);
  void ShowCheckEntry(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild);
  void ShowTop(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild, Action aOnBackCallback);
  // Goes to the home tab and opens the guild's timeline there.
  void ShowGuildTimeline(const Ptr<structure::Guild>& aTargetGuild);
  // Gives the view itself without a null test, so m_viewTop has to be set when this is called.
  GuildTopView& TopView() const { return *m_viewTop; }

 private:
  static void Open(Common::MainContentView& view, bool isStack);
  // Takes the guild by value: the coroutine keeps its own copy across waits, whereas a reference
  // could dangle once ShowGuildTimeline has returned.
  Routine OpenTimelineOnHome(Ptr<structure::Guild> guild);

  Ref<GuildMyGuildView> m_viewMyGuild;
  Ref<GuildSearchView> m_viewSearch;
  Ref<GuildCreateView> m_viewCreate;
  Ref<GuildLeaveView> m_viewLeave;
  Ref<GuildDissolveView> m_viewDissolve;
  Ref<GuildMigrationView> m_viewMigration;
  Ref<GuildMigrationSelectView> m_viewMigrationSelect;
  Ref<GuildForceLeaveView> m_viewForceLeave;
  Ref<GuildCheckEntryView> m_viewCheckEntry;
  Ref<GuildTopView> m_viewTop;
  Ref<Sns::Follow::TimeLineView> m_viewTimeline;
  // The wait that ShowGuildTimeline started last; a further call puts its new handle here.
  RoutineHandle m_timelineWait;
};

}  // namespace varnex::Main::Community::UserGuild
