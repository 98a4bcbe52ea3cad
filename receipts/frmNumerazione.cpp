/*
 * Edits where receipt numbering starts and whether the year follows the number; both values are
 * kept in the numbering section of the settings file. The hidden lblMemory holds the caller tag,
 * and reading and writing happen only when it equals the receipts tag. With any other tag the file
 * is still loaded and released but left unread and unwritten. The start field is normalised
 * whenever it loses focus, and FormShow puts in 1 when nothing else fills it.
 */
#include "receipts/frmNumerazione.h"
#include "common/CallerTags.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "common/EditorLook.h"
#include "platform/FieldFrame.h"
#include "platform/Icons.h"
#include "platform/WrappingCheckBox.h"
#include "receipts/Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmNumerazione* frmNumerazione = nullptr;

TfrmNumerazione::TfrmNumerazione(QWidget* parent) : FixedDialog(parent, Centre::OnOwner)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    setFixedSize(420, 373);
    EditorLook::style(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 18, 18, 16);
    root->setSpacing(12);

    // The explanation and the warning in a panel with the editor command's picture, as the other
    // dialogs show theirs.
    auto* panel = new QFrame;
    Look::setRole(panel, "panel");
    auto* text = new QVBoxLayout;
    text->setSpacing(1);
    text->addStretch(1);
    auto note = [text](const char* line, const char* role) {
        auto* label = new QLabel(QString::fromUtf8(line));
        Look::setRole(label, role);
        text->addWidget(label);
    };
    note("Utilizzare la presente funzione se si vuole", "note");
    note("far partire la numerazione automatica dei", "note");
    note("documenti da un numero superiore a 1.", "note");
    text->addSpacing(8);
    note("Attenzione: per sfruttare la numerazione", "warningNote");
    note("automatica bisogna premere il pulsante", "warningNote");
    note("Nuovo prima di compilare il documento.", "warningNote");
    text->addStretch(1);
    auto* picture = new QLabel;
    picture->setPixmap(Icons::make(QStringLiteral("numbering"), QSize(32, 32)));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(12, 10, 12, 10);
    panelLayout->setSpacing(12);
    panelLayout->addWidget(picture, 0, Qt::AlignVCenter);
    panelLayout->addLayout(text, 1);
    // The free height goes to the panel and the start number, never into a band between blocks.
    root->addWidget(panel, 1);

    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "));
    auto* groupLayout = new QHBoxLayout(group);
    txtInizio = new QLineEdit;
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setAlignment(Qt::AlignCenter);
    Look::setRole(txtInizio, "edit");
    txtInizio->setFixedWidth(150);
    auto* frame = new FieldFrame(txtInizio, QStringLiteral("effInizio"));
    effInizio = frame->highlight();
    groupLayout->addStretch(1);
    groupLayout->addWidget(frame);
    groupLayout->addStretch(1);
    root->addWidget(group, 1);

    // In the explanations' size, on two lines where one is too narrow.
    chkTipo = new WrappingCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    Look::setRole(chkTipo, "note");
    root->addWidget(chkTipo);

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"));
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    // Neither button becomes the default when it takes the focus.
    btnApplica->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    for (QPushButton* b : {btnAnnulla, btnApplica}) Look::setRole(b, "button");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    root->addLayout(buttons);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    Fields::setKeyFilter(txtInizio, Fields::KeyFilter::Digits);
    Fields::setReturnNext(txtInizio, btnApplica);
    // Normalises the start text through txtInizioExit whenever the field loses focus.
    Fields::onLeave(txtInizio, [this] { txtInizioExit(); });
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    FormCreate();
}

void TfrmNumerazione::FormCreate()
{
    // Combined with the digit filter, at most five typed digits keep the start below 100000.
    Fields::setTypingLimit(txtInizio, 5);
}

void TfrmNumerazione::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows the program requests reload the settings, and they do so inside
    // ErrorReport::guarded.
    if (!event->spontaneous()) ErrorReport::guarded([this] { FormShow(); });
}

bool TfrmNumerazione::forReceipts() const
{
    // The label text is trimmed before it is compared with the receipts tag.
    return Trim(lblMemory->text()) == CallerTag::Ricevute;
}

void TfrmNumerazione::FormShow()
{
    Settings::use([this](IniFile& ini) {
        // With another tag the file is still loaded and released but nothing is read, so the
        // fields keep what they held.
        if (!forReceipts()) return;
        Fields::setText(txtInizio, ini.readString(Settings::NumberingSection, Settings::StartKey));
        // Only the exact YearSuffixOn text checks the box; any other text leaves it unchecked.
        chkTipo->setChecked(ini.readString(Settings::NumberingSection, Settings::YearSuffixKey) == Settings::YearSuffixOn);
    });
    // A blank start, whether from the file or from a caller that is not the receipts editor, is
    // shown as 1.
    if (Trim(txtInizio->text()).isEmpty()) Fields::setText(txtInizio, QStringLiteral("1"));
    txtInizio->setFocus();
}

void TfrmNumerazione::txtInizioExit()
{
    // Blank or not a number gives 1; otherwise the whole number, without leading zeros.
    Fields::setText(txtInizio, FormatAmount(txtInizio->text(), 0, false, QStringLiteral("1")));
}

void TfrmNumerazione::btnApplicaClick()
{
    ErrorReport::guarded([this] {
        Settings::use([this](IniFile& ini) {
            if (!forReceipts()) return;
            // The start is written trimmed, and the year flag is written as YearSuffixOn or "No".
            ini.writeString(Settings::NumberingSection, Settings::StartKey, Trim(txtInizio->text()));
            ini.writeString(Settings::NumberingSection, Settings::YearSuffixKey,
                            chkTipo->isChecked() ? Settings::YearSuffixOn : QStringLiteral("No"));
        });
        // close sits after `use` inside the guarded block, so a read or write failure throws past
        // it and the dialog stays open.
        close();
    });
}

void TfrmNumerazione::btnAnnullaClick()
{
    // Closes without touching the settings file.
    close();
}
