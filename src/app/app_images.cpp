#include "app/app_images.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>

#include <array>
#include <map>

namespace tessik {
namespace {

// The pictures the style draws a standard icon with when the icon theme has
// none, by the names of Qt's own images; empty for another icon.
QString OwnPictureName(QStyle::StandardPixmap pixmap) {
  switch (pixmap) {
    case QStyle::SP_FileDialogInfoView: return QStringLiteral("fileinfo");
    case QStyle::SP_DialogSaveButton: return QStringLiteral("standardbutton-save");
    case QStyle::SP_FileIcon: return QStringLiteral("file");
    case QStyle::SP_FileDialogDetailedView: return QStringLiteral("viewdetailed");
    case QStyle::SP_FileDialogContentsView: return QStringLiteral("filecontents");
    case QStyle::SP_DialogCloseButton: return QStringLiteral("standardbutton-close");
    case QStyle::SP_DialogOkButton: return QStringLiteral("standardbutton-ok");
    case QStyle::SP_DialogCancelButton: return QStringLiteral("standardbutton-cancel");
    default: return {};
  }
}

// Without a desktop that names an icon theme, Qt's theme is the bare
// fallback one, which holds programs' icons, not these; and where its index
// is out of date, Qt looks for each name in every one of its folders,
// thousands of file probes for one icon. The style would draw its own
// picture after all: it is taken at once. A null icon where Qt has none.
QIcon OwnPicture(QStyle::StandardPixmap pixmap) {
  const QString name = OwnPictureName(pixmap);
  if (name.isEmpty() || QIcon::themeName() != QIcon::fallbackThemeName()) return {};
  QIcon icon;
  for (int side : {16, 32, 128}) {
    const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(name).arg(side);
    if (QFile::exists(file)) icon.addFile(file, QSize(side, side));
  }
  return icon;
}

// The style's icon, looked up once for the whole program; kept to the end,
// past the application's own end.
const QIcon& Resolved(QStyle::StandardPixmap pixmap) {
  static auto* resolved = new std::map<QStyle::StandardPixmap, QIcon>;
  auto found = resolved->find(pixmap);
  if (found == resolved->end()) {
    QIcon icon = OwnPicture(pixmap);
    if (icon.isNull()) icon = QApplication::style()->standardIcon(pixmap);
    found = resolved->emplace(pixmap, icon).first;
  }
  return found->second;
}

// A standard icon looked up when it is first drawn or measured: an icon that
// is never seen (a menu not opened yet, a window not shown) costs nothing.
class StandardIconEngine final : public QIconEngine {
 public:
  explicit StandardIconEngine(QStyle::StandardPixmap pixmap) : pixmap_(pixmap) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  // The style always has a picture of its own for a standard icon.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("TessikStandardIcon"); }
  QIconEngine* clone() const override { return new StandardIconEngine(pixmap_); }

 private:
  const QIcon& Icon() const { return Resolved(pixmap_); }

  QStyle::StandardPixmap pixmap_;
};

QIcon Standard(QStyle::StandardPixmap pixmap) { return QIcon(new StandardIconEngine(pixmap)); }

}  // namespace

QIcon MenuImage(int index) {
  static constexpr std::array<QStyle::StandardPixmap, 8> kImages = {
      QStyle::SP_DirOpenIcon,
      QStyle::SP_FileDialogInfoView,
      QStyle::SP_DialogSaveButton,
      QStyle::SP_DriveHDIcon,
      QStyle::SP_MessageBoxInformation,
      QStyle::SP_FileIcon,
      QStyle::SP_FileDialogDetailedView,
      QStyle::SP_FileDialogContentsView,
  };
  if (index < 0 || index >= static_cast<int>(kImages.size())) return {};
  return Standard(kImages[static_cast<size_t>(index)]);
}

QIcon CloseGlyph() { return Standard(QStyle::SP_DialogCloseButton); }

QIcon OkGlyph() { return Standard(QStyle::SP_DialogOkButton); }

QIcon CancelGlyph() { return Standard(QStyle::SP_DialogCancelButton); }

}  // namespace tessik
