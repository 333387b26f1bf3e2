// Two copies of the program on the offscreen platform: the second one finds
// the first running, ends by itself and still writes its settings on the way
// out; the first, asked to end from outside, does the same. Both run from a scratch folder, with their own runtime and
// home folders, so nothing of the user's is touched.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "support/temp_dir.h"

using namespace tessik::testing;

class SingleInstanceStartTest : public QObject {
  Q_OBJECT

 private slots:
  void secondCopyEndsAndWritesItsSettings();
};

void SingleInstanceStartTest::secondCopyEndsAndWritesItsSettings() {
  TempDir dir;
  MakeFolder(dir / "bin/");
  MakeFolder(dir / "home/");
  MakeFolder(dir / "run/");
  ::chmod((dir / "run").c_str(), 0700);
  QString program = QString::fromStdString(dir / "bin/tessik");
  QVERIFY(QFile::copy(QStringLiteral(TESSIK_PROGRAM), program));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(dir / "run"));
  environment.insert(QStringLiteral("HOME"), QString::fromStdString(dir / "home"));
  environment.remove(QStringLiteral("WINEPREFIX"));

  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(program, {});
  QVERIFY(first.waitForStarted());
  QDir run(QString::fromStdString(dir / "run"));
  QTRY_VERIFY_WITH_TIMEOUT(!run.entryList({QStringLiteral("tessik-Ytiby6179-*.socket")}, QDir::System).isEmpty(),
                           10000);

  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(program, {});
  QVERIFY(second.waitForStarted());
  QVERIFY2(second.waitForFinished(15000), "the second copy kept running");
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);
  QVERIFY(QFile::exists(QString::fromStdString(dir / "bin/Tessik.INI")));
  QCOMPARE(first.state(), QProcess::Running);

  // Ended from outside, as at logout: the first copy too leaves through the
  // normal exit path and writes its settings.
  QVERIFY(QFile::remove(QString::fromStdString(dir / "bin/Tessik.INI")));
  first.terminate();
  QVERIFY2(first.waitForFinished(15000), "the first copy ignored the request to end");
  QCOMPARE(first.exitStatus(), QProcess::NormalExit);
  QCOMPARE(first.exitCode(), 0);
  QVERIFY(QFile::exists(QString::fromStdString(dir / "bin/Tessik.INI")));
}

QTEST_GUILESS_MAIN(SingleInstanceStartTest)
#include "single_instance_start_test.moc"
