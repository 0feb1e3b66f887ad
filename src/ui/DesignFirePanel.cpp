/*
 * Builds the fire-resistance panel as one grid, sends each edit to the matching DesignDialog
 * method, and writes the model's values back into the widgets in Show. The lists take their items
 * from DesignDialog's static item functions. Every control forwards a change only while showing_
 * is false. The panel holds showing_ as a reference to the window's flag, and the window sets that
 * flag while it writes model values, so Show's setter calls are not sent back as edits. Control
 * finds a widget by its object name so the window can focus it.
 */
#include "ui/DesignFirePanel.h"

#include "ui/DesignWindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace balka {
namespace {

// The object name given here is the same string Control looks up, so a list can be found by name
// later.
QComboBox* List(const char* name, const std::vector<std::string>& items) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromUtf8(name));
    SetListItems(box, items);
    return box;
}

} // namespace

// showing is kept as a reference, so the bool it names must live at least as long as the panel.
DesignFirePanel::DesignFirePanel(DesignDialog& dialog, const bool& showing, QObject* keyFilter)
    : dialog_(dialog), showing_(showing) {
    auto* grid = new QGridLayout(this);
    // The note shows only under the former rules, and its height follows its text.
    lbNote_ = new QLabel;
    lbNote_->setWordWrap(true);
    lbNote_->setObjectName(QStringLiteral("lbFireNote"));
    lbNote_->setStyleSheet(QStringLiteral("color: #505050;"));
    cbFireRating_ = List("cbFireRating", DesignDialog::FireRatingItems());
    cbFireFaces_ = List("cbFireFaces", DesignDialog::FireFacesItems());
    cbFireProtection_ = List("cbFireProtection", DesignDialog::FireProtectionItems());
    cbLvlType_ = List("cbLvlType", DesignDialog::LvlTypeItems());
    cbFormula95_ = new QCheckBox;
    cbFormula95_->setObjectName(QStringLiteral("cbFormula95"));
    edFirePsi_ = new QLineEdit;
    edFireGammaF_ = new QLineEdit;
    // Each factor box gets its object name, number-field setup under that same name, and the key
    // filter passed in, which then sees its key presses before the box does.
    for (const auto& [edit, name] :
         {std::pair{edFirePsi_, "edFirePsi"}, std::pair{edFireGammaF_, "edFireGammaF"}}) {
        edit->setObjectName(QString::fromUtf8(name));
        SetNumberField(edit, name);
        edit->installEventFilter(keyFilter);
    }

    // Row 0 spans both columns, so a wrapped note can take the panel's full width; Show hides the
    // row when the model gives no note.
    grid->addWidget(lbNote_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Предел огнестойкости")), 1, 0);
    grid->addWidget(cbFireRating_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Обогрев сечения")), 2, 0, 1, 2);
    grid->addWidget(cbFireFaces_, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Огнезащита")), 4, 0);
    grid->addWidget(cbFireProtection_, 4, 1);
    // The long names of the LVL types take a row of their own, as the heated faces do, so the
    // column of the short lists leaves its captions their width.
    grid->addWidget(new QLabel(QStringLiteral("Тип LVL")), 5, 0, 1, 2);
    grid->addWidget(cbLvlType_, 6, 0, 1, 2);
    grid->addWidget(
        CheckWithCaption(cbFormula95_, QStringLiteral("Переход к обеспеченности 0,8 (формула 95)")),
        7, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("ψ кратковременных")), 8, 0);
    grid->addWidget(edFirePsi_, 8, 1);
    grid->addWidget(WrappedLabel(QStringLiteral("γf кратковременных при пожаре"), 90), 9, 0);
    grid->addWidget(edFireGammaF_, 9, 1);

    // Connects a list's index change to a DesignDialog member that takes the index. std::invoke
    // calls that member pointer on dialog_. For example, picking item 2 of cbFireFaces while
    // showing_ is false calls dialog_.cbFireFacesChange(2) directly.
    const auto list = [this](QComboBox* box, void (DesignDialog::*change)(int32_t)) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, change](int index) {
            if (!showing_) {
                std::invoke(change, dialog_, index);
            }
        });
    };
    list(cbFireRating_, &DesignDialog::cbFireRatingChange);
    list(cbFireFaces_, &DesignDialog::cbFireFacesChange);
    list(cbFireProtection_, &DesignDialog::cbFireProtectionChange);
    list(cbLvlType_, &DesignDialog::cbLvlTypeChange);
    connect(cbFormula95_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbFormula95Click(checked);
        }
    });
    // textChanged fires on every keystroke and on setText, so the model receives each partial
    // text. Only the showing_ check keeps Show's own SetBoxText calls from coming back here.
    connect(edFirePsi_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            dialog_.edFirePsiChange(text.toStdString());
        }
    });
    connect(edFireGammaF_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            dialog_.edFireGammaFChange(text.toStdString());
        }
    });
}

// Called from the window's refresh while showing_ is true, so the setters below change only the
// widgets and not the model.
void DesignFirePanel::Show() {
    const DesignSettings& s = dialog_.Settings;
    const std::string note = dialog_.FireNote();
    lbNote_->setText(QString::fromStdString(note));
    // An empty note hides the label, which then takes no room in the grid.
    lbNote_->setVisible(!note.empty());
    // The rating index comes from the dialog's FireRatingIndex, while the other choices are read
    // directly from Settings.
    cbFireRating_->setCurrentIndex(dialog_.FireRatingIndex());
    cbFireFaces_->setCurrentIndex(s.FireFacesIndex);
    cbFireProtection_->setCurrentIndex(s.FireProtectionIndex);
    cbLvlType_->setCurrentIndex(s.LvlTypeIndex);
    cbFormula95_->setChecked(s.Formula95);
    SetBoxText(edFirePsi_, s.FirePsi);
    SetBoxText(edFireGammaF_, s.FireGammaF);
    // The rating follows FireEnabled, and the six other fields follow FireFactorsEnabled, so the
    // rating can stay usable while the factors are greyed, or the other way round.
    cbFireRating_->setEnabled(dialog_.FireEnabled());
    for (QWidget* field :
         std::initializer_list<QWidget*>{cbFireFaces_, cbFireProtection_, cbLvlType_, cbFormula95_,
                                         edFirePsi_, edFireGammaF_}) {
        field->setEnabled(dialog_.FireFactorsEnabled());
    }
}

// Searches the seven names in order and returns nullptr for any other name. The window relies on
// that null to go on to its other panels and to its own table.
QWidget* DesignFirePanel::Control(const std::string& controlName) const {
    const std::pair<const char*, QWidget*> controls[] = {
        {"cbFireRating", cbFireRating_},         {"cbFireFaces", cbFireFaces_},
        {"cbFireProtection", cbFireProtection_}, {"cbLvlType", cbLvlType_},
        {"cbFormula95", cbFormula95_},           {"edFirePsi", edFirePsi_},
        {"edFireGammaF", edFireGammaF_},
    };
    for (const auto& [name, control] : controls) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

} // namespace balka
