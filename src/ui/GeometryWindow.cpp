// The geometry window's widgets and their wiring to the model; a conversion error of an action
// ends it with its own text in a message box.
#include "ui/GeometryWindow.h"

#include "editors/GeometryEditor.h"
#include "ui/EscapeCloses.h"
#include "ui/NamedButton.h"
#include "ui/NumericKeyForwarder.h"
#include "workspace/Workspace.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace balka {

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes only when the text differs: setText moves the caret to the end, so an unchanged box keeps
// the caret where the user left it. Programmatic setText does not emit textEdited, so a refresh
// never writes back into the model.
void ShowText(QLineEdit* box, const std::string& text) {
    if (box->text() != ToQt(text)) {
        box->setText(ToQt(text));
    }
}

// Signals are blocked while the index is set, so currentIndexChanged does not fire and send the
// model's own value back through cbLeftSupportChange or cbRightSupportChange as if the user had
// chosen it.
void ShowChoice(QComboBox* list, int index) {
    if (list->currentIndex() != index) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
    }
}

} // namespace

// The widgets are built before AttachModel, so every pointer RefreshPanel reads is already set
// when the model is attached.
GeometryWindow::GeometryWindow(Workspace& workspace, QWidget* parent)
    : TableWindow(workspace, workspace.Geometry, GeometryEditor::Caption, parent),
      model_(workspace.Geometry) {
    BuildLayout();
    AttachModel();
}

GeometryWindow::~GeometryWindow() {
    // The base destructor hides the window and takes the focus from the angle box; by then this
    // object is only a QWidget, so the box must not reach back into it.
    disconnect(angle_, nullptr, this, nullptr);
}

void GeometryWindow::BuildLayout() {
    // Each list holds the names of GeometryEditor::SupportNames in their order, so the index the
    // change handlers pass to the model is a position in that array.
    const auto addSupport = [this](QVBoxLayout* layout, const char* name, const char* caption) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this));
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromUtf8(name));
        for (const char* support : GeometryEditor::SupportNames) {
            list->addItem(QString::fromUtf8(support));
        }
        layout->addWidget(list);
        return list;
    };

    auto* panel = new QVBoxLayout;
    auto* lengthCaption = new QLabel(QStringLiteral(" Длина пролета, L, м"), this);
    lengthCaption->setObjectName(QStringLiteral("leSpanLengthCaption"));
    panel->addWidget(lengthCaption);
    spanLength_ = new QLineEdit(this);
    spanLength_->setObjectName(QStringLiteral("leSpanLength"));
    lengthCaption->setBuddy(spanLength_);
    panel->addWidget(spanLength_);
    auto* tableButtons = new QHBoxLayout;
    QPushButton* add = AddNamedButton(this, tableButtons, "bAdd", "Добавить");
    QPushButton* remove = AddNamedButton(this, tableButtons, "bDelete", "Удалить");
    QPushButton* clear = AddNamedButton(this, tableButtons, "bClear", "Очистить");
    panel->addLayout(tableButtons);
    panel->addWidget(new QLabel(QStringLiteral(" Угол, град"), this));
    angle_ = new QLineEdit(this);
    angle_->setObjectName(QStringLiteral("leAngle"));
    panel->addWidget(angle_);
    leftSupport_ = addSupport(panel, "cbLeftSupport", "Опора слева");
    rightSupport_ = addSupport(panel, "cbRightSupport", "Опора справа");
    panel->addStretch();
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    QPushButton* ok = AddNamedButton(this, okRow, "bOK", "ОК");
    panel->addLayout(okRow);

    // MakeGrid creates grid_, which the layout at the end of this method places beside the panel,
    // so it must come first.
    MakeGrid();

    // Every key typed into a numeric box goes through RunKey to the model, which decides what the
    // key does to the box's text.
    NumericKeyForwarder::Attach(spanLength_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leSpanLengthKeyPress(box, key); });
    });
    NumericKeyForwarder::Attach(angle_, [this](NumericBox& box, char32_t key) {
        return RunKey([&] { return model_.leAngleKeyPress(box, key); });
    });
    // A typed span length only updates the model's text; unlike the angle, whose change goes
    // through leAngleChange, no action runs on each keystroke.
    connect(spanLength_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SpanLengthText = text.toStdString(); });
    connect(angle_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.leAngleChange(text.toStdString()); });
    // Leaving the box (Tab, a click elsewhere, another window) applies what was typed.
    connect(angle_, &QLineEdit::editingFinished, this, [this] { ApplyAngle(); });
    connect(leftSupport_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Run([&] { model_.cbLeftSupportChange(index); }); });
    connect(rightSupport_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Run([&] { model_.cbRightSupportChange(index); }); });
    connect(add, &QPushButton::clicked, this, [this] { Run([this] { model_.bAddClick(); }); });
    ConnectDelete(remove);
    connect(clear, &QPushButton::clicked, this, [this] { Run([this] { model_.bClearClick(); }); });
    // The window hides only when bOKClick returns true; if the action ends on an error inside Run,
    // mayHide keeps its false and the window stays open.
    connect(ok, &QPushButton::clicked, this, [this] {
        bool mayHide = false;
        Run([&] { mayHide = model_.bOKClick(); });
        if (mayHide) {
            hide();
        }
    });

    auto* top = new QHBoxLayout(this);
    top->addLayout(panel);
    top->addWidget(grid_, 1);
    CloseOnEscape(*this);
    resize(420, 300);
}

// Returns false both when the model refuses the angle and when Run ends the action on an error,
// since applied keeps its initial false.
bool GeometryWindow::ApplyAngle() {
    bool applied = false;
    Run([&] { applied = model_.ApplyAngle(); });
    return applied;
}

// Escape (through CloseOnEscape) and the title bar's close button both arrive here, so either way
// a typed angle is applied first.
void GeometryWindow::closeEvent(QCloseEvent* event) {
    if (ApplyAngle()) {
        QWidget::closeEvent(event);
    } else {
        event->ignore();
    }
}

// The helpers write only what differs, so a refresh keeps the caret in the boxes and does not echo
// the lists' signals back into the model.
void GeometryWindow::RefreshPanel() {
    ShowText(spanLength_, model_.SpanLengthText);
    ShowText(angle_, model_.AngleBoxText());
    ShowChoice(leftSupport_, model_.LeftSupportIndex);
    ShowChoice(rightSupport_, model_.RightSupportIndex);
}

} // namespace balka
