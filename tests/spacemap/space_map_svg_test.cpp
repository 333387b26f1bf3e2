#include "spacemap/space_map_svg.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

DetailRow Log(const std::string& forum, const std::string& file, const std::string& room, int64_t clusters,
              bool irregular = false) {
  DetailRow row;
  row.Forum = forum;
  row.FileLabel = forum + " " + file;
  row.RoomName = room;
  row.LastCompaction = "98/01/01";
  row.Path = "/log/" + forum + "/" + file;
  row.ClusterSize = 4096;
  row.RetainedBytes = 1000;
  row.FileSize = row.RetainedBytes + clusters * 4096 + 500;
  row.Irregular = irregular;
  return row;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

TEST(XmlText, EscapesMarkupAndControlCharacters) {
  EXPECT_EQ(XmlText("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
  EXPECT_EQ(XmlText(std::string("x\x01y\tz\n", 6)), "x\xEF\xBF\xBDy\tz\n");
  EXPECT_EQ(XmlText("\xE9\x9B\x91"), "\xE9\x9B\x91");
}

// A big log is labelled with its file and room; a sliver of a log keeps its
// rectangle and tip but no label; every text is valid UTF-8.
TEST(SpaceMapSvg, RectanglesTipsAndTheLabelsThatFit) {
  std::vector<DetailRow> rows = {Log("FBIG", "MES_01.LOG", Sjis("雑談"), 4000, true),
                                 Log("FBIG", "MES_02.LOG", Sjis("質問"), 1),
                                 Log("FSMALL", "MES_03.LOG", Sjis("案内"), 1500), Log("FNONE", "MES_04.LOG", "", 0)};
  std::string svg = SpaceMapSvg(rows, 800, 500, MakeDateTime(2001, 1, 1));

  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_TRUE(IsValidUtf8(svg));
  // One tip per log with area; the log without gain is only counted.
  EXPECT_EQ(Count(svg, "<title>"), 3u);
  EXPECT_EQ(Count(svg, "MES_04.LOG"), 0u);
  // The map's own mark for duplicated or unsorted articles ("*" is the gain's).
  EXPECT_NE(svg.find(">MES_01.LOG !</text>"), std::string::npos);
  EXPECT_EQ(svg.find(" *<"), std::string::npos);
  EXPECT_NE(svg.find("! 重複・順序の乱れあり"), std::string::npos);
  EXPECT_NE(svg.find("! 重複、またはｿｰﾄされていない部分あり"), std::string::npos);
  // The fixed age bands, named.
  for (const char* band : {">1年未満<", ">1～5年<", ">5～10年<", ">10～20年<", ">20年以上<", ">(不明)<"})
    EXPECT_NE(svg.find(band), std::string::npos) << band;
  EXPECT_NE(svg.find(">雑談</text>"), std::string::npos);
  EXPECT_NE(svg.find(">MES_03.LOG</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">MES_02.LOG</text>"), std::string::npos);
  EXPECT_NE(svg.find("ﾌｧｲﾙ名: MES_02.LOG"), std::string::npos);
  EXPECT_NE(svg.find(">FBIG</text>"), std::string::npos);
  EXPECT_NE(svg.find("ｸﾗｽﾀを解放しないﾛｸﾞ 1 件は面積なし  解放なしのﾌｫｰﾗﾑ: FNONE"), std::string::npos);
  EXPECT_NE(svg.find("ｺﾝﾊﾟｸﾄ化で解放される予測 合計 22,532,096 Byte   ﾛｸﾞ 4 件 (うち解放あり 3 件)"),
            std::string::npos);
}

// Bytes that are not Shift-JIS, and control bytes, become U+FFFD; what is
// around them stays, and the document stays well-formed text.
TEST(SpaceMapSvg, NamesThatAreNotShiftJisShowTheReplacementCharacter) {
  std::vector<DetailRow> rows = {Log("F<&>", "MES_01.LOG",
                                     "A\x82\x01"
                                     "B\xFF",
                                     4000)};
  std::string svg = SpaceMapSvg(rows, 600, 400, MakeDateTime(2001, 1, 1));
  EXPECT_TRUE(IsValidUtf8(svg));
  EXPECT_NE(svg.find("A\xEF\xBF\xBD\xEF\xBF\xBD"
                     "B\xEF\xBF\xBD"),
            std::string::npos);
  EXPECT_NE(svg.find("F&lt;&amp;&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("F<&>"), std::string::npos);
}

TEST(SpaceMapSvg, SameRowsSameDocument) {
  std::vector<DetailRow> rows = {Log("A", "MES_01.LOG", "x", 10), Log("B", "MES_01.LOG", "y", 20),
                                 Log("A", "MES_02.LOG", "z", 10)};
  std::vector<DetailRow> reversed(rows.rbegin(), rows.rend());
  EXPECT_EQ(SpaceMapSvg(rows, 640, 480, MakeDateTime(2001, 1, 1)),
            SpaceMapSvg(reversed, 640, 480, MakeDateTime(2001, 1, 1)));
}

}  // namespace
}  // namespace tessik
