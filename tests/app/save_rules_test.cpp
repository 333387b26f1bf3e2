// The program's save dialogs on screen (the main window's report dialog, the
// detail list's and the map's), on the sample host: no save goes into the
// host's folders, a name that cannot be written keeps the dialog open with
// the reason, a file that is there is replaced only after "はい", the dialog
// opens outside the host's folders without a host's file as its name, and
// lists what the chosen type lists.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>

#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/qt_text.h"
#include "app/report_commands.h"
#include "app/report_save_dialog.h"
#include "app/space_map_window.h"
#include "text/codec.h"
#include "widgets/text_open_dialog.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

constexpr int kFxyz = 1;

// Every file below a folder with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path().string());
  return files;
}

QLineEdit* NameField(QWidget& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QStringList Listed(QWidget& dialog) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  QStringList names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names << view->model()->index(row, 0, root).data().toString();
  names.sort();
  return names;
}

DetailRow Row(const std::string& path) {
  DetailRow row;
  row.Forum = "FXYZ";
  row.FileLabel = "FXYZ MES_01.LOG";
  row.RoomName = Sjis("雑談");
  row.LastCompaction = "99/12/31";
  row.Updated = MakeDateTime(2001, 1, 2);
  row.ClusterSize = 4096;
  row.RetainedBytes = 5000;
  row.FileSize = 50000;
  row.Path = path;
  return row;
}

}  // namespace

class SaveRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init();
  void cleanup();

  void neverIntoTheHostsFoldersAndNeverReplacingUnasked_data();
  void neverIntoTheHostsFoldersAndNeverReplacingUnasked();
  void opensOutsideTheHostsFoldersWithNoHostFileAsTheName_data();
  void opensOutsideTheHostsFoldersWithNoHostFileAsTheName();
  void listsWhatTheChosenTypeLists_data();
  void listsWhatTheChosenTypeLists();

 private:
  // The dialog of a command and the command that runs it.
  TTextSaveDialog* Dialog(const QString& name);
  void RunSave(const QString& name);
  // Runs the command with its dialog on screen; `steps` act on it, and
  // whatever they leave open is cancelled.
  void WithDialogOnScreen(const QString& name, const std::function<void(QFileDialog&)>& steps);

  std::unique_ptr<WindowFixture> fixture_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  SampleStore sample_;
};

void SaveRulesTest::init() {
  fixture_ = std::make_unique<WindowFixture>();
  sample_ = fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  form3_ = std::make_unique<TForm3>(ReportWindowSetup{fixture_->prompts, fixture_->clock}, &form);
  form4_ = std::make_unique<TForm4>(&form);
  form.UseReportWindows(form3_.get(), form4_.get());
  ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")), kFxyz);
  form3_->AddRows({Row(sample_.fxyz + "MES_01.LOG")});
  form3_->BitBtn3Click();
  MakeFolder(fixture_->dir / "out/");
  fixture_->prompts.AnswerSaveDialogs([](TTextSaveDialog& dialog) { return dialog.Execute(); });
}

void SaveRulesTest::cleanup() {
  fixture_->form->UseReportWindows(nullptr, nullptr);
  form3_.reset();
  form4_.reset();
  fixture_.reset();
}

TTextSaveDialog* SaveRulesTest::Dialog(const QString& name) {
  if (name == QStringLiteral("SaveDialog1")) return fixture_->form->findChild<TTextSaveDialog*>(name);
  if (name == QStringLiteral("TextSaveDialog1")) return form3_->TextSaveDialog1;
  return form3_->MapForm->SaveDialog;
}

void SaveRulesTest::RunSave(const QString& name) {
  if (name == QStringLiteral("SaveDialog1"))
    fixture_->form->findChild<QAction*>(QStringLiteral("SaveAs1"))->trigger();
  else if (name == QStringLiteral("TextSaveDialog1"))
    form3_->BitBtn2->click();
  else
    form3_->MapForm->SaveButton->click();
}

void SaveRulesTest::WithDialogOnScreen(const QString& name, const std::function<void(QFileDialog&)>& steps) {
  TTextSaveDialog* owner = Dialog(name);
  bool ran = false;
  WhenModalOpens(owner, [&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr || owner->Dialog() != dialog) return;
    ran = true;
    steps(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  RunSave(name);
  QVERIFY(ran);
}

void SaveRulesTest::neverIntoTheHostsFoldersAndNeverReplacingUnasked_data() {
  QTest::addColumn<QString>("dialog");
  QTest::newRow("main window") << "SaveDialog1";
  QTest::newRow("detail list") << "TextSaveDialog1";
  QTest::newRow("map") << "MapSaveDialog";
}

// Each name is typed and confirmed as with Enter; the log of the host's
// folders, named whole or by a new name beside it, is refused.
void SaveRulesTest::neverIntoTheHostsFoldersAndNeverReplacingUnasked() {
  QFETCH(QString, dialog);
  const std::map<std::string, std::string> hostFiles = FilesBelow(fixture_->store.HostFolder());
  const std::string old = fixture_->dir / "out/old.txt";
  WriteBytes(old, "the last report");
  fixture_->prompts.AnswerReplace(false);
  fixture_->prompts.AnswerReplace(true);
  const QStringList names = {FromNative(sample_.fxyz + "MES_01.LOG"), FromNative(sample_.fxyz + "report.txt"),
                             FromNative(fixture_->dir / "out/missing/report.txt"), FromNative(old), FromNative(old)};
  QList<bool> open;
  QString title;
  WithDialogOnScreen(dialog, [&](QFileDialog& shown) {
    title = shown.windowTitle();
    for (const QString& name : names) {
      NameField(shown)->setText(name);
      QMetaObject::invokeMethod(&shown, "accept");
      open << shown.isVisible();
      if (!shown.isVisible()) break;
    }
  });
  QCOMPARE(open, QList<bool>({true, true, true, true, false}));
  const QString hostFolders = QStringLiteral("message:Tarvello 97本体フォルダとログフォルダには保存できません");
  const QString replace =
      QStringLiteral("replace:") + title + QStringLiteral(":old.txt は既に存在します。\n上書きしますか？");
  const QStringList log = fixture_->prompts.Log();
  QCOMPARE(log.size(), 10);
  QCOMPARE(log.mid(0, 4), QStringList({"beep:default", hostFolders, "beep:default", hostFolders}));
  QCOMPARE(log[4], QStringLiteral("beep:default"));
  QVERIFY2(log[5].startsWith(QStringLiteral("message:") + names[2] + QStringLiteral(": ")), qPrintable(log[5]));
  QCOMPARE(log.mid(6), QStringList({"beep:exclamation", replace, "beep:exclamation", replace}));

  QVERIFY(ReadBytes(old) != "the last report");
  QVERIFY(FilesBelow(fixture_->store.HostFolder()) == hostFiles);
}

void SaveRulesTest::opensOutsideTheHostsFoldersWithNoHostFileAsTheName_data() {
  neverIntoTheHostsFoldersAndNeverReplacingUnasked_data();
}

// A host's log left as the dialog's last name (as the program once left it
// after replacing it) is not offered again.
void SaveRulesTest::opensOutsideTheHostsFoldersWithNoHostFileAsTheName() {
  QFETCH(QString, dialog);
  Dialog(dialog)->SetFilterIndex(dialog == QStringLiteral("MapSaveDialog") ? 1 : 3);
  Dialog(dialog)->SetFileName(sample_.fxyz + "MES_01.LOG");
  QString folder, name;
  WithDialogOnScreen(dialog, [&](QFileDialog& shown) {
    folder = shown.directory().absolutePath();
    name = NameField(shown)->text();
    NameField(shown)->setText(FromNative(fixture_->dir / "out/mine.LOG"));
    QMetaObject::invokeMethod(&shown, "accept");
  });
  QCOMPARE(folder + QLatin1Char('/'), FromNative(DocumentsFolder()));
  QCOMPARE(name, QString());

  // The next save opens where this one went, with its name.
  WithDialogOnScreen(dialog, [&](QFileDialog& shown) {
    folder = shown.directory().absolutePath();
    name = NameField(shown)->text();
  });
  QCOMPARE(folder, FromNative(fixture_->dir / "out"));
  if (dialog != QStringLiteral("MapSaveDialog")) QCOMPARE(name, QStringLiteral("mine.LOG"));
}

void SaveRulesTest::listsWhatTheChosenTypeLists_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("listed");
  QTest::newRow("map, SVG") << "MapSaveDialog" << 2 << "map.SVG";
  QTest::newRow("detail list, CSV") << "TextSaveDialog1" << 5 << "list.CSV";
}

// The last file saved was a .PNG (a .LOG) and the type chosen since is SVG
// (CSV): only the type's files are listed, and no other file is the name.
void SaveRulesTest::listsWhatTheChosenTypeLists() {
  QFETCH(QString, dialog);
  QFETCH(int, type);
  QFETCH(QString, listed);
  for (const char* name : {"map.PNG", "map.SVG", "list.CSV", "MES_11.LOG"})
    WriteBytes(fixture_->dir / "out/" + name, "x");
  Dialog(dialog)->SetFileName(fixture_->dir /
                              (dialog == QStringLiteral("MapSaveDialog") ? "out/map.PNG" : "out/MES_11.LOG"));
  Dialog(dialog)->SetFilterIndex(type);
  QStringList names;
  QString name;
  WithDialogOnScreen(dialog, [&](QFileDialog& shown) {
    QVERIFY(QTest::qWaitFor([&] { return Listed(shown) == QStringList({listed}); }, 3000));
    names = Listed(shown);
    name = NameField(shown)->text();
  });
  QCOMPARE(names, QStringList({listed}));
  QCOMPARE(name, QString());
}

QTEST_MAIN(SaveRulesTest)
#include "save_rules_test.moc"
