#pragma once

#include <string>

#include "battle/rules/notice.h"

namespace varnex {

// What the world and the HUD tell the battle's chat, which stands above them with the result
// pages.

// The chat hides its triggers and closes its stamps, as the battle's menu or its result opens.
struct ChatClosed : Notice<> {};
// The menu closes, and the chat's triggers show again.
struct ChatTriggersShown : Notice<> {};
// A line that the own player says (its text, the user), not typed in the chat window.
struct Remarked : Notice<const std::string&, int> {};
struct ChatTurnedPink : Notice<> {};
// With the rate of random icons.
struct ChatTurnedOrange : Notice<float> {};
// The own player's group.
struct OwnChatSetUp : Notice<int> {};

}  // namespace varnex
