#include "app/app_images.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>

#include <array>
#include <map>

namespace tessik {
namespace {

// The style's icon, looked up once for the whole program. Where the desktop
// has no icon theme with its index up to date, Qt looks for each name in
// every folder of the theme, thousands of file probes for one icon.
// Kept to the end, past the application's own end.
const QIcon& Resolved(QStyle::StandardPixmap pixmap) {
  static auto* resolved = new std::map<QStyle::StandardPixmap, QIcon>;
  auto found = resolved->find(pixmap);
  if (found == resolved->end()) found = resolved->emplace(pixmap, QApplication::style()->standardIcon(pixmap)).first;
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
