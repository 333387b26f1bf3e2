// A tiny program that carries one single-instance guard, for the guard's
// test: single_instance_probe <unique name> [activate|exception|terminate]
// [plain|dialog]. It reports on standard output what happens ("first",
// "duplicate", "error <text>", "shown", "dialog open", "raised <window>",
// "ended") and ends when "quit" arrives on standard input.

#include "text/codec.h"
#include "widgets/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>
#include <cstdio>

using namespace tessik;

namespace {

void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

TDupInstAction ActionNamed(const QString& name) {
  if (name == QLatin1String("exception")) return diException;
  if (name == QLatin1String("terminate")) return diTerminate;
  return diActivateFirst;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QWidget window;
  window.setObjectName(QStringLiteral("main"));
  window.resize(200, 100);
  try {
    auto* guard = new TSingleInstance(&window);
    guard->SetUniqueName(args.value(1).toStdString());
    guard->SetDupInstAction(ActionNamed(args.value(2)));
    guard->OnDuplicate = [](QObject*) { Say(QStringLiteral("duplicate")); };
    QObject::connect(guard, &TSingleInstance::WindowRaised,
                     [](QWidget* raised) { Say(QStringLiteral("raised ") + raised->objectName()); });
    guard->Loaded();
    if (guard->IsFirstCopy()) Say(QStringLiteral("first"));
  } catch (const EMultiAppInstance& error) {
    Say(QStringLiteral("error ") + QString::fromStdString(Cp932ToUtf8(error.what())));
    return 3;
  }
  window.show();
  Say(QStringLiteral("shown"));

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char buffer[64];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0 || QByteArray(buffer, int(n)).contains("quit")) {
      input.setEnabled(false);
      QCoreApplication::quit();
    }
  });
  if (args.value(3) == QLatin1String("dialog")) {
    QTimer::singleShot(0, &window, [&window] {
      QDialog dialog(&window);
      dialog.setObjectName(QStringLiteral("dialog"));
      QTimer::singleShot(0, [] { Say(QStringLiteral("dialog open")); });
      dialog.exec();
    });
  }
  const int code = app.exec();
  Say(QStringLiteral("ended"));
  return code;
}
