/*
 * Exercises what the game keeps and shows on a device: saved values, web links, notifications
 * shown as toasts, and location. Saves go to files under the profile's save folder, which some
 * cases rewrite by hand to provoke a refusal. Notifications come due as frames are stepped, and
 * location takes its position from settings that the cases override before Start.
 */
#include "engine/device/device.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/device/location.h"
#include "engine/device/notifications.h"
#include "engine/device/save_store.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using namespace SaveStore;

TEST(SaveStore, KeepsValuesWithTheirTypes) {
  using Muted = std::map<int64_t, std::vector<bool>>;
  const Muted muted{{INT64_MIN, {true, false}}, {2, {}}};
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0\xFF: [", 6);
  Save("Muted", muted);
  Save("Bytes", bytes);
  Save("Score", 0.1f);
  EXPECT_EQ(Load<Muted>("Muted"), muted);
  EXPECT_EQ(Load<std::string>("Bytes"), bytes);
  EXPECT_EQ(Load<float>("Score"), 0.1f);
  EXPECT_THROW(Load<int>("Score"), SaveError);
  EXPECT_THROW(Load<int>("Absent"), SaveError);
  EXPECT_THROW(Save("../outside", 1), SaveError);
}

TEST(SaveStore, TaggedEntriesShareAFile) {
  Save("Watch?tag=A", 1);
  Save("Watch?tag=B", 2);
  Delete("Watch?tag=A");
  EXPECT_TRUE(Exists("Watch"));
  EXPECT_FALSE(Exists("Watch?tag=A"));
  EXPECT_EQ(Load<int>("Watch?tag=B"), 2);
  // Without a tag the whole file goes, and B with it.
  Delete("Watch");
  EXPECT_FALSE(Exists("Watch?tag=B"));
}

TEST(SaveStore, ADamagedFileIsRefusedAndCanBeWrittenAgain) {
  Preferences::SetInt("Seen", 5);
  const Path file = Paths::Profile() / "save/Preferences";
  std::string bytes = ReadFile(file);
  // The digit changes while the stored checksum does not.
  bytes[bytes.rfind('5')] = '6';
  WriteFile(file, bytes);
  EXPECT_THROW(Load<int>("Preferences?tag=Seen"), SaveError);
  // Preferences answers a damaged file with the caller's default, where Load throws; the next
  // write replaces the file.
  EXPECT_EQ(Preferences::GetInt("Seen", -1), -1);
  Preferences::SetInt("Seen", 7);
  EXPECT_EQ(Preferences::GetInt("Seen"), 7);
}

// Files whose checksum holds but whose entries are not [type, value] or not readable at all.
TEST(SaveStore, AMalformedEntryIsRefused) {
  for (const std::string body : {R"({"": [int32]})", R"({"": int32})", R"({"": []})"}) {
    SCOPED_TRACE(body);
    // A save file is the CRC-32 of its body as eight hex digits, followed by the body.
    WriteFile(Paths::Profile() / "save/Malformed", fmt::format("{:08x}", Crc32(body)) + body);
    EXPECT_TRUE(Exists("Malformed"));
    EXPECT_THROW(Load<int>("Malformed"), SaveError);
  }
  const std::string unreadable = R"({"": [int32, "5")";
  WriteFile(Paths::Profile() / "save/Malformed",
            fmt::format("{:08x}", Crc32(unreadable)) + unreadable);
  // Exists answers false when the body cannot be read, although the file is there; Load throws
  // instead.
  EXPECT_FALSE(Exists("Malformed?tag="));
  EXPECT_THROW(Load<int>("Malformed"), SaveError);
}

TEST(Device, OpensOnlyWebAddresses) {
  EXPECT_TRUE(Device::OpenUrl("HTTPS://example.com/a?b=c"));
  for (const char* url : {"file:///etc/passwd", "--help", "http://a\nb", ""}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
}

TEST(Device, DueNotificationsBecomeToasts) {
  Notifications::Schedule(1, "Ready", "Open the box", 1);
  Notifications::Schedule(2, "Never", "Cancelled", 1);
  Notifications::Cancel(2);
  // Both were due at 1 second: nothing shows at 0.9, the one not cancelled is up at 1.2, and it is
  // gone by 3.3.
  StepSeconds(0.9f);
  EXPECT_FALSE(Device::CurrentToast());
  StepSeconds(0.3f);
  EXPECT_EQ(Device::CurrentToast(), "Ready\nOpen the box");
  StepSeconds(2.1f);
  EXPECT_FALSE(Device::CurrentToast());
}

TEST(Device, LocationComesFromTheSettings) {
  EXPECT_FALSE(LocationService::IsEnabledByUser());
  Settings::Override("location", "25.03, 121.56");
  LocationService::Start();
  EXPECT_EQ(LocationService::LastPosition().longitude, 121.56);
  // Latitude comes first, and 95 is beyond 90 degrees.
  Settings::Override("location", "95, 0");
  LocationService::Start();
  EXPECT_EQ(LocationService::CurrentStatus(), LocationService::Status::Failed);
}

// What the player types in the game stands over the settings, until it is emptied, which switches
// location off; what is not a position changes nothing.
TEST(Device, APositionGivenInTheGameOutranksTheSettings) {
  using namespace LocationService;
  Settings::Override("location", "25.03, 121.56");
  for (const char* wrong : {"north", "95, 0", "1, 2, 3", "1,"}) EXPECT_FALSE(GivePosition(wrong));
  EXPECT_EQ(GivenPosition(), "25.03, 121.56");
  EXPECT_TRUE(GivePosition(" 35.6 ,139.7 "));
  EXPECT_EQ(GivenPosition(), "35.6, 139.7");
  Start();
  EXPECT_EQ(LastPosition().latitude, 35.6);
  // A blank counts as emptied; the position in the settings is still there but does not come back.
  EXPECT_TRUE(GivePosition(" "));
  EXPECT_FALSE(IsEnabledByUser());
  Start();
  EXPECT_EQ(CurrentStatus(), Status::Failed);
}

}  // namespace
}  // namespace varnex
