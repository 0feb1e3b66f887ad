// The reactions window's widgets and their wiring to the model.
#include "ui/ReactionsWindow.h"

#include "editors/ReactionsDialog.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

ReactionsWindow::ReactionsWindow(Workspace& workspace, QWidget* parent)
    : TableWindow(workspace, workspace.Reactions, ReactionsDialog::Caption, parent),
      model_(workspace.Reactions) {
    BuildLayout();
    AttachModel();
    resize(1160, 260);
}

void ReactionsWindow::BuildLayout() {
    auto* layout = new QVBoxLayout(this);
    // Only the bearing lengths and the yields are edited, in place after a double-click.
    MakeGrid();
    // Every caption in full; the moment column takes what is left.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("lWarning"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #c00000;"));
    layout->addWidget(warning_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* copy = new QPushButton(QStringLiteral("Копировать"), this);
    copy->setObjectName(QStringLiteral("bCopy"));
    buttons->addWidget(copy);
    layout->addLayout(buttons);

    connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    // Ctrl+C anywhere in the window copies the whole table, not just the current cell.
    auto* copyKeys = new QAction(this);
    copyKeys->setShortcut(QKeySequence::Copy);
    copyKeys->setShortcutContext(Qt::WindowShortcut);
    connect(copyKeys, &QAction::triggered, this, [this] { CopyToClipboard(); });
    addAction(copyKeys);
}

void ReactionsWindow::CopyToClipboard() {
    QApplication::clipboard()->setText(QString::fromStdString(model_.CopyText()));
}

void ReactionsWindow::RefreshPanel() {
    note_->setText(QString::fromStdString(model_.Note));
    warning_->setText(QString::fromStdString(model_.Warning));
    warning_->setVisible(!model_.Warning.empty());
}

} // namespace balka
