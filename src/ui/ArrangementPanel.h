// The design dialog's panel "Загружение": whether the temporary loads are taken in their most
// unfavourable arrangement over the spans. The check box forwards only the user's clicks;
// showing the model's state does not count as a change.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;

namespace balka {

class ArrangementPanel : public QWidget {
  public:
    explicit ArrangementPanel(std::function<void(bool)> onClick);

    void Show(bool patterning);

  private:
    QCheckBox* box_;
};

} // namespace balka
