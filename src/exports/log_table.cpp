#include "exports/log_table.h"

#include <nlohmann/json.hpp>

#include "exports/csv_table.h"
#include "exports/export_values.h"

namespace tessik {
namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string>& RoomColumns() {
  static const std::vector<std::string> columns = {"forum", "file", "room", "lastCompaction", "updated", "sizeBytes"};
  return columns;
}

const std::vector<std::string>& FigureColumns() {
  static const std::vector<std::string> columns = {"retainedBytes", "gainBytes", "gainClusters", "clusterSize",
                                                   "irregular"};
  return columns;
}

std::vector<std::string> Header(bool withFigures) {
  std::vector<std::string> header = RoomColumns();
  if (withFigures) header.insert(header.end(), FigureColumns().begin(), FigureColumns().end());
  return header;
}

ExportedFigures FiguresOf(const ExportedLog& log) { return log.figures.value_or(ExportedFigures{}); }

// The first four cells are texts; the others the program's own figures and times.
std::vector<std::string> CsvRecord(const ExportedLog& log, bool withFigures) {
  constexpr ExportForm csv = ExportForm::kCsv;
  std::vector<std::string> fields = {ExportText(log.forum, csv),    ExportText(log.file, csv),
                                     ExportRoomName(log.room, csv), ExportCompactionDate(log.lastCompaction, csv),
                                     IsoDateTime(log.updated),      std::to_string(log.sizeBytes)};
  if (withFigures) {
    ExportedFigures figures = FiguresOf(log);
    fields.push_back(std::to_string(figures.retainedBytes));
    fields.push_back(std::to_string(figures.gainBytes));
    fields.push_back(std::to_string(figures.gainClusters));
    fields.push_back(std::to_string(figures.clusterSize));
    fields.push_back(figures.irregular ? "true" : "false");
  }
  return fields;
}

Json JsonLog(const ExportedLog& log, bool withFigures) {
  constexpr ExportForm json = ExportForm::kJson;
  Json object;
  object["forum"] = ExportText(log.forum, json);
  object["file"] = ExportText(log.file, json);
  object["room"] = ExportRoomName(log.room, json);
  if (IsUnknownCompactionDate(log.lastCompaction))
    object["lastCompaction"] = nullptr;
  else
    object["lastCompaction"] = ExportCompactionDate(log.lastCompaction, json);
  object["updated"] = IsoDateTime(log.updated);
  object["sizeBytes"] = log.sizeBytes;
  if (withFigures) {
    ExportedFigures figures = FiguresOf(log);
    object["retainedBytes"] = figures.retainedBytes;
    object["gainBytes"] = figures.gainBytes;
    object["gainClusters"] = figures.gainClusters;
    object["clusterSize"] = figures.clusterSize;
    object["irregular"] = figures.irregular;
  }
  return object;
}

}  // namespace

std::string LogTableCsv(const LogTable& table) {
  CsvTable csv(Header(table.withFigures));
  for (const auto& log : table.logs) csv.AddRecord(CsvRecord(log, table.withFigures));
  return csv.Bytes();
}

std::string LogTableJson(const LogTable& table) {
  Json document;
  document["generated"] = IsoDateTime(table.generated);
  Json forums = Json::array();
  for (const auto& forum : table.forums) forums.push_back(ExportText(forum, ExportForm::kJson));
  document["forums"] = std::move(forums);
  Json logs = Json::array();
  for (const auto& log : table.logs) logs.push_back(JsonLog(log, table.withFigures));
  document["logs"] = std::move(logs);
  // Every text went through the codec and is valid UTF-8; should one not be,
  // it is written with U+FFFD rather than lost.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tessik
