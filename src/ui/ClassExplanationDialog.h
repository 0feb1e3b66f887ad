// The explanations behind the " ?" buttons of the design dialog: what the service classes and
// the responsibility classes of the former rules mean, and the service classes (table 1 and
// appendix А of СП 64.13330.2017) and consequence classes (ГОСТ 27751-2014) of the current
// ones. Each class is a bold heading followed by its indented lines; "Закрыть" hides the window.
#pragma once

#include "ui/InfoDialog.h"

namespace balka {

enum class ClassExplanation { ServiceClass, ResponsibilityClass, UseClass, ConsequenceClass };

class ClassExplanationDialog : public InfoDialog {
    Q_OBJECT
  public:
    explicit ClassExplanationDialog(ClassExplanation kind, QWidget* parent = nullptr);
};

} // namespace balka
