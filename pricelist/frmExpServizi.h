#pragma once
// The price-list export: every card of Magazzino.pro shown in a grid and written to
// Magazzino.xls.
#include "common/ExportWindow.h"

class TfrmExpServizi : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget* parent = nullptr);
};

extern TfrmExpServizi* frmExpServizi;
