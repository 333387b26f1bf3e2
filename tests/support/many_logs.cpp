#include "support/many_logs.h"

#include "fixtures/log_builder.h"
#include "fixtures/store_builder.h"
#include "support/temp_dir.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik::testing {
namespace {

using fixtures::LogArticle;
using fixtures::LogBuilder;

// Log n of the store: n articles, every third one repeated at the end in
// every other log, every seventh log without its room header.
std::string LogBytes(int n) {
  LogBuilder log;
  if (n % 7 != 3) log.RoomHeader(n % 99 + 1, Format("Room %d", n), MakeDateTime(1999, 1 + n % 12, 1 + n % 28));
  std::vector<LogArticle> articles;
  for (int i = 1; i <= n % 9 + 2; ++i)
    articles.push_back({.number = i,
                        .posted = MakeDateTime(2000, 1, 1 + i % 28, i % 24),
                        .body = {std::string(40 + n * 13 % 300, 'a' + i % 26)}});
  for (const auto& article : articles) log.Article(article);
  if (n % 2 == 1)
    for (size_t i = 0; i < articles.size(); i += 3) log.Article(articles[i]);
  return log.Bytes();
}

}  // namespace

ManyLogs WriteManyLogs(const std::string& logFolder, int forums, int rooms) {
  ManyLogs store;
  store.logFolder = logFolder;
  int n = 0;
  auto write = [&](const std::string& folder, const std::string& name) {
    std::string path = folder + name;
    WriteBytes(path, LogBytes(n), MakeDateTime(2000 + n % 3, 1 + n % 12, 1 + n % 28, n % 24, n % 60, 0));
    store.paths.push_back(path);
    ++n;
  };
  for (int f = 0; f < forums; ++f) {
    const std::string goCommand = Format("FORUM%d", f);
    const std::string folder = logFolder + goCommand + "/";
    std::vector<fixtures::MesIndexRoom> index;
    for (int r = 1; r <= rooms; ++r)
      if (r % 4 != 0) index.push_back({.number = r, .name = Format("Indexed %d-%d", f, r)});
    WriteBytes(folder + "MES.LOG", fixtures::MesLogBytes(index), MakeDateTime(2000, 1, 1));
    for (int r = 1; r <= rooms; ++r) write(folder, Format("MES_%02d.LOG", r));
    WriteBytes(folder + "ARLIST.DAT", fixtures::ArlistBytes({{"AR_00001.LOG", Format("Archive %d", f)}}),
               MakeDateTime(2000, 1, 1));
    for (int a = 1; a <= 2; ++a) write(folder, Format("AR_%05d.LOG", a));
    store.forums.push_back({goCommand, Format("Forum %d", f), true});
  }
  const std::string patio = logFolder + "PATIO/Garden/";
  for (int r = 1; r <= 3; ++r) write(patio, Format("MES_%02d.LOG", r));
  store.forums.push_back({"PATIO", "Garden", true});
  return store;
}

}  // namespace tessik::testing
