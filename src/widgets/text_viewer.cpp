#include "widgets/text_viewer.h"

#include "widgets/text_preview.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tessik {
namespace {

constexpr int kColumns = 82;
constexpr int kLines = 40;

}  // namespace

TTextViewer::TTextViewer(const QFont& face, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TextViewer"));
  pane_ = new QPlainTextEdit(this);
  pane_->setObjectName(QStringLiteral("TextViewerPane"));
  pane_->setReadOnly(true);
  pane_->setFont(face);
  pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
  pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pane_);

  const QFontMetrics metrics(face);
  QSize size(
      metrics.horizontalAdvance(QString(kColumns, QLatin1Char('M'))) + pane_->verticalScrollBar()->sizeHint().width(),
      metrics.lineSpacing() * kLines);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

bool TTextViewer::Open(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1 を開けません (%2)").arg(path, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("%1 を読み込めません (%2)").arg(path, file.errorString());
    return false;
  }
  setWindowTitle(QFileInfo(path).fileName());
  pane_->setPlainText(PreviewText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
  pane_->moveCursor(QTextCursor::Start);
  return true;
}

}  // namespace tessik
