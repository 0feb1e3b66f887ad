// The LVL strength classes of the current rules beside the material window's editable table:
// their normative values as the program has them built in (table 7 and table В.2а of
// СП 64.13330.2017), shown read-only, one row a class.
#pragma once

#include <QGroupBox>

class QTableWidget;

namespace balka {

class LvlClassTable : public QGroupBox {
  public:
    explicit LvlClassTable(QWidget* parent);

    QTableWidget* Table() const { return table_; }

  private:
    QTableWidget* table_;
};

} // namespace balka
