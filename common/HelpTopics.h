#pragma once
// Help topics: a title and paragraphs, shown joined by one empty line.
#include <QString>
#include <QStringList>

struct HelpTopic {
    QString title;
    QStringList paragraphs;

    // The paragraphs joined by "\r\n\r\n", with nothing after the last.
    QString text() const;
};

QString joinParagraphs(const QStringList& paragraphs);

// "Uno sguardo a Quorvani.": the start screen's 30 paragraphs.
HelpTopic startScreenHelpTopic();
// "Applicazione Emissione ricevute.": the receipts menu's and the receipt editor's topic,
// paragraphs 15 to 24 of the start screen's topic.
HelpTopic receiptsHelpTopic();
// "Applicazione Anagrafica Clienti.": the guest registry's nine paragraphs; from the second on,
// the start screen's paragraphs 3 to 10.
HelpTopic guestsHelpTopic();
// "Applicazione Tariffario prodotti e servizi.": the price list's five paragraphs.
HelpTopic priceListHelpTopic();
