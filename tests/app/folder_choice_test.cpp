// The host browse, the shared or personal log folder, and the personal
// folder's browse button, as the main window passes them on and shows them.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

const QString kBrowse = QStringLiteral("browse:フォルダの選択");

fixtures::StoreBuilder OtherHost(const TempDir& dir, bool withGlobalDat = true) {
  return testing::OtherHost(dir / "other/", withGlobalDat);
}

std::string PersonalFolder(const TempDir& dir) { return testing::PersonalFolder(dir / "drive_c/"); }

QString WithoutSeparator(const std::string& folder) {
  QString text = FromUtf8(folder);
  return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
}

}  // namespace

class FolderChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->WriteSampleStore();
  }
  void cleanup() { fixture_.reset(); }

  void cancelledHostBrowseOnlyRecounts();
  void chosenHostBecomesTheSharedLogFolder();
  void chosenHostWithoutGlobalDatEmptiesTheForums();
  void chosenHostWithUnreachableLogFolderEmptiesBothLists();
  void personalLogFolderChoice_data();
  void personalLogFolderChoice();
  void sharedChoiceWithoutSharedFolderEmptiesBothLists();
  void personalFolderButtonOnlyFillsTheField();

 private:
  QTreeWidget* Forums() const { return fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")); }
  QTreeWidget* Rooms() const { return fixture_->Find<QTreeWidget>(QStringLiteral("ListView2")); }
  QComboBox* Choice() const { return fixture_->Find<QComboBox>(QStringLiteral("ComboBox1")); }
  QLineEdit* Personal() const { return fixture_->Find<QLineEdit>(QStringLiteral("Edit1")); }
  void Choose(int item) {
    Choice()->setFocus();
    QTest::keyClick(Choice(), item == 0 ? Qt::Key_Up : Qt::Key_Down);
  }
  void ClickButton(const char* name) {
    QTest::mouseClick(fixture_->Find<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
  }

  std::unique_ptr<WindowFixture> fixture_;
};

void FolderChoiceTest::cancelledHostBrowseOnlyRecounts() {
  TForm1& form = fixture_->Start();
  ClickButton("Button1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{kBrowse});
  QCOMPARE(form.HostFolder(), fixture_->store.HostFolder());
  QCOMPARE(Column(Forums(), 0), (QStringList{"FABC", "FXYZ", "PATIO"}));
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   3 Forum/Patio"));
}

void FolderChoiceTest::chosenHostBecomesTheSharedLogFolder() {
  fixtures::StoreBuilder other = OtherHost(fixture_->dir);
  TForm1& form = fixture_->Start();
  Personal()->setText(FromUtf8(PersonalFolder(fixture_->dir)));
  Choose(1);
  QCOMPARE(Column(Forums(), 0), QStringList{"FMINE"});

  // From the menu, while the personal log folder is chosen.
  fixture_->prompts.AnswerFolder(WithoutSeparator(other.HostFolder()));
  form.findChild<QAction*>(QStringLiteral("TarvelloEXE1"))->trigger();
  QCOMPARE(form.HostFolder(), other.HostFolder());
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText1"))->text(), FromUtf8(other.HostFolder()));
  QCOMPARE(form.LogFolder(), other.LogFolder());
  QCOMPARE(form.SharedLogFolder(), other.LogFolder());
  QCOMPARE(Column(Forums(), 0), QStringList{"FNEW"});
  QCOMPARE(Choice()->currentIndex(), 1);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   1 Forum/Patio"));

  Choose(0);
  QCOMPARE(Column(Forums(), 0), QStringList{"FNEW"});
  QCOMPARE(fixture_->prompts.Log(), QStringList{kBrowse});
}

void FolderChoiceTest::chosenHostWithoutGlobalDatEmptiesTheForums() {
  fixtures::StoreBuilder other = OtherHost(fixture_->dir, false);
  TForm1& form = fixture_->Start();
  ClickRow(Forums(), 1);
  QCOMPARE(Rooms()->topLevelItemCount(), 3);

  fixture_->prompts.AnswerFolder(FromUtf8(other.HostFolder()));
  ClickButton("Button1");
  QCOMPARE(fixture_->prompts.Log(),
           (QStringList{kBrowse, "beep:default",
                        QStringLiteral("message:指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません")}));
  QCOMPARE(form.HostFolder(), other.HostFolder());
  QVERIFY(form.LogFolder().empty());
  QCOMPARE(Forums()->topLevelItemCount(), 0);
  QCOMPARE(Rooms()->topLevelItemCount(), 3);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   0 Forum/Patio"));
}

void FolderChoiceTest::chosenHostWithUnreachableLogFolderEmptiesBothLists() {
  fixtures::StoreBuilder other = OtherHost(fixture_->dir, false);
  other.WriteGlobalDat("X:\\NOWHERE\\LOG\\");
  TForm1& form = fixture_->Start();
  ClickRow(Forums(), 1);
  QCOMPARE(Rooms()->topLevelItemCount(), 3);

  fixture_->prompts.AnswerFolder(FromUtf8(other.HostFolder()));
  ClickButton("Button1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{kBrowse});
  QVERIFY(form.LogFolder().empty());
  QCOMPARE(Forums()->topLevelItemCount(), 0);
  QCOMPARE(Rooms()->topLevelItemCount(), 0);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   0 Forum/Patio"));
}

void FolderChoiceTest::personalLogFolderChoice_data() {
  QTest::addColumn<QString>("typed");    // "{P}" stands for the personal log folder
  QTest::addColumn<QString>("browsed");  // the folder browser's answer; empty: cancel
  QTest::addColumn<QStringList>("prompts");
  QTest::addColumn<int>("choice");
  QTest::addColumn<QStringList>("forums");
  QTest::addColumn<QString>("field");

  const QStringList shared{"FABC", "FXYZ", "PATIO"};
  const QStringList mine{"FMINE"};
  const QString missing = QStringLiteral("message:指定された個人ログフォルダがみつかりません");
  const QString askFolder = QStringLiteral("message:個人ログフォルダを指定してください");
  // clang-format off
  QTest::newRow("existing folder") << "{P}/" << "" << QStringList() << 1 << mine << "{P}/";
  QTest::newRow("no such folder") << "{P}/nothing" << "" << QStringList{"beep:default", missing} << 0 << shared
                                  << "{P}/nothing";
  QTest::newRow("empty, browsed") << "" << "{P}" << QStringList{"beep:default", askFolder, kBrowse} << 1 << mine
                                  << "{P}/";
  QTest::newRow("empty, cancelled") << "" << "" << QStringList{"beep:default", askFolder, kBrowse} << 0 << shared
                                    << "";
  // clang-format on
}

void FolderChoiceTest::personalLogFolderChoice() {
  QFETCH(QString, typed);
  QFETCH(QString, browsed);
  QFETCH(QStringList, prompts);
  QFETCH(int, choice);
  QFETCH(QStringList, forums);
  QFETCH(QString, field);
  const QString personal = WithoutSeparator(PersonalFolder(fixture_->dir));
  auto fill = [&](QString text) { return text.replace(QStringLiteral("{P}"), personal); };

  TForm1& form = fixture_->Start();
  Personal()->setText(fill(typed));
  if (!browsed.isEmpty()) fixture_->prompts.AnswerFolder(fill(browsed));
  Choose(1);

  QCOMPARE(fixture_->prompts.Log(), prompts);
  QCOMPARE(Choice()->currentIndex(), choice);
  QCOMPARE(Column(Forums(), 0), forums);
  QCOMPARE(Personal()->text(), fill(field));
  QCOMPARE(form.LogFolder(), choice == 1 ? (personal + "/").toStdString() : fixture_->store.LogFolder());
}

void FolderChoiceTest::sharedChoiceWithoutSharedFolderEmptiesBothLists() {
  fixture_->registry.installed = false;
  TForm1& form = fixture_->Start();
  Personal()->setText(FromUtf8(PersonalFolder(fixture_->dir)));
  Choose(1);
  ClickRow(Forums(), 0);
  QCOMPARE(Rooms()->topLevelItemCount(), 1);

  Choose(0);
  QVERIFY(form.LogFolder().empty());
  QCOMPARE(Forums()->topLevelItemCount(), 0);
  QCOMPARE(Rooms()->topLevelItemCount(), 0);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   0 Forum/Patio"));
}

void FolderChoiceTest::personalFolderButtonOnlyFillsTheField() {
  TForm1& form = fixture_->Start();
  const std::string personal = PersonalFolder(fixture_->dir);
  Personal()->setText(FromUtf8(personal));
  Choose(1);
  std::string other = fixture_->dir / "elsewhere/";
  MakeFolder(other);

  fixture_->prompts.AnswerFolder(FromUtf8(other));
  ClickButton("Button2");
  QCOMPARE(Personal()->text(), FromUtf8(other));
  QCOMPARE(form.LogFolder(), personal);
  QCOMPARE(Column(Forums(), 0), QStringList{"FMINE"});

  // A cancel keeps the field; the browser opened at its folder.
  ClickButton("Button2");
  QCOMPARE(Personal()->text(), FromUtf8(other));
  QCOMPARE(fixture_->prompts.Log(), (QStringList{kBrowse, kBrowse}));
  QCOMPARE(fixture_->prompts.BrowseStarts(), QStringList({FromUtf8(personal), FromUtf8(other)}));
}

QTEST_MAIN(FolderChoiceTest)
#include "folder_choice_test.moc"
