#include "data/proto_helper.h"

#include <gtest/gtest.h>

#include "protocol/message/sign_in.h"

namespace varnex {
namespace {

TEST(ProtoHelper, DumpsNestedRecordsAndMasksSecrets) {
  const message::ReqLogin login{.userId = 5,
                                .deviceInfo = MakePtr<message::ReqLogin::DeviceInfo>("abc")};
  EXPECT_EQ(AcProtoHelper::DumpAsString(login),
            "userId: 5\ndeviceInfo {\n  deviceModel: \"abc\"\n}\n"
            "saveConnectAccountType: SAVE_CONNECT_ACCOUNT_TYPE_NONE\n");
  EXPECT_EQ(AcProtoHelper::DumpAsString(message::ReqAuth{.onetiemPass = "x", .version = {1, 2}}, 1),
            "  onetiemPass: <secret>\n  version: 1\n  version: 2\n  protoVer: 0\n");
}

}  // namespace
}  // namespace varnex
