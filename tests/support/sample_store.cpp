#include "support/sample_store.h"

#include "fixtures/log_builder.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik::testing {
namespace {

constexpr std::string_view kClsid = "{7E1A0001-0000-0000-0000-000000000097}";

std::string RoomLog(int room, const char* nameUtf8, const DateTime& compacted, int articles) {
  fixtures::LogBuilder log;
  log.RoomHeader(room, Sjis(nameUtf8), compacted);
  for (int number = 1; number <= articles; ++number) {
    fixtures::LogArticle article;
    article.number = number;
    article.posted = MakeDateTime(2000, 1, number, 12, 0);
    article.body = {"hello"};
    log.Article(article);
  }
  return log.Bytes();
}

}  // namespace

std::string HostRegistry::ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const {
  if (!installed || root != RegistryRoot::ClassesRoot || !valueName.empty()) return {};
  if (key == "Tarvello.Application\\Clsid") return std::string(kClsid);
  if (key == "CLSID\\" + std::string(kClsid) + "\\LocalServer32") return "C:\\TARVELLO\\TARVELLO.EXE /Automation";
  return {};
}

std::string DriveCFolder::ToNative(std::string_view hostPath) const {
  if (!hostPath.empty() && hostPath.front() == '/') return std::string(hostPath);
  if (hostPath.size() < 3 || hostPath.substr(0, 3) != "C:\\") return {};
  std::string native = driveC_ + std::string(hostPath.substr(3));
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

SampleStore WriteSampleStore(fixtures::StoreBuilder& store) {
  store.WriteGlobalDat();
  store.WriteFlist({Sjis("ＸＹＺフォーラム（FXYZ） nifty:FXYZ"), Sjis("FABC ＡＢＣフォーラム")});
  SampleStore sample;
  sample.fxyz = store.AddForum("fxyz");
  store.WriteLog(sample.fxyz, "MES_01.LOG", RoomLog(1, "雑談", MakeDateTime(1999, 12, 31), 2),
                 MakeDateTime(2001, 1, 2, 3, 4, 6));
  store.WriteLog(sample.fxyz, "MES_10.LOG", RoomLog(10, "質問", MakeDateTime(2000, 1, 1), 1), MakeDateTime(2001, 1, 3));
  store.WriteLog(sample.fxyz, "AR_00001.LOG", RoomLog(3, "昔話", MakeDateTime(1998, 5, 1), 1),
                 MakeDateTime(1998, 5, 2));
  store.WriteMesLog(sample.fxyz, {{.number = 10, .name = Sjis("質問と回答")}});
  store.WriteArlist(sample.fxyz, {{.fileName = "AR_00001.LOG", .title = Sjis("過去ログ")}});
  sample.fabc = store.AddForum("FABC");
  store.WriteLog(sample.fabc, "MES_01.LOG", "no header\r\n", MakeDateTime(2001, 1, 1));
  sample.garden = store.AddPatio("Garden");
  store.WriteLog(sample.garden, "MES_01.LOG", "no header\r\n", MakeDateTime(2001, 1, 1));
  std::string daily = store.AddForum("DAILY");
  store.WriteLog(daily, "MES_01.LOG", "no header\r\n");
  return sample;
}

fixtures::StoreBuilder OtherHost(const std::string& root, bool withGlobalDat) {
  fixtures::StoreBuilder other(root);
  if (withGlobalDat) other.WriteGlobalDat();
  other.WriteLog(other.AddForum("FNEW"), "MES_01.LOG", "\r\n");
  MakeFolder(other.HostFolder());
  return other;
}

std::string PersonalFolder(const std::string& driveC) {
  fixtures::StoreBuilder personal(driveC + "mine/", driveC + "mine/logs/");
  personal.WriteLog(personal.AddForum("FMINE"), "MES_01.LOG", "\r\n");
  return personal.LogFolder();
}

}  // namespace tessik::testing
