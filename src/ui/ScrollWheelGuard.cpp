#include "ui/ScrollWheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace balka {

namespace {

// Hands the wheel of an unfocused box to the area's scroll bar.
class WheelGuard : public QObject {
  public:
    explicit WheelGuard(QScrollArea& area) : QObject(&area), area_(area) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Wheel || box == nullptr || box->hasFocus()) {
            return false;
        }
        QApplication::sendEvent(area_.verticalScrollBar(), event);
        return true;
    }

  private:
    QScrollArea& area_;
};

} // namespace

void KeepWheelForScrolling(QScrollArea& area) {
    QWidget* panel = area.widget();
    if (panel == nullptr) {
        return;
    }
    auto* guard = new WheelGuard(area);
    const auto watch = [guard](QWidget* box) {
        // A click or Tab gives the focus; the wheel alone does not.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(guard);
    };
    for (QComboBox* box : panel->findChildren<QComboBox*>()) {
        watch(box);
    }
    for (QAbstractSpinBox* box : panel->findChildren<QAbstractSpinBox*>()) {
        watch(box);
    }
}

} // namespace balka
