#pragma once
// The messages of the report commands (CP932), shared by the window program
// and the command-line tool.

#include <string>

namespace tessik {

const std::string& NoForumSelectedMessage();   // "フォーラム／PATIOが選択されていません"
const std::string& NoForumCheckedMessage();    // "フォーラム／PATIOがチェックされていません"
const std::string& NoDisplayedForumMessage();  // "フォーラムが選択されていません"
const std::string& NoConditionMessage();       // "条件が選択されていません"
const std::string& CancelledMessage();         // "中止しました": a long command stopped by the user
const std::string& NoRoomSelectedMessage();    // "会議室が選択されていません"
const std::string& NoLogMatchesMessage();      // "条件に一致するログはありません"
// The file name, CR LF and "  に出力しました".
std::string ReportWrittenMessage(const std::string& cp932FileName);

}  // namespace tessik
