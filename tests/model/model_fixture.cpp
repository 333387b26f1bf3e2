#include "model_fixture.h"

#include <algorithm>

namespace tessik::testing {

bool ViewLog::Saw(const std::string& change) const {
  return std::find(changes.begin(), changes.end(), change) != changes.end();
}

ModelFixture::ModelFixture()
    : store(dir / "drive_c/"),
      paths(dir / "drive_c/"),
      platform{LocalFileSystem(), registry, shortcuts, paths, user, clock} {}

ProgramModel& ModelFixture::Start(const AppSettings& settings) {
  model = std::make_unique<ProgramModel>(platform, user, &view);
  model->StartUp(settings);
  return *model;
}

std::vector<std::string> ModelFixture::GoCommands() const {
  std::vector<std::string> goCommands;
  for (const auto& entry : model->Forums().Entries()) goCommands.push_back(entry.GoCommand);
  return goCommands;
}

std::vector<std::string> ModelFixture::RoomFiles() const {
  std::vector<std::string> files;
  for (const auto& room : model->Rooms().Rows()) files.push_back(room.FileName);
  return files;
}

size_t ModelFixture::ForumRow(const std::string& goCommand) const {
  const auto& entries = model->Forums().Entries();
  for (size_t row = 0; row < entries.size(); ++row)
    if (entries[row].GoCommand == goCommand) return row;
  return entries.size();
}

}  // namespace tessik::testing
