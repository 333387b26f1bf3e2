#include "app/app_error_handler.h"

#include "app/app_prompts.h"
#include "app/qt_text.h"

namespace tessik {

// The core's errors carry CP932 texts; others are plain ASCII, which CP932 keeps.
void ShowApplicationError(AppPrompts& prompts, const std::exception& error) {
  prompts.ShowError(FromCp932(error.what()));
}

}  // namespace tessik
