/*
 * Builds the about window from the texts of AboutBoxText, with the size 514 x 180 handed to
 * InfoDialog and every child placed by absolute geometry. The logo is drawn from a resource bitmap
 * onto a canvas at the top left. Below it come the brand line, a sunken separator, and the program
 * and version lines on the left, with a word-wrapped description on the right. OK only hides the
 * dialog, so the window object outlives the click.
 */
#include "ui/AboutDialog.h"

#include "graphics/ResourceBitmaps.h"
#include "project/AboutText.h"
#include "ui/QtCanvas.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace balka {

namespace {

constexpr int Margin = 8;
constexpr int LogoWidth = 225;
constexpr int LogoHeight = 77;

QLabel* AddLine(QWidget* parent, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : InfoDialog(Text(AboutBoxText().Caption), QSize(514, 180), parent) {
    const AboutText texts = AboutBoxText();
    QtCanvas logo(LogoWidth, LogoHeight);
    DrawResourceBitmap("LOGO", logo);
    logo_ = new QLabel(this);
    logo_->setGeometry(Margin, Margin, LogoWidth, LogoHeight);
    logo_->setPixmap(QPixmap::fromImage(logo.Image()));

    // The separator and the brand line span the window less both margins: 514 - 16 = 498 pixels.
    const int textWidth = width() - 2 * Margin;
    AddLine(this, Text(texts.Brand), QRect(Margin, 90, textWidth, 18));

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(Margin, 112, textWidth, 2);

    AddLine(this, Text(texts.Program), QRect(Margin, 122, 190, 18));
    AddLine(this, Text(texts.Version), QRect(Margin, 142, 190, 18));
    QLabel* description =
        AddLine(this, Text(texts.Description), QRect(width() - Margin - 300, 122, 300, 54));
    description->setWordWrap(true);

    // "ОК" closes the window as its close box does; it stands in the free band right of the
    // logo, so the window keeps its size.
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    // Centres the 25-pixel button on the logo's height: y = 8 + (77 - 25) / 2 = 34.
    ok->setGeometry(width() - Margin - 75, Margin + (LogoHeight - 25) / 2, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace balka
