#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/read_only_file.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(FileErrors, CommonReasonsAreJapaneseAfterThePath) {
  const struct {
    int err;
    const char* reason;
  } cases[] = {
      {EROFS, "読み取り専用のファイルシステムです"}, {EACCES, "アクセスが拒否されました"},
      {EPERM, "アクセスが拒否されました"},           {ENOENT, "ファイルまたはフォルダが見つかりません"},
      {ENOSPC, "ディスクの空き容量が足りません"},    {EISDIR, "ファイルではなくフォルダです"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileErrorText(c.err, "/tmp/報告.txt"), Sjis("/tmp/報告.txt: ") + Sjis(c.reason)) << c.err;
}

TEST(FileErrors, OtherReasonsKeepTheSystemsText) {
  char buffer[256];
  const std::string system = strerror_r(EPROTO, buffer, sizeof buffer);
  EXPECT_EQ(FileErrorText(EPROTO, "/tmp/a.txt"),
            "/tmp/a.txt: " + Sjis("ファイルを読み書きできません (") + Utf8ToCp932(system) + ")");
}

TEST(FileErrors, AFileThatCannotBeOpenedIsReportedInJapanese) {
  testing::TempDir dir;
  try {
    ReadOnlyFile file(dir / "MES_01.LOG");
    FAIL() << "opened a missing file";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), dir / "MES_01.LOG" + Sjis(": ファイルまたはフォルダが見つかりません"));
  }
}

}  // namespace
}  // namespace tessik
