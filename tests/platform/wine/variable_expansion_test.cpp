#include "platform/wine/variable_expansion.h"

#include <gtest/gtest.h>

#include <map>

namespace tessik {
namespace {

// Variables from a table; counts how often it is asked.
struct Variables {
  std::map<std::string, std::string, std::less<>> values;
  mutable int lookups = 0;

  VariableLookup Lookup() const {
    return [this](std::string_view name) -> std::optional<std::string> {
      ++lookups;
      auto found = values.find(name);
      return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
  }
  std::optional<std::string> Expand(std::string_view text) const { return ExpandVariableReferences(text, Lookup()); }
};

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(VariableExpansion, ReplacesKnownNamesAndKeepsTheRest) {
  Variables v{{{"HOME", "C:\\users\\%USER%"}, {"USER", "taro"}, {"EMPTY", ""}}};
  struct Case {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"%HOME%\\x", "C:\\users\\taro\\x"},
      {"%NOPE%\\%HOME%", "%NOPE%\\C:\\users\\taro"},
      {"100% %USER%", "100% taro"},
      {"%%USER%%", "%taro%"},
      {"a%EMPTY%b", "ab"},
      {"%", "%"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(v.Expand(c.text), c.expanded) << c.text;
}

TEST(VariableExpansion, ExpandsValuesInTurnUpToEightLevels) {
  Variables v{{{"LOOP", "%LOOP%x"}}};
  EXPECT_EQ(v.Expand("%LOOP%"), "%LOOP%" + std::string(kMaxExpansionDepth, 'x'));
}

TEST(VariableExpansion, ATextLongerThanWindowsAllowsCountsAsMissing) {
  Variables v{
      {{"A", std::string(kMaxExpandedLength - 1, 'a')}, {"WIDE", "\xE8\xA1\xA8"}, {"ASTRAL", "\xF0\x9F\x8C\x8E"}}};
  EXPECT_EQ(v.Expand("%A%b")->size(), kMaxExpandedLength);
  EXPECT_EQ(v.Expand("%A%bc"), std::nullopt);
  // The cap counts UTF-16 code units: a kanji is one, a character beyond the
  // basic plane two.
  EXPECT_TRUE(v.Expand("%A%%WIDE%"));
  EXPECT_FALSE(v.Expand("%A%%ASTRAL%"));
}

TEST(VariableExpansion, CopiesOfCopiesStopAfterBoundedWork) {
  // A value naming itself sixteen times would expand to 16^8 copies; one
  // naming another that names a third, each many times, to nothing at all
  // after as many lookups. Both count as missing after a bounded number of
  // lookups, so a damaged user.reg cannot hold up the host search.
  Variables growing{{{"A", Repeated("%A%", 16)}}};
  EXPECT_EQ(growing.Expand("%A%"), std::nullopt);
  EXPECT_LT(growing.lookups, 20000);

  Variables empty{{{"A", Repeated("%B%", 16)},
                   {"B", Repeated("%C%", 16)},
                   {"C", Repeated("%D%", 16)},
                   {"D", Repeated("%E%", 16)},
                   {"E", Repeated("%F%", 16)},
                   {"F", ""}}};
  EXPECT_EQ(empty.Expand("%A%"), std::nullopt);
  EXPECT_LT(empty.lookups, 20000);

  // A modest fan-out still expands.
  Variables modest{{{"A", Repeated("%B%", 4)}, {"B", Repeated("%C%", 4)}, {"C", "c"}}};
  EXPECT_EQ(modest.Expand("%A%"), std::string(16, 'c'));
}

}  // namespace
}  // namespace tessik
