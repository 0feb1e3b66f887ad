/*
 * Builds the factors panel on a three-column grid: lists for responsibility class, service class,
 * use class and load mode, a label with the mode in force, a service-life box and the impregnation
 * box. Help buttons sit in the third column. Each edit reaches DesignDialog only while the
 * `showing` flag, read by reference, is false. List and service-life changes go through Guarded.
 * Show fills the controls from the model and, by CurrentRules, shows either the service-class row
 * or the use-class, load-mode and service-life rows. The help buttons emit signals and leave
 * opening windows to whoever connects them.
 */
#include "ui/DesignFactorsPanel.h"

#include "model/NumericKeyFilter.h"
#include "ui/DesignWindowParts.h"
#include "ui/GuardedAction.h"
#include "ui/QtMessageSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace balka {

DesignFactorsPanel::DesignFactorsPanel(DesignDialog& dialog, const bool& showing,
                                       QObject* keyFilter)
    : dialog_(dialog), showing_(showing) {
    auto* grid = new QGridLayout(this);
    // The responsibility list gets no items here, because its items depend on the rules. Show
    // refills it each time.
    cbClassResp_ = new QComboBox;
    cbClassResp_->setObjectName(QStringLiteral("cbClassResp"));
    cbClassExp_ = new QComboBox;
    cbClassExp_->setObjectName(QStringLiteral("cbClassExp"));
    SetListItems(cbClassExp_, DesignDialog::ClassItems());
    cbUseClass_ = new QComboBox;
    cbUseClass_->setObjectName(QStringLiteral("cbUseClass"));
    SetListItems(cbUseClass_, DesignDialog::UseClassItems());
    cbLoadMode_ = new QComboBox;
    cbLoadMode_->setObjectName(QStringLiteral("cbLoadMode"));
    SetListItems(cbLoadMode_, DesignDialog::LoadModeItems());
    lbModeInForce_ = new QLabel;
    lbModeInForce_->setObjectName(QStringLiteral("lbModeInForce"));
    edServiceLife_ = new QLineEdit;
    edServiceLife_->setObjectName(QStringLiteral("edServiceLife"));
    SetNumberField(edServiceLife_, "edServiceLife");
    // The key filter object is supplied by the caller and shared, so this panel does not own it.
    edServiceLife_->installEventFilter(keyFilter);
    cbAntipiren_ = new QCheckBox;
    cbAntipiren_->setObjectName(QStringLiteral("cbAntipiren"));

    // Each call makes a new 28-pixel " ?" button with autoDefault off, so focusing it does not
    // make Enter press it.
    const auto help = [] {
        auto* button = new QPushButton(QStringLiteral(" ?"));
        button->setFixedWidth(28);
        button->setAutoDefault(false);
        return button;
    };
    // respHelp stays a local, since it is visible under both rules. expHelp_ and useHelp_ are
    // members so Show can hide them.
    QPushButton* respHelp = help();
    expHelp_ = help();
    useHelp_ = help();
    lbClassExp_ = new QLabel(QStringLiteral("Класс эксплуатации"));
    lbUseClass_ = new QLabel(QStringLiteral("Класс условий эксплуатации"));
    lbLoadMode_ = new QLabel(QStringLiteral("Режим нагружения"));
    lbServiceLife_ = new QLabel(QStringLiteral("Срок службы, лет"));
    // Two lines' room: the mode in force may name the long-term share beside it.
    lbModeInForce_->setWordWrap(true);
    // For example, a 15-pixel line spacing gives a fixed height of 34 pixels, which holds two
    // lines whether the text has one or two.
    lbModeInForce_->setFixedHeight(2 * lbModeInForce_->fontMetrics().lineSpacing() + 4);

    // Each list under its caption, so the longest items of either rules fit the input area.
    grid->addWidget(new QLabel(QStringLiteral("Класс ответственности")), 0, 0, 1, 3);
    grid->addWidget(cbClassResp_, 1, 0, 1, 2);
    grid->addWidget(respHelp, 1, 2);
    grid->addWidget(lbClassExp_, 2, 0, 1, 3);
    grid->addWidget(cbClassExp_, 3, 0, 1, 2);
    grid->addWidget(expHelp_, 3, 2);
    grid->addWidget(lbUseClass_, 4, 0, 1, 3);
    grid->addWidget(cbUseClass_, 5, 0, 1, 2);
    grid->addWidget(useHelp_, 5, 2);
    grid->addWidget(lbLoadMode_, 6, 0, 1, 3);
    grid->addWidget(cbLoadMode_, 7, 0, 1, 3);
    grid->addWidget(lbModeInForce_, 8, 0, 1, 3);
    grid->addWidget(lbServiceLife_, 9, 0);
    grid->addWidget(edServiceLife_, 9, 1, 1, 2);
    grid->addWidget(
        CheckWithCaption(cbAntipiren_, QStringLiteral("элемент подвергнут глубокой пропитке "
                                                      "антипиренами под давлением")),
        10, 0, 1, 3);

    // The " ?" beside the responsibility list explains the classes of the rules chosen.
    connect(respHelp, &QPushButton::clicked, this, [this] {
        // The rules are checked at click time, so the signal follows the rules in force when the
        // button is pressed.
        if (dialog_.ResponsibilityExplanation() == ClassExplanation::ConsequenceClass) {
            emit consequenceClassHelpRequested();
        } else {
            emit responsibilityClassHelpRequested();
        }
    });
    connect(expHelp_, &QPushButton::clicked, this, &DesignFactorsPanel::serviceClassHelpRequested);
    connect(useHelp_, &QPushButton::clicked, this, &DesignFactorsPanel::useClassHelpRequested);
    // forwardIndex connects a list to the DesignDialog member function that takes its index.
    // std::invoke calls that member on dialog_, and the int index converts to int32_t.
    const auto forwardIndex = [this](QComboBox* list, void (DesignDialog::*change)(int32_t)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, change](int index) {
            if (!showing_) {
                Guarded([this, change, index] { std::invoke(change, dialog_, index); });
            }
        });
    };
    forwardIndex(cbClassResp_, &DesignDialog::cbClassRespChange);
    forwardIndex(cbClassExp_, &DesignDialog::cbClassExpChange);
    forwardIndex(cbUseClass_, &DesignDialog::cbUseClassChange);
    forwardIndex(cbLoadMode_, &DesignDialog::cbLoadModeChange);
    // textChanged fires on every change to the text, so the showing check decides whether the
    // service life goes to the model.
    connect(edServiceLife_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.edServiceLifeChange(text.toStdString()); });
        }
    });
    connect(cbAntipiren_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbAntipirenClick(checked);
        }
    });
}

// A change that recalculates the beam (its stiffness under the current rules) reports what stops
// it instead of letting it out of the event loop.
void DesignFactorsPanel::Guarded(const std::function<void()>& action) {
    QtMessageSink messages(this);
    RunGuarded(messages, action);
}

void DesignFactorsPanel::Show() {
    const DesignSettings& s = dialog_.Settings;
    const bool current = dialog_.CurrentRules();
    // The list is refilled before its index is set, because the items change with the rules. Only
    // then is s.ClassRespIndex applied to the new items.
    SetListItems(cbClassResp_, dialog_.ResponsibilityItems());
    cbClassResp_->setCurrentIndex(s.ClassRespIndex);
    cbClassExp_->setCurrentIndex(s.ClassExpIndex);
    cbUseClass_->setCurrentIndex(s.UseClassIndex);
    cbLoadMode_->setCurrentIndex(s.LoadModeIndex);
    SetBoxText(edServiceLife_, s.ServiceLife);
    cbAntipiren_->setChecked(s.Antipiren);
    // The service-class caption, list and help show only under the former rules. The next loop
    // shows the current rules' controls only when CurrentRules is true, and the responsibility
    // list stays visible in both cases.
    for (QWidget* former : {static_cast<QWidget*>(lbClassExp_), static_cast<QWidget*>(cbClassExp_),
                            static_cast<QWidget*>(expHelp_)}) {
        former->setVisible(!current);
    }
    for (QWidget* now :
         {static_cast<QWidget*>(lbUseClass_), static_cast<QWidget*>(cbUseClass_),
          static_cast<QWidget*>(useHelp_), static_cast<QWidget*>(lbLoadMode_),
          static_cast<QWidget*>(cbLoadMode_), static_cast<QWidget*>(lbModeInForce_),
          static_cast<QWidget*>(lbServiceLife_), static_cast<QWidget*>(edServiceLife_)}) {
        now->setVisible(current);
    }
    // The mode-in-force text is refreshed on every Show, whether or not the label is visible.
    lbModeInForce_->setText(QString::fromStdString(dialog_.ModeInForceText()));
}

QWidget* DesignFactorsPanel::Control(const std::string& controlName) const {
    const std::pair<const char*, QWidget*> controls[] = {
        {"cbClassResp", cbClassResp_}, {"cbClassExp", cbClassExp_},
        {"cbUseClass", cbUseClass_},   {"cbLoadMode", cbLoadMode_},
        {"edServiceLife", edServiceLife_}, {"cbAntipiren", cbAntipiren_},
    };
    // Only the six input controls can be found by name. Captions, help buttons and unknown names
    // yield nullptr.
    for (const auto& [name, control] : controls) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

} // namespace balka
