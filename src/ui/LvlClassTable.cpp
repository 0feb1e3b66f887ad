/*
 * Builds a read-only table of the built-in LVL classes inside a titled group box: a row for each
 * entry of LvlClasses(), with its name and five material values. Columns and rows have fixed sizes
 * and both scroll bars are off, so the table is sized to show every cell at once. No cell can be
 * edited or selected.
 */
#include "ui/LvlClassTable.h"

#include "model/Numbers.h"
#include "refdata/LvlClasses.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

LvlClassTable::LvlClassTable(QWidget* parent) : QGroupBox(parent) {
    // The caption says where the values come from and which shear row is taken; the window
    // keeps its labels for the legend of its own table.
    setTitle(QStringLiteral("СП 64.13330.2017, табл. 7 и В.2а (Rск - меньшее из значений п. 8)"));
    setObjectName(QStringLiteral("gbLvlClasses"));
    auto* layout = new QVBoxLayout(this);
    // LvlClassCount rows and six columns: the class name, then the five values in the order of the
    // headers.
    table_ = new QTableWidget(LvlClassCount, 6, this);
    table_->setObjectName(QStringLiteral("tbLvlClasses"));
    const QStringList headers{QStringLiteral("Класс"),    QStringLiteral("Rи, МПа"),
                              QStringLiteral("Rск, МПа"), QStringLiteral("Rсм90, МПа"),
                              QStringLiteral("E, МПа"),   QStringLiteral("G, МПа")};
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    // The row height of 18 and the header height of 20 match the sums in the setFixedSize call
    // below.
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setFixedHeight(20);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setColumnWidth(0, 78);
    for (int column = 1; column < 6; ++column) {
        table_->setColumnWidth(column, 66);
    }
    // Width 78 plus 5 times 66 plus 4 gives 412 pixels; height 20 plus 18 per class plus 4, so
    // with 10 classes it is 204.
    table_->setFixedSize(78 + 5 * 66 + 4, 20 + LvlClassCount * 18 + 4);
    for (int row = 0; row < LvlClassCount; ++row) {
        const TLvlClass& lvl = LvlClasses()[static_cast<std::size_t>(row)];
        const TMaterialValues& v = lvl.Values;
        // The order follows the headers after the name column: Rи, Rск, Rсм90, E, G.
        const float values[] = {v.BendingStrength, v.ShearStrength, v.BearingStrength, v.Modulus,
                                v.ShearModulus};
        auto* name = new QTableWidgetItem(QString::fromUtf8(lvl.Name));
        // With only ItemIsEnabled, a cell can be neither selected nor edited.
        name->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, 0, name);
        for (int column = 1; column < 6; ++column) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(FormatCompact(values[column - 1])));
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled);
            table_->setItem(row, column, item);
        }
    }
    layout->addWidget(table_);
}

} // namespace balka
