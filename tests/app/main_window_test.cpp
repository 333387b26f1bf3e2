// The main window's layout, hints, start-up and the settings file at exit.

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

#include "app/hint_text.h"
#include "fixtures/fixture_files.h"
#include "support/temp_dir.h"
#include "text/codec.h"
#include "widgets/hint_bar.h"
#include "widgets/path_label.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void controlsSitWhereTheFormPutsThem_data();
  void controlsSitWhereTheFormPutsThem();
  void windowHasFixedClientAreaAndCaption();
  void picturesAreTheStylesStandardIcons_data();
  void picturesAreTheStylesStandardIcons();
  void hintsSplitAtTheBar_data();
  void hintsSplitAtTheBar();
  void hintsReachTheStatusBar();
  void accessKeysRunTheirButtons_data();
  void accessKeysRunTheirButtons();
  void startUpListsTheSharedLogFolder();
  void longHostFolderShowsItsEnd();
  void longMenuHintIsReadWhole();
  void sortChoicesShowEveryCaptionAndButtonWhole();
  void startUpWithoutHostLeavesEverythingEmpty();
  void startUpWithoutGlobalDatTellsTheUserFirst();
  void firstRunOpensAtTheCornerAndCreatesTheSettings();
  void storedSettingsAreAppliedAndWrittenBackUnchanged();
  void unwritableSettingsAreReportedAndTheProgramEnds();

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

void MainWindowTest::controlsSitWhereTheFormPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  auto row = [](const char* name, QRect where, const QString& caption = {}) {
    QTest::newRow(name) << QString::fromLatin1(name) << where << caption;
  };
  row("BitBtn2", {8, 8, 73, 25}, QStringLiteral("閉じる(&C)"));
  row("ComboBox1", {88, 12, 121, 20});
  row("Label1", {224, 16, 95, 25}, QStringLiteral("Tarvello.EXEのﾊﾟｽ"));
  row("StaticText1", {328, 16, 225, 17});
  row("Button1", {560, 10, 84, 25}, QStringLiteral("&Tarvello 参照"));
  row("Panel1", {0, 40, 649, 305});
  row("Edit1", {4, 8, 189, 19});
  row("Button2", {192, 8, 21, 17}, QStringLiteral("..."));
  row("StaticText2", {224, 8, 121, 17});
  row("StaticText3", {352, 8, 281, 17});
  row("ListView1", {4, 24, 209, 237});
  row("ListView2", {216, 32, 433, 241});
  row("Panel2", {4, 260, 209, 17});
  row("BitBtn3", {8, 278, 201, 25}, QStringLiteral("詳細情報一括表示(&D)"));
  row("BitBtn1", {218, 278, 117, 25}, QStringLiteral("詳細情報表示(&I)"));
  row("RadioGroup2", {340, 274, 193, 29}, QStringLiteral("Sort &Type"));
  row("RadioGroup1", {536, 274, 105, 29}, QStringLiteral("Sort &Order"));
}

void MainWindowTest::controlsSitWhereTheFormPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  fixture_->Start();
  auto* control = fixture_->Find<QWidget>(name);
  QVERIFY(control != nullptr);
  if (name == QStringLiteral("Label1")) {
    // A label grows with its caption.
    QCOMPARE(control->pos(), geometry.topLeft());
    QVERIFY(control->width() >= geometry.width());
    QVERIFY(control->geometry().right() < fixture_->Find<QWidget>(QStringLiteral("StaticText1"))->x());
  } else {
    QCOMPARE(control->geometry(), geometry);
  }
  if (caption.isEmpty()) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
  if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
  if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), caption);
}

void MainWindowTest::picturesAreTheStylesStandardIcons_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("standard");  // -1: no picture
  const QList<QPair<const char*, int>> pictures{
      {"TarvelloEXE1", QStyle::SP_DirOpenIcon},
      {"I1", QStyle::SP_FileDialogInfoView},
      {"N4", QStyle::SP_FileDialogDetailedView},
      {"SaveAs1", QStyle::SP_DialogSaveButton},
      {"A1", QStyle::SP_DriveHDIcon},
      {"J1", QStyle::SP_FileDialogContentsView},
      {"Exit1", -1},
      {"TessikTXT1", QStyle::SP_FileIcon},
      {"Version1", QStyle::SP_MessageBoxInformation},
      {"BitBtn2", QStyle::SP_DialogCloseButton},
      {"BitBtn3", QStyle::SP_FileDialogDetailedView},
      {"BitBtn1", QStyle::SP_FileDialogInfoView},
  };
  for (const auto& [name, standard] : pictures) QTest::newRow(name) << QString::fromLatin1(name) << standard;
}

// The menu's pictures and the buttons' glyphs, looked up when first drawn,
// are drawn as the style's own.
void MainWindowTest::picturesAreTheStylesStandardIcons() {
  QFETCH(QString, name);
  QFETCH(int, standard);
  fixture_->Start();
  QIcon icon;
  if (auto* item = fixture_->Find<QAction>(name))
    icon = item->icon();
  else
    icon = fixture_->Find<QPushButton>(name)->icon();
  if (standard < 0) {
    QVERIFY(icon.isNull());
    return;
  }
  QVERIFY(!icon.isNull());
  const QIcon expected = QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(standard));
  for (int side : {16, 24}) {
    const QImage drawn = icon.pixmap(side).toImage();
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, expected.pixmap(side).toImage());
    QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
  }
}

void MainWindowTest::windowHasFixedClientAreaAndCaption() {
  TForm1& form = fixture_->Start();
  QCOMPARE(form.windowTitle(), QStringLiteral("Tarvello 97のﾛｸﾞのｺﾝﾊﾟｸﾄ化を支援するﾂｰﾙ"));
  QCOMPARE(form.centralWidget()->height() + form.statusBar()->height(), 363);
  QCOMPARE(form.centralWidget()->width(), 650);
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

  auto* choice = fixture_->Find<QComboBox>(QStringLiteral("ComboBox1"));
  QCOMPARE(choice->count(), 2);
  QCOMPARE(choice->itemText(0), QStringLiteral("共有ログフォルダ"));
  QCOMPARE(choice->itemText(1), QStringLiteral("個人ログフォルダ"));
  auto* rooms = fixture_->Find<QTreeWidget>(QStringLiteral("ListView2"));
  QStringList headers;
  for (int column = 0; column < rooms->columnCount(); ++column) headers << rooms->headerItem()->text(column);
  QCOMPARE(headers, (QStringList{QStringLiteral("ﾌｧｲﾙ名"), QStringLiteral("会議室名"), QStringLiteral("ｺﾝﾊﾟｸﾄ化"),
                                 QStringLiteral("最終更新")}));
  QCOMPARE(rooms->columnWidth(1), 220);

  QStringList items;
  for (QAction* menu : form.menuBar()->actions()) {
    items << menu->text();
    for (QAction* item : menu->menu()->actions())
      if (!item->isSeparator()) items << item->objectName() + QLatin1Char('=') + item->text();
  }
  QCOMPARE(items, (QStringList{QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("TarvelloEXE1=&Tarvello.EXEの本体パス取得"),
                               QStringLiteral("I1=詳細情報表示(&I)"), QStringLiteral("N4=詳細情報の一括表示"),
                               QStringLiteral("SaveAs1=名前を付けて保存(&S)"), QStringLiteral("A1=情報の一括保存(&A)"),
                               QStringLiteral("J1=詳細情報の一括表示/保存(&J)"), QStringLiteral("Exit1=終了(&X)"),
                               QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStringLiteral("TessikTXT1=&Tessik.TXTの表示"),
                               QStringLiteral("Version1=&Version")}));
}

void MainWindowTest::hintsSplitAtTheBar_data() {
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QString>("tooltip");
  QTest::addColumn<QString>("status");
  // clang-format off
  QTest::newRow("both parts") << "short|long" << "short" << "long";
  QTest::newRow("no bar") << "both" << "both" << "both";
  QTest::newRow("empty tail") << "tip|" << "tip" << "";
  QTest::newRow("second bar kept") << "a|b|c" << "a" << "b|c";
  // clang-format on
}

void MainWindowTest::hintsSplitAtTheBar() {
  QFETCH(QString, hint);
  QFETCH(QString, tooltip);
  QFETCH(QString, status);
  HintParts parts = SplitHint(hint);
  QCOMPARE(parts.tooltip, tooltip);
  QCOMPARE(parts.status, status);
}

void MainWindowTest::hintsReachTheStatusBar() {
  TForm1& form = fixture_->Start();
  auto* button = fixture_->Find<QPushButton>(QStringLiteral("Button1"));
  QStatusTipEvent tip(button->statusTip());
  QApplication::sendEvent(button, &tip);
  QCOMPARE(fixture_->StatusText(), QStringLiteral("Tarvello本体のﾊﾟｽ／ﾌｫﾙﾀﾞｰをﾂﾘｰﾋﾞｭｰで参照選択"));

  auto* item = form.findChild<QAction*>(QStringLiteral("Version1"));
  item->showStatusText(form.menuBar());
  QCOMPARE(fixture_->StatusText(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報表示"));
}

void MainWindowTest::accessKeysRunTheirButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QStringList>("prompts");
  // "&Tarvello 参照" and "Sort &Type" share their key: the button, which
  // comes first on the form, takes it.
  // clang-format off
  QTest::newRow("Alt+T") << int(Qt::Key_T) << QStringList{QStringLiteral("browse:フォルダの選択")};
  QTest::newRow("Alt+D") << int(Qt::Key_D)
                         << QStringList{"beep:exclamation", QStringLiteral("message:フォーラムが選択されていません")};
  // clang-format on
}

// Every press runs the button, not only the first one.
void MainWindowTest::accessKeysRunTheirButtons() {
  QFETCH(int, key);
  QFETCH(QStringList, prompts);
  fixture_->registry.installed = false;
  TForm1& form = fixture_->Start();
  form.activateWindow();
  for (int press = 0; press < 2; ++press) {
    fixture_->prompts.ClearLog();
    QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(fixture_->prompts.Log(), prompts);
  }
}

void MainWindowTest::startUpListsTheSharedLogFolder() {
  fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  QCOMPARE(form.HostFolder(), fixture_->store.HostFolder());
  QCOMPARE(form.LogFolder(), fixture_->store.LogFolder());
  QCOMPARE(form.SharedLogFolder(), fixture_->store.LogFolder());
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText1"))->text(), FromUtf8(fixture_->store.HostFolder()));

  auto* forums = fixture_->Find<QTreeWidget>(QStringLiteral("ListView1"));
  QCOMPARE(forums->headerItem()->text(0), QStringLiteral("GoCommand↓"));
  QCOMPARE(Column(forums, 0), (QStringList{"FABC", "FXYZ", "PATIO"}));
  QCOMPARE(Column(forums, 1), (QStringList{QStringLiteral("FABC ＡＢＣフォーラム"),
                                           QStringLiteral("ＸＹＺフォーラム（FXYZ） "), QStringLiteral("Garden")}));
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   3 Forum/Patio"));
  QVERIFY(form.ForumChangeEnabled());
  QCOMPARE(fixture_->Find<QTreeWidget>(QStringLiteral("ListView2"))->topLevelItemCount(), 0);
  QCOMPARE(fixture_->Find<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), 0);
  for (const char* group : {"RadioGroup1", "RadioGroup2"}) {
    auto* box = fixture_->Find<QGroupBox>(QString::fromLatin1(group));
    QVERIFY(box->findChildren<QRadioButton*>().at(0)->isChecked());
  }
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

// The host folder field shows the end of a long folder, the informative
// part, and the whole folder in its tooltip.
void MainWindowTest::longHostFolderShowsItsEnd() {
  fixture_->registry.installed = false;
  std::string folder = fixture_->dir / "a folder with a rather long name/and another one below it/TARVELLO97/";
  fixtures::MakeFolders(folder);
  TForm1& form = fixture_->Start();
  fixture_->prompts.AnswerFolder(FromUtf8(folder));
  form.Button1Click();
  auto* field = qobject_cast<TPathLabel*>(fixture_->Find<QLabel>(QStringLiteral("StaticText1")));
  QVERIFY(field != nullptr);
  QCOMPARE(field->text(), FromUtf8(folder));
  QVERIFY(field->ShownText().startsWith(QChar(0x2026)));
  QVERIFY(field->ShownText().endsWith(QStringLiteral("/TARVELLO97/")));
  QCOMPARE(field->TooltipText(), FromUtf8(folder));
  QCOMPARE(field->statusTip(), QStringLiteral("Tarvello.EXEのあるﾌｫﾙﾀﾞ"));
}

// The longest menu hint is wider than the status bar: it is drawn narrower,
// not cut at the bar's edge.
void MainWindowTest::longMenuHintIsReadWhole() {
  fixture_->registry.installed = false;
  TForm1& form = fixture_->Start();
  auto* item = form.findChild<QAction*>(QStringLiteral("J1"));
  item->showStatusText(form.menuBar());
  auto* bar = qobject_cast<THintBar*>(form.statusBar());
  QVERIFY(bar != nullptr);
  QCOMPARE(bar->currentMessage(), item->statusTip());
  const THintBar::Fitted fitted = bar->FittedMessage();
  QCOMPARE(fitted.text, item->statusTip());
  QVERIFY(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text) <= bar->MessageRect().width());
}

void MainWindowTest::sortChoicesShowEveryCaptionAndButtonWhole() {
  fixture_->registry.installed = false;
  fixture_->Start();
  for (const char* group : {"RadioGroup1", "RadioGroup2"})
    QCOMPARE(RadioGroupFault(fixture_->Find<QWidget>(QString::fromLatin1(group))), QString());
}

void MainWindowTest::startUpWithoutHostLeavesEverythingEmpty() {
  fixture_->WriteSampleStore();
  fixture_->registry.installed = false;
  TForm1& form = fixture_->Start();
  QVERIFY(form.HostFolder().empty());
  QVERIFY(form.LogFolder().empty());
  QVERIFY(form.SharedLogFolder().empty());
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText1"))->text(), QString());
  QCOMPARE(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1"))->topLevelItemCount(), 0);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   0 Forum/Patio"));
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void MainWindowTest::startUpWithoutGlobalDatTellsTheUserFirst() {
  fixture_->store.WriteFlist({"FABC name"});
  fixture_->form = std::make_unique<TForm1>(
      MainWindowSetup{fixture_->prompts, *fixture_->platform, fixture_->executableFolder, fixture_->settingsPath});
  QVERIFY(!fixture_->form->isVisible());
  QCOMPARE(fixture_->prompts.Log(),
           (QStringList{"beep:default",
                        QStringLiteral("message:指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません")}));
  QCOMPARE(fixture_->form->HostFolder(), fixture_->store.HostFolder());
  QVERIFY(fixture_->form->LogFolder().empty());
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   0 checked /   0 Forum/Patio"));
}

void MainWindowTest::firstRunOpensAtTheCornerAndCreatesTheSettings() {
  fixture_->registry.installed = false;
  TForm1& form = fixture_->Start();
  QCOMPARE(form.pos(), QPoint(0, 0));
  QCOMPARE(fixture_->Find<QLineEdit>(QStringLiteral("Edit1"))->text(), QString());
  fixture_->Finish();
  QCOMPARE(QString::fromStdString(ReadBytes(fixture_->settingsPath)),
           QStringLiteral("[POS]\r\nTOP=0\r\nLEFT=0\r\n\r\n[LOGFOLDER]\r\nPERSONAL=\r\n"));
}

void MainWindowTest::storedSettingsAreAppliedAndWrittenBackUnchanged() {
  std::string personal = Sjis("/ログ/個人");
  WriteBytes(fixture_->settingsPath, "[POS]\r\nTOP=25\r\nLEFT=3000\r\n[LOGFOLDER]\r\nPERSONAL=" + personal + "\r\n");
  TForm1& form = fixture_->Start();
  QCOMPARE(form.pos(), QPoint(3000, 25));
  QCOMPARE(fixture_->Find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("/ログ/個人"));
  QCOMPARE(fixture_->Find<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), 0);
  fixture_->Finish();
  QCOMPARE(ReadBytes(fixture_->settingsPath),
           "[POS]\r\nTOP=25\r\nLEFT=3000\r\n[LOGFOLDER]\r\nPERSONAL=" + personal + "\r\n");
}

void MainWindowTest::unwritableSettingsAreReportedAndTheProgramEnds() {
  WriteBytes(fixture_->dir / "blocked", "a file, not a folder");
  fixture_->settingsPath = fixture_->dir / "blocked/Tessik.INI";
  fixture_->registry.installed = false;
  fixture_->Start();
  fixture_->Finish();
  QCOMPARE(fixture_->prompts.Log(), QStringList{QStringLiteral("error:") + FromUtf8(fixture_->settingsPath) +
                                                QStringLiteral(" に書き込めません")});
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
