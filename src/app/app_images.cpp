#include "app/app_images.h"

#include <QApplication>
#include <QStyle>

#include <array>

namespace tessik {
namespace {

QIcon Standard(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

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

}  // namespace tessik
