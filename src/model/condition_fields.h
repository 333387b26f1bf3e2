#pragma once
// The condition dialog's fields as the user leaves them, read as the
// conditions of the detail list under conditions.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "reports/detail_collection.h"

namespace tessik {

struct ConditionFields {
  bool gainChecked = false;
  std::string gainText;  // bytes (CP932)
  bool dateChecked = false;
  DateTime day;  // at 00:00
  bool sizeChecked = false;
  std::string sizeKilobytesText;  // KB (CP932), thousands separated

  bool AnyChecked() const { return gainChecked || dateChecked || sizeChecked; }
};

// All three values, enabled or not. Throws Error when a value field holds no
// integer.
DetailConditions ReadConditions(const ConditionFields& fields);

// The integer of a value field's text, blanks around it and every ","
// removed. Throws Error with the text when it is no 32-bit integer.
int64_t ValueFieldInteger(std::string_view text);

}  // namespace tessik
