#include "hoststore/forum_entry.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

ForumEntry Forum(std::string goCommand) { return {.GoCommand = std::move(goCommand), .Name = "x", .Checked = false}; }
ForumEntry Patio(std::string name) { return {.GoCommand = "PATIO", .Name = std::move(name), .Checked = false}; }

std::vector<std::string> Folders(const std::vector<ForumEntry>& entries) {
  std::vector<std::string> folders;
  for (const auto& e : entries) folders.push_back(RelativeFolder(e));
  return folders;
}

TEST(ForumEntry, PatioFoldersLieInsideThePatioFolder) {
  EXPECT_TRUE(IsPatio(Patio("abc")));
  EXPECT_FALSE(IsPatio(Forum("FXYZ")));
  EXPECT_EQ(RelativeFolder(Forum("FXYZ")), "FXYZ");
  EXPECT_EQ(RelativeFolder(Patio(Sjis("日記"))), Sjis("PATIO\\日記"));
}

TEST(ForumEntry, ComparesForumsFirstThenPatiosWithoutRegardToCase) {
  struct Case {
    ForumEntry a, b;
    int ascending;  // sign
  } cases[] = {
      {Forum("FABC"), Forum("FXYZ"), -1}, {Forum("FXYZ"), Forum("fxyz"), 0},  {Forum("ZZZ"), Patio("aaa"), -1},
      {Patio("aaa"), Forum("ZZZ"), 1},    {Patio("Beta"), Patio("alpha"), 1}, {Patio("same"), Patio("SAME"), 0},
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(CompareForumEntries(c.a, c.b, true)), c.ascending) << c.a.Name << " " << c.b.Name;
    EXPECT_EQ(sign(CompareForumEntries(c.a, c.b, false)), -c.ascending);
  }
}

TEST(ForumEntry, SortsStablyInEitherDirection) {
  std::vector<ForumEntry> entries = {Patio("b"), Forum("FB"), Patio("A"), Forum("fa"), Forum("FA")};
  SortForumEntries(entries, true);
  EXPECT_EQ(Folders(entries), (std::vector<std::string>{"fa", "FA", "FB", "PATIO\\A", "PATIO\\b"}));
  SortForumEntries(entries, false);
  EXPECT_EQ(Folders(entries), (std::vector<std::string>{"PATIO\\b", "PATIO\\A", "FB", "fa", "FA"}));
}

}  // namespace
}  // namespace tessik
