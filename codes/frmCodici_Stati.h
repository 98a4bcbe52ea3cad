#pragma once
// The table of countries; it answers the registry's country of birth, citizenship and place of issue.
#include "codes/CodeTable.h"

class TfrmCodici_Stati : public FixedCodeTable {
    Q_OBJECT
public:
    explicit TfrmCodici_Stati(QWidget* parent = nullptr);
};

extern TfrmCodici_Stati* frmCodici_Stati;
