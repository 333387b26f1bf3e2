#include "model/condition_fields.h"

#include <limits>

#include "platform/errors.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {

DetailConditions ReadConditions(const ConditionFields& fields) {
  DetailConditions conditions;
  conditions.gainEnabled = fields.gainChecked;
  conditions.dateEnabled = fields.dateChecked;
  conditions.sizeEnabled = fields.sizeChecked;
  conditions.minGainBytes = ValueFieldInteger(fields.gainText);
  conditions.updatedSince = fields.day;
  conditions.minSizeBytes = ValueFieldInteger(fields.sizeKilobytesText) * 1024;
  return conditions;
}

int64_t ValueFieldInteger(std::string_view text) {
  static const std::string notInteger = Sjis("' は整数値ではありません");
  std::string digits;
  for (char c : TrimControls(text))
    if (c != ',') digits += c;
  long long value = 0;
  if (!ParseInteger(digits, value) || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max())
    throw Error("'" + digits + notInteger);
  return value;
}

}  // namespace tessik
