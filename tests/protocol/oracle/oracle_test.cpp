// Holds the codec against the stock protobuf library, for every record of every schema.

#include <filesystem>
#include <fstream>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include "protocol/codec/record_type.h"
#include "protocol/oracle/sample_values.h"
#include "protocol/serializer.h"

namespace varnex {
namespace {

// Builds stock messages from the schemas the build wrote out, so that both codecs work on the same
// definitions.
class OracleTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    std::ifstream file(build / "generated/protocol.descriptors", std::ios::binary);
    google::protobuf::FileDescriptorSet schemas;
    ASSERT_TRUE(file && schemas.ParseFromIstream(&file));
    // BuildFile needs the imports of a schema in the pool already, so the set must list a file
    // after those it imports.
    for (const auto& schema : schemas.file()) {
      ASSERT_NE(m_pool.BuildFile(schema), nullptr);
    }
  }

  // The type's name must be the full name in the schema. The caller owns the message but must drop
  // it before the fixture goes, since it relies on m_factory.
  std::unique_ptr<google::protobuf::Message> StockMessage(const wire::RecordType& type) {
    const auto* prototype = m_factory.GetPrototype(m_pool.FindMessageTypeByName(type.name));
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
  }

 private:
  google::protobuf::DescriptorPool m_pool;
  // Declared after the pool so that it is destroyed first: its prototypes point at the pool's
  // descriptors.
  google::protobuf::DynamicMessageFactory m_factory;
};

TEST_F(OracleTest, FilledRecordsHaveTheStockValuesAndBytes) {
  ASSERT_FALSE(wire::AllRecordTypes().empty());
  for (const wire::RecordType* type : wire::AllRecordTypes()) {
    SCOPED_TRACE(type->name);
    const auto stock = StockMessage(*type);
    const std::string values = FillWithSamples(*stock);
    const std::string stockText = stock->SerializeAsString();
    const Bytes stockBytes(stockText.begin(), stockText.end());

    auto record = type->create();
    wire::Decode(*type, record.get(), stockBytes);
    EXPECT_EQ(wire::Dump(*type, record.get()), values);

    const auto copy = type->create();
    wire::CopyDeep(*type, record.get(), copy.get());
    // With the source gone, the encoded bytes can come only from what the copy holds itself.
    record.reset();
    const Bytes bytes = wire::Encode(*type, copy.get());
    EXPECT_TRUE(bytes == stockBytes);

    const auto readBack = StockMessage(*type);
    ASSERT_TRUE(readBack->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_TRUE(readBack->ShortDebugString() == stock->ShortDebugString());
  }
}

// A new record holds only defaults, and those are left off the wire.
TEST(FreshRecords, WriteNothing) {
  for (const wire::RecordType* type : wire::AllRecordTypes()) {
    EXPECT_TRUE(wire::Encode(*type, type->create().get()).empty()) << type->name;
  }
}

}  // namespace
}  // namespace varnex
