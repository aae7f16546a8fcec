#pragma once

#include <cstdint>

namespace varnex::Main::Sns {

// What a timeline entry or a room invitation is.
enum class ETweetType : int32_t { Tweet, InviteArena, InviteCustom, InviteCompe, InviteChatRoom };

}  // namespace varnex::Main::Sns
