#pragma once
// The receipt archive export: the year archive open in the editor shown in a grid and written to
// Archivio_Ricevute.xls.
#include "common/ExportWindow.h"

class TfrmExpRicevute : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget* parent = nullptr);
};

extern TfrmExpRicevute* frmExpRicevute;

// "Esportazione archivio ricevute in Microsoft Excel." and its three paragraphs.
HelpTopic receiptExportHelpTopic();
