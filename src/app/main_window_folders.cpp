// The host folder and the log folder: the host browse, the choice between the
// shared and the personal log folder and the personal folder's field, passed
// on to the model and shown as it holds them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "text/codec.h"

namespace tessik {

void TForm1::Button1Click() { model_.BrowseForHostFolder(); }

void TForm1::ComboBox1Change() {
  model_.ChangeLogFolderChoice(static_cast<LogFolderChoice>(ComboBox1->currentIndex()));
}

void TForm1::Button2Click() { model_.BrowseForPersonalFolder(); }

void TForm1::PersonalFolderEdited(const QString& text) { model_.SetPersonalFolderText(ToNative(text)); }

// Changes made by the program are no choices of the user's: the controls
// show them quietly.
void TForm1::FoldersChanged() {
  StaticText1->setText(FromNative(model_.HostFolder()));
  {
    QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(static_cast<int>(model_.Choice()));
  }
  QString personal = FromNative(model_.PersonalFolderText());
  if (Edit1->text() != personal) {
    QSignalBlocker quiet(Edit1);
    Edit1->setText(personal);
  }
}

void TForm1::CountPanelChanged() { Panel2->setText(FromCp932(model_.CountPanel())); }

}  // namespace tessik
