// The small pieces the design dialog's panels are built from: list and box texts set only when
// they differ (so that showing the model's values is no edit), wrapped captions sized for the
// dialog's input width, and the key filter kind a numeric box carries for the window's filter.
#pragma once

#include "model/NumericKeyFilter.h"

#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace balka {

void SetListItems(QComboBox* box, const std::vector<std::string>& items);
// An editable list's text, with the list's own item chosen when the text names one.
void SetEditText(QComboBox* box, const std::string& text);
void SetBoxText(QLineEdit* box, const std::string& text);

// A wrapped caption of fixed height, as tall as its lines are at a width below any the label
// gets in the dialog's scrolling group, less `beside` for what stands left or right of it.
QLabel* WrappedLabel(const QString& text, int beside = 0);
// A check box or radio button whose long caption wraps beside it.
QWidget* CheckWithCaption(QAbstractButton* box, const QString& caption);

// The dialog's control name of a numeric box, by which the window's event filter asks the
// dialog's model whether a key passes.
void SetNumberField(QLineEdit* box, const char* controlName);
std::string NumberFieldOf(const QLineEdit* box);

} // namespace balka
