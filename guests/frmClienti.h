#pragma once
// The guest registry: one guest card of Clienti.pro at a time, in five sections, with the
// account panel over them and the command bar. Long-lived window.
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

class TfrmClienti : public QWidget {
    Q_OBJECT
public:
    static constexpr int Lines = 30;
    static constexpr int Attachments = 3;

    explicit TfrmClienti(QWidget* parent = nullptr);
    ~TfrmClienti() override;

    // Sections and their pictures.
    QFrame *shpCliente, *shpDoc, *shpTel, *shpCarta, *shpSoggiorno;
    QLabel *icoCliente, *icoDoc, *icoTel, *icoCarta;

    // Identity and home address.
    QLineEdit *txtCognome, *txtNome;
    QComboBox* txtSesso;
    QLineEdit *txtCodFisc, *txtTipo, *txtDataNasc, *txtComuneNasc, *txtProvNasc, *txtStatoNasc, *txtCittadinanza,
        *txtVia, *txtCap, *txtComuneRes, *txtProvRes, *txtIva;
    // Identity document.
    QLineEdit *txtTipoDoc, *txtNumDoc, *txtLuogoRil, *txtDataRil, *txtDataSca;
    // Contacts.
    QLineEdit *txtTelCasa, *txtTelUff, *txtCellulare, *txtFax, *txtEmail;
    // Payment.
    QLineEdit *txtCarta, *txtScadeCarta, *txtIban, *txtIntestatario;
    // Stay.
    QLineEdit* txtTariffa;
    QComboBox *txtTipologia, *txtFormula;
    QLineEdit *txtSupplementi, *txtServizi, *txtNote, *txtQuestioni;
    QCheckBox* chkSegnala;
    PictureButton* icoSegnala;

    // Checks, mail, code-table pickers and their arrows (shown while their field has the focus).
    PictureButton *btnCodFisc, *btnIva, *btnIban, *btnCarta, *btnEmail;
    PictureButton *impTipo, *impTipoDoc, *impStatoNasc, *impCittadinanza, *impStatoLuogoRil, *impComuneNasc,
        *impComuneLuogoRil;
    QLabel *freTipo, *freTipoDoc, *freComuneNasc, *freStatoNasc, *freCittadinanza, *freComuneLuogoRil,
        *freStatoLuogoRil;

    // Hidden codes and attachments (index 0 is attachment 1).
    QWidget* panNascondi;
    QLabel *txtCodSesso, *txtCodTipo, *txtCodComuneNasc, *txtCodStatoNasc, *txtCodCittadinanza, *txtCodTipoDoc,
        *txtCodLuogoRil;
    std::array<QLabel*, Attachments> lblFile;
    std::array<QLabel*, Attachments> lblDesc;

    // Account panel (index 0 is line 1: txtData01, txtDesc01, txtPrezzo01) and its total.
    QFrame* panConto;
    std::array<QLineEdit*, Lines> txtData;
    std::array<QLineEdit*, Lines> txtDesc;
    std::array<QLineEdit*, Lines> txtPrezzo;
    std::array<PictureButton*, Lines> impVoce;
    QLineEdit* txtAcconto;
    QLabel* txtCliente;
    PictureButton *btnChiudiConto, *cmdStampaConto, *cmdExpConto;
    QPushButton* btnCancellaConto;
    QFrame* panCalcola;
    QPushButton* btnCalcola;
    QLabel* txtTotale;

    // Command bar.
    PictureButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdCartella, *cmdFile, *cmdStampa, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdSegnalati, *cmdGuida, *cmdEsci;
    QPushButton* btnConto;
    QLabel* lblPosizione;

    // Status text.
    QLabel* panInfo;

    // The 127 edit fields: the 36 of the sections, the deposit and the 90 of the account lines.
    QList<QWidget*> editFields;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    void cmdGuidaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdTrovaClick();
    void cmdSegnalatiClick();
    void impVoceClick(int line);   // 1..30
    void btnEmailClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnIbanClick();
    void btnCartaClick();
    void icoSegnalaClick();
    void btnContoClick();
    void btnChiudiContoClick();
    void btnCalcolaClick();
    void btnCancellaContoClick();
    void cmdStampaContoClick();
    void cmdExpContoClick();

    // Computes the account total into txtTotale; false, with a warning naming the line and the
    // focus on its amount, when it cannot be computed (txtTotale then stays "---").
    bool computeTotal();

    // Shows the stored card at `position` (1-based): reads it whole, then loads every control,
    // lblPosizione and the account title in one step. On failure it loads nothing and throws
    // ArchiveError.
    void showCard(int position);
    // Shows a card already read whole and its position: the guest search and the follow-up list.
    void showCard(const Record& card, int position);

    // Shows or hides the account panel (over the card's sections) with the total panel.
    void setAccountShown(bool shown);
    bool accountShown() const;

    // The one table between the guest card and the controls.
    const ScreenMapping& mapping() const { return *screen; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    QWidget* buildSections();
    QFrame* buildAccount();
    void attachBehaviours();
    void loadCard(const Record& record);

    QStackedWidget* stkSchermata = nullptr;
    QWidget* pagScheda = nullptr;
    std::unique_ptr<ScreenMapping> screen;
    std::unique_ptr<RecordNavigator> navigator;
};

extern TfrmClienti* frmClienti;
