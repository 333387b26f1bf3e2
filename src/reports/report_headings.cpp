#include "reports/report_headings.h"

#include "text/codec.h"

namespace tessik {

const std::string& CompactionHeadingLine() {
  static const std::string line =
      Sjis("ﾌｧｲﾙ名       会議室名") + std::string(33, ' ') + Sjis("最終ｺﾝﾊﾟｸﾄ化 最終更新日");
  return line;
}

const std::string& DetailHeadingLine() {
  static const std::string line =
      Sjis("ﾌｧｲﾙ名                会議室名") + std::string(33, ' ') + Sjis(" ｺﾝﾊﾟｸﾄ   更新日             Size  予測");
  return line;
}

}  // namespace tessik
