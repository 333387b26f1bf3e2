#include "platform/errors.h"

#include <cerrno>
#include <cstring>

#include "text/codec.h"

namespace tessik {
namespace {

// The common reasons in the program's own words; the system's text stands in
// for the rest.
const char* JapaneseReason(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return "アクセスが拒否されました";
    case ENOENT: return "ファイルまたはフォルダが見つかりません";
    case EROFS: return "読み取り専用のファイルシステムです";
    case ENOSPC: return "ディスクの空き容量が足りません";
    case EDQUOT: return "ディスクの使用量の上限を超えています";
    case EISDIR: return "ファイルではなくフォルダです";
    case ENOTDIR: return "パスの途中にフォルダでないものがあります";
    case ENAMETOOLONG: return "パスが長すぎます";
    case EIO: return "入出力エラーが発生しました";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使用中です";
    case ELOOP: return "シンボリックリンクの参照が多すぎます";
    case EFBIG: return "ファイルが大きすぎます";
    case EEXIST: return "同じ名前のファイルがすでにあります";
    default: return nullptr;
  }
}

}  // namespace

std::string FileErrorText(int err, std::string_view nativePath) {
  std::string reason;
  if (const char* japanese = JapaneseReason(err)) {
    reason = Sjis(japanese);
  } else {
    char buffer[256];
    const char* text = strerror_r(err, buffer, sizeof buffer);
    reason = Sjis("ファイルを読み書きできません (") + Utf8ToCp932(text) + ")";
  }
  return DiskNameToCp932(nativePath) + ": " + reason;
}

[[noreturn]] void ThrowFileError(int err, std::string_view nativePath) { throw Error(FileErrorText(err, nativePath)); }

[[noreturn]] void ThrowFileError(std::string_view cp932What, int err, std::string_view nativePath) {
  throw Error(std::string(cp932What) + ": " + FileErrorText(err, nativePath));
}

}  // namespace tessik
