// What the design window's two files share: the input area's margin, the property that tells a
// numeric box's key filter, the conversions of texts, the filling of a list, and the captions
// that wrap within the input area.
#pragma once

#include "editors/DesignDialog.h"

#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

namespace balka::design_window {

inline constexpr int kMargin = 8;
// What the scrolling group's scroll bar, frames and the panels' margins take of its width, at
// most.
inline constexpr int kGroupReserve = 60;
// Which key filter a numeric box takes (a NumberKind).
inline constexpr char kNumberKind[] = "balkaNumberKind";

QString Text(const std::string& text);
std::string Std(const QString& text);

// The list's items, replaced only when they differ, so a chosen item stays chosen.
void SetListItems(QComboBox* box, const std::vector<std::string>& items);

// A wrapped caption; its height is fixed because a word-wrapped label inside the scrolling group
// would otherwise be squeezed over its neighbours. It is as tall as its lines are at a width
// below any the label gets (the group's, less its scroll bar, frames and margins, and `beside`
// for what stands left of it), so no line is ever cut.
QLabel* WrappedLabel(const QString& text, int beside = 0);

// A check box or radio button whose long caption wraps beside it.
QWidget* CheckWithCaption(QAbstractButton* box, const QString& caption);

} // namespace balka::design_window
