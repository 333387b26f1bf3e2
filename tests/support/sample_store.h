#pragma once
// The sample host installation of the window and model tests: drive C: is a
// folder, the registry names the host's automation server
// C:\TARVELLO\TARVELLO.EXE, and the store holds forums FABC and FXYZ and the
// PATIO Garden, named by FLIST.DAT, and a DAILY folder that is no forum.
// Global.Dat names the log folder.

#include <string>

#include "fixtures/store_builder.h"
#include "platform/services.h"

namespace tessik::testing {

// The registry of a machine where the host is installed, or of one where it is not.
class HostRegistry final : public RegistryReader {
 public:
  bool installed = true;
  std::string ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const override;
};

// Drive C: is a native folder; paths of this machine pass unchanged.
class DriveCFolder final : public HostPathMapper {
 public:
  explicit DriveCFolder(std::string driveC) : driveC_(std::move(driveC)) {}
  std::string ToNative(std::string_view hostPath) const override;

 private:
  std::string driveC_;
};

// The room logs of the sample store.
struct SampleStore {
  std::string fxyz;    // forum FXYZ (folder "fxyz"): MES_01, MES_10, AR_00001, MES.LOG, ARLIST.DAT
  std::string fabc;    // forum FABC: MES_01
  std::string garden;  // PATIO "Garden": MES_01
};

SampleStore WriteSampleStore(fixtures::StoreBuilder& store);

// Another host in the folder `root` (native, ending "/"), whose log folder
// holds the one forum FNEW.
fixtures::StoreBuilder OtherHost(const std::string& root, bool withGlobalDat = true);

// A personal log folder with the one forum FMINE, on drive C: (the folder
// `driveC`) as C:\mine\logs; its native path.
std::string PersonalFolder(const std::string& driveC);

}  // namespace tessik::testing
