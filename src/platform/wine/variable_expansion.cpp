#include "platform/wine/variable_expansion.h"

#include <cstdint>

namespace tessik {
namespace {

// Work is counted in bytes read and written; a lookup costs as much as a
// short value. A real profile's paths need a few hundred units.
constexpr int64_t kWorkBudget = int64_t{1} << 18;
constexpr int64_t kLookupCost = 64;

// UTF-16 code units of UTF-8 text: one per character, two for a character
// beyond the basic plane (a four-byte sequence).
size_t Utf16Units(std::string_view utf8) {
  size_t units = 0;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    units += (byte & 0xC0) != 0x80;
    units += byte >= 0xF0;
  }
  return units;
}

class Expansion {
 public:
  explicit Expansion(const VariableLookup& lookup) : lookup_(lookup) {}

  std::optional<std::string> Expand(std::string_view text, int depth) {
    if (!Charge(static_cast<int64_t>(text.size()))) return std::nullopt;
    Output out;
    size_t pos = 0;
    while (pos < text.size()) {
      const size_t open = text.find('%', pos);
      const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
      if (close == std::string_view::npos) break;
      if (!out.Append(text.substr(pos, open - pos))) return std::nullopt;
      const std::string_view name = text.substr(open + 1, close - open - 1);
      std::optional<std::string> value;
      if (!name.empty() && depth < kMaxExpansionDepth) {
        if (!Charge(kLookupCost)) return std::nullopt;
        if (std::optional<std::string> stored = lookup_(name)) {
          value = Expand(*stored, depth + 1);
          if (!value) return std::nullopt;  // too long or too costly: the whole text is
        }
      }
      if (value) {
        if (!out.Append(*value) || !Charge(static_cast<int64_t>(value->size()))) return std::nullopt;
        pos = close + 1;
      } else {
        // Not a variable: keep the text and look again from the second "%".
        if (!out.Append(text.substr(open, close - open))) return std::nullopt;
        pos = close;
      }
    }
    if (!out.Append(text.substr(pos))) return std::nullopt;
    return std::move(out.text);
  }

 private:
  struct Output {
    std::string text;
    size_t units = 0;
    bool Append(std::string_view part) {
      units += Utf16Units(part);
      if (units > kMaxExpandedLength) return false;
      text += part;
      return true;
    }
  };

  bool Charge(int64_t work) {
    work_ += work;
    return work_ <= kWorkBudget;
  }

  const VariableLookup& lookup_;
  int64_t work_ = 0;
};

}  // namespace

std::optional<std::string> ExpandVariableReferences(std::string_view utf8, const VariableLookup& lookup) {
  return Expansion(lookup).Expand(utf8, 0);
}

}  // namespace tessik
