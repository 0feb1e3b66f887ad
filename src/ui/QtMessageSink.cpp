/*
 * Shows the window models' warnings, notices and yes/no questions as modal message boxes. Each box
 * belongs to the active window, else to the window given at construction. Both Confirm and Show
 * bring that owner back to the front once the box closes.
 */
#include "ui/QtMessageSink.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace balka {

void QtMessageSink::ShowMessage(const std::string& text) {
    Show(QMessageBox::Warning, text);
}

void QtMessageSink::ShowInformation(const std::string& text) {
    Show(QMessageBox::Information, text);
}

bool QtMessageSink::Confirm(const std::string& question) {
    QWidget* active = QApplication::activeWindow();
    // A QPointer becomes null if its window is destroyed while the box is open, and then raising
    // it is skipped.
    QPointer<QWidget> owner = active != nullptr ? active : parent_;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Драволит-Балка"),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No, owner);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    // Enter alone must not delete: "Нет" is the default.
    box.setDefaultButton(QMessageBox::No);
    // Any way of closing other than "Да", including Escape, counts as no.
    const bool yes = box.exec() == QMessageBox::Yes;
    if (owner != nullptr && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
    return yes;
}

void QtMessageSink::Show(QMessageBox::Icon icon, const std::string& text) {
    QWidget* active = QApplication::activeWindow();
    QPointer<QWidget> owner = active != nullptr ? active : parent_;
    QMessageBox box(icon, QStringLiteral("Драволит-Балка"), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.exec();
    if (owner != nullptr && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
}

} // namespace balka
