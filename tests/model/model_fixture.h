#pragma once
// The program's model on the sample host installation in a scratch folder:
// every prompt is answered from a script, and every change the model tells
// its view is logged.

#include <memory>
#include <string>
#include <vector>

#include "fixtures/store_builder.h"
#include "model/program_model.h"
#include "platform/linux_services.h"
#include "support/sample_store.h"
#include "support/scripted_user.h"
#include "support/temp_dir.h"

namespace tessik::testing {

// The changes a view is told of, by name: "folders", "forums", "checks",
// "count", "rooms", "shown forum", "selected room".
class ViewLog final : public ProgramView {
 public:
  void FoldersChanged() override { changes.push_back("folders"); }
  void ForumListChanged() override { changes.push_back("forums"); }
  void ForumChecksChanged() override { changes.push_back("checks"); }
  void CountPanelChanged() override { changes.push_back("count"); }
  void RoomListChanged() override { changes.push_back("rooms"); }
  void ShownForumChanged() override { changes.push_back("shown forum"); }
  void SelectedRoomChanged() override { changes.push_back("selected room"); }
  bool Saw(const std::string& change) const;

  std::vector<std::string> changes;
};

class ModelFixture {
 public:
  ModelFixture();

  SampleStore WriteSampleStore() { return testing::WriteSampleStore(store); }
  // The model, started up (the discovery chain runs).
  ProgramModel& Start(const AppSettings& settings = {});
  // The first column of the forum list, and of the room list.
  std::vector<std::string> GoCommands() const;
  std::vector<std::string> RoomFiles() const;
  // The forum list's row showing that GoCommand (the first, for "PATIO").
  size_t ForumRow(const std::string& goCommand) const;

  TempDir dir;
  fixtures::StoreBuilder store;
  HostRegistry registry;
  NoShortcuts shortcuts;
  DriveCFolder paths;
  ScriptedUser user;
  FixedClock clock{MakeDateTime(2001, 2, 3)};
  Platform platform;
  ViewLog view;
  std::unique_ptr<ProgramModel> model;
};

}  // namespace tessik::testing
