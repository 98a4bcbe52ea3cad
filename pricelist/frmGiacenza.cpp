/*
 * Adjusts a stock by a quantity in a small dialog. The caller fills the current stock and sets
 * lblAggiunta to the add or subtract label, and that text alone decides the operation. "Calcola
 * totale" reads both fields through adjustedStock into the read-only total. "Applica e chiudi"
 * recalculates, refuses a total longer than the card's stock field, and copies the total into the
 * price-list window's stock field. An event filter empties an over-long field before most keys
 * reach it.
 */
#include "pricelist/frmGiacenza.h"
#include "common/Numbers.h"
#include "platform/Text.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "pricelist/Stock.h"
#include "pricelist/frmServizi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmGiacenza* frmGiacenza = nullptr;

namespace {
// Compared against lblAggiunta's text in btnTotaleClick, so the caller has to set exactly one of
// these two strings.
const QString AddLabel = QStringLiteral("Quantità da aggiungere:");
const QString SubtractLabel = QStringLiteral("Quantità da sottrarre:");
// The stock field of a card holds 15 characters.
constexpr int StoredLength = 15;
// Shown when the computed total has more characters than StoredLength.
const QString TotalTooLongMessage = QStringLiteral(
    "Attenzione: la giacenza calcolata è troppo lunga per essere archiviata.\n\r\n\r"
    "Per aggiornare la giacenza è necessario indicare una quantità minore.");
} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* parent) : FixedDialog(parent)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    setFixedSize(440, 205);
    Look::style(this);

    // Both editable fields and the total share this look: centred, large Verdana, 210 pixels wide.
    auto edit = [](const QString& name) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(Look::font(QStringLiteral("Verdana"), 16, true));
        e->setFixedWidth(210);
        return e;
    };
    auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        Look::setRole(label, "caption");
        return label;
    };
    // Not auto-default, so Return in a field follows the Return chain instead of clicking a
    // button.
    auto button = [](const QString& name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(name);
        b->setAutoDefault(false);
        Look::setRole(b, "button");
        return b;
    };
    txtGiacenza = edit(QStringLiteral("txtGiacenza"));
    txtAggiunta = edit(QStringLiteral("txtAggiunta"));
    txtTotale = edit(QStringLiteral("txtTotale"));
    // Only btnTotaleClick writes the total; the user cannot type into it.
    txtTotale->setReadOnly(true);
    Look::setTextColour(txtTotale, Look::crimson);
    lblAggiunta = caption(AddLabel);
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    btnTotale = button(QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    btnAggiorna = button(QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    btnChiudi = button(QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 16, 20, 16);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(caption(QStringLiteral("Giacenza attuale:")), 0, 0, Qt::AlignRight);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0, Qt::AlignRight);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0, Qt::AlignRight);
    grid->addWidget(txtTotale, 2, 1);
    root->addLayout(grid);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    buttons->addWidget(btnAggiorna);
    root->addLayout(buttons);
    // Tab order as the controls stand.
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    // Return moves from the stock to the quantity and then to "Calcola totale".
    Fields::setReturnNext(txtGiacenza, txtAggiunta);
    Fields::setReturnNext(txtAggiunta, btnTotale);
    for (QLineEdit* field : {txtGiacenza, txtAggiunta}) {
        Fields::setKeyFilter(field, Fields::KeyFilter::Digits);
        // On leaving, a whole number keeps every digit ("0012" becomes "12"); other text goes
        // through FormatDays.
        Fields::onLeave(field, [field] { field->setText(normaliseCount(field->text())); });
        // Installed after the field's behaviour, so it sees each key first.
        field->installEventFilter(this);
    }
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

bool TfrmGiacenza::eventFilter(QObject* watched, QEvent* event)
{
    // Every key but Return and the editing keys first empties a field of more than 15 characters.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool kept = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace
            || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right;
        // qobject_cast gives null for anything that is not a line edit, so other watched objects
        // are ignored.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && !kept && field->text().size() > StoredLength) field->clear();
    }
    // The key is always passed on, so after a clear it still lands in the emptied field: typing
    // "5" into a 16-character field leaves "5".
    return FixedDialog::eventFilter(watched, event);
}

void TfrmGiacenza::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example on restore, so only a show
    // asked for by the program moves the focus.
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmGiacenza::FormShow()
{
    txtGiacenza->setFocus();
}

void TfrmGiacenza::btnTotaleClick()
{
    // Blank fields become "0" first, so a blank quantity counts as zero and does not count as "not
    // a number".
    for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale})
        if (Trim(field->text()).isEmpty()) field->setText(QStringLiteral("0"));
    const QString operation = Trim(lblAggiunta->text());
    // An unrecognised label leaves the total as it was.
    if (operation != AddLabel && operation != SubtractLabel) return;
    const std::optional<QString> total = adjustedStock(txtGiacenza->text(), txtAggiunta->text(), operation == SubtractLabel);
    if (total) {
        txtTotale->setText(*total);
    } else {
        for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale}) field->setText(QStringLiteral("0"));
    }
}

void TfrmGiacenza::btnAggiornaClick()
{
    // Recalculates first, so the value written back matches the fields even if "Calcola totale"
    // was never pressed.
    btnTotaleClick();
    const QString total = Trim(txtTotale->text());
    // A stock the card cannot hold whole would be saved cut to another number.
    if (total.size() > StoredLength) {
        Messages::warning(TotalTooLongMessage);
        return;
    }
    // Only the price-list window's field changes; the card is written when Salva is pressed there.
    // If that window pointer is null, nothing is copied.
    if (frmServizi) frmServizi->txtGiacenza->setText(total);
    close();
}

void TfrmGiacenza::btnChiudiClick()
{
    // Cancel closes without touching the price-list window.
    close();
}
