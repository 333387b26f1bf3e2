#include "app/space_map_window.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "app/app_error_handler.h"
#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "app/space_map_view.h"
#include "reports/report_file.h"
#include "text/codec.h"
#include "text/text_compare.h"
#include "widgets/text_open_dialog.h"

namespace tessik {
namespace {

bool EndsWith(const std::string& name, std::string_view extension) {
  return name.size() >= extension.size() &&
         EqualsNoCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

}  // namespace

TSpaceMapForm::TSpaceMapForm(AppPrompts& prompts, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts), clock_(clock) {
  setObjectName(QStringLiteral("SpaceMapForm"));
  setFont(ProportionalFont());
  resize(900, 620);

  MapView = new TSpaceMapView(this);
  MapView->setObjectName(QStringLiteral("MapView"));
  SaveButton = new QPushButton(MenuImage(2), QStringLiteral("保存(&S)"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  SaveButton->setToolTip(QStringLiteral("マップを PNG か SVG で保存"));
  CloseButton = new QPushButton(CloseGlyph(), QStringLiteral("閉じる(&C)"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SaveButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(MapView, 1);
  layout->addLayout(buttons);

  SaveDialog = new TTextSaveDialog(this);
  SaveDialog->setObjectName(QStringLiteral("MapSaveDialog"));
  SaveDialog->SetFilter(Sjis("PNGﾌｧｲﾙ(*.PNG)|*.PNG|SVGﾌｧｲﾙ(*.SVG)|*.SVG"));
  SaveDialog->SetDefaultExt("PNG");
  SaveDialog->SetAutoExtChange(false);
  SaveDialog->SetPreview(false);
  // A picture has no text to preview: the plain dialog, without the pane.
  SaveDialog->SetOptions(SaveDialog->Options() | ofOldStyleDialog);
  SaveDialog->OnTypeChange = [this](QObject*) {
    SaveDialog->SetDefaultExt(SaveDialog->FilterIndex() == 2 ? "SVG" : "PNG");
  };

  MapView->OnLogClick = [this](int row) {
    if (OnSelectLog) RunCommand(prompts_, [&] { OnSelectLog(MapView->Rows()[static_cast<size_t>(row)]); });
  };
  MapView->OnLogDoubleClick = [this](int row) {
    if (OnOpenLog) RunCommand(prompts_, [&] { OnOpenLog(MapView->Rows()[static_cast<size_t>(row)]); });
  };
  connect(SaveButton, &QPushButton::clicked, this, [this] { RunCommand(prompts_, [&] { SaveMap(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

TSpaceMapForm::~TSpaceMapForm() = default;

void TSpaceMapForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSpaceMapForm::ShowRows(std::vector<DetailRow> rows, const std::string& caption) {
  setWindowTitle(QStringLiteral("マップ - ") + FromCp932(caption).trimmed());
  MapView->SetRows(std::move(rows), clock_.Now());
}

void TSpaceMapForm::SaveMap() {
  std::string fileName;
  if (!AskReportFileName(prompts_, *SaveDialog, ReadOnlyFolders ? ReadOnlyFolders() : std::vector<std::string>(), this,
                         fileName))
    return;
  // The name's own extension says what the file holds; the type decides for
  // any other name.
  const bool svg = EndsWith(fileName, ".svg") || (!EndsWith(fileName, ".png") && SaveDialog->FilterIndex() == 2);
  WritePicture(fileName, svg);
}

// The picture is made in memory and written by the reports' writer, so a
// failure reads like any other file error.
void TSpaceMapForm::WritePicture(const std::string& nativePath, bool svg) const {
  const QSize size = MapView->size();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (svg) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(windowTitle());
    QPainter painter(&generator);
    MapView->Render(painter, size);
  } else {
    QImage image(size, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::TextAntialiasing);
      MapView->Render(painter, size);
    }
    image.save(&buffer, "PNG");
  }
  buffer.close();
  WriteFileBytes(nativePath, buffer.data().toStdString());
}

}  // namespace tessik
