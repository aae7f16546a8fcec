#pragma once

#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleGuiJubbChatMessage;

// Flies every remark of a battle across the screen, and sends the player's own to the room.
class AcBattleGuiJubbChatMessageManager final
    : public Singleton<AcBattleGuiJubbChatMessageManager> {
 public:
  static constexpr int MAX_MESSAGE_COUNT = 5;

  static void Describe(Schema<AcBattleGuiJubbChatMessageManager>& schema);

  // The text is a phrase id in decimal. False if nothing is shown.
  static bool Remark(const std::string& text, bool isOwner, int userId,
                     const std::string& extraMessage = {});

  // These tint the remarks that follow. Pink and orange mix.
  static void SetChatColorPink();
  static void SetChatColorOrange();
  static void SetChatColorNormal();
  static void SetRandomIconRate(float rate);
  // The kind that asking for `color` leads to from the present one: once mixed, it stays mixed.
  static EChatColor MixColor(EChatColor color);

  // The remarks go on through a rematch and the end of a battle; these only say whether the
  // overlay is there.
  static bool Rematch() { return IsValid(); }
  static bool EndBattle() { return IsValid(); }

  void OnCreate() override;

 private:
  AcBattleGuiJubbChatMessage& TakeLine();

  Ref<AcBattleGuiJubbChatMessage> m_pfbChatMessage;
  std::vector<float> m_posOffsetYCenterList;
  float m_posOffsetYRandom = 50;

  std::vector<Ref<AcBattleGuiJubbChatMessage>> m_msgList;
  size_t m_msgIndex = 0;
  size_t m_offsetPosIndex = 0;
  EChatColor m_chatColor = EChatColor::Normal;
  float m_randomIconRate = 0;
};

}  // namespace varnex
