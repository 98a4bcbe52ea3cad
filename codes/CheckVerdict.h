#pragma once
// The verdict of an identifier check: a text goes in, and what the dialog must say comes out.
#include <QStringView>

enum class CheckOutcome {
    WrongLength,   // the dialog stays open for a correction
    Empty,         // the card field is empty: the dialog stays open too
    Wrong,
    Valid,
};

struct CheckVerdict {
    CheckOutcome outcome;
    QStringView name;   // valid VAT number: its office (may be empty); valid card: its family

    bool keepsDialogOpen() const { return outcome == CheckOutcome::WrongLength || outcome == CheckOutcome::Empty; }
};
