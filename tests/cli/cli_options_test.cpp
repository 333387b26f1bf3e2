#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace tessik {
namespace {

TEST(CliOptions, CommonOptionsStandAnywhere) {
  CliOptions options = ParseCommandLine({"--descending", "--host", "/h", "forums", "--now=2000/01/02 03:04:05", "-o",
                                         "out.txt", "--cluster-size", "4096", "--log-folder=/l"});
  EXPECT_EQ(options.subcommand, "forums");
  EXPECT_EQ(options.arguments, std::vector<std::string>{"--descending"});
  EXPECT_EQ(options.hostFolder, "/h");
  EXPECT_EQ(options.logFolder, "/l");
  EXPECT_EQ(options.outputPath, "out.txt");
  EXPECT_EQ(options.clusterSize, 4096);
  EXPECT_EQ(options.now, MakeDateTime(2000, 1, 2, 3, 4, 5));
}

TEST(CliOptions, JobsAndNoCacheStandAnywhereToo) {
  CliOptions options = ParseCommandLine({"details", "--no-cache", "FXYZ", "--jobs", "3"});
  EXPECT_EQ(options.subcommand, "details");
  EXPECT_EQ(options.arguments, std::vector<std::string>{"FXYZ"});
  EXPECT_EQ(options.jobs, 3u);
  EXPECT_TRUE(options.noCache);
  options = ParseCommandLine({"-j=1", "forums"});
  EXPECT_EQ(options.jobs, 1u);
  EXPECT_FALSE(options.noCache);
  EXPECT_FALSE(ParseCommandLine({"forums"}).jobs);
}

TEST(CliOptions, DoubleDashEndsTheCommonOptions) {
  CliOptions options = ParseCommandLine({"--", "--help", "x"});
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.subcommand, "--help");
  EXPECT_EQ(options.arguments, std::vector<std::string>{"x"});
}

TEST(CliOptions, BadValuesAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"forums", "--host"}, {"--cluster-size", "0"}, {"--cluster-size", "4k"}, {"--now", "2000/13/01 00:00:00"},
      {"--help=yes"},       {"--jobs", "0"},         {"--jobs", "two"},        {"--jobs", "257"},
      {"--no-cache=yes"},
  };
  for (const auto& words : cases) EXPECT_THROW(ParseCommandLine(words), UsageError) << words.front();
}

}  // namespace
}  // namespace tessik
