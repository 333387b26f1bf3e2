// tessik-screenshot HOST OUT [ROW]: pictures of the windows on a log store.
// The main window browses to the host folder HOST, selects the forum in row
// ROW (default 0) and its first room, and is saved as OUT/main-window.png;
// the detail window of that room as OUT/detail-window.png; the forum's detail
// list as OUT/detail-list-window.png, and the screen around it with the
// floating row hint as OUT/detail-list-hint.png; with that forum checked, the
// condition dialog as OUT/condition-dialog.png. Then, with every forum
// checked, the detail list of all their logs is mapped: the map window as
// OUT/map-window.png, the screen around it with the tip of its biggest log as
// OUT/map-window-tip.png, and the same rows as the core writes them without
// Qt as OUT/map.svg; that list itself as OUT/detail-list-all.png. Last, the
// windows that ask: the detail list's save dialog with the preview of a saved
// report (OUT/save-dialog.png), the map's save dialog (OUT/map-save-dialog.png),
// the question before a file is replaced (OUT/replace-question.png), the
// refusal of a name in the host's folders (OUT/host-folder-refused.png), the
// folder browser (OUT/folder-browser.png) and the program's own window for
// the help file (OUT/help-viewer.png). The prompts of the commands are
// answered from a script, so no box stops it.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "app/app_platform.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/detail_window.h"
#include "app/japanese_texts.h"
#include "app/main_window.h"
#include "app/qt_prompts.h"
#include "app/qt_text.h"
#include "app/space_map_view.h"
#include "app/space_map_window.h"
#include "platform/file_system.h"
#include "reports/report_file.h"
#include "spacemap/space_map_svg.h"
#include "support/scripted_prompts.h"
#include "widgets/sa_num_edit.h"
#include "widgets/text_open_dialog.h"

namespace {

bool Save(const QPixmap& picture, const QString& path) {
  if (picture.save(path)) return true;
  std::fprintf(stderr, "tessik-screenshot: cannot write %s\n", qPrintable(path));
  return false;
}

void Settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

// The pointer over the list's third row (or its last), as the user moves it.
void PointAtRow(tessik::TForm3& list) {
  QTreeWidget* rows = list.ListView1;
  if (rows->topLevelItemCount() == 0) return;
  QTreeWidgetItem* item = rows->topLevelItem(qMin(2, rows->topLevelItemCount() - 1));
  QPoint at = rows->visualItemRect(item).center() - QPoint(rows->visualItemRect(item).width() / 3, 0);
  QMouseEvent move(QEvent::MouseMove, at, rows->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(rows->viewport(), &move);
}

// Runs `then` once `window` is on screen: a collection may process events
// before its window opens.
void WhenVisible(QWidget& window, std::function<void()> then) {
  QTimer::singleShot(300, &window, [&window, then] {
    if (window.isVisible())
      then();
    else
      WhenVisible(window, then);
  });
}

// The tip of the log at the middle of the map's biggest rectangle. The mouse
// is put there first: a tip that opened under a mouse elsewhere would take it
// from the map, which closes the tip at once.
void PointAtBiggestLog(tessik::TSpaceMapView& view) {
  const auto& forums = view.Page().layout.forums;
  if (forums.empty() || forums[0].logs.empty()) return;
  const tessik::MapRect& r = forums[0].logs[0].rect;
  QPoint at(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
  QCursor::setPos(view.mapToGlobal(at));
  QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
  QApplication::sendEvent(&view, &help);
}

// Runs `open`, which shows a modal window and waits for it; once the window
// has been on screen a moment it is saved as `path` and closed.
bool SaveModal(const QString& path, const std::function<void()>& open) {
  bool saved = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll.stop();
    QTimer::singleShot(600, modal, [&saved, path, modal] {
      saved = Save(modal->grab(), path);
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    });
  });
  poll.start(50);
  open();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tessik::SpeakJapanese(application);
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
  std::string folder = tessik::AsFolder(tessik::ToNative(out.absolutePath()));
  tessik::MainWindowSetup setup{prompts, platform.Get(), folder,
                                tessik::ToNative(out.absoluteFilePath(QStringLiteral("Tessik.INI")))};
  tessik::TForm1 form1(setup);
  tessik::TForm2 form2(&form1);
  form1.UseDetailWindow(&form2);
  tessik::TForm3 form3(tessik::ReportWindowSetup{prompts, platform.Get().clock}, &form1);
  tessik::TForm4 form4(&form1);
  form1.UseReportWindows(&form3, &form4);
  form1.move(40, 40);
  form1.show();
  Settle();

  prompts.AnswerFolder(QDir(host).canonicalPath());
  form1.Button1Click();
  auto* forums = form1.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
  auto* rooms = form1.findChild<QTreeWidget*>(QStringLiteral("ListView2"));
  if (forums->topLevelItemCount() > row) forums->setCurrentItem(forums->topLevelItem(row));
  if (rooms->topLevelItemCount() > 0) rooms->setCurrentItem(rooms->topLevelItem(0));
  Settle();
  bool saved = Save(form1.grab(), out.absoluteFilePath(QStringLiteral("main-window.png")));

  QTimer::singleShot(300, &form2, [&] {
    saved = Save(form2.grab(), out.absoluteFilePath(QStringLiteral("detail-window.png"))) && saved;
    form2.accept();
  });
  form1.ShowDetailInformation();

  if (forums->topLevelItemCount() > row) forums->topLevelItem(row)->setCheckState(0, Qt::Checked);
  Settle();
  QTimer::singleShot(300, &form3, [&] {
    saved = Save(form3.grab(), out.absoluteFilePath(QStringLiteral("detail-list-window.png"))) && saved;
    PointAtRow(form3);
    Settle();
    QRect around = form3.frameGeometry().adjusted(-10, -10, 200, 60);
    QPixmap screen = form3.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    saved = Save(screen, out.absoluteFilePath(QStringLiteral("detail-list-hint.png"))) && saved;
    form3.reject();
  });
  form1.findChild<QAction*>(QStringLiteral("N4"))->trigger();

  QTimer::singleShot(300, &form4, [&] {
    form4.CheckBox1->setChecked(true);
    form4.CheckBox3->setChecked(true);
    saved = Save(form4.grab(), out.absoluteFilePath(QStringLiteral("condition-dialog.png"))) && saved;
    form4.reject();
  });
  form1.findChild<QAction*>(QStringLiteral("J1"))->trigger();

  // Every forum checked; the conditions let every log with any gain pass.
  for (int i = 0; i < forums->topLevelItemCount(); ++i) forums->topLevelItem(i)->setCheckState(0, Qt::Checked);
  Settle();
  QTimer::singleShot(300, &form4, [&] {
    form4.CheckBox1->setChecked(true);
    form4.CheckBox2->setChecked(false);
    form4.CheckBox3->setChecked(false);
    form4.EditEX1->SetText("0");
    WhenVisible(form3, [&] {
      saved = Save(form3.grab(), out.absoluteFilePath(QStringLiteral("detail-list-all.png"))) && saved;
      form3.BitBtn3Click();
      tessik::TSpaceMapForm& map = *form3.MapForm;
      map.move(20, 20);
      Settle();
      QTimer::singleShot(300, &map, [&] {
        saved = Save(map.grab(), out.absoluteFilePath(QStringLiteral("map-window.png"))) && saved;
        PointAtBiggestLog(*map.MapView);
        QTimer::singleShot(300, &map, [&] {
          QRect around = map.frameGeometry().adjusted(-10, -10, 10, 10);
          QPixmap screen = map.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
          saved = Save(screen, out.absoluteFilePath(QStringLiteral("map-window-tip.png"))) && saved;
          tessik::WriteFileBytes(tessik::ToNative(out.absoluteFilePath(QStringLiteral("map.svg"))),
                                 tessik::SpaceMapSvg(form3.Rows(), 900, 600, platform.Get().clock.Now()));
          map.close();
          form3.reject();
        });
      });
    });
    form4.accept();
  });
  form1.findChild<QAction*>(QStringLiteral("J1"))->trigger();

  // The windows that ask, as the program shows them: the save dialogs run for
  // real, the questions and messages by the program's own prompts.
  prompts.AnswerSaveDialogs([](tessik::TTextSaveDialog& dialog) { return dialog.Execute(); });
  const std::string report = tessik::ToNative(out.absoluteFilePath(QStringLiteral("detail-list.txt")));
  tessik::WriteReportFile(report, {"FBOOK -01-06-15 21:51- :ﾌｧｲﾙ名順", "MES_01.LOG  新刊案内"});
  form3.TextSaveDialog1->SetFileName(report);
  saved = SaveModal(out.absoluteFilePath(QStringLiteral("save-dialog.png")), [&] { form3.BitBtn2Click(); }) && saved;
  form3.BitBtn3Click();
  saved = SaveModal(out.absoluteFilePath(QStringLiteral("map-save-dialog.png")), [&] { form3.MapForm->SaveMap(); }) &&
          saved;
  form3.MapForm->close();
  tessik::QtPrompts real;
  real.SetOwner(&form1);
  saved = SaveModal(out.absoluteFilePath(QStringLiteral("replace-question.png")),
                    [&] {
                      real.ConfirmReplace(QStringLiteral("名前を付けて保存"),
                                          QStringLiteral("detail-list.txt は既に存在します。\n上書きしますか？"));
                    }) &&
          saved;
  saved =
      SaveModal(out.absoluteFilePath(QStringLiteral("host-folder-refused.png")),
                [&] { real.ShowMessage(QStringLiteral("Tarvello 97本体フォルダとログフォルダには保存できません")); }) &&
      saved;
  saved = SaveModal(out.absoluteFilePath(QStringLiteral("folder-browser.png")),
                    [&] { real.BrowseForFolder(QStringLiteral("フォルダの選択"), QDir(host).canonicalPath()); }) &&
          saved;
  real.ShowTextFile(QDir(QApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("Tessik.TXT")));
  if (tessik::TTextViewer* viewer = real.Viewer()) {
    viewer->move(20, 20);
    QEventLoop wait;
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    saved = Save(viewer->grab(), out.absoluteFilePath(QStringLiteral("help-viewer.png"))) && saved;
    viewer->close();
  }

  for (const QString& line : prompts.Log()) std::fprintf(stderr, "%s\n", qPrintable(line));
  return saved ? 0 : 1;
}
