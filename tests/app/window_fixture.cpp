#include "window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "fixtures/log_builder.h"
#include "text/codec.h"

namespace tessik::testing {
namespace {

constexpr std::string_view kClsid = "{7E1A0001-0000-0000-0000-000000000097}";

std::string RoomLog(int room, const char* nameUtf8, const DateTime& compacted, int articles) {
  fixtures::LogBuilder log;
  log.RoomHeader(room, Sjis(nameUtf8), compacted);
  for (int number = 1; number <= articles; ++number) {
    fixtures::LogArticle article;
    article.number = number;
    article.posted = MakeDateTime(2000, 1, number, 12, 0);
    article.body = {"hello"};
    log.Article(article);
  }
  return log.Bytes();
}

}  // namespace

std::string HostRegistry::ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const {
  if (!installed || root != RegistryRoot::ClassesRoot || !valueName.empty()) return {};
  if (key == "Tarvello.Application\\Clsid") return std::string(kClsid);
  if (key == "CLSID\\" + std::string(kClsid) + "\\LocalServer32") return "C:\\TARVELLO\\TARVELLO.EXE /Automation";
  return {};
}

std::string DriveCFolder::ToNative(std::string_view hostPath) const {
  if (!hostPath.empty() && hostPath.front() == '/') return std::string(hostPath);
  if (hostPath.size() < 3 || hostPath.substr(0, 3) != "C:\\") return {};
  std::string native = driveC_ + std::string(hostPath.substr(3));
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

WindowFixture::WindowFixture()
    : store(dir / "drive_c/"),
      executableFolder(dir / "bin/"),
      settingsPath(executableFolder + "Tessik.INI"),
      paths(dir / "drive_c/"),
      notifier(prompts) {
  MakeFolder(executableFolder);
  platform = std::make_unique<Platform>(Platform{LocalFileSystem(), registry, shortcuts, paths, notifier, clock});
}

WindowFixture::~WindowFixture() { Finish(); }

SampleStore WindowFixture::WriteSampleStore() {
  store.WriteGlobalDat();
  store.WriteFlist({Sjis("ＸＹＺフォーラム（FXYZ） nifty:FXYZ"), Sjis("FABC ＡＢＣフォーラム")});
  SampleStore sample;
  sample.fxyz = store.AddForum("fxyz");
  store.WriteLog(sample.fxyz, "MES_01.LOG", RoomLog(1, "雑談", MakeDateTime(1999, 12, 31), 2),
                 MakeDateTime(2001, 1, 2, 3, 4, 6));
  store.WriteLog(sample.fxyz, "MES_10.LOG", RoomLog(10, "質問", MakeDateTime(2000, 1, 1), 1), MakeDateTime(2001, 1, 3));
  store.WriteLog(sample.fxyz, "AR_00001.LOG", RoomLog(3, "昔話", MakeDateTime(1998, 5, 1), 1),
                 MakeDateTime(1998, 5, 2));
  store.WriteMesLog(sample.fxyz, {{.number = 10, .name = Sjis("質問と回答")}});
  store.WriteArlist(sample.fxyz, {{.fileName = "AR_00001.LOG", .title = Sjis("過去ログ")}});
  sample.fabc = store.AddForum("FABC");
  store.WriteLog(sample.fabc, "MES_01.LOG", "no header\r\n", MakeDateTime(2001, 1, 1));
  sample.garden = store.AddPatio("Garden");
  store.WriteLog(sample.garden, "MES_01.LOG", "no header\r\n", MakeDateTime(2001, 1, 1));
  std::string daily = store.AddForum("DAILY");
  store.WriteLog(daily, "MES_01.LOG", "no header\r\n");
  return sample;
}

TForm1& WindowFixture::Start() {
  form = std::make_unique<TForm1>(MainWindowSetup{prompts, *platform, executableFolder, settingsPath});
  form2 = std::make_unique<TForm2>(form.get());
  form->UseDetailWindow(form2.get());
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the main window was not exposed");
  return *form;
}

void WindowFixture::Finish() {
  if (!form) return;
  form->close();
  form2.reset();
  form.reset();
}

QString WindowFixture::StatusText() const { return form->statusBar()->currentMessage(); }

QString WindowFixture::CountPanel() const { return Find<QLabel>(QStringLiteral("Panel2"))->text(); }

QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

QPoint CellPoint(const QTreeWidget* list, int row, int column) {
  QRect cell = list->visualItemRect(list->topLevelItem(row));
  int left = list->header()->sectionViewportPosition(column);
  return {left + 20, cell.center().y()};
}

void ClickRow(QTreeWidget* list, int row, int column) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(list, row, column));
}

QString FromUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

void DoubleClick(QWidget* widget, const QPoint& pos) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void WhenModalOpens(QObject* context, std::function<void(QWidget& modal)> onOpen) {
  auto* poll = new QTimer(context);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, [poll, started, onOpen] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
      poll->stop();
      poll->deleteLater();
      onOpen(*modal);
      if (modal->isVisible())
        QTimer::singleShot(5000, modal, [modal] {
          if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
      return;
    }
    if (started->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(20);
}

}  // namespace tessik::testing
