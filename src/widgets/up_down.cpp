#include "widgets/up_down.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "text/text_compare.h"
#include "widgets/edit_ex.h"

namespace tessik {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  auto arrow = [this](Qt::ArrowType type, int direction) {
    auto* button = new QToolButton(this);
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, direction] { Step(direction); });
    return button;
  };
  up_ = arrow(Qt::UpArrow, 1);
  up_->setObjectName(QStringLiteral("UpButton"));
  down_ = arrow(Qt::DownArrow, -1);
  down_->setObjectName(QStringLiteral("DownButton"));
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
}

void TUpDown::SetPosition(int value) {
  position_ = std::clamp(value, min_, max_);
  if (associate_) associate_->SetText(std::to_string(position_));
}

void TUpDown::SetAssociate(TEditEx* field) {
  if (associate_) associate_->removeEventFilter(this);
  associate_ = field;
  if (!field) return;
  field->installEventFilter(this);
  QRect beside = field->geometry();
  setGeometry(beside.right() + 1, beside.top(), width(), beside.height());
}

// The field's number when it holds one, else the last position.
int TUpDown::PositionFromField() const {
  if (!associate_) return position_;
  long long value = 0;
  if (!ParseInteger(TrimControls(associate_->Text()), value)) return position_;
  return static_cast<int>(std::clamp<long long>(value, min_, max_));
}

void TUpDown::Step(int direction) {
  long long next = static_cast<long long>(PositionFromField()) + static_cast<long long>(direction) * increment_;
  if (next > max_) next = wrap_ ? min_ : max_;
  if (next < min_) next = wrap_ ? max_ : min_;
  SetPosition(static_cast<int>(next));
  if (associate_) associate_->selectAll();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace tessik
