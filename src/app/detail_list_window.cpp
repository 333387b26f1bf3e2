#include "app/detail_list_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>

#include "app/app_error_handler.h"
#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/hint_text.h"
#include "app/modal_windows.h"
#include "app/place_widget.h"
#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "app/space_map_window.h"
#include "exports/detail_exports.h"
#include "reports/detail_sort.h"
#include "reports/report_file.h"
#include "text/codec.h"
#include "text/text_compare.h"
#include "widgets/radio_group.h"
#include "widgets/report_list_view.h"
#include "widgets/row_hint.h"
#include "widgets/text_open_dialog.h"

namespace tessik {
namespace {

constexpr int kClientWidth = 610;
constexpr int kClientHeight = 341;
constexpr int kComboItemHeight = 16;
constexpr int kCsvFileType = 5;

struct ListColumn {
  const char16_t* title;
  int width;
  Qt::Alignment alignment;
};

constexpr ListColumn kColumns[] = {
    {u"ファイル名", 80, Qt::AlignLeft}, {u"会議室名", 204, Qt::AlignLeft}, {u"ｺﾝﾊﾟｸﾄ化", 64, Qt::AlignLeft},
    {u"更新日", 96, Qt::AlignLeft},     {u"FileSize", 64, Qt::AlignRight}, {u"ｺﾝﾊﾟｸﾄ化予測", 84, Qt::AlignRight},
};

// The sort choice's items: all of one height, each drawn as its plain text.
class FixedHeightItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kComboItemHeight};
  }
};

// A room name padded with blanks shows without them, so it is cut ("…")
// only when its characters do not fit.
QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

QString ColumnText(const DetailRow& row, int column) {
  switch (column) {
    case 0: return FromCp932(row.FileLabel);
    case 1: return WithoutTrailingBlanks(FromCp932(row.RoomName));
    case 2: return FromCp932(row.LastCompaction);
    case 3: return FromCp932(row.UpdateStamp());
    case 4: return FromCp932(row.FileSizeText());
    case 5: return FromCp932(row.Gain());
    default: return {};
  }
}

// A row of the list. Its texts are made when the list asks for them, for
// the rows on screen: a list of a thousand logs is filled in a fraction of a
// millisecond, and filled again at every change of order.
class DetailItem final : public QTreeWidgetItem {
 public:
  explicit DetailItem(const DetailRow& row) : row_(row) {}

  const DetailRow& Row() const { return row_; }

  QVariant data(int column, int role) const override {
    if (column >= 0 && column < static_cast<int>(std::size(kColumns))) {
      if (role == Qt::DisplayRole) return ColumnText(row_, column);
      if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(static_cast<int>(kColumns[column].alignment | Qt::AlignVCenter));
    }
    return QTreeWidgetItem::data(column, role);
  }

 private:
  DetailRow row_;
};

}  // namespace

TForm3::TForm3(const ReportWindowSetup& setup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompts_(setup.prompts),
      clock_(setup.clock) {
  BuildWindow();
  FormCreate();
  TypeAsModalWindow(*this);
}

TForm3::~TForm3() = default;

void TForm3::BuildWindow() {
  setObjectName(QStringLiteral("Form3"));
  setFont(ProportionalFont());
  setFixedSize(kClientWidth, kClientHeight);
  setMouseTracking(true);

  ListView1 =
      Place(new ReportListView(this), QStringLiteral("ListView1"), {2, 1, 605, 297}, QStringLiteral("詳細一覧"));
  ListView1->setColumnCount(static_cast<int>(std::size(kColumns)));
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    ListView1->headerItem()->setText(i, QString::fromUtf16(kColumns[i].title));
    ListView1->headerItem()->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
    ListView1->setColumnWidth(i, kColumns[i].width);
  }
  ListView1->setRootIsDecorated(false);
  ListView1->setItemsExpandable(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSortingEnabled(false);
  ListView1->header()->setStretchLastSection(false);
  ListView1->header()->setSectionsMovable(false);
  ListView1->header()->setSectionsClickable(true);
  ListView1->setFont(FixedPitchFont());
  ListView1->viewport()->setMouseTracking(true);
  FitColumnsBesideTheScrollBar();
  ListView1->viewport()->installEventFilter(this);

  auto* direction = Place(new TRadioGroup(QStringLiteral("Sort &Order"), this), QStringLiteral("RadioGroup1"),
                          {8, 304, 129, 33}, QStringLiteral("ソート方向"));
  RadioGroup1 = direction;
  RadioGroup1Items = direction->SetItems({QStringLiteral("昇順"), QStringLiteral("降順")});
  RadioGroup1Items->button(0)->setChecked(true);

  Label1 = new QLabel(QStringLiteral("Sort &Type"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->adjustSize();
  Label1->move(144, 312);

  ComboBox1 = Place(new QComboBox(this), QStringLiteral("ComboBox1"), {200, 312, 201, 22},
                    QStringLiteral("ソート順 ｶﾗﾑｸﾘｯｸでも選択できます"));
  ComboBox1->setEditable(false);
  ComboBox1->setItemDelegate(new FixedHeightItems(ComboBox1));
  for (int key = 0; key < kDetailSortKeyCount; ++key)
    ComboBox1->addItem(FromCp932(DetailSortKeyName(static_cast<DetailOrderKey>(key))));
  Label1->setBuddy(ComboBox1);

  BitBtn2 = Place(new QPushButton(MenuImage(2), QStringLiteral("保存(&S)"), this), QStringLiteral("BitBtn2"),
                  {440, 304, 81, 33}, QStringLiteral("名前をつけて結果を保存"));
  BitBtn1 = Place(new QPushButton(CloseGlyph(), QStringLiteral("閉じる(&C)"), this), QStringLiteral("BitBtn1"),
                  {528, 304, 81, 33}, QStringLiteral("詳細表示を閉じる"));

  TextSaveDialog1 = new TTextSaveDialog(this);
  TextSaveDialog1->setObjectName(QStringLiteral("TextSaveDialog1"));
  static const std::string filter = Sjis(
      "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.txt|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*|"
      "CSVﾌｧｲﾙ(*.CSV)|*.CSV");
  SetUpReportSaveDialog(*TextSaveDialog1, filter);

  // The map button in the gap beside the sort choice, its caption on two lines.
  BitBtn3 = Place(new QPushButton(QStringLiteral("マップ\n(&M)"), this), QStringLiteral("BitBtn3"), {404, 304, 34, 33},
                  QStringLiteral("ｺﾝﾊﾟｸﾄ化で解放される容量のマップ"));
  QFont small = font();
  small.setPixelSize(10);
  BitBtn3->setFont(small);

  connect(ListView1->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { RunCommand(prompts_, [&] { ListView1ColumnClick(column); }); });
  connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RunCommand(prompts_, [&] { RadioGroup1Click(); });
  });
  connect(ComboBox1, &QComboBox::activated, this,
          [this](int index) { RunCommand(prompts_, [&] { ComboBox1Change(index); }); });
  connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { RunCommand(prompts_, [&] { BitBtn3Click(); }); });

  setTabOrder(ListView1, RadioGroup1Items->button(0));
  setTabOrder(RadioGroup1Items->button(0), ComboBox1);
  setTabOrder(ComboBox1, BitBtn3);
  setTabOrder(BitBtn3, BitBtn2);
  setTabOrder(BitBtn2, BitBtn1);
}

// The columns are as wide as the form has them, but the room's gives way so
// that the last one ends left of the scroll bar. The user may widen any of
// them; a double click on a divider fits the column to its texts.
void TForm3::FitColumnsBesideTheScrollBar() {
  const int view =
      ListView1->width() - 2 * ListView1->frameWidth() - ListView1->verticalScrollBar()->sizeHint().width();
  int total = 0;
  for (const ListColumn& column : kColumns) total += column.width;
  ListView1->setColumnWidth(1, kColumns[1].width - std::max(0, total - view));
}

// The floating hint is the window's own, cyan, apart from the tooltips.
void TForm3::FormCreate() {
  RowHint = new THintWindow(this);
  RowHint->setObjectName(QStringLiteral("RowHint"));
  RowHint->SetColor(QColor(0, 255, 255));
}

void TForm3::Clear() {
  list_.Clear();
  ShowRows();
}

void TForm3::AddRows(std::vector<DetailRow> rows) {
  list_.AddRows(std::move(rows));
  ShowRows();
}

void TForm3::SetCaption(const std::string& cp932) {
  list_.SetCaption(cp932);
  setWindowTitle(FromCp932(cp932));
}

void TForm3::SetDirection(SortDirection direction) {
  list_.SetDirection(direction);
  ShowList();
}

// Hints are the application's: they go to the main window's status bar.
bool TForm3::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && parentWidget() != nullptr) {
    QCoreApplication::sendEvent(parentWidget()->window(), event);
    return true;
  }
  return QDialog::event(event);
}

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunCommand(prompts_, [&] { FormShow(); });
}

void TForm3::hideEvent(QHideEvent* event) {
  RowHint->hide();
  if (MapForm != nullptr) MapForm->hide();
  QDialog::hideEvent(event);
}

// Every showing starts sorted by file name, ascending, with the controls saying so.
void TForm3::FormShow() {
  list_.SortForShowing();
  ShowList();
}

// The same column again turns the direction round; another column keeps it.
void TForm3::ListView1ColumnClick(int column) {
  DetailOrderKey key;
  if (!DetailOrderKeyFromIndex(column, key)) return;
  list_.ClickColumn(key);
  ShowList();
}

void TForm3::RadioGroup1Click() {
  list_.SetDirection(static_cast<SortDirection>(RadioGroup1Items->checkedId()));
  ShowList();
}

// The key already chosen changes nothing, not even the list.
void TForm3::ComboBox1Change(int index) {
  DetailOrderKey key;
  if (DetailOrderKeyFromIndex(index, key) && list_.ChooseKey(key)) ShowList();
}

void TForm3::BitBtn2Click() {
  RunCommand(prompts_, [&] { WriteDetailReport(); });
}

// The list as shown, with its caption, the time and the sort order on top;
// or, for the CSV type or a name ending ".csv", the rows as a CSV table.
void TForm3::WriteDetailReport() {
  std::string fileName;
  if (!AskReportFileName(prompts_, *TextSaveDialog1, ReadOnlyFolders ? ReadOnlyFolders() : std::vector<std::string>(),
                         this, fileName))
    return;
  const bool csv =
      TextSaveDialog1->FilterIndex() == kCsvFileType ||
      (fileName.size() >= 4 && EqualsNoCase(std::string_view(fileName).substr(fileName.size() - 4), ".csv"));
  if (csv)
    WriteFileBytes(fileName, DetailCsv(list_.Rows()));
  else
    WriteReportFile(fileName, list_.ReportLines(clock_.Now()));
}

void TForm3::BitBtn3Click() {
  if (MapForm == nullptr) {
    MapForm = new TSpaceMapForm(prompts_, clock_, this);
    MapForm->ReadOnlyFolders = [this] { return ReadOnlyFolders ? ReadOnlyFolders() : std::vector<std::string>(); };
    MapForm->OnSelectLog = [this](const DetailRow& log) { SelectLog(log); };
    MapForm->OnOpenLog = [this](const DetailRow& log) {
      if (OnShowLogDetail) OnShowLogDetail(log, MapForm);
    };
  }
  MapForm->ShowRows(list_.Rows(), list_.Caption());
  MapForm->show();
  MapForm->raise();
  MapForm->activateWindow();
}

void TForm3::SelectLog(const DetailRow& log) {
  const std::vector<DetailRow>& rows = list_.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Path != log.Path || rows[i].FileLabel != log.FileLabel) continue;
    QTreeWidgetItem* item = ListView1->topLevelItem(static_cast<int>(i));
    if (item == nullptr) return;
    ListView1->setCurrentItem(item);
    ListView1->scrollToItem(item);
    return;
  }
}

// Changes made by the program are no choices of the user's: the controls
// show them quietly.
void TForm3::ShowList() {
  {
    QSignalBlocker quiet(RadioGroup1Items);
    RadioGroup1Items->button(static_cast<int>(list_.Direction()))->setChecked(true);
  }
  {
    QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(static_cast<int>(list_.SortKey()));
  }
  ShowRows();
}

// The list again in the order of the rows; the selected row stays selected.
void TForm3::ShowRows() {
  std::string selected;
  if (QTreeWidgetItem* current = ListView1->currentItem(); current && current->isSelected())
    selected = static_cast<DetailItem*>(current)->Row().FileLabel;
  ListView1->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(list_.Rows().size()));
  QTreeWidgetItem* reselect = nullptr;
  for (const auto& row : list_.Rows()) {
    auto* item = new DetailItem(row);
    if (!selected.empty() && reselect == nullptr && row.FileLabel == selected) reselect = item;
    items.append(item);
  }
  ListView1->addTopLevelItems(items);
  if (reselect != nullptr) ListView1->setCurrentItem(reselect);
}

// The row under the pointer, its file and room, in the cyan hint just below
// and right of the pointer; nothing under the pointer hides it.
void TForm3::ListView1MouseMove(const QPoint& viewportPos, const QPoint& globalPos) {
  QTreeWidgetItem* item = ListView1->itemAt(viewportPos);
  int index = item ? ListView1->indexOfTopLevelItem(item) : -1;
  if (index < 0 || index >= static_cast<int>(list_.Rows().size())) {
    RowHint->hide();
    return;
  }
  // The row's file and room, and on a second line the rest of the row, which
  // the columns may show cut.
  const DetailRow& row = list_.Rows()[static_cast<size_t>(index)];
  QString text = FromCp932(row.FileLabel + "  " + row.RoomName + "\n" + row.LastCompaction + "  " + row.UpdateStamp() +
                           "  " + row.FileSizeText() + "  " + row.Gain());
  int captionHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  QScreen* screen = QGuiApplication::screenAt(globalPos);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  int screenWidth = screen ? screen->geometry().width() : 1024;
  QRect rect = RowHint->CalcHintRect(screenWidth, text);
  rect.moveTopLeft(globalPos + QPoint(16, captionHeight - 6));
  RowHint->ActivateHint(rect, text);
}

void TForm3::FormMouseMove() { RowHint->hide(); }

void TForm3::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove();
  QDialog::mouseMoveEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      auto* move = static_cast<QMouseEvent*>(event);
      ListView1MouseMove(move->position().toPoint(), move->globalPosition().toPoint());
      if (RowHint->isVisible()) QToolTip::hideText();
    } else if (event->type() == QEvent::Leave) {
      RowHint->hide();
    } else if (event->type() == QEvent::ToolTip && RowHint->isVisible()) {
      // The row hint names the row; the list's tooltip would cover it.
      QToolTip::hideText();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tessik
