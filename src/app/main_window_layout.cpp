// The main window's controls at their places, with their names, captions and
// hints, the main menu, and the wiring of every event to its handler.

#include <algorithm>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "app/app_error_handler.h"
#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/hint_text.h"
#include "app/main_window.h"
#include "app/place_widget.h"
#include "widgets/check_list_view.h"
#include "widgets/hint_bar.h"
#include "widgets/path_label.h"
#include "widgets/radio_group.h"
#include "widgets/report_list_view.h"

namespace tessik {
namespace {

constexpr int kClientWidth = 650;
constexpr int kClientHeight = 363;
constexpr int kStatusBarHeight = 19;

const QString kBulkDetailHint =
    QStringLiteral("選択されたﾌｫｰﾗﾑ単位で詳細情報の一覧を表示します。一覧作成にはかなり時間がかかる場合があります");

template <typename Field = QLabel>
Field* SunkenField(QWidget* parent, bool white) {
  auto* field = new Field(parent);
  field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  field->setTextFormat(Qt::PlainText);
  field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  field->setMargin(0);
  if (white) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, Qt::white);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
  }
  return field;
}

// A report view: whole rows, one selection, not editable, and a selection
// that stays visible while the list has no focus.
void SetUpReportView(QTreeWidget* list, const QStringList& headers, const QList<int>& widths) {
  list->setColumnCount(static_cast<int>(headers.size()));
  list->setHeaderLabels(headers);
  for (int i = 0; i < widths.size(); ++i) list->setColumnWidth(i, widths[i]);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSortingEnabled(false);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  list->setFont(FixedPitchFont());
  list->viewport()->setMouseTracking(true);
  QPalette palette = list->palette();
  for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  list->setPalette(palette);
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& hint, int image) {
  auto* item = menu->addAction(caption);
  item->setObjectName(name);
  if (!hint.isEmpty()) SetHint(item, hint);
  if (image >= 0) item->setIcon(MenuImage(image));
  return item;
}

}  // namespace

void TForm1::BuildWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvello 97のﾛｸﾞのｺﾝﾊﾟｸﾄ化を支援するﾂｰﾙ"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ProportionalFont());

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
  setCentralWidget(client);
  BuildTopRow(client);
  BuildPanel(client);

  // Long hints are drawn narrower to be read whole.
  StatusBar1 = new THintBar(this);
  setStatusBar(StatusBar1);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(kStatusBarHeight);
  SetHint(StatusBar1, QStringLiteral("Hint／状態の表示"));

  BuildMenu();
  // The client area keeps its size: the window cannot be resized. The size
  // is taken now, not while the window is first shown: a window resized on
  // its first showing has its stored position applied to its inside instead
  // of its frame, and would creep up and left at every start.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  ConnectHandlers();
}

void TForm1::BuildTopRow(QWidget* client) {
  Bevel1 = Place(new QFrame(client), QStringLiteral("Bevel1"), {0, 0, kClientWidth, 2});
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Raised);

  BitBtn2 = Place(new QPushButton(CloseGlyph(), QStringLiteral("閉じる(&C)"), client), QStringLiteral("BitBtn2"),
                  {8, 8, 73, 25}, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了"));

  ComboBox1 = Place(new QComboBox(client), QStringLiteral("ComboBox1"), {88, 12, 121, 20},
                    QStringLiteral("共有ログフォルダ／固定ログフォルダの選択"));
  ComboBox1->addItems({QStringLiteral("共有ログフォルダ"), QStringLiteral("個人ログフォルダ")});

  Label1 = Place(new QLabel(QStringLiteral("Tarvello.EXEのﾊﾟｽ"), client), QStringLiteral("Label1"), {224, 16, 95, 25});
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label is as wide as its caption, which a face a little wider than the
  // form's own may stretch into the gap before the host folder field.
  Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

  // A long folder shows its end, the whole of it in the tooltip.
  StaticText1 = Place(SunkenField<TPathLabel>(client, true), QStringLiteral("StaticText1"), {328, 16, 225, 17},
                      QStringLiteral("Tarvello.EXEのあるﾌｫﾙﾀﾞ"));

  Button1 = Place(new QPushButton(QStringLiteral("&Tarvello 参照"), client), QStringLiteral("Button1"),
                  {560, 10, 84, 25}, QStringLiteral("Tarvello本体のﾊﾟｽ／ﾌｫﾙﾀﾞｰをﾂﾘｰﾋﾞｭｰで参照選択"));
  Label1->setBuddy(Button1);
}

void TForm1::BuildPanel(QWidget* client) {
  Panel1 = Place(new QFrame(client), QStringLiteral("Panel1"), {0, 40, 649, 305});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  Edit1 = Place(new QLineEdit(Panel1), QStringLiteral("Edit1"), {4, 8, 189, 19}, QStringLiteral("個人ログフォルダ"));
  Edit1->setTextMargins(0, 0, 0, 0);

  Button2 = Place(new QPushButton(QStringLiteral("..."), Panel1), QStringLiteral("Button2"), {192, 8, 21, 17},
                  QStringLiteral("個人ログフォルダの指定"));

  StaticText2 = Place(SunkenField(Panel1, false), QStringLiteral("StaticText2"), {224, 8, 121, 17},
                      QStringLiteral("ﾌｫｰﾗﾑ名(GoCommand)"));
  StaticText2->setFont(FixedPitchFont());
  StaticText3 =
      Place(SunkenField(Panel1, false), QStringLiteral("StaticText3"), {352, 8, 281, 17}, QStringLiteral("会議室名"));
  StaticText3->setFont(FixedPitchFont());

  ListView1 = Place(new CheckListView(Panel1), QStringLiteral("ListView1"), {4, 24, 209, 237},
                    QStringLiteral("ﾌｫｰﾗﾑ/PATIOﾘｽﾄ"));
  SetUpReportView(ListView1, {QStringLiteral("GoCommand↓"), QStringLiteral("名称")}, {80, 300});
  ListView1->header()->setSectionsClickable(true);

  ListView2 =
      Place(new ReportListView(Panel1), QStringLiteral("ListView2"), {216, 32, 433, 241}, QStringLiteral("会議室ﾘｽﾄ"));
  SetUpReportView(
      ListView2,
      {QStringLiteral("ﾌｧｲﾙ名"), QStringLiteral("会議室名"), QStringLiteral("ｺﾝﾊﾟｸﾄ化"), QStringLiteral("最終更新")},
      {80, 220, 64, 64});
  ListView2->header()->setSectionsClickable(false);

  Panel2 = Place(new QLabel(Panel1), QStringLiteral("Panel2"), {4, 260, 209, 17},
                 QStringLiteral("(チェックされているﾌｫｰﾗﾑ･PATIO)/(ﾌｫｰﾗﾑ･Patio数)"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setTextFormat(Qt::PlainText);
  Panel2->setFont(FixedPitchFont());

  BitBtn3 = Place(new QPushButton(MenuImage(6), QStringLiteral("詳細情報一括表示(&D)"), Panel1),
                  QStringLiteral("BitBtn3"), {8, 278, 201, 25}, kBulkDetailHint);
  BitBtn1 = Place(new QPushButton(MenuImage(1), QStringLiteral("詳細情報表示(&I)"), Panel1), QStringLiteral("BitBtn1"),
                  {218, 278, 117, 25}, QStringLiteral("会議室ﾛｸﾞの詳細情報"));

  auto* sortType = Place(new TRadioGroup(QStringLiteral("Sort &Type"), Panel1), QStringLiteral("RadioGroup2"),
                         {340, 274, 193, 29}, QStringLiteral("並び替えｷｰの切り替え(ﾌｧｲﾙ名順／ｺﾝﾊﾟｸﾄ化順)"));
  RadioGroup2 = sortType;
  RadioGroup2Items = sortType->SetItems({QStringLiteral("ﾌｧｲﾙ名順"), QStringLiteral("ｺﾝﾊﾟｸﾄ化日順")});

  auto* sortOrder = Place(new TRadioGroup(QStringLiteral("Sort &Order"), Panel1), QStringLiteral("RadioGroup1"),
                          {536, 274, 105, 29}, QStringLiteral("会議室ﾘｽﾄの並び替え方向の切り替え(昇順／降順)"));
  RadioGroup1 = sortOrder;
  RadioGroup1Items = sortOrder->SetItems({QStringLiteral("昇順"), QStringLiteral("降順")});
}

void TForm1::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  TarvelloEXE1 = AddItem(file, QStringLiteral("TarvelloEXE1"), QStringLiteral("&Tarvello.EXEの本体パス取得"),
                         QStringLiteral("Tarvello本体ﾊﾟｽの指定"), 0);
  I1 = AddItem(file, QStringLiteral("I1"), QStringLiteral("詳細情報表示(&I)"),
               QStringLiteral("選択されている会議室ﾛｸﾞﾌｧｲﾙの詳細情報を表示"), 1);
  N4 = AddItem(file, QStringLiteral("N4"), QStringLiteral("詳細情報の一括表示"), kBulkDetailHint, 6);
  file->addSeparator();
  SaveAs1 = AddItem(file, QStringLiteral("SaveAs1"), QStringLiteral("名前を付けて保存(&S)"),
                    QStringLiteral("表示されているﾌｫｰﾗﾑ/PATIOのﾛｸﾞのｺﾝﾊﾟｸﾄ化情報をﾃｷｽﾄﾌｧｲﾙとして保存します"), 2);
  file->addSeparator();
  A1 = AddItem(
      file, QStringLiteral("A1"), QStringLiteral("情報の一括保存(&A)"),
      QStringLiteral("チェックされたﾌｫｰﾗﾑ/PATIOの会議室ﾛｸﾞﾌｧｲﾙのｺﾝﾊﾟｸﾄ化した日付一覧をﾃｷｽﾄﾌｧｲﾙとして出力します"), 3);
  J1 = AddItem(
      file, QStringLiteral("J1"), QStringLiteral("詳細情報の一括表示/保存(&J)"),
      QStringLiteral("指定された条件に一致するﾛｸﾞﾌｧｲﾙの詳細情報を一括表示します。ﾌｧｲﾙの数、ｻｲｽﾞによって表示までに"
                     "時間がかかる場合があります。"),
      7);
  file->addSeparator();
  Exit1 = AddItem(file, QStringLiteral("Exit1"), QStringLiteral("終了(&X)"), {}, -1);

  QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  TessikTXT1 = AddItem(help, QStringLiteral("TessikTXT1"), QStringLiteral("&Tessik.TXTの表示"),
                       QStringLiteral("Tessik.TXTを関連付けられたアプリケーションで開きます"), 5);
  Version1 =
      AddItem(help, QStringLiteral("Version1"), QStringLiteral("&Version"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報表示"), 4);

  for (QMenu* menu : {file, help}) menu->setFont(ProportionalFont());
  menuBar()->setFont(ProportionalFont());
}

// Made when the help command first needs it: a file dialog takes longer to
// build than the rest of the window.
QFileDialog* TForm1::OpenDialog() {
  if (OpenDialog1 != nullptr) return OpenDialog1;
  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  // Shown as written; "*.*" takes names without a period too, as on the host platform.
  OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
  OpenDialog1->setNameFilters({QStringLiteral("Text(*.TXT) (*.TXT)"), QStringLiteral("全てのファイル(*.*) (*)")});
  OpenDialog1->setDefaultSuffix(QStringLiteral("TXT"));
  connect(OpenDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
    RunCommand(prompts_,
               [&] { OpenDialog1TypeChange(static_cast<int>(OpenDialog1->nameFilters().indexOf(filter)) + 1); });
  });
  return OpenDialog1;
}

void TForm1::ConnectHandlers() {
  auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { Run(handler); });
  };
  auto onItem = [this](QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this, [this, handler] { Run(handler); });
  };
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  onClick(Button1, &TForm1::Button1Click);
  onItem(TarvelloEXE1, &TForm1::Button1Click);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Run(&TForm1::ComboBox1Change); });
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::PersonalFolderEdited);
  onClick(Button2, &TForm1::Button2Click);
  onClick(BitBtn1, &TForm1::BitBtn1Click);
  onItem(I1, &TForm1::BitBtn1Click);

  // The report commands.
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
  connect(N4, &QAction::triggered, this, &TForm1::BitBtn3Click);
  connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
  connect(A1, &QAction::triggered, this, &TForm1::A1Click);
  connect(J1, &QAction::triggered, this, &TForm1::J1Click);

  onItem(Exit1, &TForm1::Exit1Click);
  onItem(TessikTXT1, &TForm1::TessikTXT1Click);
  onItem(Version1, &TForm1::Version1Click);

  connect(ListView1->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { RunCommand(prompts_, [&] { ListView1ColumnClick(column); }); });
  connect(ListView1, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item) { RunCommand(prompts_, [&] { ListView1Change(item); }); });
  connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
          [this] { RunCommand(prompts_, [&] { ListView1Change(nullptr); }); });
  connect(ListView2, &QTreeWidget::itemSelectionChanged, this, [this] { Run(&TForm1::ListView2Change); });
  for (QButtonGroup* group : {RadioGroup1Items, RadioGroup2Items})
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
      if (checked) Run(&TForm1::RadioGroup1Click);
    });

  connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
          [this] { RefreshListHint(ListView1, &TForm1::ListView1MouseMove); });
  connect(ListView2->model(), &QAbstractItemModel::modelReset, this,
          [this] { RefreshListHint(ListView2, &TForm1::ListView2MouseMove); });

  for (QWidget* watched : {static_cast<QWidget*>(ListView1), ListView1->viewport(), static_cast<QWidget*>(ListView2),
                           ListView2->viewport(), static_cast<QWidget*>(Button1), static_cast<QWidget*>(RadioGroup2)})
    watched->installEventFilter(this);
}

}  // namespace tessik
