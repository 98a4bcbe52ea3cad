/*
 * Dialog that opens the document folder of a stored guest card. The caller writes the card's
 * position into the hidden lblMemory before showing the dialog. folderPath turns that text into a
 * path under the program folder. The open button creates the folder if needed, opens it with the
 * system and closes the dialog; the close button only closes.
 */
#include "guests/frmCartella.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/ProgramFolder.h"
#include "platform/Misc.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

TfrmCartella* frmCartella = nullptr;

TfrmCartella::TfrmCartella(QWidget* parent) : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    Look::makeFixedWithoutButtons(this, 671, 545);
    Look::style(this);

    // Labels are built from UTF-8 so the accented captions survive; the role, "note" unless given,
    // picks their style.
    auto text = [](const char* words, const char* role = "note") {
        auto* label = new QLabel(QString::fromUtf8(words));
        label->setAlignment(Qt::AlignCenter);
        Look::setRole(label, role);
        return label;
    };
    // Auto-default is off, so a focused button does not become the dialog's default for Return.
    auto button = [](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        Look::setRole(b, "button");
        b->setAutoDefault(false);
        return b;
    };
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 18, 24, 18);
    root->setSpacing(4);
    root->addWidget(text("Gestione cartella abbinata alla scheda corrente", "heading"));
    root->addSpacing(14);
    root->addWidget(text("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file"));
    root->addWidget(text("riferito al Cliente."));
    root->addWidget(text("Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda."));
    root->addStretch(1);
    auto* picture = new QLabel;
    picture->setPixmap(Icons::make(QStringLiteral("folder"), QSize(96, 96)));
    picture->setAlignment(Qt::AlignCenter);
    root->addWidget(picture);
    btnApriCartella = button(QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"));
    root->addWidget(btnApriCartella, 0, Qt::AlignHCenter);
    root->addStretch(1);
    root->addWidget(text("La cartella è posizionata nella stessa directory in cui è installato il software."));
    root->addWidget(text("Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di"));
    root->addWidget(text("installazione e incollarla su un hard disk esterno o su una chiavetta USB."));
    root->addSpacing(16);
    btnChiudi = button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    root->addWidget(btnChiudi, 0, Qt::AlignRight);

    // Parented to the dialog but in no layout and hidden: it only carries the position the caller
    // writes.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCartella::btnChiudiClick);
}

QString TfrmCartella::folderPath() const
{
    // A position written as " 12 " gives programPath("Cliente_12"); the trim keeps surrounding
    // spaces out of the folder name.
    return programPath(QStringLiteral("Cliente_") + Trim(lblMemory->text()));
}

void TfrmCartella::btnApriCartellaClick()
{
    // ready turns true only when the guarded block finishes without throwing, so a folder that
    // failed is never opened.
    bool ready = false;
    ErrorReport::guarded([this, &ready] {
        const QString path = folderPath();
        // A folder that could not be made, or a file standing in its place, is reported and
        // nothing is opened: the system would show another place or nothing.
        if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
            throw std::runtime_error(QStringLiteral("Impossibile creare la cartella \"%1\".").arg(path).toStdString());
        ready = true;
    });
    if (!ready) return;
    // The path is built again and passed in double quotes, so the whole path stays one quoted
    // string even when it contains spaces.
    TMisc::Open(QLatin1Char('"') + folderPath() + QLatin1Char('"'));
    close();
}

void TfrmCartella::btnChiudiClick()
{
    close();
}
