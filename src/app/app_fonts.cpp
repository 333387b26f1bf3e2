#include "app/app_fonts.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QStringList>

namespace tessik {
namespace {

constexpr int kPixelSize = 12;
constexpr qreal kDigitWidth = 6;
constexpr int kSmallestPixelSize = 8;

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

QFont NumericFieldFont() {
  QFont font = ProportionalFont();
  for (int size = kPixelSize; size > kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
      widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    if (widest <= kDigitWidth) return font;
  }
  font.setPixelSize(kSmallestPixelSize);
  return font;
}

QFont FixedPitchFont() {
  return FontOf({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic")},
                QFont::Monospace);
}

}  // namespace tessik
