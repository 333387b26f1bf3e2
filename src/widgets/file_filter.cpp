#include "widgets/file_filter.h"

#include "text/codec.h"
#include "text/dbcs.h"

#include <QRegularExpression>

#include <vector>

namespace tessik {
namespace {

// Splits at each single-byte `separator`, respecting double-byte characters.
std::vector<std::string_view> SplitCp932(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = FindFirstSingleByteOf(text, std::string_view(&separator, 1), start);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

QStringList Patterns(std::string_view patterns) {
  QStringList list;
  for (std::string_view pattern : SplitCp932(patterns, ';')) {
    const QString trimmed = QString::fromStdString(Cp932ToUtf8(pattern)).trimmed();
    if (!trimmed.isEmpty()) list << trimmed;
  }
  return list;
}

bool SamePatterns(const QStringList& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
  return true;
}

QString ShownType(const QString& description, const QStringList& patterns) {
  const QString joined = patterns.join(QLatin1Char(' '));
  if (description.endsWith(QLatin1Char(')'))) {
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0) {
      const QString inside = description.mid(open + 1, description.size() - open - 2);
      const QStringList given = inside.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts);
      if (SamePatterns(given, patterns))
        return description.left(open + 1) + given.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
  }
  return description + QStringLiteral(" (") + joined + QLatin1Char(')');
}

}  // namespace

QStringList DialogNameFilters(std::string_view filter) {
  const std::vector<std::string_view> parts = SplitCp932(filter, '|');
  QStringList shown;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = Patterns(parts[i + 1]);
    shown << ShownType(QString::fromStdString(Cp932ToUtf8(parts[i])), patterns) + QStringLiteral(" (") +
                 MatchingPatterns(patterns).join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return shown;
}

QStringList MatchingPatterns(const QStringList& patterns) {
  QStringList matching;
  for (const QString& pattern : patterns)
    matching << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
  return matching;
}

QStringList TypePatterns(std::string_view filter, int filterIndex) {
  const std::vector<std::string_view> parts = SplitCp932(filter, '|');
  const size_t at = 2 * static_cast<size_t>(filterIndex) - 1;
  if (filterIndex < 1 || at >= parts.size()) return {};
  return MatchingPatterns(Patterns(parts[at]));
}

std::optional<std::string> TypeExtension(std::string_view filter, int filterIndex) {
  if (filterIndex < 1) return std::nullopt;
  const int wanted = 2 * filterIndex - 1;
  size_t at = std::string_view::npos;
  for (int found = 0; found < wanted; ++found) {
    at = filter.find('|', at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  std::string_view pattern = filter.substr(at + 1);
  pattern = pattern.substr(0, pattern.find('|'));
  pattern = pattern.substr(0, pattern.find(';'));
  const size_t dot = pattern.find('.');
  if (dot == std::string_view::npos) return std::string();
  return std::string(pattern.substr(dot));
}

QString ChangeFileExtension(const QString& name, const QString& extension) {
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > slash) return name.left(dot) + extension;
  return name + extension;
}

}  // namespace tessik
