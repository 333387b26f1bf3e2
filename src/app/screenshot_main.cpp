// tessik-screenshot HOST OUT [ROW]: pictures of the windows on a log store.
// The main window browses to the host folder HOST, selects the forum in row
// ROW (default 0) and its first room, and is saved as OUT/main-window.png;
// the detail window of that room is saved as OUT/detail-window.png. The
// prompts are answered from a script, so no box stops it.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

#include "app/app_platform.h"
#include "app/detail_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/scripted_prompts.h"
#include "platform/file_system.h"

namespace {

bool Save(QWidget& window, const QString& path) {
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "tessik-screenshot: cannot write %s\n", qPrintable(path));
  return false;
}

void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: tessik-screenshot HOST OUT [ROW]\n");
    return 2;
  }
  QString host = QString::fromLocal8Bit(argv[1]);
  QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(QStringLiteral("."));
  int row = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;

  tessik::ScriptedPrompts prompts;
  tessik::WindowPlatform platform(prompts);
  tessik::MainWindowSetup setup{prompts, platform.Get(), tessik::AsFolder(tessik::ToNative(out.absolutePath())),
                                tessik::ToNative(out.absoluteFilePath(QStringLiteral("Tessik.INI")))};
  tessik::TForm1 form1(setup);
  tessik::TForm2 form2(&form1);
  form1.UseDetailWindow(&form2);
  form1.show();
  Settle();

  prompts.AnswerFolder(QDir(host).canonicalPath());
  form1.Button1Click();
  auto* forums = form1.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
  auto* rooms = form1.findChild<QTreeWidget*>(QStringLiteral("ListView2"));
  if (forums->topLevelItemCount() > row) forums->setCurrentItem(forums->topLevelItem(row));
  if (rooms->topLevelItemCount() > 0) rooms->setCurrentItem(rooms->topLevelItem(0));
  Settle();
  bool saved = Save(form1, out.absoluteFilePath(QStringLiteral("main-window.png")));

  QTimer::singleShot(300, &form2, [&] {
    saved = Save(form2, out.absoluteFilePath(QStringLiteral("detail-window.png"))) && saved;
    form2.accept();
  });
  form1.ShowDetailInformation();

  for (const QString& line : prompts.Log()) std::fprintf(stderr, "%s\n", qPrintable(line));
  return saved ? 0 : 1;
}
