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
#include "support/sample_store.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

namespace tessik::testing {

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
  std::string helpFolder;  // empty: the executable's folder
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

// What keeps a radio group from showing every caption and button whole and
// apart: a button too small for its caption, circle or text, one over the
// caption or another button, or out of the frame. Empty when there is none.
QString RadioGroupFault(const QWidget* group);

// Runs `onOpen` on the next modal window once it is open; a window still
// open after a few seconds is closed, so a test never hangs. The watch ends
// with `context`.
void WhenModalOpens(QObject* context, std::function<void(QWidget& modal)> onOpen);

}  // namespace tessik::testing
