#pragma once
// Reads a subcommand's own words: flags, options with a value ("--x v" or
// "--x=v") and the positional words left over.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessik {

class ArgumentReader {
 public:
  ArgumentReader(const std::vector<std::string>& words, std::string_view command);

  // True when the flag was given (any number of times).
  bool Flag(std::string_view name);
  // The value of the option, if given; a missing value is a UsageError.
  std::optional<std::string> Value(std::string_view name);
  // The words left; an unknown option among them is a UsageError.
  std::vector<std::string> Positionals() const;
  // A UsageError with the command's name in front.
  [[noreturn]] void Fail(const std::string& utf8Message) const;

 private:
  std::vector<std::string> words_;
  std::string command_;
};

}  // namespace tessik
