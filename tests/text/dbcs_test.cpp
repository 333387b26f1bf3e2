#include "text/dbcs.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

TEST(Dbcs, TrailByteBackslashIsNoSeparator) {
  const std::string so = Sjis("C:\\ソ");  // ends in 83 5C
  EXPECT_FALSE(EndsWithSingleByte(so, '\\'));
  EXPECT_EQ(WithTrailingBackslash(so), so + "\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\LOG\\"), "C:\\LOG\\");
  EXPECT_EQ(FolderPart(Sjis("C:\\表\\A.EXE")), Sjis("C:\\表\\"));
  EXPECT_EQ(FolderPart(Sjis("表")), "");
  EXPECT_EQ(FolderPart("C:A.EXE", true), "C:");
  EXPECT_EQ(FolderPart("C:A.EXE", false), "");
}

}  // namespace
}  // namespace tessik
