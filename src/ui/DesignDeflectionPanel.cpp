/*
 * Builds the deflection panel as a two-column grid: the limit list, the tall-room box, two
 * exclusive radio buttons for the loads and a grey hint. Each handler forwards a user change to
 * DesignDialog only while the `showing` flag, read by reference from the owner, is false. Show
 * copies the model's settings into the controls, and Control finds a control by the model's name
 * for it.
 */
#include "ui/DesignDeflectionPanel.h"

#include "ui/DesignWindowParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace balka {

DesignDeflectionPanel::DesignDeflectionPanel(DesignDialog& dialog, const bool& showing)
    : dialog_(dialog), showing_(showing) {
    auto* grid = new QGridLayout(this);
    cbDeflection_ = new QComboBox;
    cbDeflection_->setObjectName(QStringLiteral("cbDeflection"));
    SetListItems(cbDeflection_, DesignDialog::DeflectionItems());
    cbTallRoom_ = new QCheckBox;
    cbTallRoom_->setObjectName(QStringLiteral("cbTallRoom"));
    rbDlitelnie_ = new QRadioButton(QStringLiteral("учитывать постоянные и длительные"));
    rbKratkovremennie_ = new QRadioButton;
    // The group, parented to the panel, makes the two radio buttons exclusive.
    auto* group = new QButtonGroup(this);
    group->addButton(rbDlitelnie_);
    group->addButton(rbKratkovremennie_);
    QLabel* hint = WrappedLabel(QString::fromUtf8(DesignDialog::DeflectionLoadsHint()));
    hint->setObjectName(QStringLiteral("lbDeflectionLoadsHint"));
    hint->setStyleSheet(QStringLiteral("color: #505050;"));

    grid->addWidget(new QLabel(QStringLiteral("Допустимый прогиб")), 0, 0);
    grid->addWidget(cbDeflection_, 0, 1);
    // CheckWithCaption joins the box with its caption into one widget that spans both columns.
    grid->addWidget(CheckWithCaption(cbTallRoom_, QStringLiteral("Высота помещения более 6 м")), 1,
                    0, 1, 2);
    grid->addWidget(rbDlitelnie_, 2, 0, 1, 2);
    // This caption is wider than the input area: it wraps beside its button.
    grid->addWidget(CheckWithCaption(rbKratkovremennie_,
                                     QStringLiteral("учитывать постоянные и кратковременные")),
                    3, 0, 1, 2);
    grid->addWidget(hint, 4, 0, 1, 2);

    connect(cbDeflection_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            dialog_.cbDeflectionChange(index);
        }
    });
    connect(cbTallRoom_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbTallRoomClick(checked);
        }
    });
    // toggled fires for the button that turns off as well as the one that turns on. Forwarding
    // only the checked one sends one DeflectionLoadsClick per choice.
    connect(rbDlitelnie_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !showing_) {
            dialog_.DeflectionLoadsClick(DeflectionLoads::LongTerm);
        }
    });
    connect(rbKratkovremennie_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !showing_) {
            dialog_.DeflectionLoadsClick(DeflectionLoads::ShortTerm);
        }
    });
}

void DesignDeflectionPanel::Show() {
    const DesignSettings& s = dialog_.Settings;
    cbDeflection_->setCurrentIndex(s.DeflectionIndex);
    cbTallRoom_->setChecked(s.TallRoom);
    // Whether the box is enabled is read from the model on each Show, separately from whether it
    // is checked.
    cbTallRoom_->setEnabled(dialog_.TallRoomEnabled());
    rbDlitelnie_->setChecked(s.Loads == DeflectionLoads::LongTerm);
    rbKratkovremennie_->setChecked(s.Loads == DeflectionLoads::ShortTerm);
}

QWidget* DesignDeflectionPanel::Control(const std::string& controlName) const {
    const std::pair<const char*, QWidget*> controls[] = {
        {"cbDeflection", cbDeflection_},
        {"cbTallRoom", cbTallRoom_},
        {"rbDlitelnie", rbDlitelnie_},
        {"rbKratkovremennie", rbKratkovremennie_},
    };
    // Names are matched exactly, and an unknown name yields nullptr. The radio buttons are found
    // here although they have no object names.
    for (const auto& [name, control] : controls) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

} // namespace balka
