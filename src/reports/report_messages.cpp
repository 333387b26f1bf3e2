#include "reports/report_messages.h"

#include "text/codec.h"

namespace tessik {

const std::string& NoForumSelectedMessage() {
  static const std::string text = Sjis("フォーラム／PATIOが選択されていません");
  return text;
}

const std::string& NoForumCheckedMessage() {
  static const std::string text = Sjis("フォーラム／PATIOがチェックされていません");
  return text;
}

const std::string& NoDisplayedForumMessage() {
  static const std::string text = Sjis("フォーラムが選択されていません");
  return text;
}

const std::string& NoConditionMessage() {
  static const std::string text = Sjis("条件が選択されていません");
  return text;
}

const std::string& CancelledMessage() {
  static const std::string text = Sjis("中止しました");
  return text;
}

const std::string& NoRoomSelectedMessage() {
  static const std::string text = Sjis("会議室が選択されていません");
  return text;
}

const std::string& NoLogMatchesMessage() {
  static const std::string text = Sjis("条件に一致するログはありません");
  return text;
}

std::string ReportWrittenMessage(const std::string& cp932FileName) {
  static const std::string written = Sjis("  に出力しました");
  return cp932FileName + "\r\n" + written;
}

}  // namespace tessik
