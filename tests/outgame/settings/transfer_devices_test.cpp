#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

// Two whole clients, as two devices, at one stand-in.
namespace varnex {
namespace {

constexpr const char* kIssued = "TransferForm/Issue/Frame/Body/";
constexpr const char* kInput = "TransferForm/Input/Frame/Body/";

class TransferBetweenDevicesLong : public testing::Test {
 protected:
  TransferBetweenDevicesLong() { setenv("VARNEX_LOCATION", "35.6, 139.7", 1); }
  ~TransferBetweenDevicesLong() override { unsetenv("VARNEX_LOCATION"); }

  void Do(int device, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) bed.Send(device, line);
  }

  // The text of the one label that the tree prints.
  std::string Label(int device, const std::string& path) {
    for (const std::string& line : bed.Send(device, "tree " + path)) {
      const size_t start = line.find('"');
      if (start != std::string::npos) return line.substr(start + 1, line.rfind('"') - start - 1);
    }
    return "";
  }

  // Ann, at home on the device, opens the transfer form and has a code issued.
  void IssueAnnsCode(int device) {
    Do(device, {"home Ann", "tap MenuButton", "seconds 1", "tap Account/Lines/Transfer/Go",
                "wait AcConfigMenuTransferNotice/Frame/Body/Ok 10",
                "tap AcConfigMenuTransferNotice/Frame/Body/Ok",
                "wait TransferForm/Choice/Frame/Body/IssueCode 10",
                "tap TransferForm/Choice/Frame/Body/IssueCode",
                std::string("wait ") + kIssued + "Code 30"});
  }

  // A fresh device takes Ann's account over with the code from its sign-up, on to its home.
  void TakeAnnsAccount(int device, const std::string& code) {
    Do(device,
       {"wait Takeover 30", "tap Takeover", "wait AcConfigMenuTransferNotice/Frame/Body/Ok 10",
        "tap AcConfigMenuTransferNotice/Frame/Body/Ok", std::string("wait ") + kInput + "Code 10",
        std::string("tap ") + kInput + "Code", "type " + code,
        std::string("tap ") + kInput + "Name", "type Ann",
        std::string("tap ") + kInput + "Transfer", "wait ConfirmDialog/Frame/Body/Buttons/Ok 10",
        "tap ConfirmDialog/Frame/Body/Buttons/Ok",
        "wait AccountLinkDialog/Frame/Body/Object/Cancel 30",
        "tap AccountLinkDialog/Frame/Body/Object/Cancel", "seconds 6", "home"});
  }

  RelayBed bed;
};

TEST_F(TransferBetweenDevicesLong, TheOldDeviceBecomesAGuestWhenItClosesTheTakenCode) {
  const int old = bed.AddPlayer("old");
  IssueAnnsCode(old);
  const int ann = bed.Stats(old)["user"].AsInt();
  const std::string code = Label(old, std::string(kIssued) + "Code/Value");
  ASSERT_EQ(code.size(), 10u);

  const int fresh = bed.AddPlayer("new");
  TakeAnnsAccount(fresh, code);
  EXPECT_EQ(bed.Stats(fresh)["user"].AsInt(), ann);

  Do(old, {std::string("tap ") + kIssued + "Object/Back", "wait Takeover 30"});
  EXPECT_EQ(bed.Stats(old)["user"].IntOr(-1), 0);
}

// The old device, its issue panel closed before the code was taken, meets the move at its next
// request: the notice says that the account is in use on another device, and its Close leads to
// the start page.
TEST_F(TransferBetweenDevicesLong, TheOldDeviceIsToldThatTheAccountHasMovedAtItsNextRequest) {
  const int old = bed.AddPlayer("old");
  IssueAnnsCode(old);
  const std::string code = Label(old, std::string(kIssued) + "Code/Value");
  ASSERT_EQ(code.size(), 10u);
  Do(old,
     {std::string("tap ") + kIssued + "Object/Back", "seconds 2",
      "tap TransferForm/Choice/Frame/Close", "seconds 2", "tap ConfigMenu/Close", "seconds 1"});

  const int fresh = bed.AddPlayer("new");
  TakeAnnsAccount(fresh, code);

  Do(old, {"tap ButtonBattle", "wait NetworkError 20",
           "expect NetworkError This account is now in use on another device"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do(old, {"seconds 2", std::string("shot ") + folder + "/old_device_notice.png"});
  Do(old, {"tap NetworkError/Frame/Body/Object/Close", "wait Takeover 30"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do(old, {"seconds 3", std::string("shot ") + folder + "/old_device_start.png"});
}

}  // namespace
}  // namespace varnex
