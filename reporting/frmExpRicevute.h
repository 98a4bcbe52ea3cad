#pragma once
// The receipt archive export: the year archive open in the editor shown in a grid and written to
// Archivio_Ricevute.xls.
#include "common/ExportWindow.h"
#include "reporting/ReceiptSource.h"

class TfrmExpRicevute : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget* parent = nullptr);

    // The year archive of the receipt editor that opens the window.
    void setSource(const ReceiptSource& source);
};

extern TfrmExpRicevute* frmExpRicevute;

// "Esportazione archivio ricevute in Microsoft Excel." and its three paragraphs.
HelpTopic receiptExportHelpTopic();
