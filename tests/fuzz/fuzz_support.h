#pragma once
// What every fuzz target shares: a scratch folder for the files a reader
// wants on disk, exact-size copies of the input, the input cut into parts,
// and a check that stops the run with a message when a property fails.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessik::fuzz {

// Stops the run (libFuzzer then saves the input) when `holds` is false.
void Check(bool holds, const char* property);

// The input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The bytes in a heap block of exactly their size, so that reading one byte
// past them is an error the address sanitizer reports.
class ExactCopy {
 public:
  explicit ExactCopy(std::string_view bytes);
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

// The parts of a multi-part input, separated by the byte 0x1F (which none of
// the host's texts holds); missing parts are empty.
std::vector<std::string_view> Parts(std::string_view input, size_t count);

// A folder of this process, on a memory file system where there is one,
// removed at exit; ends with "/".
const std::string& ScratchFolder();

// Writes bytes to ScratchFolder() + relative (its folders created) and
// returns the native path.
std::string WriteScratchFile(std::string_view relative, std::string_view bytes);
// Creates ScratchFolder() + relative and returns it, ending with "/".
std::string MakeScratchFolder(std::string_view relative);

// A Wine prefix with the host installed (fixtures::WriteWinePrefix), drive C
// only, and folders whose names need the path mapper's every rule: letter
// case, names in UTF-8 and in CP932 bytes, long names with short forms.
// Built once per process; its root, ending with "/".
const std::string& ScratchWinePrefix();

// A room log's lines as the host reads them: a CR ends a line, an LF right
// after it goes with it, the first 0x1A ends the text, and a last line
// without its CR counts when it is not empty. The plain statement of the
// rule, to hold the fast readers against.
struct ModelLine {
  std::string_view text;
  size_t endBytes;  // 2 for CR LF, 1 for a CR alone, 0 at the end of the text
};
std::vector<ModelLine> ModelLogLines(std::string_view bytes);

}  // namespace tessik::fuzz
