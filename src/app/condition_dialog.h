#pragma once
// The condition dialog of the detail list under conditions: which of the
// three filters apply (predicted gain, last update, file size) and their
// values. Created once; its check boxes keep their state from one use to the
// next, while the command sets the values afresh every time.

#include <QDialog>
#include <string>

#include "model/condition_fields.h"
#include "platform/date_time.h"
#include "reports/detail_collection.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tessik {

class TEditEx;
class TSaNumEdit;
class TUpDown;

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  // The values every use starts with: 32768 bytes, the day `today`, 300 KB.
  void SetFreshValues(const DateTime& today);

  // True when at least one of the three check boxes is checked.
  bool AnyConditionChecked() const;

  // The fields as the user left them.
  ConditionFields Fields() const;
  // The three conditions with their values, read whether enabled or not.
  // Throws Error when a value field holds no integer.
  DetailConditions Conditions() const { return ReadConditions(Fields()); }

  // The day of the date field, at 00:00.
  DateTime UpdatedSince() const;

  // Controls, named as on the form.
  QLabel* Label1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  TSaNumEdit* EditEX1 = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QDateEdit* DateTimePicker1 = nullptr;
  QLabel* Label3 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  TEditEx* EditEx2 = nullptr;
  TUpDown* UpDown1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace tessik
