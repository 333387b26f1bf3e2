// tessik: the window program. Start-up order: the windowing layer, the
// application's title, the main window (its creation takes the single-instance
// guard's name, reads the settings and finds the host); then the event loop.
// The detail window, the detail list window and the condition dialog are made
// when first needed. A second copy brings the first one's window forward and ends.
// "tessik --version" prints the version and opens no window.

#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/app_platform.h"
#include "app/application_name.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/detail_window.h"
#include "app/japanese_texts.h"
#include "app/main_window.h"
#include "app/modal_windows.h"
#include "app/qt_prompts.h"
#include "app/qt_text.h"
#include "app/termination_signals.h"
#include "platform/file_system.h"
#include "settings/program_folders.h"
#include "tessik_version.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("tessik " TESSIK_VERSION);
    return 0;
  }
  QApplication application(argc, argv);
  tessik::NameTheApplication();
  tessik::KeepModalWindowsOnScreen(application);
  tessik::SpeakJapanese(application);

  tessik::QtPrompts prompts;
  tessik::WindowPlatform platform(prompts);
  std::string executableFolder = tessik::AsFolder(tessik::ToNative(QApplication::applicationDirPath()));
  tessik::ProgramFolders folders = tessik::FindProgramFolders(executableFolder);
  tessik::MainWindowSetup setup{prompts,     platform.Get(),    folders.reportFolder, folders.settingsPath,
                                "Ytiby6179", folders.helpFolder};

  tessik::TForm1 form1(setup);
  prompts.SetOwner(&form1);
  // The detail window, the detail list window and the condition dialog are
  // made, hidden, when first needed, and live as long as the main window.
  form1.UseDetailWindow([&form1] { return new tessik::TForm2(&form1); });
  form1.UseReportWindows(
      [&] {
        return new tessik::TForm3(tessik::ReportWindowSetup{prompts, platform.Get().clock}, &form1);
      },
      [&form1] { return new tessik::TForm4(&form1); });

  // Ended from outside: modal windows are closed and the event loop left,
  // so the main window is destroyed and writes the settings as at any exit.
  tessik::CloseOnTerminationSignals(&application, [] {
    QApplication::closeAllWindows();
    QApplication::quit();
  });

  form1.show();
  return QApplication::exec();
}
