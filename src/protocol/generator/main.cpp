// Turns protoc's descriptors into the records and the codec's tables.
// Usage: varnex-protogen DESCRIPTOR_SET OUTPUT_FOLDER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>

#include "protocol/generator/writers.h"

namespace varnex::generator {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// An unchanged file keeps its time, so a change to one schema rebuilds only its users.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  if (ReadFile(path) == text) {
    return;
  }
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::vector<const FileDescriptor*> LoadSchemas(const fs::path& descriptorSet,
                                               google::protobuf::DescriptorPool& pool) {
  google::protobuf::FileDescriptorSet set;
  if (!set.ParseFromString(ReadFile(descriptorSet)) || set.file().empty()) {
    throw std::runtime_error("cannot read " + descriptorSet.string());
  }
  std::vector<const FileDescriptor*> files;
  for (const auto& proto : set.file()) {
    const FileDescriptor* file = pool.BuildFile(proto);
    if (file == nullptr) {
      throw std::runtime_error("cannot link " + proto.name());
    }
    if (file->package() != kOptionsPackage && file->package() != "google.protobuf") {
      Validate(*file);
      files.push_back(file);
    }
  }
  std::ranges::sort(files, {}, &FileDescriptor::name);
  return files;
}

void Generate(const fs::path& descriptorSet, const fs::path& output) {
  google::protobuf::DescriptorPool pool;
  const std::vector<const FileDescriptor*> files = LoadSchemas(descriptorSet, pool);
  for (const FileDescriptor* file : files) {
    WriteIfChanged(output / (OutputStem(*file) + ".h"), WriteHeader(*file));
    WriteIfChanged(output / (OutputStem(*file) + ".cpp"), WriteSource(*file));
  }
  WriteIfChanged(output / "protocol/fwd.h", WriteForwardHeader(files));
  WriteIfChanged(output / "protocol/all_record_types.cpp", WriteIndex(files));
}

}  // namespace
}  // namespace varnex::generator

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: varnex-protogen DESCRIPTOR_SET OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    varnex::generator::Generate(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
