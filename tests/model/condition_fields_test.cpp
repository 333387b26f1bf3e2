// The condition dialog's fields read as conditions: every value is read,
// enabled or not, and a value field must hold a 32-bit integer.

#include "model/condition_fields.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(ConditionFields, ValueFieldsMustHoldIntegers) {
  struct Case {
    const char* text;
    bool valid;
    int64_t value;
  } cases[] = {
      {"32768", true, 32768}, {" 1,234,5 ", true, 12345}, {"-5", true, -5},         {"", false, 0},
      {"-", false, 0},        {"12.5", false, 0},         {"2147483648", false, 0},
  };
  for (const auto& c : cases) {
    if (c.valid) {
      EXPECT_EQ(ValueFieldInteger(c.text), c.value) << c.text;
      continue;
    }
    try {
      ValueFieldInteger(c.text);
      ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const Error& error) {
      std::string message = Cp932ToUtf8(error.what());
      EXPECT_TRUE(message.ends_with("' は整数値ではありません")) << message;
    }
  }
}

TEST(ConditionFields, ReadsEveryValueEnabledOrNot) {
  ConditionFields fields{.gainChecked = false,
                         .gainText = "32768",
                         .dateChecked = true,
                         .day = MakeDateTime(2001, 2, 3),
                         .sizeChecked = false,
                         .sizeKilobytesText = "1,500"};
  EXPECT_TRUE(fields.AnyChecked());
  DetailConditions conditions = ReadConditions(fields);
  EXPECT_FALSE(conditions.gainEnabled);
  EXPECT_TRUE(conditions.dateEnabled);
  EXPECT_FALSE(conditions.sizeEnabled);
  EXPECT_EQ(conditions.minGainBytes, 32768);
  EXPECT_EQ(conditions.updatedSince, MakeDateTime(2001, 2, 3));
  EXPECT_EQ(conditions.minSizeBytes, 1500 * 1024);

  // A field of a disabled condition that holds no integer stops the reading.
  fields.sizeKilobytesText = "12a";
  EXPECT_THROW(ReadConditions(fields), Error);
  EXPECT_FALSE(ConditionFields{}.AnyChecked());
}

}  // namespace
}  // namespace tessik
