// tessik: the window program. Start-up order: the windowing layer, the
// application's title, the main window (its creation reads the settings and
// finds the host), then the detail window, hidden; then the event loop.

#include <QApplication>

#include "app/app_platform.h"
#include "app/detail_window.h"
#include "app/main_window.h"
#include "app/qt_prompts.h"
#include "app/qt_text.h"
#include "app/settings_file.h"
#include "platform/file_system.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(tessik::ApplicationTitle());

  tessik::QtPrompts prompts;
  tessik::WindowPlatform platform(prompts);
  std::string executableFolder = tessik::AsFolder(tessik::ToNative(QApplication::applicationDirPath()));
  tessik::MainWindowSetup setup{prompts, platform.Get(), executableFolder,
                                tessik::SettingsFilePath(executableFolder)};

  tessik::TForm1 form1(setup);
  prompts.SetOwner(&form1);
  tessik::TForm2 form2(&form1);
  form1.UseDetailWindow(&form2);

  form1.show();
  return QApplication::exec();
}
