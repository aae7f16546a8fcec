#pragma once

#include <deque>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "masterdata/records/text_id.h"
#include "protocol/message/competition_chat.h"

namespace varnex {
class FlowingTxtRepeat;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {
class GuildMiniIconComponent;
}  // namespace varnex::Main::Community::UserGuild

namespace varnex::Main::Competition {

class CompeJustJoinList;
class CompeTopState;

// How many have joined each team while the tournament recruits, and which is the player's.
class CompeTopEntryCircle final : public Component {
 public:
  static void Describe(Schema<CompeTopEntryCircle>& schema);

  // Counts and marks from the room, then hides itself until the next redraw.
  void Init(const Ptr<CompeTopState>& aState);
  void UpdateView(const Ptr<CompeTopState>& aState);
  void UpdateMember(int aBlueTeamNum, int aRedTeamNum);

 private:
  void CountMembers(const CompeTopState& state);
  void ShowMyTeam(const CompeTopState& state);

  Ref<UiText> m_txtEntryNumTotal;
  Ref<UiText> m_txtEntryLimitTotal;
  Ref<UiText> m_txtEntryNumBlue;
  Ref<UiText> m_txtEntryNumRed;
  Ref<SceneObject> m_goYourTeamMarkBlue;
  Ref<SceneObject> m_goYourTeamMarkRed;
  Ref<UiText> m_txtDivisionNotice;
  int m_blueTeamNum = 0;
  int m_redTeamNum = 0;
  int m_teamCapacity = 0;
};

// The two guilds of a guild tournament, during its battles.
class CompeTopGuild final : public Component {
 public:
  static void Describe(Schema<CompeTopGuild>& schema);

  void Init(const Ptr<CompeTopState>& aState);
  void UpdateView(const Ptr<CompeTopState>& aState);

 private:
  Ref<Community::UserGuild::GuildMiniIconComponent> m_blueTeamGuildIcon;
  Ref<Community::UserGuild::GuildMiniIconComponent> m_redTeamGuildIcon;
};

// Those who have just joined, shown to a player who has not, one newcomer a second.
class CompeTopJustJoinList final : public Component {
 public:
  static constexpr size_t COMPE_JUST_JOIN_DISP_NUM = 5;

  static void Describe(Schema<CompeTopJustJoinList>& schema);

  void Init();
  void UpdateMember(const message::PshMemberListUpdate& aMemberInfo);
  void UpdateView(const Ptr<CompeTopState>& aState);
  // Moves the oldest waiting join on to the display.
  void Step();
  const std::deque<Ptr<message::PshMemberListUpdate>>& Displayed() const {
    return m_queMemberInfoView;
  }

  void OnStart() override;

 private:
  Ref<CompeJustJoinList> m_justJoinList;
  std::deque<Ptr<message::PshMemberListUpdate>> m_queMemberInfoView;
  std::deque<Ptr<message::PshMemberListUpdate>> m_queMemberInfoWait;
};

// The scrolling banner that says the player is queued to play or to watch.
class CompeTopMatchingEffect final : public Component {
 public:
  enum class EEffectState { Stop, PlayBattleMatching, PlayWatchMatching };

  static void Describe(Schema<CompeTopMatchingEffect>& schema);

  void PlayBattleMatching();
  void PlayWatchMatching();
  void Stop();

 private:
  void Play(EEffectState state, TextKey text, Color color);

  Ref<FlowingTxtRepeat> m_txtMatching;
  Color m_colBattleMatching = kWhite;
  Color m_colWatchMatching = kWhite;
  EEffectState m_effectState = EEffectState::Stop;
};

}  // namespace varnex::Main::Competition
