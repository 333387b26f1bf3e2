// Opening the help file where the desktop has no application for text
// files: the program shows it in its own window instead of doing nothing.

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "app/app_fonts.h"
#include "app/desktop_open.h"
#include "app/main_window.h"
#include "app/qt_prompts.h"
#include "text/codec.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {}) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  file.close();
  return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

}  // namespace

class DesktopOpenTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  QByteArray path_;

  QString Tools() const { return folder_.filePath(QStringLiteral("bin")); }
  QString Help() const { return folder_.filePath(QStringLiteral("Tessik.TXT")); }

  // An xdg-mime that names `application` (nothing for none) for every type.
  bool FakeXdgMime(const QByteArray& application) {
    return WriteFile(Tools() + QStringLiteral("/xdg-mime"), "#!/bin/sh\necho " + application + "\n",
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("bin")));
    QVERIFY(WriteFile(Help(), "Tessik\n会議室の一覧\n"));
    path_ = qgetenv("PATH");
    qputenv("PATH", Tools().toLocal8Bit());
  }
  void cleanupTestCase() { qputenv("PATH", path_); }

  void asksTheDesktopsMimeDatabase() {
    QFile::remove(Tools() + QStringLiteral("/xdg-mime"));
    QVERIFY(!DesktopHasApplicationFor(Help()));
    QVERIFY(FakeXdgMime(""));
    QVERIFY(!DesktopHasApplicationFor(Help()));
    QVERIFY(FakeXdgMime("org.gnome.TextEditor.desktop"));
    QVERIFY(DesktopHasApplicationFor(Help()));
  }

  void withoutAnApplicationTheProgramShowsTheFile() {
    QVERIFY(FakeXdgMime(""));
    QWidget owner;
    QtPrompts prompts;
    prompts.SetOwner(&owner);
    prompts.OpenWithDesktop(Help());
    QVERIFY(prompts.Viewer() != nullptr);
    QVERIFY(prompts.Viewer()->isVisible());
    QCOMPARE(prompts.Viewer()->Pane()->toPlainText(), QString::fromUtf8("Tessik\n会議室の一覧"));
    QCOMPARE(prompts.Viewer()->Pane()->font(), FixedPitchFont());
    // A second request shows the same window again.
    TTextViewer* first = prompts.Viewer();
    prompts.OpenWithDesktop(Help());
    QCOMPARE(prompts.Viewer(), first);
  }

  // The whole way from the main window's help menu, with the program's own
  // prompts: a Shift-JIS help file longer than the window, shown read-only in
  // the fixed-pitch face with its scroll bar; Esc closes the window.
  void helpMenuShowsTheHelpFileInTheProgramsWindow() {
    QVERIFY(FakeXdgMime(""));
    WindowFixture fixture;
    fixture.registry.installed = false;
    std::string help = Sjis("Tessik 説明書\r\n");
    for (int line = 1; line <= 120; ++line) help += "line " + std::to_string(line) + "\r\n";
    WriteBytes(fixture.executableFolder + "Tessik.TXT", help);

    QtPrompts prompts;
    TForm1 form(MainWindowSetup{prompts, *fixture.platform, fixture.executableFolder, fixture.settingsPath});
    prompts.SetOwner(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(QStringLiteral("TessikTXT1"))->trigger();

    TTextViewer* viewer = prompts.Viewer();
    QVERIFY(viewer != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Tessik.TXT"));
    QPlainTextEdit* pane = viewer->Pane();
    QVERIFY(pane->isReadOnly());
    QCOMPARE(pane->font(), FixedPitchFont());
    QCOMPARE(pane->document()->firstBlock().text(), QStringLiteral("Tessik 説明書"));
    QCOMPARE(pane->document()->lastBlock().text(), QStringLiteral("line 120"));
    QVERIFY(pane->verticalScrollBar()->isVisible());
    QVERIFY(pane->verticalScrollBar()->maximum() > 0);

    QTest::keyClick(pane, Qt::Key_Escape);
    QTRY_VERIFY(prompts.Viewer() == nullptr || !prompts.Viewer()->isVisible());
    QVERIFY(form.isVisible());
  }
};

QTEST_MAIN(DesktopOpenTest)
#include "desktop_open_test.moc"
