#pragma once
// The guest archive export: Clienti.pro shown in a grid and written to Clienti.xls.
#include "common/ExportWindow.h"

class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);
};

extern TfrmExpClienti* frmExpClienti;
