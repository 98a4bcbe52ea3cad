#pragma once
// The receipt editor: one receipt of one year archive at a time, with its issuer, guest and
// receipt blocks, 30 lines on three pages, the totals and the command bar. Long-lived window.
#include "reporting/ReceiptSource.h"
#include <QWidget>
#include <QList>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class PictureButton;
class Record;
class RecordNavigator;
class ScreenMapping;
struct Totals;

class TfrmRicevute : public QWidget {
    Q_OBJECT
public:
    static constexpr int Lines = 30;
    static constexpr int Pages = 3;
    static constexpr int LinesPerPage = 10;

    explicit TfrmRicevute(QWidget* parent = nullptr);
    ~TfrmRicevute() override;

    // Issuer block.
    QWidget* panDitta;
    QLineEdit *txtDitta, *txtViaDitta, *txtCapDitta, *txtCittaDitta;
    QComboBox* txtProvDitta;
    QLineEdit *txtIvaDitta, *txtCodFiscDitta, *txtLibero01, *txtLibero02;
    PictureButton *btnLogo, *btnCancDitta, *btnIvaDitta, *btnCodFiscDitta;

    // Guest block.
    QWidget* panCliente;
    QLineEdit *txtCliente, *txtViaCliente, *txtCapCliente, *txtCittaCliente;
    QComboBox* txtProvCliente;
    QLineEdit *txtIvaCliente, *txtCodFiscCliente, *txtNote;
    PictureButton *impCliente, *btnIvaCliente, *btnCodFiscCliente;

    // Receipt block.
    QWidget* panNumRicevuta;
    QLineEdit *txtNumRic, *txtData, *txtCamera, *txtArrivo, *txtPartenza;
    PictureButton *impOggi, *impArrivo, *impPartenza;

    // Lines: index 0 is line 1 (txtDesc01, txtPrezzo01, impMag01).
    std::array<QFrame*, Pages> grpPage;
    std::array<QLineEdit*, Lines> txtDesc;
    std::array<QLineEdit*, Lines> txtPrezzo;
    std::array<PictureButton*, Lines> impMag;
    PictureButton *imgIndietro_A, *imgAvanti_A, *imgIndietro_B, *imgAvanti_B, *imgIndietro_C, *imgAvanti_C;

    // Totals bar.
    QLabel* txtTotCorrispettivi;
    QLineEdit *txtAcconti, *txtTassa, *txtGiorni;
    QLabel* txtTotTassa;
    QPushButton* cmdCalcola;
    QLabel* txtTotale;
    QCheckBox* chkSaldata;

    // Command bar.
    PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese, *cmdImporta, *cmdAnteprima, *cmdStampa,
        *cmdPDF, *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdNumerazione, *cmdEsporta,
        *cmdRiepMensile, *cmdRiepTrimestrale, *cmdRiepAnnuale, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Status text and hidden labels.
    QLabel* panInfo;
    QLabel *lblFile, *lblAnno, *lblInizio, *lblSolare;

    // The 85 edit fields (line edits and the two province boxes) and their highlights.
    QList<QWidget*> editFields;
    QList<QFrame*> highlights;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void subNuovoRecord();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void cmdCalcolaClick();
    void cmdNumerazioneClick();
    void btnCancDittaClick();
    void btnLogoClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdTrovaClick();
    void cmdSospeseClick();
    void impClienteClick();
    void cmdImportaClick();
    void cmdEsportaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();
    void impMagClick(int line);         // 1..30: the price-list picker for that line
    void showPage(int page);            // 1..3, focus to the page's first description
    void setToday(QLineEdit* field);    // the three date buttons

    int visiblePage() const;            // 1..3

    // Shows the stored receipt at `position` (1-based) as the navigation does: reads the record
    // in full, then loads every control and lblPosizione in one step. On failure it loads nothing
    // and throws ArchiveError.
    void showReceipt(int position);
    // Shows a receipt already read whole and its position: the receipt search and the unpaid list.
    void showReceipt(const Record& receipt, int position);

    // The one table between the receipt record and the controls.
    const ScreenMapping& mapping() const { return *screen; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the reports opened here print: this window's archive, year and controls.
    ReceiptSource reportSource();
    template <class Report> Report* withSource(Report* report)
    {
        report->source = reportSource();
        return report;
    }

    void buildLayout();
    void attachBehaviours();
    Totals computeTotalsOnScreen();
    bool refuseSave();                  // the checks of a save; true when one refused it
    void refuse(const QString& warning, QWidget* focus);
    void focusField(QWidget* field);    // shows the line's page first
    QString archivePath() const;

    QStackedWidget* pageStack;          // grpPage01..03, one shown at a time
    std::unique_ptr<ScreenMapping> screen;
    std::unique_ptr<RecordNavigator> navigator;
};

extern TfrmRicevute* frmRicevute;
