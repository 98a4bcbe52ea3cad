#pragma once
// The table of guest types; it answers the tag of the registry's guest type.
#include "codes/CodeTable.h"

class TfrmCodici_Tipo : public FixedCodeTable {
    Q_OBJECT
public:
    explicit TfrmCodici_Tipo(QWidget* parent = nullptr);
};

extern TfrmCodici_Tipo* frmCodici_Tipo;
