// The long commands run away from the window's thread: on a store made slow
// on purpose (every look at a log waits), the window repaints while the work
// goes on, takes no input but Esc and "中止", and either of them stops the
// work, leaving everything as it was but a short status message.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <chrono>
#include <optional>
#include <string>

#include "app/background_work.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/qt_text.h"
#include "save_dialog_script.h"
#include "support/slow_file_system.h"
#include "text/codec.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

constexpr int kFxyz = 1;
constexpr auto kWaitPerLog = std::chrono::milliseconds(100);
constexpr int kExtraLogs = 30;

// Counts the paintings of a widget; goes with it.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// What the test saw while the work ran.
struct DuringWork {
  bool seen = false;
  bool inputBlocked = false;
  bool abortShown = false;
  int paintsWhileRunning = 0;
  QStringList statusTexts;
  qint64 stoppedAt = -1;  // ms on the test's clock
};

}  // namespace

class BackgroundWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theWindowRepaintsAndEscStopsALongCollection();
  void theAbortButtonStopsTheReportAndNoFileIsWritten();
  void theDetailOfOneLogIsStoppedToo();
  void aCacheProblemIsOneStatusMessage();
  void progressToldFasterThanPaintedShowsTheLastAtEachLook();

 private:
  TForm1& Start(bool slow);
  // While `trigger` runs the command: once the work has shown a log in the
  // status bar and painted twice since, `stop` is done.
  std::shared_ptr<DuringWork> WatchAndStop(std::function<void()> stop);

  std::unique_ptr<WindowFixture> fixture_;
  std::unique_ptr<SlowFileSystem> slow_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<SaveDialogScript> dialogs_;
  SampleStore sample_;
  QElapsedTimer clock_;
};

void BackgroundWorkTest::init() {
  fixture_ = std::make_unique<WindowFixture>();
  dialogs_ = std::make_unique<SaveDialogScript>(fixture_->prompts);
  sample_ = fixture_->WriteSampleStore();
  // Enough logs in FXYZ that the slow store takes seconds over them.
  const std::string log = ReadBytes(sample_.fxyz + "MES_10.LOG");
  for (int i = 0; i < kExtraLogs; ++i)
    WriteBytes(sample_.fxyz + "MES_" + std::to_string(60 + i) + ".LOG", log, MakeDateTime(2000, 1, 1));
  clock_.start();
}

void BackgroundWorkTest::cleanup() {
  form3_.reset();
  form4_.reset();
  fixture_->Finish();
  dialogs_.reset();
  fixture_.reset();
  slow_.reset();
}

TForm1& BackgroundWorkTest::Start(bool slow) {
  if (slow) {
    slow_ = std::make_unique<SlowFileSystem>(kWaitPerLog);
    const Platform& base = *fixture_->platform;
    fixture_->platform = std::make_unique<Platform>(
        Platform{*slow_, base.registry, base.shortcuts, base.paths, base.notifier, base.clock});
  }
  TForm1& form = fixture_->Start();
  form3_ = std::make_unique<TForm3>(ReportWindowSetup{fixture_->prompts, fixture_->clock}, &form);
  form4_ = std::make_unique<TForm4>(&form);
  form.UseReportWindows(form3_.get(), form4_.get());
  return form;
}

std::shared_ptr<DuringWork> BackgroundWorkTest::WatchAndStop(std::function<void()> stop) {
  auto during = std::make_shared<DuringWork>();
  TForm1* form = fixture_->form.get();
  auto* counter = new PaintCounter(form->statusBar());
  auto* poll = new QTimer(form);
  auto paintsAtFirstLog = std::make_shared<int>(-1);
  QObject::connect(form->statusBar(), &QStatusBar::messageChanged, form,
                   [during](const QString& text) { during->statusTexts << text; });
  QObject::connect(poll, &QTimer::timeout, form, [=, this] {
    if (!form->Work().Running()) {
      if (clock_.elapsed() > 60000) poll->stop();
      return;
    }
    during->seen = true;
    during->inputBlocked = !form->centralWidget()->isEnabled() && !form->menuBar()->isEnabled();
    during->abortShown = form->Work().AbortButton()->isVisible() && form->Work().AbortButton()->isEnabled();
    const bool logShown = form->statusBar()->currentMessage().contains(QStringLiteral(".LOG"));
    if (logShown && *paintsAtFirstLog < 0) *paintsAtFirstLog = counter->count;
    if (*paintsAtFirstLog < 0 || counter->count < *paintsAtFirstLog + 2) return;
    during->paintsWhileRunning = counter->count;
    poll->stop();
    during->stoppedAt = clock_.elapsed();
    stop();
  });
  poll->start(10);
  return during;
}

void BackgroundWorkTest::theWindowRepaintsAndEscStopsALongCollection() {
  TForm1& form = Start(true);
  ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")), kFxyz);
  DetailRow kept;
  kept.FileLabel = "KEPT";
  form3_->SetCaption("before");
  form3_->AddRows({kept});
  auto* rooms = fixture_->Find<QTreeWidget>(QStringLiteral("ListView2"));
  rooms->setFocus();
  bool listOpened = false;
  WhenModalOpens(&form, [&listOpened](QWidget& modal) {
    listOpened = true;
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
  });

  // Esc where the focus was: the room list, which takes no input now.
  auto during = WatchAndStop([rooms] { QTest::keyClick(rooms, Qt::Key_Escape); });
  fixture_->Find<QPushButton>(QStringLiteral("BitBtn3"))->click();
  const qint64 returnedAt = clock_.elapsed();

  QVERIFY(during->seen);
  QVERIFY(during->inputBlocked);
  QVERIFY(during->abortShown);
  QVERIFY2(during->stoppedAt >= 0, "the work ended before the test could stop it");
  QVERIFY(during->paintsWhileRunning >= 2);
  // Stopped within a log's wait or two, generously for a busy machine.
  QVERIFY2(returnedAt - during->stoppedAt < 2000, qPrintable(QString::number(returnedAt - during->stoppedAt)));
  const QString collecting = QStringLiteral("FXYZのﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
  QCOMPARE(during->statusTexts.value(0), collecting);
  QCOMPARE(during->statusTexts.value(1), collecting + QStringLiteral(":MES_01.LOGを読み込み中"));
  for (const QString& text : during->statusTexts.mid(1, during->statusTexts.size() - 2))
    QVERIFY2(text.startsWith(collecting + QStringLiteral(":")), qPrintable(text));

  // Everything as before: no list shown, its rows and caption kept, the
  // window back to normal, and one short message.
  QTest::qWait(100);
  QVERIFY(!listOpened);
  QCOMPARE(form3_->Caption(), std::string("before"));
  QCOMPARE(form3_->Rows().size(), size_t{1});
  QCOMPARE(fixture_->StatusText(), QStringLiteral("中止しました"));
  QCOMPARE(during->statusTexts.last(), QStringLiteral("中止しました"));
  QVERIFY(!fixture_->Find<QProgressBar>(QStringLiteral("CollectionProgress"))->isVisible());
  QVERIFY(!form.Work().AbortButton()->isVisible());
  QVERIFY(form.centralWidget()->isEnabled());
  QVERIFY(form.menuBar()->isEnabled());
  if (form.isActiveWindow())
    QCOMPARE(QApplication::focusWidget(), rooms);  // a window without a window manager has none
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void BackgroundWorkTest::theAbortButtonStopsTheReportAndNoFileIsWritten() {
  TForm1& form = Start(true);
  fixture_->Find<QTreeWidget>(QStringLiteral("ListView1"))->topLevelItem(kFxyz)->setCheckState(0, Qt::Checked);
  const std::string file = fixture_->dir / "all.txt";
  dialogs_->Answer(file);
  auto during = WatchAndStop([&form] { QTest::mouseClick(form.Work().AbortButton(), Qt::LeftButton); });
  fixture_->Find<QAction>(QStringLiteral("A1"))->trigger();
  QVERIFY(during->stoppedAt >= 0);
  QVERIFY(!QFile::exists(FromNative(file)));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("中止しました"));
  QCOMPARE(fixture_->prompts.Log(), QStringList());  // no beep, no "に出力しました"
}

void BackgroundWorkTest::theDetailOfOneLogIsStoppedToo() {
  TForm1& form = Start(true);
  ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")), kFxyz);
  slow_->SetWait(sample_.fxyz + "MES_01.LOG", std::chrono::milliseconds(3000));
  ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView2")), 0);
  bool detailOpened = false;
  WhenModalOpens(&form, [&detailOpened](QWidget& modal) {
    detailOpened = true;
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
  });
  auto* poll = new QTimer(&form);
  connect(poll, &QTimer::timeout, &form, [&form, poll] {
    if (!form.Work().Running()) return;
    poll->stop();
    QTest::keyClick(form.Work().AbortButton(), Qt::Key_Escape);
  });
  poll->start(10);
  fixture_->Find<QPushButton>(QStringLiteral("BitBtn1"))->click();
  QTest::qWait(100);
  QVERIFY(!detailOpened);
  QCOMPARE(fixture_->StatusText(), QStringLiteral("中止しました"));
}

void BackgroundWorkTest::aCacheProblemIsOneStatusMessage() {
  WriteBytes(fixture_->dir / "cache/Tessik/analyses.sqlite3", std::string(4096, '?'));
  TForm1& form = Start(false);
  ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")), kFxyz);
  WhenModalOpens(&form, [](QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
  });
  QStringList texts;
  connect(form.statusBar(), &QStatusBar::messageChanged, &form, [&texts](const QString& text) { texts << text; });
  fixture_->Find<QPushButton>(QStringLiteral("BitBtn3"))->click();
  QVERIFY2(fixture_->StatusText().startsWith(QStringLiteral("解析結果のキャッシュが壊れていたため、作り直します")),
           qPrintable(fixture_->StatusText()));
  QCOMPARE(texts.filter(QStringLiteral("キャッシュ")).size(), 1);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

// A collection of cached logs tells thousands of logs in a few milliseconds:
// the bar is painted at each look, with what was told last, not once for
// every log (which took half a second for a thousand logs).
void BackgroundWorkTest::progressToldFasterThanPaintedShowsTheLastAtEachLook() {
  TForm1& form = Start(false);
  auto* counter = new PaintCounter(form.Work().ProgressBar());
  constexpr size_t kLogs = 5000;
  std::optional<int> result = form.Work().Run<int>([](const CollectionRun&, const ProgressCallback& progress) {
    for (size_t done = 0; done < kLogs; ++done) progress({"log " + std::to_string(done), done, kLogs});
    return 1;
  });
  QCOMPARE(result, std::optional<int>(1));
  QVERIFY2(counter->count < 100, qPrintable(QString::number(counter->count)));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("log 4999"));
}

QTEST_MAIN(BackgroundWorkTest)
#include "background_work_test.moc"
