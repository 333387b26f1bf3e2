// The file dialogs with preview: the type list and its extension rule, the
// preview text, and whole runs of the dialogs driven by keys and clicks.

#include "text/codec.h"
#include "widgets/file_filter.h"
#include "widgets/text_open_dialog.h"
#include "widgets/text_preview.h"
#include "widgets/widget_error_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace tessik;

namespace {

// The type list of the program's report dialogs.
const std::string kReportFilter =
    Sjis("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.txt|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*");

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QLineEdit* NameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QComboBox* TypeList(QFileDialog& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }

// Runs the dialog; `steps` act on it once it is on screen, and whatever they
// leave open is cancelled.
bool RunWith(TEnhOpenDialog& owner, std::function<void(QFileDialog&)> steps) {
  owner.OnShow = [&owner, steps](QObject*) {
    QTimer::singleShot(0, [&owner, steps] {
      QFileDialog* dialog = owner.Dialog();
      if (!dialog) return;
      steps(*dialog);
      if (owner.Dialog() && owner.Dialog()->isVisible()) owner.Dialog()->reject();
    });
  };
  return owner.Execute();
}

// Clicks the file's row in whichever view the dialog shows.
bool ClickFile(QFileDialog& dialog, const QString& path) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  QAbstractItemView* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!view->isVisible()) view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!model || !view) return false;
  QModelIndex index;
  QRect row;
  if (!QTest::qWaitFor([&] {
        index = model->index(path);
        row = view->visualRect(index);
        return index.isValid() && row.isValid();
      }))
    return false;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
  return true;
}

// The names the dialog lists in its folder, sorted.
QStringList Listed(QFileDialog& dialog) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  QStringList names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names << view->model()->index(row, 0, root).data().toString();
  names.sort();
  return names;
}

// Whether the listing comes to be `names` (the folder is read in the background).
bool ListsThen(QFileDialog& dialog, const QStringList& names) {
  return QTest::qWaitFor([&] { return Listed(dialog) == names; }, 3000);
}

}  // namespace

class TextDialogsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  QStringList errors_;

  QString Path(const QString& name) const { return folder_.filePath(name); }

 private slots:
  void initTestCase() {
    // The file dialog keeps its own view state; not in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
    QVERIFY(WriteFile(Path("room.txt"), Sjis("会議室\r\n二行目\nthird\rfourth\r\n").c_str()));
    QVERIFY(WriteFile(Path("big.txt"), QByteArray(1025, 'x')));
    QVERIFY(QDir(folder_.path()).mkdir("sub"));
    SetWidgetErrorReport([this](QWidget*, const QString& text) { errors_ << text; });
  }
  void cleanupTestCase() { SetWidgetErrorReport({}); }

  void ListsTheTypes() {
    QCOMPARE(DialogNameFilters(kReportFilter),
             QStringList({QString::fromUtf8("ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.txt)"), QString::fromUtf8("ﾘｽﾄﾌｧｲﾙ(*.LST) (*.LST)"),
                          QString::fromUtf8("ﾛｸﾞﾌｧｲﾙ(*.LOG) (*.Log)"), QString::fromUtf8("全てのﾌｧｲﾙ(*.*) (*)")}));
    QCOMPARE(DialogNameFilters(Sjis("文書|*.txt;*.doc|Text(*.TXT;*.LOG)|*.TXT;*.LOG")),
             QStringList({QString::fromUtf8("文書 (*.txt *.doc) (*.txt *.doc)"), "Text(*.TXT *.LOG) (*.TXT *.LOG)"}));
  }

  void FindsTheExtensionOfAType_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("extension");
    const QString report = QString::fromStdString(Cp932ToUtf8(kReportFilter));
    // clang-format off
    QTest::newRow("first type") << report << 1 << true << ".txt";
    QTest::newRow("all files") << report << 4 << true << ".*";
    QTest::newRow("beyond the list") << report << 5 << false << "";
    QTest::newRow("first of several patterns") << "Docs|*.DOC;*.TXT" << 1 << true << ".DOC";
    QTest::newRow("pattern without point") << "All|*" << 1 << true << "";
    QTest::newRow("no patterns") << "Lonely" << 1 << false << "";
    // clang-format on
  }
  void FindsTheExtensionOfAType() {
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(bool, found);
    QFETCH(QString, extension);
    const auto result = TypeExtension(Utf8ToCp932(filter.toStdString()), index);
    QCOMPARE(result.has_value(), found);
    if (found) QCOMPARE(QString::fromStdString(*result), extension);
  }

  // A "|" that is the second byte of a double-byte character still counts:
  // "ポ" is 83 7C.
  void SearchesTheFilterByteByByte() {
    const std::string filter = Sjis("ポ") + "|*.A|B|*.B";
    QCOMPARE(TypeExtension(filter, 1), std::optional<std::string>(""));
    // The list itself is split character by character.
    QCOMPARE(DialogNameFilters(filter), QStringList({QString::fromUtf8("ポ (*.A) (*.A)"), "B (*.B) (*.B)"}));
  }

  void ChangesTheExtensionOfAName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("changed");
    // clang-format off
    QTest::newRow("replaced") << "report.txt" << ".*" << "report.*";
    QTest::newRow("appended") << "report" << ".LST" << "report.LST";
    QTest::newRow("removed") << "report.txt" << "" << "report";
    QTest::newRow("last dot only") << "a.b.txt" << ".LOG" << "a.b.LOG";
    QTest::newRow("dot in the folder") << "/tmp/x.d/report" << ".TXT" << "/tmp/x.d/report.TXT";
    // clang-format on
  }
  void ChangesTheExtensionOfAName() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, changed);
    QCOMPARE(ChangeFileExtension(name, extension), changed);
  }

  void PreviewText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("line ends") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd";
    QTest::newRow("zero byte ends") << QByteArray("ab\0cd", 5) << "ab";
    QTest::newRow("shift-jis") << QByteArray(Sjis("会議室ｶﾅ").c_str()) << QString::fromUtf8("会議室ｶﾅ");
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\nb") << "a\n\nb";
    QTest::newRow("utf-8") << QByteArray("日本語\r\nﾃｷｽﾄ") << QString::fromUtf8("日本語\nﾃｷｽﾄ");
    // The first 1024 bytes may end inside a character: it is left out.
    QTest::newRow("utf-8 cut off") << QByteArray("語語").left(4) << QString::fromUtf8("語");
    QTest::newRow("cut short, then more") << QByteArray("語語").left(4) + "a" << QString::fromUtf8("隱櫁a");
    // clang-format on
  }
  void PreviewText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(tessik::PreviewText(std::string_view(bytes.constData(), bytes.size())), text);
  }

  void ReadsAtMost1024Bytes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("read");
    // clang-format off
    QTest::newRow("exactly 1024") << 1024 << 1024;
    QTest::newRow("1025") << 1025 << 1024;
    QTest::newRow("empty") << 0 << 0;
    // clang-format on
  }
  void ReadsAtMost1024Bytes() {
    QFETCH(int, size);
    QFETCH(int, read);
    const QString path = Path(QStringLiteral("size%1.txt").arg(size));
    QVERIFY(WriteFile(path, QByteArray(size, 'y')));
    std::string bytes;
    QString error;
    QVERIFY(ReadPreviewBytes(path, bytes, error));
    QCOMPARE(int(bytes.size()), read);
  }

  void ReportsAFileThatCannotBeRead() {
    std::string bytes;
    QString error;
    QVERIFY(!ReadPreviewBytes(Path("missing.txt"), bytes, error));
    QVERIFY(error.contains("missing.txt"));
    // Opens, but reading fails.
    QVERIFY(!ReadPreviewBytes("/proc/self/mem", bytes, error));
    QVERIFY(bytes.empty());
  }

  void PanelHoldsTheBoxAndThePane() {
    TTextOpenDialog owner;
    owner.SetPreview(true);
    QRect box, pane, panel;
    QString caption;
    bool readOnly = false;
    int grip = -1;
    RunWith(owner, [&](QFileDialog& dialog) {
      box = owner.PreviewBox()->geometry();
      caption = owner.PreviewBox()->text();
      QVERIFY(owner.PreviewBox()->isChecked());
      pane = owner.PreviewPane()->geometry();
      readOnly = owner.PreviewPane()->isReadOnly();
      panel = owner.Panel()->rect();
      if (auto* sizeGrip = dialog.findChild<QSizeGrip*>()) grip = sizeGrip->sizeHint().width();
    });
    QCOMPARE(caption, QString::fromUtf8("内容をプレビューする(&P)"));
    QCOMPARE(box, QRect(5, 2, 200, 25));
    QVERIFY(grip >= 0);
    QCOMPARE(pane, QRect(5, 25, panel.width() - 10 - grip, panel.height() - 30));
    QVERIFY(readOnly);
    QVERIFY(!owner.PreviewBox() && !owner.PreviewPane() && !owner.Panel());
  }

  // "全てのﾌｧｲﾙ(*.*)" lists names without a period too, and the types read
  // as the filter gives them.
  void AllFilesTypeTakesNamesWithoutAPeriod() {
    QVERIFY(WriteFile(Path("README"), "plain"));
    TTextOpenDialog owner;
    owner.SetFilter(kReportFilter);
    owner.SetFilterIndex(4);
    owner.SetInitialDir(folder_.path().toStdString());
    QStringList types;
    RunWith(owner, [&](QFileDialog& dialog) {
      for (int i = 0; i < TypeList(dialog)->count(); ++i) types << TypeList(dialog)->itemText(i);
      QVERIFY(ClickFile(dialog, Path("README")));
      QCOMPARE(owner.FileName(), Path("README").toStdString());
    });
    QCOMPARE(types, QStringList({QString::fromUtf8("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)"), QString::fromUtf8("ﾘｽﾄﾌｧｲﾙ(*.LST)"),
                                 QString::fromUtf8("ﾛｸﾞﾌｧｲﾙ(*.LOG)"), QString::fromUtf8("全てのﾌｧｲﾙ(*.*)")}));
    QFile::remove(Path("README"));
  }

  void PreviewsTheSelectedFile() {
    TTextOpenDialog owner;
    owner.SetPreview(true);
    owner.SetInitialDir(folder_.path().toStdString());
    int selectionChanges = 0;
    owner.OnSelectionChange = [&](QObject*) { ++selectionChanges; };
    QStringList shown;
    RunWith(owner, [&](QFileDialog& dialog) {
      QVERIFY(ClickFile(dialog, Path("room.txt")));
      QCOMPARE(owner.FileName(), Path("room.txt").toStdString());
      shown << owner.PreviewPane()->toPlainText();
      QTest::mouseClick(owner.PreviewBox(), Qt::LeftButton);
      shown << owner.PreviewPane()->toPlainText();
      QVERIFY(!owner.Preview());
      QTest::mouseClick(owner.PreviewBox(), Qt::LeftButton);
      shown << owner.PreviewPane()->toPlainText();
      QVERIFY(ClickFile(dialog, Path("big.txt")));
      shown << owner.PreviewPane()->toPlainText();
      QVERIFY(ClickFile(dialog, Path("sub")));
      shown << owner.PreviewPane()->toPlainText();
    });
    QCOMPARE(shown, QStringList({QString::fromUtf8("会議室\n二行目\nthird\nfourth"), "",
                                 QString::fromUtf8("会議室\n二行目\nthird\nfourth"), QString(1024, 'x'), ""}));
    QVERIFY(selectionChanges >= 3);
  }

  // A dialog given a file shows it as soon as it opens; UTF-8 as UTF-8.
  void PreviewsTheGivenFileAtOnce() {
    QVERIFY(WriteFile(Path("utf8.txt"), "Tessik\n会議室の一覧"));
    TTextSaveDialog owner;
    owner.SetPreview(true);
    owner.SetFileName(Path("utf8.txt").toStdString());
    QString shown;
    RunWith(owner, [&](QFileDialog&) { shown = owner.PreviewPane()->toPlainText(); });
    QCOMPARE(shown, QString::fromUtf8("Tessik\n会議室の一覧"));
  }

  void TypingANamePreviewsTheFileItSelects() {
    TTextOpenDialog owner;
    owner.SetPreview(true);
    owner.SetInitialDir(folder_.path().toStdString());
    QString shown;
    RunWith(owner, [&](QFileDialog& dialog) {
      NameField(dialog)->setFocus();
      QTest::keyClicks(NameField(dialog), "room.txt");
      QTRY_VERIFY(!owner.PreviewPane()->toPlainText().isEmpty());
      shown = owner.PreviewPane()->toPlainText().left(3);
    });
    QCOMPARE(shown, QString::fromUtf8("会議室"));
  }

  void PreviewsNothingForWildcardsAndReportsUnreadableFiles() {
    TTextOpenDialog owner;
    owner.SetPreview(true);
    owner.SetInitialDir(folder_.path().toStdString());
    errors_.clear();
    QStringList shown;
    bool stillOpen = false;
    RunWith(owner, [&](QFileDialog& dialog) {
      QVERIFY(ClickFile(dialog, Path("room.txt")));
      shown << owner.PreviewPane()->toPlainText().left(3);
      NameField(dialog)->setText("*.txt");
      owner.UpdatePreview();
      shown << owner.PreviewPane()->toPlainText();
      // Opens, but cannot be read.
      dialog.setDirectory("/proc/self");
      NameField(dialog)->setText("mem");
      owner.UpdatePreview();
      shown << owner.PreviewPane()->toPlainText();
      stillOpen = dialog.isVisible();
    });
    QCOMPARE(shown, QStringList({QString::fromUtf8("会議室"), "", ""}));
    QVERIFY(!errors_.isEmpty());
    QVERIFY(errors_.first().contains("/proc/self/mem"));
    QVERIFY(stillOpen);
  }

  void AutoExtChangeRewritesTheName() {
    TTextOpenDialog owner;
    owner.SetFilter(kReportFilter);
    owner.SetAutoExtChange(true);
    owner.SetInitialDir(folder_.path().toStdString());
    QStringList names;
    QList<int> indexes;
    owner.OnTypeChange = [&](QObject*) { indexes << owner.FilterIndex(); };
    RunWith(owner, [&](QFileDialog& dialog) {
      QLineEdit* name = NameField(dialog);
      name->setText("report.txt");
      QTest::keyClick(TypeList(dialog), Qt::Key_End);
      names << name->text();
      name->clear();
      QTest::keyClick(TypeList(dialog), Qt::Key_Home);
      names << name->text();
      name->clear();
      QTest::keyClick(TypeList(dialog), Qt::Key_End);
      names << name->text();
      QTest::keyClick(TypeList(dialog), Qt::Key_End);  // the same type: no change
    });
    QCOMPARE(names, QStringList({"report.*", "*.txt", "*.*"}));
    QCOMPARE(indexes, QList<int>({4, 1, 4}));
    QCOMPARE(owner.FilterIndex(), 4);
  }

  // The report dialogs: the owner sets DefaultExt from the type, and the file
  // name is never touched by a change of type, even in save mode.
  void SaveDialogAppendsTheDefaultExtension() {
    TTextSaveDialog owner;
    owner.SetFilter(kReportFilter);
    owner.SetDefaultExt("TXT");
    owner.SetInitialDir(folder_.path().toStdString());
    owner.OnTypeChange = [&](QObject*) {
      static const char* const kExtensions[] = {"TXT", "LST", "LOG", ""};
      owner.SetDefaultExt(kExtensions[qBound(1, owner.FilterIndex(), 4) - 1]);
    };
    QString nameAfterTypeChange;
    const bool confirmed = RunWith(owner, [&](QFileDialog& dialog) {
      QLineEdit* name = NameField(dialog);
      name->setText("report.txt");
      QTest::keyClick(TypeList(dialog), Qt::Key_Down);
      nameAfterTypeChange = name->text();
      name->setFocus();
      name->setText("report");
      QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(nameAfterTypeChange, QString("report.txt"));
    QVERIFY(confirmed);
    QCOMPARE(owner.FilterIndex(), 2);
    QCOMPARE(owner.FileName(), Path("report.LST").toStdString());
  }

  // Picking the type already chosen from the list changes nothing: the
  // dialog's own rewriting of the extension is kept out as for a new type.
  void RepickingTheChosenTypeKeepsTheName() {
    TTextSaveDialog owner;
    owner.SetFilter(kReportFilter);
    owner.SetFilterIndex(3);
    owner.SetInitialDir(folder_.path().toStdString());
    int typeChanges = 0;
    owner.OnTypeChange = [&](QObject*) { ++typeChanges; };
    QString name;
    RunWith(owner, [&](QFileDialog& dialog) {
      NameField(dialog)->setText("ftarv.LOG");
      QComboBox* types = TypeList(dialog);
      types->showPopup();
      QTRY_VERIFY(types->view()->isVisible());
      QTest::keyClick(types->view(), Qt::Key_Return);
      name = NameField(dialog)->text();
    });
    QCOMPARE(name, QString("ftarv.LOG"));
    QCOMPARE(typeChanges, 0);
  }

  // A name remembered from a save under another type is not offered, and
  // so not listed under this one; each type lists its own files.
  void ListingFollowsTheType() {
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("map.PNG"), "png") && WriteFile(dir.filePath("map.SVG"), "svg"));
    TTextSaveDialog owner;
    owner.SetFilter(Sjis("PNGﾌｧｲﾙ(*.PNG)|*.PNG|SVGﾌｧｲﾙ(*.SVG)|*.SVG"));
    owner.SetFilterIndex(2);
    owner.SetInitialDir(dir.path().toStdString());
    owner.SetFileName(dir.filePath("map.PNG").toStdString());
    QStringList svg, png;
    QString name;
    RunWith(owner, [&](QFileDialog& dialog) {
      ListsThen(dialog, {"map.SVG"});
      svg = Listed(dialog);
      name = NameField(dialog)->text();
      QTest::keyClick(TypeList(dialog), Qt::Key_Up);
      ListsThen(dialog, {"map.PNG"});
      png = Listed(dialog);
    });
    QCOMPARE(svg, QStringList({"map.SVG"}));
    QCOMPARE(name, QString());
    QCOMPARE(png, QStringList({"map.PNG"}));
  }

  // After a change of type the pane shows what the list shows selected: not
  // a file the new type no longer lists.
  void PreviewFollowsTheSelectionAfterATypeChange() {
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("report.txt"), "text") && WriteFile(dir.filePath("room.LOG"), "log"));
    TTextSaveDialog owner;
    owner.SetFilter(kReportFilter);
    owner.SetPreview(true);
    owner.SetInitialDir(dir.path().toStdString());
    QStringList shown;
    RunWith(owner, [&](QFileDialog& dialog) {
      QVERIFY(ClickFile(dialog, dir.filePath("report.txt")));
      shown << owner.PreviewPane()->toPlainText();
      TypeList(dialog)->setCurrentIndex(2);
      emit TypeList(dialog)->activated(2);
      ListsThen(dialog, {"room.LOG"});
      shown << owner.PreviewPane()->toPlainText();
      QVERIFY(ClickFile(dialog, dir.filePath("room.LOG")));
      shown << owner.PreviewPane()->toPlainText();
    });
    QCOMPARE(shown, QStringList({"text", "", "log"}));
  }

  void CancelKeepsTheFileName() {
    TTextSaveDialog owner;
    owner.SetFileName(Path("kept.txt").toStdString());
    const bool confirmed = RunWith(owner, [](QFileDialog& dialog) { dialog.reject(); });
    QVERIFY(!confirmed);
    QCOMPARE(owner.FileName(), Path("kept.txt").toStdString());
  }

  // The owner is asked with the file the dialog would close with, default
  // extension and all; a folder named is entered without asking.
  void OwnerCanKeepTheDialogOpen() {
    TTextSaveDialog owner;
    owner.SetInitialDir(folder_.path().toStdString());
    owner.SetDefaultExt("TXT");
    QStringList asked;
    owner.OnCanClose = [&](QObject*, bool& canClose) {
      asked << QString::fromStdString(owner.FileName());
      canClose = asked.size() > 1;
    };
    QString entered;
    const bool confirmed = RunWith(owner, [&](QFileDialog& dialog) {
      NameField(dialog)->setText("sub");
      static_cast<QDialog&>(dialog).accept();
      entered = dialog.directory().absolutePath();
      NameField(dialog)->setText("x");
      static_cast<QDialog&>(dialog).accept();
      QVERIFY(dialog.isVisible());
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(confirmed);
    QCOMPARE(entered, Path("sub"));
    QCOMPARE(asked, QStringList({Path("sub/x.TXT"), Path("sub/x.TXT")}));
    QCOMPARE(owner.FileName(), Path("sub/x.TXT").toStdString());
  }

  // A click on the box carries over to the next run of the same dialog; a
  // dialog made anew, as at the next start of the program, has only what its
  // owner set, whatever an earlier one was left with.
  void PreviewCarriesOverToTheNextRunOnly() {
    {
      TTextSaveDialog earlier;
      earlier.setObjectName("SaveDialog1");
      earlier.SetPreview(true);
      RunWith(earlier, [&](QFileDialog&) { QTest::mouseClick(earlier.PreviewBox(), Qt::LeftButton); });
      bool checked = true;
      RunWith(earlier, [&](QFileDialog&) { checked = earlier.PreviewBox()->isChecked(); });
      QVERIFY(!checked);
      QVERIFY(!earlier.Preview());
      earlier.SetAutoExtChange(true);
      RunWith(earlier, [](QFileDialog&) {});
      QVERIFY(earlier.AutoExtChange());
    }
    TTextSaveDialog later;
    later.setObjectName("SaveDialog1");
    later.SetPreview(true);
    bool checked = false;
    RunWith(later, [&](QFileDialog&) { checked = later.PreviewBox()->isChecked(); });
    QVERIFY(checked);
    QVERIFY(later.Preview());
    QVERIFY(!later.AutoExtChange());
  }
};

QTEST_MAIN(TextDialogsTest)
#include "text_dialogs_test.moc"
