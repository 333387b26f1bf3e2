#pragma once
// The report commands of the main window: the compaction dates of the shown
// forum and of every checked forum saved as text, and the detail lists of
// the shown forum and of the checked forums under conditions.

#include "app/on_first_use.h"
#include "platform/services.h"

class QString;
class QWidget;

namespace tessik {

class AppPrompts;
class BackgroundWork;
class TForm1;
class TForm3;
class TForm4;
class TTextSaveDialog;

class ReportCommands {
 public:
  // The long parts of the commands run as `work` runs them.
  ReportCommands(TForm1& mainWindow, AppPrompts& prompts, const Platform& platform, BackgroundWork& work);

  // The detail list window and the condition dialog, made when first needed.
  void UseWindows(OnFirstUse<TForm3> detailList, OnFirstUse<TForm4> conditions);

  // "名前を付けて保存": the room list as shown.
  void SaveAs1Click();
  // "情報の一括保存": every checked forum, read afresh.
  void A1Click();
  // "詳細情報一括表示": every room log of the shown forum.
  void BitBtn3Click();
  // "詳細情報の一括表示/保存": the room logs of the checked forums that meet the conditions.
  void J1Click();

  TTextSaveDialog* SaveDialog1 = nullptr;

 private:
  void ShowStatusText(const QString& text);
  // The logs a collection left out, in the error box, before its list shows.
  void ShowLogsLeftOut();

  TForm1& main_;
  AppPrompts& prompts_;
  const Platform& platform_;
  BackgroundWork& work_;
  OnFirstUse<TForm3> form3_;
  OnFirstUse<TForm4> form4_;
};

// Moves `window` to the middle of `owner`, halves truncated toward zero.
void CentreOver(QWidget& window, const QWidget& owner);

}  // namespace tessik
