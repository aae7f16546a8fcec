#pragma once

#include <cstdint>
#include <optional>

// The platform's member registry, as a desktop keeps it: the profile is the device, and a file
// that profiles share holds the link of this machine's one social account.
namespace varnex::DesktopAccount {

// The member who signs in on this profile. One is made if there is none.
int64_t Member();
void SetMember(int64_t memberNo);
// The next sign-in makes a new member.
void ForgetMember();

std::optional<int64_t> LinkedMember();
void Link(int64_t memberNo);

// A link that was refused, and neither overwritten nor given up, means that the player went back
// to the linked member: the next sign-in by provider is that member's.
void NoteRefusedLink(bool isRefused);
void FollowRefusedLink();

}  // namespace varnex::DesktopAccount
