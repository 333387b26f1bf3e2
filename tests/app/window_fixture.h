#pragma once
// The main window and the detail window on a made-up host installation in a
// scratch folder: drive C: is a folder there, the registry names the host's
// automation server C:\TARVELLO\TARVELLO.EXE, and every prompt is answered
// from a script.

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "app/app_platform.h"
#include "app/detail_window.h"
#include "app/main_window.h"
#include "fixtures/store_builder.h"
#include "platform/linux_services.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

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

class WindowFixture {
 public:
  WindowFixture();
  ~WindowFixture();

  // Forums FABC, FXYZ and the PATIO Garden, named by FLIST.DAT; a DAILY
  // folder that is no forum. Global.Dat names the log folder.
  SampleStore WriteSampleStore();

  // Creates the main window (start-up runs) and the detail window, and shows them.
  TForm1& Start();
  // Closes and destroys the windows: the settings are written.
  void Finish();

  template <typename T>
  T* Find(const QString& name) const {
    return form->findChild<T*>(name);
  }
  QString StatusText() const;
  QString CountPanel() const;

  TempDir dir;
  fixtures::StoreBuilder store;
  std::string executableFolder;
  std::string settingsPath;
  ScriptedPrompts prompts;
  HostRegistry registry;
  NoShortcuts shortcuts;
  DriveCFolder paths;
  PromptsNotifier notifier;
  FixedClock clock{MakeDateTime(2001, 2, 3)};
  std::unique_ptr<Platform> platform;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> form2;
};

// The texts of one column, first row to last.
QStringList Column(const QTreeWidget* list, int column);
// A point inside a row's cell (viewport coordinates).
QPoint CellPoint(const QTreeWidget* list, int row, int column);
// Clicks a row's cell, as the user selects it.
void ClickRow(QTreeWidget* list, int row, int column = 1);
QString FromUtf8(const std::string& utf8);

// A double click as the system sends it: a click, then the double click.
void DoubleClick(QWidget* widget, const QPoint& pos);

// Runs `onOpen` on the next modal window once it is open; a window still
// open after a few seconds is closed, so a test never hangs. The watch ends
// with `context`.
void WhenModalOpens(QObject* context, std::function<void(QWidget& modal)> onOpen);

}  // namespace tessik::testing
