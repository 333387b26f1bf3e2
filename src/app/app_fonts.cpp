#include "app/app_fonts.h"

#include <QStringList>

namespace tessik {
namespace {

constexpr int kPixelSize = 12;

QFont FontOf(const QStringList& families, QFont::StyleHint hint) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(kPixelSize);
  return font;
}

}  // namespace

QFont ProportionalFont() {
  return FontOf({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")},
                QFont::SansSerif);
}

QFont FixedPitchFont() {
  return FontOf({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic")},
                QFont::Monospace);
}

}  // namespace tessik
