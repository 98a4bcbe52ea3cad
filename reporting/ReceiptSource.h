#pragma once
// What the reports of the receipt archive take from the window that opens them (the receipt
// editor): the archive file open there, its year, and the texts of the controls the receipt
// sheet prints. The opener hands it over; a report never looks for the editor itself.
#include <QString>
#include <functional>

// Until an opener hands one over, every text is empty.
struct ReceiptSource {
    std::function<QString()> archivePath = [] { return QString(); };
    std::function<QString()> year = [] { return QString(); };
    std::function<QString(const QString& control)> controlText = [](const QString&) { return QString(); };
};
