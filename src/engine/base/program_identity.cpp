#include "engine/base/program_identity.h"

#include <cstring>
#include <optional>
#include <string_view>

#include <elf.h>
#include <link.h>

#include "engine/base/hash.h"

namespace varnex {
namespace {

constexpr std::string_view kNoteOwner{"GNU\0", 4};

size_t Aligned(size_t size) { return (size + 3) & ~size_t{3}; }

// The descriptor of the object's build-id note.
std::optional<std::string_view> BuildId(const dl_phdr_info& object) {
  for (int i = 0; i < object.dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object.dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const auto* at = reinterpret_cast<const char*>(object.dlpi_addr + segment.p_vaddr);
    const char* end = at + segment.p_memsz;
    while (at + sizeof(ElfW(Nhdr)) <= end) {
      ElfW(Nhdr) header;
      std::memcpy(&header, at, sizeof header);
      const char* name = at + sizeof header;
      const char* descriptor = name + Aligned(header.n_namesz);
      at = descriptor + Aligned(header.n_descsz);
      if (at > end) break;
      if (header.n_type == NT_GNU_BUILD_ID &&
          std::string_view(name, header.n_namesz) == kNoteOwner) {
        return std::string_view(descriptor, header.n_descsz);
      }
    }
  }
  return std::nullopt;
}

struct Gathered {
  std::string ids;
  bool complete = true;
};

int Gather(dl_phdr_info* object, size_t, void* into) {
  auto& gathered = *static_cast<Gathered*>(into);
  const std::optional<std::string_view> id = BuildId(*object);
  if (!id) {
    gathered.complete = false;
    return 1;
  }
  gathered.ids += object->dlpi_name;
  gathered.ids += '\n';
  gathered.ids += *id;
  return 0;
}

std::string WorkOut() {
  Gathered gathered;
  dl_iterate_phdr(Gather, &gathered);
  return gathered.complete ? ToHex(Sha256(gathered.ids)) : "";
}

}  // namespace

const std::string& ProgramIdentity() {
  static const std::string identity = WorkOut();
  return identity;
}

namespace {

// Worked out before main(), while only the libraries that the program was linked with are loaded:
// those that it loads later, such as name services, come at times that vary.
const bool kWorkedOutAtStart = !ProgramIdentity().empty();

}  // namespace

}  // namespace varnex
