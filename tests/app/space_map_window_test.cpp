// The space map window: opened from the detail list with the rows it shows,
// a click selecting the log's row there, a double click opening the log's
// detail window, a new layout at every size, its tip, and the saved
// pictures; and the detail list's CSV save.

#include "app/space_map_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include "app/detail_list_window.h"
#include "app/qt_text.h"
#include "app/space_map_view.h"
#include "exports/detail_exports.h"
#include "reports/detail_collection.h"
#include "reports/detail_sort.h"
#include "save_dialog_script.h"
#include "spacemap/space_map_svg.h"
#include "support/temp_dir.h"
#include "text/codec.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

// A log of forum F that frees `clusters` whole clusters of 4096 bytes.
DetailRow Log(const char* forum, const char* file, const char* room, int64_t clusters, const char* compaction) {
  DetailRow row;
  row.Forum = forum;
  row.FileLabel = std::string(forum) + " " + file;
  row.RoomName = Sjis(room);
  row.LastCompaction = Sjis(compaction);
  row.Updated = MakeDateTime(2001, 1, 2, 3, 4, 6);
  row.StampForm = UpdateStampForm::kSlashesToTheSecond;
  row.ClusterSize = 4096;
  row.RetainedBytes = 5000;
  row.FileSize = row.RetainedBytes + clusters * 4096;
  row.Path = std::string("/log/") + forum + "/" + file;
  return row;
}

std::vector<DetailRow> SampleRows() {
  return {Log("FXYZ", "MES_01.LOG", "雑談", 400, "98/05/01"), Log("FXYZ", "MES_02.LOG", "質問", 150, "00/01/01"),
          Log("FABC", "MES_01.LOG", "案内", 200, "(不明)"), Log("FABC", "AR_00001.LOG", "昔話", 0, "97/01/01")};
}

QPoint CentreOf(const MapRect& r) {
  return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

// The rectangle of the row with this label, from the map's current layout.
MapRect RectOf(const TSpaceMapView& view, const std::string& label) {
  for (const auto& forum : view.Page().layout.forums)
    for (const auto& box : forum.logs)
      if (view.Rows()[box.row].FileLabel == label) return box.rect;
  return {};
}

QString SelectedLabel(const TForm3& list) {
  QTreeWidgetItem* item = list.ListView1->currentItem();
  return item ? item->text(0) : QString();
}

}  // namespace

class SpaceMapWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init();
  void cleanup();

  void mapButtonOpensTheMapOfTheShownRows();
  void clickSelectsTheLogsRowInAnyOrder();
  void doubleClickOpensTheLogsDetail();
  void resizingLaysTheMapOutAgain();
  void escClosesTheMap();
  void savedPictureHasNoSelectionOutline();
  void tipNamesTheLogAsTheListShowsIt();
  void savedPicturesArePngAndSvg();
  void coreSvgDrawsTheSameMap();
  void detailListSavesCsvForTheCsvType();

 private:
  TSpaceMapForm& OpenMap();

  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<ScriptedPrompts> prompts_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<TForm3> list_;
};

void SpaceMapWindowTest::init() {
  dir_ = std::make_unique<TempDir>();
  MakeFolder(*dir_ / "bin/");
  prompts_ = std::make_unique<ScriptedPrompts>();
  clock_ = std::make_unique<FixedClock>(MakeDateTime(2001, 2, 3, 4, 5, 6));
  list_ = std::make_unique<TForm3>(ReportWindowSetup{*prompts_, *clock_});
  list_->SetCaption(Sjis("FABC FXYZ "));
  list_->AddRows(SampleRows());
  list_->show();
  QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
}

void SpaceMapWindowTest::cleanup() {
  list_.reset();
  clock_.reset();
  prompts_.reset();
  dir_.reset();
}

TSpaceMapForm& SpaceMapWindowTest::OpenMap() {
  list_->BitBtn3->click();
  TSpaceMapForm* map = list_->MapForm;
  if (map == nullptr) qFatal("no map window");
  map->resize(800, 560);
  if (!QTest::qWaitForWindowExposed(map)) qWarning("the map was not exposed");
  return *map;
}

void SpaceMapWindowTest::mapButtonOpensTheMapOfTheShownRows() {
  QCOMPARE(list_->BitBtn3->geometry(), QRect(404, 304, 34, 33));
  QCOMPARE(list_->BitBtn3->text(), QStringLiteral("マップ\n(&M)"));
  // The form's own controls keep their places.
  QCOMPARE(list_->ComboBox1->geometry(), QRect(200, 312, 201, 22));
  QCOMPARE(list_->BitBtn2->geometry(), QRect(440, 304, 81, 33));

  TSpaceMapForm& map = OpenMap();
  QVERIFY(map.isVisible());
  QCOMPARE(map.windowTitle(), QStringLiteral("マップ - FABC FXYZ"));
  QCOMPARE(map.MapView->Rows().size(), size_t{4});
  const SpaceMapLayout& layout = map.MapView->Page().layout;
  QCOMPARE(layout.logsWithGain, size_t{3});
  QCOMPARE(layout.freedBytes, int64_t{750 * 4096});
  QCOMPARE(FromCp932(map.MapView->Page().headerText),
           QStringLiteral("ｺﾝﾊﾟｸﾄ化で解放される予測 合計 3,072,000 Byte   ﾛｸﾞ 4 件 (うち解放あり 3 件)"));

  // The same window again, with the rows of the list as they are now.
  list_->BitBtn3->click();
  QCOMPARE(list_->MapForm, &map);
  // Hiding the list hides its map.
  list_->hide();
  QVERIFY(!map.isVisible());
}

void SpaceMapWindowTest::clickSelectsTheLogsRowInAnyOrder() {
  TSpaceMapForm& map = OpenMap();
  QTest::mouseClick(map.MapView, Qt::LeftButton, {}, CentreOf(RectOf(*map.MapView, "FXYZ MES_02.LOG")));
  QCOMPARE(SelectedLabel(*list_), QStringLiteral("FXYZ MES_02.LOG"));
  QCOMPARE(map.MapView->Rows()[static_cast<size_t>(map.MapView->SelectedRow())].FileLabel,
           std::string("FXYZ MES_02.LOG"));

  // The list sorted otherwise: the map's click still finds the same log.
  emit list_->ListView1->header()->sectionClicked(4);
  QTest::mouseClick(map.MapView, Qt::LeftButton, {}, CentreOf(RectOf(*map.MapView, "FABC MES_01.LOG")));
  QCOMPARE(SelectedLabel(*list_), QStringLiteral("FABC MES_01.LOG"));

  // Outside every log: nothing changes.
  QTest::mouseClick(map.MapView, Qt::LeftButton, {}, QPoint(2, 2));
  QCOMPARE(SelectedLabel(*list_), QStringLiteral("FABC MES_01.LOG"));
}

// On the fixture store: the detail window of the log under the double click,
// with its room and compaction date as the list has them, over the map and
// kept above it; the analysis's text has left the status bar by then.
void SpaceMapWindowTest::doubleClickOpensTheLogsDetail() {
  WindowFixture fixture;
  SampleStore store = fixture.WriteSampleStore();
  TForm1& form = fixture.Start();
  // The list lives apart from the main window, which the fixture destroys.
  TForm3 list(ReportWindowSetup{fixture.prompts, fixture.clock});
  form.UseReportWindows(&list, nullptr);

  DetailRow log = Log("FXYZ", "MES_01.LOG", "雑談", 10, "99/12/31");
  log.Path = store.fxyz + "MES_01.LOG";
  list.AddRows({log, Log("FXYZ", "MES_09.LOG", "other", 5, "99/12/31")});
  list.show();
  list.BitBtn3Click();
  TSpaceMapForm& map = *list.MapForm;
  map.resize(600, 400);
  QVERIFY(QTest::qWaitForWindowExposed(&map));

  QString shownFile, shownRoom, report, status;
  QWindow* above = nullptr;
  QPoint centre;
  WhenModalOpens(&map, [&](QWidget& modal) {
    auto* detail = qobject_cast<TForm2*>(&modal);
    if (detail == nullptr) return;
    shownFile = detail->StaticText1()->text();
    shownRoom = detail->StaticText2()->text();
    report = detail->Memo1()->toPlainText();
    above = detail->windowHandle()->transientParent();
    centre = detail->geometry().center();
    status = fixture.StatusText();
    detail->accept();
  });
  DoubleClick(map.MapView, CentreOf(RectOf(*map.MapView, "FXYZ MES_01.LOG")));
  QCOMPARE(above, map.windowHandle());
  QVERIFY2((centre - map.geometry().center()).manhattanLength() < 40,
           qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
  QCOMPARE(status, QString());
  // Opened from the main window, it is above the main window again.
  QCOMPARE(fixture.form2->windowHandle()->transientParent(), form.windowHandle());
  QCOMPARE(shownFile, QStringLiteral(" ") + FromNative(store.fxyz + "MES_01.LOG"));
  QCOMPARE(shownRoom, QStringLiteral(" 雑談"));
  QVERIFY2(report.contains(QStringLiteral("最終コンパクト化： 99/12/31")), qPrintable(report));
  QCOMPARE(fixture.prompts.Log(), QStringList());
  form.UseReportWindows(nullptr, nullptr);
}

void SpaceMapWindowTest::escClosesTheMap() {
  TSpaceMapForm& map = OpenMap();
  QVERIFY(QTest::qWaitForWindowActive(&map));
  QTest::keyClick(&map, Qt::Key_Escape);
  QVERIFY(!map.isVisible());
}

// The outline marks the log selected on screen; a saved picture is the map alone.
void SpaceMapWindowTest::savedPictureHasNoSelectionOutline() {
  TSpaceMapForm& map = OpenMap();
  const MapRect rect = RectOf(*map.MapView, "FXYZ MES_01.LOG");
  QTest::mouseClick(map.MapView, Qt::LeftButton, {}, CentreOf(rect));
  QVERIFY(map.MapView->SelectedRow() >= 0);
  const QPoint onOutline(static_cast<int>(rect.x + rect.width / 2), static_cast<int>(rect.y + 1.5));
  const QColor fill = map.MapView->grab().toImage().pixelColor(CentreOf(rect));
  QVERIFY(map.MapView->grab().toImage().pixelColor(onOutline) != fill);
  map.WritePicture(*dir_ / "selected.png", false);
  QCOMPARE(QImage(FromNative(*dir_ / "selected.png"), "PNG").pixelColor(onOutline), fill);
}

void SpaceMapWindowTest::resizingLaysTheMapOutAgain() {
  TSpaceMapForm& map = OpenMap();
  const QSize before = map.MapView->size();
  QCOMPARE(map.MapView->Page().width, double(before.width()));
  map.resize(500, 700);
  QTRY_VERIFY(map.MapView->size() != before);
  const SpaceMapPage& page = map.MapView->Page();
  QCOMPARE(page.width, double(map.MapView->width()));
  QCOMPARE(page.height, double(map.MapView->height()));
  for (const auto& forum : page.layout.forums) {
    QVERIFY(forum.frame.Right() <= page.mapArea.Right() + 1e-6);
    QVERIFY(forum.frame.Bottom() <= page.mapArea.Bottom() + 1e-6);
  }
}

void SpaceMapWindowTest::tipNamesTheLogAsTheListShowsIt() {
  TSpaceMapForm& map = OpenMap();
  const QString tip = map.MapView->TipOf(map.MapView->RowAt(CentreOf(RectOf(*map.MapView, "FXYZ MES_01.LOG"))));
  QCOMPARE(tip.split(QLatin1Char('\n')),
           QStringList({QStringLiteral("ﾌｫｰﾗﾑ: FXYZ"), QStringLiteral("ﾌｧｲﾙ名: MES_01.LOG"),
                        QStringLiteral("会議室名: 雑談"), QStringLiteral("ｻｲｽﾞ: 1,643,400 Byte"),
                        QStringLiteral("ｺﾝﾊﾟｸﾄ化予測: *1601KB (400 ｸﾗｽﾀ, 1,638,400 Byte)"),
                        QStringLiteral("最終ｺﾝﾊﾟｸﾄ化: 98/05/01")}));
  QCOMPARE(map.MapView->TipOf(-1), QString());
}

void SpaceMapWindowTest::savedPicturesArePngAndSvg() {
  TSpaceMapForm& map = OpenMap();
  SaveDialogScript dialogs(*prompts_);
  dialogs.Answer(*dir_ / "map.png");
  dialogs.Answer(*dir_ / "map.svg");
  map.SaveButton->click();
  map.SaveButton->click();
  QCOMPARE(prompts_->Log(), QStringList());
  QCOMPARE(dialogs.Runs()[0].dialogName, std::string("MapSaveDialog"));
  QCOMPARE(dialogs.Runs()[0].filter, Sjis("PNGﾌｧｲﾙ(*.PNG)|*.PNG|SVGﾌｧｲﾙ(*.SVG)|*.SVG"));

  QImage png(QString::fromStdString(*dir_ / "map.png"), "PNG");
  QCOMPARE(png.size(), map.MapView->size());
  QSvgRenderer svg(QString::fromStdString(*dir_ / "map.svg"));
  QVERIFY(svg.isValid());
  QCOMPARE(svg.viewBox().size(), map.MapView->size());

  // The biggest log in its colour in the PNG.
  const SpaceMapPage& page = map.MapView->Page();
  const MapLogBox& biggest = page.layout.forums[0].logs[0];
  const MapColour colour = page.scale.ColourOf(map.MapView->Rows()[biggest.row]);
  QCOMPARE(png.pixelColor(CentreOf(biggest.rect)), QColor(colour.red, colour.green, colour.blue));

  // The name's extension wins over the type chosen.
  map.SaveDialog->SetFilterIndex(2);
  dialogs.Answer(*dir_ / "typed.png");
  map.SaveButton->click();
  QVERIFY(ReadBytes(*dir_ / "typed.png").starts_with("\x89PNG"));

  // A folder that is not there: told while the dialog stays open, and nothing written.
  dialogs.Answer(*dir_ / "missing/map.png");
  map.SaveButton->click();
  QCOMPARE(prompts_->Log().size(), 2);
  QVERIFY(prompts_->Log()[1].startsWith(QStringLiteral("message:") + FromNative(*dir_ / "missing/map.png")));
  QVERIFY(!QFileInfo::exists(FromNative(*dir_ / "missing")));
}

// The SVG that the core writes without Qt, drawn by Qt's renderer: each log
// lies where the window's layout puts it, in its colour.
void SpaceMapWindowTest::coreSvgDrawsTheSameMap() {
  std::vector<DetailRow> rows = SampleRows();
  const DateTime now = clock_->Now();
  std::string text = SpaceMapSvg(rows, 640, 480, now);
  QSvgRenderer renderer(QByteArray::fromStdString(text));
  QVERIFY(renderer.isValid());
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  SpaceMapPage page = PlanSpaceMapPage(rows, 640, 480, now);
  for (const auto& forum : page.layout.forums) {
    for (const auto& box : forum.logs) {
      const MapColour colour = page.scale.ColourOf(rows[box.row]);
      QPoint probe(static_cast<int>(box.rect.Right() - 4), static_cast<int>(box.rect.Bottom() - 4));
      QCOMPARE(image.pixelColor(probe), QColor(colour.red, colour.green, colour.blue));
    }
  }
}

void SpaceMapWindowTest::detailListSavesCsvForTheCsvType() {
  SaveDialogScript dialogs(*prompts_);
  dialogs.Answer(*dir_ / "list");
  dialogs.Answer(*dir_ / "named.CSV");
  emit list_->ListView1->header()->sectionClicked(5);
  list_->TextSaveDialog1->SetFilterIndex(5);
  list_->BitBtn2->click();
  list_->TextSaveDialog1->SetFilterIndex(1);
  list_->BitBtn2->click();

  std::vector<DetailRow> shown = SampleRows();
  SortDetailRows(shown, DetailOrderKey::kGain, SortDirection::kAscending);
  QCOMPARE(ReadBytes(*dir_ / "list"), DetailCsv(shown));
  QCOMPARE(ReadBytes(*dir_ / "named.CSV"), DetailCsv(shown));
  QCOMPARE(prompts_->Log(), QStringList());
}

QTEST_MAIN(SpaceMapWindowTest)
#include "space_map_window_test.moc"
