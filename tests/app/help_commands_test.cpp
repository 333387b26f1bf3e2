// The version message, the exit command, the help file command with its
// open dialog, and the help file read against the program.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/space_map_window.h"

#include "tessik_version.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

class HelpCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->registry.installed = false;
  }
  void cleanup() { fixture_.reset(); }

  void versionNamesTheProgram();
  void exitAndCloseButtonEndTheProgram();
  void presentHelpFileOpensWithoutQuestion();
  void missingHelpFileAsksFirst_data();
  void missingHelpFileAsksFirst();
  void fileTypeSetsTheDefaultExtension();
  void openDialogIsMadeWhenFirstNeededAndKept();
  void installedProgramReadsTheHelpFromItsDocumentationFolder();
  void helpFileNamesTheControlsAsTheyShow();

 private:
  void Trigger(const char* item) { fixture_->form->findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
  QString HelpPath() const { return FromUtf8(fixture_->executableFolder) + QStringLiteral("Tessik.TXT"); }

  std::unique_ptr<WindowFixture> fixture_;
};

void HelpCommandsTest::versionNamesTheProgram() {
  fixture_->Start();
  Trigger("Version1");
  QCOMPARE(fixture_->prompts.Log().size(), 1);
  QVERIFY(fixture_->prompts.Log().front().startsWith(QStringLiteral("message:Tessik Version ")));
  QVERIFY(fixture_->prompts.Log().front().startsWith(QStringLiteral("message:Tessik Version " TESSIK_VERSION "\n")));
}

void HelpCommandsTest::exitAndCloseButtonEndTheProgram() {
  TForm1& form = fixture_->Start();
  Trigger("Exit1");
  QVERIFY(!form.isVisible());

  form.show();
  QTest::mouseClick(fixture_->Find<QPushButton>(QStringLiteral("BitBtn2")), Qt::LeftButton);
  QVERIFY(!form.isVisible());
}

void HelpCommandsTest::presentHelpFileOpensWithoutQuestion() {
  WriteBytes(fixture_->executableFolder + "Tessik.TXT", "help");
  fixture_->Start();
  Trigger("TessikTXT1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{QStringLiteral("open:") + HelpPath()});
}

void HelpCommandsTest::missingHelpFileAsksFirst_data() {
  QTest::addColumn<bool>("search");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QStringList>("after");  // the prompts after the question
  // clang-format off
  QTest::newRow("no") << false << "" << QStringList();
  QTest::newRow("yes, cancelled") << true << "" << QStringList{"open-dialog:{B}"};
  QTest::newRow("yes, chosen") << true << "/docs/help.txt" << QStringList{"open-dialog:{B}", "open:/docs/help.txt"};
  // clang-format on
}

void HelpCommandsTest::missingHelpFileAsksFirst() {
  QFETCH(bool, search);
  QFETCH(QString, chosen);
  QFETCH(QStringList, after);
  fixture_->Start();
  fixture_->prompts.AnswerConfirmation(search);
  if (!chosen.isEmpty()) fixture_->prompts.AnswerOpenDialog(chosen);
  Trigger("TessikTXT1");

  QStringList expected{"beep:question", QStringLiteral("confirm:警告:") + HelpPath() +
                                            QStringLiteral("が見つかりません\n自分でTessik.TXTを探しますか？")};
  QString binFolder = FromUtf8(fixture_->executableFolder).chopped(1);
  for (QString line : after) expected << line.replace(QStringLiteral("{B}"), binFolder);
  QCOMPARE(fixture_->prompts.Log(), expected);
}

void HelpCommandsTest::fileTypeSetsTheDefaultExtension() {
  fixture_->Start();
  QStringList suffixes;
  fixture_->prompts.AnswerConfirmation(true);
  fixture_->prompts.WhileOpenDialog([&](QFileDialog& dialog) {
    // Shown as written ("Text(*.TXT)", "全てのファイル(*.*)"); "*.*" matches every name.
    QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
    QCOMPARE(dialog.nameFilters(), (QStringList{"Text(*.TXT) (*.TXT)", QStringLiteral("全てのファイル(*.*) (*)")}));
    for (int type : {1, 0}) {
      emit dialog.filterSelected(dialog.nameFilters().at(type));
      suffixes << dialog.defaultSuffix();
    }
  });
  Trigger("TessikTXT1");
  QCOMPARE(suffixes, (QStringList{"", "TXT"}));
}

// The open dialog is made when the help command first needs it, and the
// same dialog, with the type the user chose, opens the next time.
void HelpCommandsTest::openDialogIsMadeWhenFirstNeededAndKept() {
  fixture_->Start();
  QVERIFY(fixture_->Find<QFileDialog>(QStringLiteral("OpenDialog1")) == nullptr);
  QList<QFileDialog*> opened;
  QStringList suffixes;
  fixture_->prompts.WhileOpenDialog([&](QFileDialog& dialog) {
    opened << &dialog;
    suffixes << dialog.defaultSuffix();
    emit dialog.filterSelected(dialog.nameFilters().at(1));
  });
  for (int i = 0; i < 2; ++i) {
    fixture_->prompts.AnswerConfirmation(true);
    Trigger("TessikTXT1");
  }
  QCOMPARE(opened.size(), 2);
  QCOMPARE(opened[0], fixture_->Find<QFileDialog>(QStringLiteral("OpenDialog1")));
  QCOMPARE(opened[1], opened[0]);
  QCOMPARE(suffixes, (QStringList{"TXT", ""}));
}

// An installed program's help file is in the prefix's documentation folder,
// not beside the executable; the question and the open dialog name that folder.
void HelpCommandsTest::installedProgramReadsTheHelpFromItsDocumentationFolder() {
  fixture_->helpFolder = fixture_->dir / "share/doc/tessik/";
  MakeFolder(fixture_->helpFolder);
  WriteBytes(fixture_->executableFolder + "Tessik.TXT", "not this one");
  fixture_->Start();
  fixture_->prompts.AnswerConfirmation(true);
  Trigger("TessikTXT1");
  QString docs = FromUtf8(fixture_->helpFolder);
  QCOMPARE(fixture_->prompts.Log(),
           (QStringList{"beep:question",
                        QStringLiteral("confirm:警告:") + docs +
                            QStringLiteral("Tessik.TXTが見つかりません\n自分でTessik.TXTを探しますか？"),
                        QStringLiteral("open-dialog:") + docs.chopped(1)}));

  WriteBytes(fixture_->helpFolder + "Tessik.TXT", "help");
  fixture_->prompts.ClearLog();
  Trigger("TessikTXT1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{QStringLiteral("open:") + docs + QStringLiteral("Tessik.TXT")});
}

// Every button, menu and menu item of the windows is named in the help as it
// shows on screen: an access key as the letter alone, "閉じる(C)", never the
// "&" of its caption.
void HelpCommandsTest::helpFileNamesTheControlsAsTheyShow() {
  QFile file(QStringLiteral(TESSIK_HELP_FILE));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(file.readAll());
  QVERIFY2(!help.contains(QStringLiteral("(&")), "a caption with its \"&\"");

  TForm1& form = fixture_->Start();
  TForm3 list(ReportWindowSetup{fixture_->prompts, fixture_->clock}, &form);
  TForm4 conditions(&form);
  list.BitBtn3Click();
  QStringList captions;
  for (QWidget* window : std::initializer_list<QWidget*>{&form, &list, list.MapForm, &conditions}) {
    // Its own controls, not those of the dialogs it owns.
    for (const QAbstractButton* button : window->findChildren<QPushButton*>())
      if (button->window() == window) captions << button->text();
    for (const QCheckBox* box : window->findChildren<QCheckBox*>())
      if (box->window() == window) captions << box->text();
  }
  for (const QAction* menu : form.menuBar()->actions()) {
    captions << menu->text();
    for (const QAction* item : menu->menu()->actions()) captions << item->text();
  }
  QStringList missing;
  for (QString caption : captions) {
    caption.remove(QLatin1Char('&')).remove(QLatin1Char('\n'));
    if (!caption.isEmpty() && !help.contains(caption)) missing << caption;
  }
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
  list.MapForm->close();
}

QTEST_MAIN(HelpCommandsTest)
#include "help_commands_test.moc"
