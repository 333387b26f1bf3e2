#pragma once
// The space map window: the map of the rows the detail list shows, a save of
// the picture as PNG or SVG, and a close button. It belongs to the detail
// list: a click on a log selects its row there, a double click opens the
// log's detail window. Resizable; the map is laid out again at every size.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/report_save_dialog.h"
#include "platform/services.h"
#include "reports/detail_row.h"

class QPushButton;

namespace tessik {

class AppPrompts;
class TSpaceMapView;
class TTextSaveDialog;

class TSpaceMapForm : public QWidget {
  Q_OBJECT

 public:
  TSpaceMapForm(AppPrompts& prompts, const Clock& clock, QWidget* parent = nullptr);
  ~TSpaceMapForm() override;

  // The rows to map and the caption of the list they come from (CP932).
  void ShowRows(std::vector<DetailRow> rows, const std::string& caption);

  // The folders no saved picture may go into.
  ReadOnlyFoldersSource ReadOnlyFolders;

  // What a click and a double click on a log do.
  std::function<void(const DetailRow&)> OnSelectLog;
  std::function<void(const DetailRow&)> OnOpenLog;

  // Asks for a file and writes the map there: SVG for a name ending ".svg",
  // PNG for one ending ".png", else as the type chosen says.
  void SaveMap();
  // Writes the picture of the map at the window's size. Throws Error when the
  // file cannot be written.
  void WritePicture(const std::string& nativePath, bool svg) const;

  TSpaceMapView* MapView = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* CloseButton = nullptr;
  TTextSaveDialog* SaveDialog = nullptr;

 protected:
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AppPrompts& prompts_;
  const Clock& clock_;
};

}  // namespace tessik
