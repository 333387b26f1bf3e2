// The single-instance guard: one guard per program, and real copies of a
// small program started side by side.

#include "widgets/single_instance.h"
#include "text/codec.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace tessik;

namespace {

// One running copy of the probe program and what it has said so far.
class Copy {
 public:
  Copy(const QString& program, const QStringList& args, const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(program, args);
  }
  ~Copy() {
    if (process_.state() == QProcess::NotRunning) return;
    Quit();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }

  QStringList Lines() {
    output_ += QString::fromUtf8(process_.readAllStandardOutput());
    return output_.split('\n', Qt::SkipEmptyParts);
  }
  bool Says(const QString& line) { return Lines().contains(line); }
  bool WaitFor(const QString& line) {
    return QTest::qWaitFor([&] { return Says(line); }, 10000);
  }
  bool WaitForEnd() { return process_.waitForFinished(10000); }
  int ExitCode() const { return process_.exitCode(); }
  void Quit() { process_.write("quit\n"); }
  void Kill() {
    process_.kill();
    process_.waitForFinished(5000);
  }

 private:
  QProcess process_;
  QString output_;
};

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

  QTemporaryDir runtime_;
  int run_ = 0;

  // A name of its own for every test, so no copy of one test meets another's.
  QString NewName() {
    return QStringLiteral("TessikGuardTest%1-%2").arg(QCoreApplication::applicationPid()).arg(++run_);
  }

  std::unique_ptr<Copy> Start(const QString& name, const QString& action = "activate", const QString& mode = "plain",
                              const QString& program = PROBE_PATH) {
    return std::make_unique<Copy>(program, QStringList{name, action, mode}, runtime_.path());
  }

 private slots:
  void initTestCase() { QVERIFY(runtime_.isValid()); }

  void OneGuardPerProgram() {
    auto first = std::make_unique<TSingleInstance>();
    QCOMPARE(first->DupInstAction(), diActivateFirst);
    QCOMPARE(first->ErrorMessage(), Sjis("すでに起動されています"));
    QCOMPARE(first->UniqueName(), std::string());
    try {
      TSingleInstance second;
      QFAIL("a second guard was created");
    } catch (const EMultiSingleInstance& error) {
      QCOMPARE(std::string(error.what()), std::string("Only single component allowed"));
    }
    first.reset();
    TSingleInstance again;  // the count went down with both
    again.Loaded();
    QVERIFY(again.IsFirstCopy());  // an empty name names nothing
  }

  void SecondCopyRaisesTheFirstAndEnds_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("raised");
    // clang-format off
    QTest::newRow("main window") << "plain" << "raised main";
    QTest::newRow("open dialog") << "dialog" << "raised dialog";
    // clang-format on
  }
  void SecondCopyRaisesTheFirstAndEnds() {
    QFETCH(QString, mode);
    QFETCH(QString, raised);
    const QString name = NewName();
    auto first = Start(name, "activate", mode);
    QVERIFY(first->WaitFor(mode == "dialog" ? "dialog open" : "shown"));
    QVERIFY(first->Says("first"));

    auto second = Start(name);
    QVERIFY(second->WaitForEnd());
    QCOMPARE(second->ExitCode(), 0);
    // Start-up went on to the end before the event loop stopped.
    QCOMPARE(second->Lines(), QStringList({"duplicate", "shown", "ended"}));
    QVERIFY(first->WaitFor(raised));
  }

  // The first copy comes forward only for a copy of the same executable name,
  // ignoring case.
  void ExecutableNameDecides_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("raises");
    // clang-format off
    QTest::newRow("same name elsewhere") << "single_instance_probe" << true;
    QTest::newRow("name in capitals") << "SINGLE_INSTANCE_PROBE" << true;
    QTest::newRow("another name") << "other_probe" << false;
    // clang-format on
  }
  void ExecutableNameDecides() {
    QFETCH(QString, executable);
    QFETCH(bool, raises);
    QTemporaryDir folder;
    const QString copy = folder.filePath(executable);
    QVERIFY(QFile::copy(PROBE_PATH, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(PROBE_PATH)));

    const QString name = NewName();
    auto first = Start(name);
    QVERIFY(first->WaitFor("shown"));
    auto second = Start(name, "activate", "plain", copy);
    QVERIFY(second->WaitForEnd());
    QVERIFY(second->Says("duplicate"));
    if (raises) {
      QVERIFY(first->WaitFor("raised main"));
    } else {
      QTest::qWait(500);
      QVERIFY(!first->Says("raised main"));
    }
  }

  void SecondCopyRaisesTheErrorMessage() {
    const QString name = NewName();
    auto first = Start(name);
    QVERIFY(first->WaitFor("shown"));
    auto second = Start(name, "exception");
    QVERIFY(second->WaitForEnd());
    QCOMPARE(second->ExitCode(), 3);
    QCOMPARE(second->Lines(), QStringList({"duplicate", QString::fromUtf8("error すでに起動されています")}));
    QTest::qWait(300);
    QVERIFY(!first->Says("raised main"));
  }

  void SecondCopyJustEnds() {
    const QString name = NewName();
    auto first = Start(name);
    QVERIFY(first->WaitFor("shown"));
    auto second = Start(name, "terminate");
    QVERIFY(second->WaitForEnd());
    QCOMPARE(second->ExitCode(), 0);
    QCOMPARE(second->Lines(), QStringList({"duplicate", "shown", "ended"}));
    QTest::qWait(300);
    QVERIFY(!first->Says("raised main"));
  }

  void FirstCopyThatDiedLeavesNothingBehind() {
    const QString name = NewName();
    auto first = Start(name);
    QVERIFY(first->WaitFor("first"));
    first->Kill();
    auto next = Start(name);
    QVERIFY(next->WaitFor("first"));
    // And the new first copy answers.
    auto later = Start(name);
    QVERIFY(later->WaitForEnd());
    QVERIFY(next->WaitFor("raised main"));
  }

  void CopiesStartedTogetherHaveOneFirst() {
    const QString name = NewName();
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(Start(name));
    int firsts = 0;
    for (auto& copy : copies) {
      QVERIFY(copy->WaitFor("shown"));
      if (copy->Says("first")) ++firsts;
    }
    QCOMPARE(firsts, 1);
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
