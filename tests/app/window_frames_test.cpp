// What only real window frames show, on a private X display with openbox:
// the main window's stored position is its frame's top-left corner, kept
// over several starts, the modal windows cannot be minimised away, and the
// detail window opened from the map shows above the map.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include <cstdio>

#include "app/application_name.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/modal_windows.h"
#include "app/space_map_window.h"
#include "settings/settings_file.h"
#include "window_fixture.h"
#include "x_session.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

XSession* session = nullptr;
QString missingTools;  // the X programs this machine lacks, for the skip message

// Xvfb, openbox and the X tools the tests ask; empty when all are there.
QString MissingTools() {
  QStringList missing;
  for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing << QString::fromLatin1(tool);
  return missing.join(QLatin1Char(' '));
}

constexpr int kWaitMilliseconds = 10000;

// The window is on screen in its frame, as the window manager sees it, and
// as Qt sees it too when `qtToo`.
bool WaitForFrame(QWidget& window, bool qtToo = true) {
  return QTest::qWaitFor(
      [&] {
        FrameFacts facts = QueryFrame(*session, window.winId());
        return facts.viewable && facts.framed && (!qtToo || window.frameGeometry() != window.geometry());
      },
      kWaitMilliseconds);
}

// The window manager has made the window the active one: it is done with
// showing it.
bool WaitUntilActive(QWidget& window) {
  const QString id = QStringLiteral("0x") + QString::number(window.winId(), 16);
  return QTest::qWaitFor(
      [&] {
        return session->Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
            .contains(id);
      },
      kWaitMilliseconds);
}

// Counts the times a window is minimised.
class MinimiseCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized()) ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class WindowFramesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (session == nullptr) QSKIP(qPrintable(QStringLiteral("not installed: ") + missingTools));
  }
  void storedCornerIsTheFramesAndStaysOverThreeStarts_data();
  void storedCornerIsTheFramesAndStaysOverThreeStarts();
  void mainWindowMinimisesButDoesNotMaximise();
  void modalWindowsHaveNeitherMinimiseNorMaximise_data();
  void modalWindowsHaveNeitherMinimiseNorMaximise();
  void aModalWindowMinimisedAllTheSameComesBack();
  void detailWindowFromTheMapShowsAboveTheMap();
};

void WindowFramesTest::storedCornerIsTheFramesAndStaysOverThreeStarts_data() {
  QTest::addColumn<bool>("stored");
  QTest::addColumn<QPoint>("corner");
  QTest::newRow("first run") << false << QPoint(0, 0);
  QTest::newRow("stored") << true << QPoint(120, 80);
}

void WindowFramesTest::storedCornerIsTheFramesAndStaysOverThreeStarts() {
  QFETCH(bool, stored);
  QFETCH(QPoint, corner);
  WindowFixture fixture;
  fixture.registry.installed = false;
  if (stored) WriteSettings(fixture.settingsPath, {corner.y(), corner.x(), ""});
  for (int run = 1; run <= 3; ++run) {
    TForm1& form = fixture.Start();
    QVERIFY2(WaitForFrame(form), qPrintable(QStringLiteral("run %1: no frame").arg(run)));
    FrameFacts facts = QueryFrame(*session, form.winId());
    QCOMPARE(QPoint(facts.left, facts.top), corner);
    QCOMPARE(form.frameGeometry().topLeft(), corner);
    fixture.Finish();
    AppSettings settings = ReadSettings(fixture.settingsPath);
    QCOMPARE(QPoint(int(settings.left), int(settings.top)), corner);
  }
}

void WindowFramesTest::mainWindowMinimisesButDoesNotMaximise() {
  WindowFixture fixture;
  fixture.registry.installed = false;
  TForm1& form = fixture.Start();
  QVERIFY(WaitForFrame(form));
  // The class of the program's windows is its name, without a blank.
  const QString wmClass = session->Run(
      QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(form.winId()), QStringLiteral("WM_CLASS")});
  QVERIFY2(wmClass.trimmed().endsWith(QStringLiteral(", \"Tessik\"")), qPrintable(wmClass));
  QStringList actions = QueryFrame(*session, form.winId()).allowedActions;
  QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions.join(' ')));
  QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(actions.join(' ')));
  QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(actions.join(' ')));
}

void WindowFramesTest::modalWindowsHaveNeitherMinimiseNorMaximise_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("detail window") << QStringLiteral("detail window");
  QTest::newRow("detail list") << QStringLiteral("detail list");
  QTest::newRow("conditions") << QStringLiteral("conditions");
  QTest::newRow("message box") << QStringLiteral("message box");
}

// Openbox gives every dialog a minimise button, and minimising a modal one
// hid the whole program. Typed as toolbars, the modal windows have neither
// button, a request to minimise one changes nothing, and they still take the
// keyboard as they open: Enter closes the detail window at once.
void WindowFramesTest::modalWindowsHaveNeitherMinimiseNorMaximise() {
  QFETCH(QString, window);
  WindowFixture fixture;
  fixture.registry.installed = false;
  TForm1& form = fixture.Start();
  QVERIFY(WaitForFrame(form));
  std::unique_ptr<QDialog> owned;
  QDialog* dialog = fixture.form2.get();
  if (window == QStringLiteral("detail list"))
    owned = std::make_unique<TForm3>(ReportWindowSetup{fixture.prompts, fixture.clock}, &form);
  else if (window == QStringLiteral("conditions"))
    owned = std::make_unique<TForm4>(&form);
  else if (window == QStringLiteral("message box"))
    owned = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tessik "),
                                          QStringLiteral("ファイルを開けません"), QMessageBox::Ok, &form);
  if (owned) dialog = owned.get();

  bool framed = false, stays = false;
  QStringList actions;
  WhenModalOpens(&form, [&](QWidget& modal) {
    framed = WaitForFrame(modal, false) && WaitUntilActive(modal);
    actions = QueryFrame(*session, modal.winId()).allowedActions;
    session->Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(modal.winId())});
    QTest::qWait(200);
    stays = !modal.isMinimized() && QueryFrame(*session, modal.winId()).viewable &&
            QueryFrame(*session, form.winId()).viewable;
    if (&modal == fixture.form2.get())
      session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    else
      static_cast<QDialog&>(modal).reject();
  });
  const int result = dialog->exec();
  QVERIFY(framed);
  QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions.join(' ')));
  QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(actions.join(' ')));
  QVERIFY2(stays, "a request to minimise took the window off screen");
  if (dialog == fixture.form2.get()) QCOMPARE(result, int(QDialog::Accepted));
}

// Where a modal window is minimised all the same (a window manager that
// minimises every window its user asks to), it comes back with the window
// behind it. A dialog made before it could be typed stands for one.
void WindowFramesTest::aModalWindowMinimisedAllTheSameComesBack() {
  WindowFixture fixture;
  fixture.registry.installed = false;
  TForm1& form = fixture.Start();
  QVERIFY(WaitForFrame(form));
  QDialog dialog(&form);
  dialog.winId();
  dialog.windowHandle()->setProperty("_q_xcb_wm_window_type", QVariant(0));

  bool minimised = false, back = false;
  MinimiseCounter counter;
  dialog.installEventFilter(&counter);
  WhenModalOpens(&form, [&](QWidget& modal) {
    if (!WaitForFrame(modal, false) || !WaitUntilActive(modal)) return static_cast<QDialog&>(modal).reject();
    // A request that meets the window manager still busy with showing the
    // window can be undone by it; the user's click would come again.
    for (int attempt = 0; attempt < 5 && !minimised; ++attempt) {
      session->Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(modal.winId())});
      minimised = QTest::qWaitFor([&] { return counter.count > 0; }, 2000);
    }
    back = QTest::qWaitFor(
        [&] {
          return !modal.isMinimized() && QueryFrame(*session, modal.winId()).viewable &&
                 QueryFrame(*session, form.winId()).viewable;
        },
        kWaitMilliseconds);
    static_cast<QDialog&>(modal).reject();
  });
  dialog.exec();
  QVERIFY(minimised);
  QVERIFY2(back, "the minimised window and the main window stay off screen");
}

// The map's double click opens the detail window above the map; the main
// window and the detail list, which it was first made for, stay below the
// map. Typed anew for its new owner, it still has no minimise button.
void WindowFramesTest::detailWindowFromTheMapShowsAboveTheMap() {
  WindowFixture fixture;
  SampleStore store = fixture.WriteSampleStore();
  TForm1& form = fixture.Start();
  QVERIFY(WaitForFrame(form));
  TForm3 list(ReportWindowSetup{fixture.prompts, fixture.clock}, &form);
  form.UseReportWindows(&list, nullptr);
  DetailRow log;
  log.Forum = "FXYZ";
  log.FileLabel = "FXYZ MES_01.LOG";
  log.LastCompaction = "99/12/31";
  log.ClusterSize = 4096;
  log.FileSize = 100000;
  log.Path = store.fxyz + "MES_01.LOG";
  list.AddRows({log});
  list.show();
  QVERIFY(WaitForFrame(list));
  list.BitBtn3Click();
  TSpaceMapForm& map = *list.MapForm;
  QVERIFY(WaitForFrame(map) && WaitUntilActive(map));

  QStringList stacking, actions;
  bool framed = false;
  WhenModalOpens(&map, [&](QWidget& modal) {
    framed = WaitForFrame(modal, false) && WaitUntilActive(modal);
    const QString ids =
        session->Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    for (QWidget* window : std::initializer_list<QWidget*>{&form, &list, &map, &modal})
      stacking << QString::number(ids.indexOf(QStringLiteral("0x") + QString::number(window->winId(), 16)));
    actions = QueryFrame(*session, modal.winId()).allowedActions;
    session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  });
  map.OnOpenLog(log);
  form.UseReportWindows(nullptr, nullptr);
  QVERIFY(framed);
  // Bottom to top: the main window and the list below the map, the detail window on top.
  QVERIFY2(stacking[0].toInt() < stacking[2].toInt() && stacking[1].toInt() < stacking[2].toInt() &&
               stacking[2].toInt() < stacking[3].toInt(),
           qPrintable(stacking.join(' ')));
  QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions.join(' ')));
}

// The private display is started before the application, which connects to
// it. Only a machine without the X programs skips the tests; one whose X
// server or window manager does not come up fails them.
int main(int argc, char** argv) {
  XSession x;
  missingTools = MissingTools();
  if (missingTools.isEmpty()) {
    QString error;
    if (!x.Start(error)) {
      std::fprintf(stderr, "window_frames_test: %s\n", qPrintable(error));
      return 1;
    }
    session = &x;
    qputenv("DISPLAY", x.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  NameTheApplication();
  KeepModalWindowsOnScreen(application);
  WindowFramesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_frames_test.moc"
