// Windows paths that the host stores, mapped into a Wine prefix: a path maps
// to nothing, or to an entry that exists on the prefix's drive (".." never
// leads out of it), a folder when the path ends with a separator; a path of
// this machine passes as it stands. Every part is found without regard to
// case, in UTF-8 or CP932 on disk, or by a short name.

#include <string>

#include "fuzz_support.h"
#include "platform/file_system.h"
#include "platform/wine/wine_path_mapper.h"
#include "text/codec.h"
#include "text/dbcs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const ExactCopy copy(AsText(data, size));
  const std::string_view hostPath = copy.view();
  const std::string& prefix = ScratchWinePrefix();
  const WinePathMapper mapper(prefix);

  const std::string native = mapper.ToNative(hostPath);
  if (native.empty()) return 0;
  if (hostPath.front() == '/') {
    Check(native == Cp932ToUtf8(hostPath), "a path of this machine passes as it stands");
    return 0;
  }
  Check(native.starts_with(prefix + "drive_c"), "a Windows path maps onto the prefix's drive");
  const auto entry = LocalFileSystem().Stat(native);
  Check(entry.has_value(), "a mapped path names an entry that exists");
  if (EndsWithSingleByte(hostPath, '\\') || EndsWithSingleByte(hostPath, '/'))
    Check(entry->isFolder && native.back() == '/', "a path ending with a separator names a folder");
  return 0;
}
