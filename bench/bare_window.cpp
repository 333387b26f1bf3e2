// The peer of the window program's start-up: a bare Qt Widgets program that
// shows one Japanese label in a window titled "bare-window".

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("ログのコンパクト化を支援するツール"));
  label.setWindowTitle(QStringLiteral("bare-window"));
  label.show();
  return QApplication::exec();
}
