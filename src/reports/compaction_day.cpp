#include "reports/compaction_day.h"

#include "text/text_compare.h"

namespace tessik {
namespace {

bool TwoDigitsAt(std::string_view text, size_t at) { return IsDigit(text[at]) && IsDigit(text[at + 1]); }

int TwoDigitValue(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

bool CompactionDay(std::string_view shown, DateTime& day) {
  if (shown.size() != 8 || !TwoDigitsAt(shown, 0) || shown[2] != '/' || !TwoDigitsAt(shown, 3) || shown[5] != '/' ||
      !TwoDigitsAt(shown, 6))
    return false;
  const int yy = TwoDigitValue(shown, 0);
  DateTime parsed = MakeDateTime(CenturyOfTwoDigitYear(yy) + yy, TwoDigitValue(shown, 3), TwoDigitValue(shown, 6));
  if (!parsed.IsValid()) return false;
  day = parsed;
  return true;
}

}  // namespace tessik
