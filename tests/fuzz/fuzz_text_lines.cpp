// The host's small text files (FLIST.DAT, MES.LOG, ARLIST.DAT, an installer's
// log) as lines: no line holds a line end or a zero byte, the lines are the
// text before the first zero byte in order, and nothing is lost but the line
// ends.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/read_only_file.h"
#include "text/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const ExactCopy copy(AsText(data, size));
  const std::string_view bytes = copy.view();
  const std::vector<std::string> lines = SplitTextLines(bytes);

  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  size_t pos = 0;  // where the next line must begin in text
  for (const std::string& line : lines) {
    Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "a line holds no line end");
    Check(text.substr(pos, line.size()) == line, "the lines are the text in order");
    pos += line.size();
    Check(pos == text.size() || text[pos] == '\r' || text[pos] == '\n', "a line ends at a line end");
    if (pos < text.size()) pos += text.substr(pos, 2) == "\r\n" ? 2 : 1;
  }
  Check(pos == text.size(), "nothing but line ends is left out");
  Check(ReadTextLines(WriteScratchFile("TEXT.DAT", bytes)) == lines, "a file reads as its text's lines");
  return 0;
}
