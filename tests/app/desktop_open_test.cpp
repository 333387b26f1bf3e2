// Opening the help file where the desktop has no application for text
// files: the program shows it in its own window instead of doing nothing.

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_fonts.h"
#include "app/desktop_open.h"
#include "app/qt_prompts.h"

using namespace tessik;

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
};

QTEST_MAIN(DesktopOpenTest)
#include "desktop_open_test.moc"
