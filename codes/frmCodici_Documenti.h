#pragma once
// The table of identity documents; it answers the tag of the registry's document type.
#include "codes/CodeTable.h"

class TfrmCodici_Documenti : public FixedCodeTable {
    Q_OBJECT
public:
    explicit TfrmCodici_Documenti(QWidget* parent = nullptr);
};

extern TfrmCodici_Documenti* frmCodici_Documenti;
