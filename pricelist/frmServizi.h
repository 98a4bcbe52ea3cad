#pragma once
// The price list: one card of Magazzino.pro at a time, its stock and value, and the commands
// that lead to the search, the stock adjustment, the below-minimum list, the print and the export.
// Long-lived window.
#include <QList>
#include <QWidget>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;
class Record;
class RecordNavigator;
class ScreenMapping;

class TfrmServizi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget* parent = nullptr);
    ~TfrmServizi() override;

    // The 15 edit fields, in the window's order.
    QLineEdit *txtDescrizione, *txtPrezzo, *txtTipologia, *txtTempi, *txtSupplementi, *txtPersonale, *txtNote;
    QLineEdit *txtMarca, *txtCollocazione, *txtGiacenza, *txtSottoscorta, *txtCosto, *txtValore, *txtFornitore,
        *txtOrdine;
    QList<QLineEdit*> editFields;
    QList<QFrame*> highlights;

    QPushButton *btnAggiungi, *btnSottrai, *btnValore;
    PictureButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdStampa, *cmdFile, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdSottoscorta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel* panInfo;
    QWidget *panScheda, *panMagazzino;

    void FormCreate();
    void FormShow();
    void FormClose();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void btnValoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdSottoscortaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // Shows the stored card at `position` (1-based) as the navigation does: reads it whole, then
    // loads every control and lblPosizione in one step. On failure it loads nothing and throws
    // ArchiveError.
    void showCard(int position);
    // Shows a card already read whole and its position: the search and the below-minimum list.
    void showCard(const Record& card, int position);

    // The one table between the card record and the controls.
    const ScreenMapping& mapping() const { return *screen; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void attachBehaviours();
    void openStockAdjustment(const QString& operation);
    bool refuseSave();   // the checks of a save; true when one refused it

    std::unique_ptr<ScreenMapping> screen;
    std::unique_ptr<RecordNavigator> navigator;
};

extern TfrmServizi* frmServizi;
