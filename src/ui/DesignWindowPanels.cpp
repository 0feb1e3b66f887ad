// The design dialog's input panels: the always open main panel and the four collapsible ones,
// each control forwarding the user's edits to the model (but not the window's own showing of
// the model's values).
#include "ui/DesignWindow.h"

#include "model/NumericKeyFilter.h"
#include "ui/ArrangementPanel.h"
#include "ui/DesignWindowParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace balka {

using namespace design_window;

// Builds the main panel and keeps its controls in members the rest of the window reads; the box's
// grid parents every widget added to it, so the caller only places the box.
QWidget* DesignWindow::BuildMainPanel() {
    auto* box = new QGroupBox(QStringLiteral("Основные параметры"));
    auto* grid = new QGridLayout(box);
    cbType_ = new QComboBox;
    cbWidth_ = new QComboBox;
    cbWidth_->setEditable(true);
    cbHeight_ = new QComboBox;
    cbHeight_->setEditable(true);
    edWidthCount_ = new QLineEdit;
    // Both indicator labels share one grid cell, stacked in a column; nothing here hides either.
    imOK_ = new QLabel(QStringLiteral("✔"));
    imOK_->setToolTip(QStringLiteral("Сечение есть в сортаменте"));
    imOK_->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    imWarning_ = new QLabel(QStringLiteral("!"));
    imWarning_->setToolTip(QStringLiteral("Сечения нет в сортаменте"));
    imWarning_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    // The grid has four columns: width in 0, the "х" sign in 1, height in 2 and the indicators in
    // 3, so the type caption and list span all four.
    grid->addWidget(new QLabel(QStringLiteral("Тип материала")), 0, 0, 1, 4);
    grid->addWidget(cbType_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Ширина, b, мм")), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Высота, h, мм")), 2, 2);
    grid->addWidget(cbWidth_, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("х")), 3, 1);
    grid->addWidget(cbHeight_, 3, 2);
    auto* indicator = new QWidget;
    auto* indicatorLayout = new QVBoxLayout(indicator);
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    indicatorLayout->addWidget(imOK_);
    indicatorLayout->addWidget(imWarning_);
    grid->addWidget(indicator, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Количество элементов")), 4, 0, 1, 2);
    grid->addWidget(edWidthCount_, 4, 2);

    // lineEdit() exists only because both lists were made editable above; it is null for a list
    // that is not editable. Each of the three boxes gets the integer number kind and the window's
    // event filter, which reads that kind for each key.
    for (QLineEdit* edit : {cbWidth_->lineEdit(), cbHeight_->lineEdit(), edWidthCount_}) {
        edit->setProperty(kNumberKind, static_cast<int>(NumberKind::Integer));
        edit->installEventFilter(this);
    }
    // An editable list keeps the focus itself and hands the keys to its line directly, past the
    // line's filter: the list is filtered too.
    cbWidth_->installEventFilter(this);
    cbHeight_->installEventFilter(this);
    // Qt emits change signals also when the window sets values itself. Each handler therefore
    // forwards only while showing_ is false; otherwise showing the model would feed its own values
    // back as edits.
    connect(cbType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            Guarded([this, index] { dialog_.cbTypeChange(index); });
        }
    });
    // For an editable list, currentTextChanged comes on each typed character as well as on picking
    // an item, so the model receives every step, e.g. "1", "15", "150".
    connect(cbWidth_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.cbWidthChange(Std(text)); });
        }
    });
    connect(cbHeight_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.cbHeightChange(Std(text)); });
        }
    });
    connect(edWidthCount_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.edWidthCountChange(Std(text)); });
        }
    });
    return box;
}

// Builds a collapsible panel's content: the two class lists, each with its " ?" button, and a
// check box with a wrapped caption below them.
QWidget* DesignWindow::BuildAdditionalPanel() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    cbClassResp_ = new QComboBox;
    cbClassExp_ = new QComboBox;
    // Both lists get the same items from the model's class list.
    for (QComboBox* list : {cbClassResp_, cbClassExp_}) {
        SetListItems(list, DesignDialog::ClassItems());
    }
    auto* respHelp = new QPushButton(QStringLiteral(" ?"));
    auto* expHelp = new QPushButton(QStringLiteral(" ?"));
    respHelp->setFixedWidth(28);
    expHelp->setFixedWidth(28);
    cbAntipiren_ = new QCheckBox;
    grid->addWidget(new QLabel(QStringLiteral("Класс ответственности")), 0, 0);
    grid->addWidget(cbClassResp_, 0, 1);
    grid->addWidget(respHelp, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Класс эксплуатации")), 1, 0);
    grid->addWidget(cbClassExp_, 1, 1);
    grid->addWidget(expHelp, 1, 2);
    grid->addWidget(
        CheckWithCaption(cbAntipiren_, QStringLiteral("элемент подвергнут глубокой пропитке "
                                                      "антипиренами под давлением")),
        2, 0, 1, 3);
    // The help buttons only emit the window's signals; what is shown depends on whatever is
    // connected to them.
    connect(respHelp, &QPushButton::clicked, this, &DesignWindow::responsibilityClassHelpRequested);
    connect(expHelp, &QPushButton::clicked, this, &DesignWindow::serviceClassHelpRequested);
    connect(cbClassResp_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            dialog_.cbClassRespChange(index);
        }
    });
    connect(cbClassExp_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            Guarded([this, index] { dialog_.cbClassExpChange(index); });
        }
    });
    connect(cbAntipiren_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbAntipirenClick(checked);
        }
    });
    return content;
}

QWidget* DesignWindow::BuildTemperaturePanel() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    rbTemp35_ = new QRadioButton(QStringLiteral("до 35 °С"));
    rbTemp35_50_ = new QRadioButton(QStringLiteral("от 35 до 50 °С"));
    rbTemp50_ = new QRadioButton(QStringLiteral("от 50 °С"));
    edTemp_ = new QLineEdit;
    edTemp_->setProperty(kNumberKind, static_cast<int>(NumberKind::Real));
    edTemp_->installEventFilter(this);
    // The group is exclusive by default, so checking one radio button unchecks the others; the
    // group is owned by content.
    auto* group = new QButtonGroup(content);
    group->addButton(rbTemp35_);
    group->addButton(rbTemp35_50_);
    group->addButton(rbTemp50_);
    grid->addWidget(rbTemp35_, 0, 0);
    grid->addWidget(rbTemp35_50_, 1, 0);
    // The temperature box sits in the middle row, beside the 35–50 button.
    grid->addWidget(edTemp_, 1, 1);
    grid->addWidget(rbTemp50_, 2, 0);
    // toggled fires for the button turned on and for the one turned off. Only the checked one
    // forwards its mode, so switching buttons makes one model call, and each connection keeps its
    // own mode by value.
    const auto choose = [this](QRadioButton* button, TTemperatureMode mode) {
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (checked && !showing_) {
                Guarded([this, mode] { dialog_.TemperatureModeClick(mode); });
            }
        });
    };
    choose(rbTemp35_, TTemperatureMode::UpTo35);
    choose(rbTemp35_50_, TTemperatureMode::From35To50);
    choose(rbTemp50_, TTemperatureMode::From50);
    connect(edTemp_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) {
            Guarded([this, text] { dialog_.edTempChange(Std(text)); });
        }
    });
    return content;
}

QWidget* DesignWindow::BuildDeflectionPanel() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    cbDeflection_ = new QComboBox;
    SetListItems(cbDeflection_, DesignDialog::DeflectionItems());
    rbDlitelnie_ = new QRadioButton(QStringLiteral("учитывать постоянные и длительные"));
    // This button has no text of its own; its caption is the wrapped label that CheckWithCaption
    // places beside it.
    rbKratkovremennie_ = new QRadioButton;
    auto* group = new QButtonGroup(content);
    group->addButton(rbDlitelnie_);
    group->addButton(rbKratkovremennie_);
    grid->addWidget(new QLabel(QStringLiteral("Допустимый прогиб")), 0, 0);
    grid->addWidget(cbDeflection_, 0, 1);
    grid->addWidget(rbDlitelnie_, 1, 0, 1, 2);
    // This caption is wider than the input area: it wraps beside its button.
    grid->addWidget(CheckWithCaption(rbKratkovremennie_,
                                     QStringLiteral("учитывать постоянные и кратковременные")),
                    2, 0, 1, 2);
    connect(cbDeflection_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) {
            dialog_.cbDeflectionChange(index);
        }
    });
    // In the shared exclusive group, the button turned off sends toggled(false), which is ignored;
    // only the newly checked button reports its load kind.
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
    return content;
}

QWidget* DesignWindow::BuildStabilityPanel() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Adds a wrapped caption and a numeric box below it to the column, gives the box its number
    // kind and the window's filter, and returns both. It captures the column by reference, so it
    // is only called while this function runs.
    const auto labelled = [&](const char* caption, NumberKind kind) {
        QLabel* label = WrappedLabel(QString::fromUtf8(caption));
        auto* edit = new QLineEdit;
        edit->setProperty(kNumberKind, static_cast<int>(kind));
        edit->installEventFilter(this);
        column->addWidget(label);
        column->addWidget(edit);
        return std::pair{label, edit};
    };
    // Only the boxes are kept for these three; their captions remain as children of the panel.
    edLP_ = labelled("Расстояние между точками раскрепления сжатой кромки, lp, м", NumberKind::Real)
                .second;
    edKf_ = labelled("Коэффициент формы эпюры на участке lp, kф", NumberKind::Real).second;
    edMmax_ = labelled("Максимальный момент на участке lp, кг*м", NumberKind::Real).second;
    cbRast_ = new QCheckBox;
    column->addWidget(CheckWithCaption(
        cbRast_, QStringLiteral("Есть подкрепление растянутой кромки на участке lp")));
    // For edRastCount_, the caption is kept as well, in lbRastCount_.
    std::tie(lbRastCount_, edRastCount_) =
        labelled("Число подкрепленных точек растянутой кромки на участке lp", NumberKind::Integer);

    // Connects a box to the model method given as a member pointer. For example, forward(edLP_,
    // &DesignDialog::edLPChange) makes each change of the text to "3.5" call dialog_.edLPChange
    // with that text.
    const auto forward = [this](QLineEdit* edit, void (DesignDialog::*change)(const std::string&)) {
        connect(edit, &QLineEdit::textChanged, this, [this, change](const QString& text) {
            if (!showing_) {
                (dialog_.*change)(Std(text));
            }
        });
    };
    forward(edLP_, &DesignDialog::edLPChange);
    forward(edKf_, &DesignDialog::edKfChange);
    forward(edMmax_, &DesignDialog::edMmaxChange);
    forward(edRastCount_, &DesignDialog::edRastCountChange);
    connect(cbRast_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!showing_) {
            dialog_.cbRastClick(checked);
        }
    });
    return content;
}

// Adds a collapsible panel as a header button followed by its content in the scrolling group's
// column, and records both at the panel's index. panels_ must already hold a QVBoxLayout, since
// the layout is cast without a check, and panel must be below PanelCount.
void DesignWindow::AddPanel(DesignDialog::Panel panel, const char* caption, QWidget* content) {
    const auto index = static_cast<size_t>(panel);
    auto* header = new QToolButton;
    header->setText(QString::fromUtf8(caption));
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // clicked comes from the user's click, not from setChecked, so no showing_ check is needed
    // here. The new checked state decides whether the model expands or collapses the panel.
    connect(header, &QToolButton::clicked, this, [this, panel](bool checked) {
        if (checked) {
            dialog_.ExpandPanel(panel);
        } else {
            dialog_.CollapsePanel(panel);
        }
    });
    headers_[index] = header;
    contents_[index] = content;
    auto* column = static_cast<QVBoxLayout*>(panels_->layout());
    // Header and content are added in this order so that each content lies directly under its
    // header.
    column->addWidget(header);
    column->addWidget(content);
}

} // namespace balka
