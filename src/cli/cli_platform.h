#pragma once
// The platform services that tessik-cli's commands run on.

#include <memory>

#include "cli/cli_options.h"
#include "platform/services.h"

namespace tessik {

class CommandPlatform {
 public:
  virtual ~CommandPlatform() = default;
  virtual const Platform& Get() const = 0;
};

// This machine's services; the clock tells --now when it is given.
std::unique_ptr<CommandPlatform> MakeCommandPlatform(const CliOptions& options);

}  // namespace tessik
