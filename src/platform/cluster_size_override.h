#pragma once
// A file system that answers one fixed allocation unit for every volume (the
// command's --cluster-size, tests), and is otherwise the one it wraps.

#include "platform/file_system.h"

namespace tessik {

class ClusterSizeOverride final : public FileSystem {
 public:
  ClusterSizeOverride(const FileSystem& base, int64_t clusterSize) : base_(base), clusterSize_(clusterSize) {}

  std::vector<DirEntry> ListFolder(const std::string& folder) const override { return base_.ListFolder(folder); }
  std::vector<DirEntry> ListFolderWhere(const std::string& folder,
                                        const std::function<bool(std::string_view name)>& wanted) const override {
    return base_.ListFolderWhere(folder, wanted);
  }
  bool HasFileWhere(const std::string& folder,
                    const std::function<bool(std::string_view name)>& wanted) const override {
    return base_.HasFileWhere(folder, wanted);
  }
  int ListingError(const std::string& folder) const override { return base_.ListingError(folder); }
  std::optional<DirEntry> Stat(const std::string& path) const override { return base_.Stat(path); }
  int64_t ClusterSize(const std::string&) const override { return clusterSize_; }

 private:
  const FileSystem& base_;
  int64_t clusterSize_;
};

}  // namespace tessik
