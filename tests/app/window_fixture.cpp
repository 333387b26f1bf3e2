#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

#include "widgets/radio_group.h"

namespace tessik::testing {

WindowFixture::WindowFixture()
    : store(dir / "drive_c/"),
      executableFolder(dir / "bin/"),
      settingsPath(executableFolder + "Tessik.INI"),
      paths(dir / "drive_c/"),
      notifier(prompts) {
  MakeFolder(executableFolder);
  // The long commands keep their analyses in the scratch folder, never in the user's cache.
  ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  platform = std::make_unique<Platform>(Platform{LocalFileSystem(), registry, shortcuts, paths, notifier, clock});
}

WindowFixture::~WindowFixture() { Finish(); }

SampleStore WindowFixture::WriteSampleStore() { return testing::WriteSampleStore(store); }

TForm1& WindowFixture::Start() {
  form = std::make_unique<TForm1>(MainWindowSetup{prompts, *platform, executableFolder, settingsPath, {}, helpFolder});
  form2 = std::make_unique<TForm2>(form.get());
  form->UseDetailWindow(form2.get());
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("the main window was not exposed");
  return *form;
}

void WindowFixture::Finish() {
  if (!form) return;
  form->close();
  form2.reset();
  form.reset();
}

QString WindowFixture::StatusText() const { return form->statusBar()->currentMessage(); }

QString WindowFixture::CountPanel() const { return Find<QLabel>(QStringLiteral("Panel2"))->text(); }

QStringList Column(const QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

QPoint CellPoint(const QTreeWidget* list, int row, int column) {
  QRect cell = list->visualItemRect(list->topLevelItem(row));
  int left = list->header()->sectionViewportPosition(column);
  return {left + 20, cell.center().y()};
}

void ClickRow(QTreeWidget* list, int row, int column) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(list, row, column));
}

QString FromUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

void DoubleClick(QWidget* widget, const QPoint& pos) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

QString RadioGroupFault(const QWidget* group) {
  const auto* radios = qobject_cast<const TRadioGroup*>(group);
  if (radios == nullptr) return QStringLiteral("not a radio group");
  const QRect caption = radios->CaptionRect();
  const QRect area = radios->ItemArea();
  if (area.top() < caption.bottom() + 1) return QStringLiteral("the items reach into the caption");
  QRect previous;
  for (QAbstractButton* button : radios->Items()->buttons()) {
    const QRect at = button->geometry();
    const QString name = button->text();
    if (!area.contains(at)) return name + QStringLiteral(": out of the frame");
    if (previous.intersects(at)) return name + QStringLiteral(": over the item before it");
    if (button->sizeHint().width() > at.width()) return name + QStringLiteral(": caption cut");
    const int circle = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button);
    if (circle > at.height() || button->fontMetrics().height() > at.height())
      return name + QStringLiteral(": too low for its circle or text");
    previous = at;
  }
  return {};
}

void WhenModalOpens(QObject* context, std::function<void(QWidget& modal)> onOpen) {
  auto* poll = new QTimer(context);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, [poll, started, onOpen] {
    // Focus and keys reach a modal window once it is active, which can come
    // a moment after it shows.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible() && modal->isActiveWindow()) {
      poll->stop();
      poll->deleteLater();
      onOpen(*modal);
      if (modal->isVisible())
        QTimer::singleShot(5000, modal, [modal] {
          if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
      return;
    }
    if (started->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(20);
}

}  // namespace tessik::testing
