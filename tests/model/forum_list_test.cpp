// The forum list's rows: the GoCommand column's order with the selection
// kept, check marks, and the texts of the count panel and of a row.

#include "model/forum_list.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

using Texts = std::vector<std::string>;

ForumEntry Forum(std::string goCommand, std::string name = {}) { return {std::move(goCommand), std::move(name)}; }

Texts Folders(const ForumList& list) {
  Texts folders;
  for (const auto& entry : list.Entries()) folders.push_back(RelativeFolder(entry));
  return folders;
}

TEST(ForumListOrder, PatiosLeadWhenDescendingAndTheSelectionFollowsItsRow) {
  ForumList list;
  list.Replace({Forum("FXYZ"), Forum("PATIO", "b"), Forum("FABC"), Forum("PATIO", "A")});
  list.Select(0);
  list.SetChecked(1, true);

  list.TurnOrder();
  EXPECT_FALSE(list.SortAscending());
  EXPECT_EQ(Folders(list), (Texts{"PATIO\\b", "PATIO\\A", "FXYZ", "FABC"}));
  EXPECT_EQ(list.Selected(), 2u);
  EXPECT_TRUE(list.Entries()[0].Checked);

  list.TurnOrder();
  EXPECT_EQ(Folders(list), (Texts{"FABC", "FXYZ", "PATIO\\A", "PATIO\\b"}));
  EXPECT_EQ(list.SelectedEntry()->GoCommand, "FXYZ");
  EXPECT_EQ(list.CountChecked(), 1);
}

TEST(ForumListOrder, RebuildSelectsNoneAndOutOfRangeSelectsNone) {
  ForumList list;
  list.Replace({Forum("FABC")});
  list.Select(0);
  list.Replace({Forum("FXYZ")});
  EXPECT_EQ(list.SelectedEntry(), nullptr);
  list.Select(5);
  EXPECT_FALSE(list.Selected());
  list.SetChecked(5, true);
  EXPECT_EQ(list.CountChecked(), 0);
  list.SetAllChecked(true);
  EXPECT_EQ(list.CountChecked(), 1);
}

TEST(ForumListTexts, CountPanelAndRowLine) {
  EXPECT_EQ(CountPanelText(0, 0), "   0 checked /   0 Forum/Patio");
  EXPECT_EQ(CountPanelText(2, 15), "   2 checked /  15 Forum/Patio");
  EXPECT_EQ(CountPanelText(1000, 1234), " 1000 checked / 1234 Forum/Patio");

  EXPECT_EQ(ForumLine(Forum("FXYZ", Sjis("ＸＹＺフォーラム"))), "FXYZ         " + Sjis("ＸＹＺフォーラム"));
  EXPECT_EQ(ForumLine(Forum("FLONGGOCOMMAND")), "FLONGGOCOMMAND ");
  EXPECT_EQ(ForumLine(Forum("PATIO", "Garden")), "PATIO        Garden");
}

}  // namespace
}  // namespace tessik
