#pragma once
// Windows paths that the host stores, as paths of this machine inside a Wine
// prefix: the drive letter through the prefix's dosdevices links, every
// further part found as Wine finds it (without regard to case, short 8.3
// names included).

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/services.h"

namespace tessik {

class WinePathMapper final : public HostPathMapper {
 public:
  // prefixFolder: the native path of the prefix ($WINEPREFIX).
  explicit WinePathMapper(std::string prefixFolder, const FileSystem& files = LocalFileSystem());

  // "C:\Program Files\Tarvello\" → "<prefix>/drive_c/Program Files/Tarvello/";
  // "\\server\share\..." through dosdevices/unc; an absolute path of this
  // machine ("/...") unchanged but in UTF-8. Empty when a part names nothing.
  std::string ToNative(std::string_view hostPath) const override;

  // The folder a drive letter stands for, ending with "/", or empty.
  std::string DriveFolder(char letter) const;

 private:
  // The native path of the entry of `folder` that a CP932 name stands for.
  std::string FindPart(const std::string& folder, std::string_view cp932Name) const;

  std::string prefix_;
  const FileSystem& files_;
};

}  // namespace tessik
