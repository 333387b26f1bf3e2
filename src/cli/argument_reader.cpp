#include "cli/argument_reader.h"

#include "cli/cli_options.h"

namespace tessik {

ArgumentReader::ArgumentReader(const std::vector<std::string>& words, std::string_view command)
    : words_(words), command_(command) {}

bool ArgumentReader::Flag(std::string_view name) {
  bool found = false;
  for (auto it = words_.begin(); it != words_.end();) {
    if (*it == name) {
      found = true;
      it = words_.erase(it);
    } else {
      ++it;
    }
  }
  return found;
}

std::optional<std::string> ArgumentReader::Value(std::string_view name) {
  std::optional<std::string> value;
  for (size_t i = 0; i < words_.size();) {
    const std::string& word = words_[i];
    if (word == name) {
      if (i + 1 >= words_.size()) Fail(std::string(name) + " に値がありません");
      value = words_[i + 1];
      words_.erase(words_.begin() + i, words_.begin() + i + 2);
    } else if (word.size() > name.size() && word.starts_with(name) && word[name.size()] == '=') {
      value = word.substr(name.size() + 1);
      words_.erase(words_.begin() + i);
    } else {
      ++i;
    }
  }
  return value;
}

std::vector<std::string> ArgumentReader::Positionals() const {
  for (const auto& word : words_)
    if (word.size() > 1 && word.front() == '-') Fail("知らない引数です: " + word);
  return words_;
}

void ArgumentReader::Fail(const std::string& utf8Message) const { throw UsageError(command_ + ": " + utf8Message); }

}  // namespace tessik
