/*
 * Builds the attachment dialog in code: three framed groups, each with a read-only path edit,
 * delete, browse and open buttons and a description edit, then Applica and Annulla. MostraAllegati
 * copies the caller's lblFile and lblDesc labels into the edits and stores the caller tag in the
 * hidden lblMemory. Applica later finds the caller's top-level window again by that tag and writes
 * the trimmed edits back into the same labels. Browsing accepts only paths that the card can store
 * unchanged.
 */
#include "common/frmAllegaCartella.h"
#include "common/CallerTags.h"
#include "common/Cp1252.h"
#include "platform/Text.h"
#include "platform/Dialogs.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "platform/Misc.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace {

// storable checks each chosen path against this limit; a longer path is refused rather than cut.
constexpr int PathCapacity = 250;   // File01..File03 of both cards

const QString PathRefused = QStringLiteral(
    "Attenzione: il percorso del file scelto è più lungo di 250 caratteri o contiene caratteri non "
    "ammessi.\n\r\n\rPer allegarlo è necessario spostare o rinominare il file.");

// Two-digit, zero-padded counter for the 01..03 suffixes of control names: two(3) gives "03".
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A path the card can hold whole and give back unchanged: stored cut, with "?", with a control
// character shown and stored as a blank, or trimmed of a blank at either end, it would open
// another file or none.
bool storable(const QString& path)
{
    // Only printable characters that Cp1252 can hold are accepted; codes below 0x20 and 0x7F are
    // refused.
    const auto fits = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F && fitsCp1252(c); };
    // Trim(path) == path refuses a leading or trailing blank. An empty path would pass, but
    // btnSfogliaClick returns before it gets here.
    return path.size() <= PathCapacity && std::all_of(path.begin(), path.end(), fits) && Trim(path) == path;
}

// Maps the tag to the object name of the window that opened the dialog and looks for it among the
// top-level widgets. An unknown tag, or a window that is not open, gives null, and Applica then
// does nothing.
QWidget* callerWindow(const QString& tag)
{
    QString name;
    if (tag == CallerTag::Clienti) name = QStringLiteral("frmClienti");
    else if (tag == CallerTag::Servizi) name = QStringLiteral("frmServizi");
    else return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    Look::makeFixedWithoutButtons(this, 634, 534);
    Look::style(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 14, 20, 14);
    root->setSpacing(4);
    for (const char* text : {"Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
                             "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                             "Per aprire un file è sufficiente premere il pulsante Apri."}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        Look::setRole(label, "note");
        root->addWidget(label);
    }
    auto button = [](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        Look::setRole(b, "button");
        b->setAutoDefault(false);
        return b;
    };
    QWidget* previous = nullptr;
    // Chains each control after the previous one so that Tab follows creation order: in each group
    // the path, Sfoglia, Apri and the description, then Applica and Annulla. The delete picture
    // stays out of the chain.
    auto chain = [this, &previous](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (int n = 0; n < Files; ++n) {
        const QString k = two(n + 1);
        auto* group = new QFrame;
        group->setObjectName(QStringLiteral("grpFile") + k);
        Look::setRole(group, "panel");
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(10, 6, 10, 8);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        auto caption = [](const QString& text) {
            auto* label = new QLabel(text);
            Look::setRole(label, "caption");
            return label;
        };
        // The path edit is read-only, so a path only comes from Sfoglia or MostraAllegati, or is
        // emptied by the delete picture.
        txtFile[n] = new QLineEdit;
        txtFile[n]->setObjectName(QStringLiteral("txtFile") + k);
        txtFile[n]->setReadOnly(true);
        Look::setRole(txtFile[n], "edit");
        imgCancella[n] = new PictureButton(QString(), Icons::make(QStringLiteral("trash"), QSize(20, 20)));
        imgCancella[n]->setObjectName(QStringLiteral("imgCancella") + k);
        imgCancella[n]->setFixedSize(24, 24);
        btnSfoglia[n] = button(QStringLiteral("btnSfoglia") + k, QStringLiteral("Sfoglia..."));
        btnApri[n] = button(QStringLiteral("btnApri") + k, QStringLiteral("Apri"));
        btnApri[n]->setEnabled(false);
        txtDesc[n] = new QLineEdit;
        txtDesc[n]->setObjectName(QStringLiteral("txtDesc") + k);
        Look::setRole(txtDesc[n], "edit");
        grid->addWidget(caption(QStringLiteral("Percorso %1° file allegato:").arg(n + 1)), 0, 0, 1, 4);
        grid->addWidget(txtFile[n], 1, 0);
        grid->addWidget(imgCancella[n], 1, 1);
        grid->addWidget(btnSfoglia[n], 1, 2);
        grid->addWidget(btnApri[n], 1, 3);
        grid->addWidget(caption(QStringLiteral("Descrizione %1° file allegato:").arg(n + 1)), 2, 0, 1, 4);
        grid->addWidget(txtDesc[n], 3, 0, 1, 4);
        grid->setColumnStretch(0, 1);
        root->addWidget(group);

        // "Apri" only with a path, whoever writes it.
        QPushButton* apri = btnApri[n];
        connect(txtFile[n], &QLineEdit::textChanged, apri,
                [apri](const QString& text) { apri->setEnabled(!Trim(text).isEmpty()); });
        connect(btnSfoglia[n], &QPushButton::clicked, this, [this, n] { btnSfogliaClick(n); });
        connect(btnApri[n], &QPushButton::clicked, this, [this, n] { btnApriClick(n); });
        connect(imgCancella[n], &PictureButton::clicked, this, [this, n] { imgCancellaClick(n); });
        for (QWidget* w : std::initializer_list<QWidget*>{txtFile[n], btnSfoglia[n], btnApri[n], txtDesc[n]}) chain(w);
    }
    root->addStretch(1);
    btnApplica = button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);
    chain(btnApplica);
    chain(btnAnnulla);

    // Hidden carrier of the caller tag. It has no place in the layout, so it is created as a bare
    // child.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::btnSfogliaClick(int n)
{
    const QString path = Dialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                           QStringLiteral("Tutti i file (*.*)"));
    // An empty path means the file dialog was cancelled; the edit keeps its old path.
    if (path.isEmpty()) return;
    if (!storable(path)) {
        Messages::warning(PathRefused);
        return;
    }
    Fields::setText(txtFile[n], path);
}

void TfrmAllegaCartella::btnApriClick(int n)
{
    // Opens whatever the edit holds at the click, trimmed and wrapped in double quotes. The button
    // is enabled only while that text is non-blank.
    TMisc::Open(QLatin1Char('"') + Trim(txtFile[n]->text()) + QLatin1Char('"'));
}

void TfrmAllegaCartella::imgCancellaClick(int n)
{
    // Clearing fires textChanged, which disables Apri; the description stays as it is.
    txtFile[n]->clear();
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // The tag is read back from lblMemory and trimmed. Without a matching open caller window the
    // dialog stays open and nothing is written.
    QWidget* caller = callerWindow(Trim(lblMemory->text()));
    if (!caller) return;
    for (int n = 0; n < Files; ++n) {
        const QString k = two(n + 1);
        // A label the caller lacks is skipped. Only the caller's labels change here; nothing is
        // written to a file.
        if (auto* file = caller->findChild<QLabel*>(QStringLiteral("lblFile") + k)) file->setText(Trim(txtFile[n]->text()));
        if (auto* desc = caller->findChild<QLabel*>(QStringLiteral("lblDesc") + k)) desc->setText(Trim(txtDesc[n]->text()));
    }
    close();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    close();
}

void MostraAllegati(QWidget* caller, const QString& tag)
{
    auto* dialog = new TfrmAllegaCartella(caller);
    // The tag is kept in lblMemory so that Applica can find the caller window again by name.
    dialog->lblMemory->setText(tag);
    auto label = [caller](const QString& name) {
        const QLabel* l = caller->findChild<QLabel*>(name);
        return l ? Trim(l->text()) : QString();
    };
    for (int n = 0; n < TfrmAllegaCartella::Files; ++n) {
        const QString k = two(n + 1);
        // A missing caller label gives an empty text, so that slot starts blank.
        Fields::setText(dialog->txtFile[n], label(QStringLiteral("lblFile") + k));
        Fields::setText(dialog->txtDesc[n], label(QStringLiteral("lblDesc") + k));
    }
    MostraDialogo(dialog);
}
