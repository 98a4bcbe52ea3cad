/*
 * Builds the program's help topics, each a title and a list of paragraphs. One static list of
 * thirty overview paragraphs is the start screen's topic as a whole. The receipts and guest
 * registry topics take fixed slices of that list by position, and the price list topic has
 * paragraphs of its own. HelpTopic::text and joinParagraphs turn a paragraph list into one string
 * with a blank line between paragraphs. Because the slices are picked by index, adding, removing
 * or reordering an overview paragraph before the last one used shifts what the receipts and
 * registry topics show.
 */
#include "common/HelpTopics.h"

namespace {

// Paragraphs 15 to 24 of the overview are the receipts application's own topic.
constexpr int receiptsFirst = 14;
// With receiptsFirst at index 14, mid takes indices 14 through 23, so the receipts topic ends with
// the paragraph on the statistics application. Changing either constant moves that range.
constexpr int receiptsCount = 10;

// Returns the shared overview list by reference; a HelpTopic built from it holds its own
// QStringList value.
const QStringList& overviewParagraphs()
{
    // A function-local static is built once, on the first call, and the language guarantees that
    // first initialization runs only once even when two threads call at the same time. The order
    // of the entries is what receiptsFirst, receiptsCount and the mid(2, 8) of guestsHelpTopic
    // rely on.
    static const QStringList paragraphs = {
        // The product and its three applications.
        QStringLiteral("Quorvani è il software pensato per le strutture ricettive: alberghi, pensioni, motel, "
                       "bed and breakfast, case vacanza e campeggi. È composto da tre applicazioni che lavorano "
                       "insieme: l'emissione di ricevute per consumazioni e pernottamenti, l'archivio anagrafico "
                       "dei Clienti e i grafici statistici degli incassi."),
        // Guest registry.
        QStringLiteral("L'applicazione Anagrafica Clienti raccoglie in una scheda tutti i dati di ciascun ospite: "
                       "nome e cognome, sesso, codice fiscale, partita IVA, tipo di ospite, data, luogo e stato di "
                       "nascita, cittadinanza, indirizzo, documento di identità con numero, luogo e date di "
                       "rilascio e di scadenza, recapiti telefonici, e-mail, carta di pagamento con scadenza, IBAN "
                       "con intestatario del conto, tariffa, tipo di camera, trattamento, supplementi, servizi, "
                       "richieste in sospeso, acconti e note."),
        QStringLiteral("Il Conto Cliente registra gli addebiti dell'ospite: per ogni voce si indicano la data, la "
                       "descrizione e l'importo, digitandoli oppure prelevandoli dal tariffario con il pulsante "
                       "accanto a ciascuna riga. Il conto può essere stampato o esportato in un foglio di calcolo "
                       "in qualsiasi momento, importato nella ricevuta al termine del soggiorno e azzerato dopo "
                       "che la ricevuta è stata emessa e archiviata."),
        QStringLiteral("Per inserire una nuova scheda si preme Nuovo, si compilano i campi e si archivia la scheda "
                       "con Salva. Per modificare una scheda archiviata la si ritrova con la ricerca o con le "
                       "frecce di scorrimento, si modificano i dati e si preme Salva."),
        QStringLiteral("Il tipo di ospite, il comune e lo stato di nascita, la cittadinanza, il tipo di documento "
                       "e il luogo di rilascio si possono scegliere da elenchi che si aprono con i pulsanti posti "
                       "accanto ai campi."),
        QStringLiteral("La casella Segnala inserisce l'ospite nell'elenco dei Clienti da ricontattare; l'elenco "
                       "si apre dall'icona con il punto esclamativo."),
        QStringLiteral("Il codice fiscale, la partita IVA, il numero della carta di pagamento e l'IBAN hanno "
                       "ciascuno un pulsante di verifica; per una partita IVA corretta viene indicato anche "
                       "l'ufficio che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail permette di "
                       "scrivere un messaggio all'ospite."),
        QStringLiteral("Ogni scheda Cliente dispone di una cartella in cui conservare un numero qualsiasi di "
                       "documenti e di un massimo di tre file allegati, ciascuno con la propria descrizione."),
        QStringLiteral("La funzione Trova lavora con chiavi parziali, cioè una o più parole consecutive di un "
                       "campo, su uno o più campi contemporaneamente; i risultati della ricerca possono essere "
                       "stampati."),
        QStringLiteral("L'archivio Clienti può essere esportato in un foglio di calcolo e ogni scheda può essere "
                       "stampata."),
        // Price list.
        QStringLiteral("L'applicazione Tariffario prodotti e servizi rende più rapida la compilazione delle "
                       "ricevute e dei conti Cliente. Per ogni prodotto o servizio si indicano la descrizione, "
                       "l'importo in euro, la tipologia, gli orari del servizio, i supplementi e il personale "
                       "addetto; per i prodotti di magazzino anche la marca e il modello, l'ubicazione, la "
                       "giacenza, il costo, il valore (costo per giacenza), il fornitore e le condizioni di "
                       "ordinazione."),
        QStringLiteral("Il comando Duplica crea una copia della scheda: è utile per inserire le diverse tariffe "
                       "dello stesso prodotto o servizio nei vari periodi dell'anno."),
        QStringLiteral("Appositi pulsanti aggiungono o tolgono quantità dalla giacenza; al di sotto della scorta "
                       "minima viene dato un avviso e l'elenco dei prodotti sottoscorta si apre dal pulsante con "
                       "la lettera S."),
        QStringLiteral("Il tariffario dispone di una ricerca con più filtri, di un massimo di tre file allegati "
                       "per scheda, della stampa delle schede e dell'esportazione in un foglio di calcolo."),
        // Receipts (paragraphs 15 to 24: the receipts application's own topic).
        QStringLiteral("L'applicazione Emissione ricevute è un ambiente di lavoro in cui compilare e stampare le "
                       "ricevute su carta o in formato PDF. I dati del Cliente si possono importare "
                       "dall'Anagrafica Clienti insieme al conto a lui collegato, con il pulsante grigio a freccia "
                       "obliqua, oppure da soli, con il pulsante a destra del nome del Cliente; in questo caso le "
                       "righe dei prodotti e dei servizi si possono prelevare dal tariffario con i pulsanti a "
                       "destra di ciascuna riga."),
        QStringLiteral("L'applicazione emette ricevute per i prodotti e i servizi forniti ai Clienti durante il "
                       "soggiorno e visualizza grafici tridimensionali degli incassi e i riepiloghi annuali, "
                       "trimestrali e mensili delle ricevute emesse."),
        QStringLiteral("Sulle ricevute si può stampare un logo personalizzato e si può scegliere il numero da cui "
                       "parte la numerazione automatica. Appositi campi accolgono gli acconti versati, l'imposta "
                       "di soggiorno giornaliera e i giorni di permanenza; l'importo da pagare è calcolato dal "
                       "programma. Tutti gli importi sono in euro con un massimo di quattro decimali e il totale "
                       "è arrotondato al centesimo."),
        QStringLiteral("I dati dell'emittente vengono salvati automaticamente alla chiusura della finestra di "
                       "lavoro."),
        QStringLiteral("Una nuova ricevuta si inserisce con Nuovo, si compila e si archivia con Salva. Nuovo "
                       "assegna alla ricevuta un numero che tiene conto delle ricevute già presenti in archivio, a "
                       "partire da 1 se l'archivio è vuoto; un numero di partenza più alto si imposta con la "
                       "funzione di numerazione. Per modificare una ricevuta archiviata la si visualizza, si "
                       "modificano i dati e si preme Salva."),
        QStringLiteral("Come richiesto dall'Agenzia delle Entrate, ogni ricevuta riporta un numero progressivo che "
                       "la identifica in modo univoco: la numerazione può essere soltanto progressiva oppure "
                       "riportare anche l'anno di emissione, a scelta dell'utente."),
        QStringLiteral("Per il Cliente va indicata la partita IVA, se si tratta di un'azienda, oppure il codice "
                       "fiscale, se si tratta di un privato, e la ricevuta può riportarli entrambi; la ricevuta "
                       "stampata riporta in calce l'informativa sul trattamento dei dati personali "
                       "(D.Lgs. 196/2003)."),
        QStringLiteral("La casella Saldata indica che il Cliente ha pagato la ricevuta; un apposito pulsante "
                       "elenca tutte le ricevute in attesa di pagamento."),
        QStringLiteral("La funzione Trova elenca le ricevute che soddisfano più criteri contemporaneamente, ad "
                       "esempio quelle di un giorno, di un Cliente o dei Clienti residenti in una città; i "
                       "riepiloghi mensile, trimestrale e annuale si aprono con i pulsanti M, T e A e l'intero "
                       "archivio può essere esportato in un foglio di Excel."),
        QStringLiteral("L'applicazione Statistiche visualizza e stampa i grafici degli incassi mensili ricavati "
                       "dalle ricevute di un anno solare a scelta, a torta o a barre tridimensionali, con i "
                       "totali di ogni mese arrotondati all'euro."),
        // Takings chart.
        QStringLiteral("Per prima cosa si sceglie l'anno solare; il pulsante Apri visualizza poi la finestra con "
                       "il grafico."),
        QStringLiteral("Il grafico presenta dodici barre tridimensionali, una per ogni mese; un pulsante in basso "
                       "lo trasforma in un grafico a torta e un altro lo riporta alle barre."),
        QStringLiteral("Il comando Stampa grafico stampa il grafico visualizzato insieme agli incassi dei singoli "
                       "mesi."),
        // Running, backup and access.
        QStringLiteral("Il programma funziona anche da una chiavetta USB: basta copiare la cartella del programma "
                       "e avviare l'applicazione da lì. Copiare la cartella è anche il modo più rapido per fare "
                       "una copia di sicurezza dei dati."),
        QStringLiteral("L'accesso è protetto da una password che l'utente può cambiare in qualsiasi momento; per "
                       "il primo accesso si usa la parola chiave parolainiziale, scritta senza virgolette."),
        QStringLiteral("Quorvani è lo strumento ideale per registrare i servizi resi agli ospiti ed emettere "
                       "rapidamente le ricevute, con tempi di apprendimento quasi nulli."),
    };
    // The reference stays valid for the rest of the program, since it names the static list.
    return paragraphs;
}

} // namespace

// Qt's join puts the separator only between items: {"A", "B"} gives "A\r\n\r\nB", a single
// paragraph comes back unchanged, and an empty list gives an empty string.
QString joinParagraphs(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// Joins on every call, so a caller that edits paragraphs after building the topic sees the change
// in the next text.
QString HelpTopic::text() const
{
    return joinParagraphs(paragraphs);
}

// Holds all thirty paragraphs, indices 0 to 29, in the order the list gives them.
HelpTopic startScreenHelpTopic()
{
    // The braces fill title and then paragraphs, in the order HelpTopic declares them. The topic
    // holds the list as a value, so a caller changing its topic's paragraphs leaves the list that
    // later calls return untouched.
    return {QStringLiteral("Uno sguardo a Quorvani."), overviewParagraphs()};
}

HelpTopic receiptsHelpTopic()
{
    // QList::mid(14, 10) copies ten paragraphs; on a shorter list mid would return fewer rather
    // than fail.
    return {QStringLiteral("Applicazione Emissione ricevute."),
            overviewParagraphs().mid(receiptsFirst, receiptsCount)};
}

// Starts from the registry's own opening paragraph, which is not in the overview list, and appends
// the overview's registry paragraphs after it.
HelpTopic guestsHelpTopic()
{
    // The registry's own opening names the choices of its selection boxes as well.
    QStringList paragraphs{QStringLiteral(
        "L'Anagrafica Clienti raccoglie i dati personali degli ospiti e i servizi e le consumazioni addebitati a "
        "ciascuno, da importare nella ricevuta al termine del soggiorno. La scheda contiene cognome, nome, sesso, "
        "codice fiscale, tipo di alloggiato (ospite singolo, capofamiglia, capogruppo, familiare, membro di "
        "gruppo), data, comune e stato di nascita, cittadinanza, indirizzo di residenza, partita IVA, documento "
        "di identità con numero, luogo e date di rilascio e di scadenza, recapiti telefonici, fax, e-mail, carta "
        "di credito con scadenza, IBAN con intestatario del conto, tariffa applicata, tipologia della camera "
        "(singola, doppia, matrimoniale, tripla, quadrupla, singola uso doppia, doppia uso singola), formula "
        "(pernottamento e colazione, mezza pensione, pensione completa), supplementi, servizi richiesti, note e "
        "questioni in sospeso.")};
    // mid(2, 8) takes indices 2 through 9, from the guest account paragraph to the one on
    // exporting the guest archive. It skips index 1, whose place the opening paragraph above
    // takes.
    paragraphs += overviewParagraphs().mid(2, 8);
    // The result has nine paragraphs: the opening plus the eight taken from the overview.
    return {QStringLiteral("Applicazione Anagrafica Clienti."), paragraphs};
}

// Unlike the other topics, the price list's paragraphs do not come from the overview list, so
// edits to the overview's price list paragraphs (indices 10 to 13) do not reach this topic.
HelpTopic priceListHelpTopic()
{
    return {QStringLiteral("Applicazione Tariffario prodotti e servizi."),
            {
                QStringLiteral("L'applicazione Tariffario prodotti e servizi ha lo scopo principale di facilitare la "
                               "compilazione delle ricevute, perché le voci del tariffario possono essere richiamate "
                               "nelle righe di una ricevuta e importate nel conto di un Cliente con un semplice "
                               "doppio clic. Per ogni servizio la scheda raccoglie la descrizione, l'importo, la "
                               "tipologia, i tempi e gli orari di erogazione, i supplementi, il personale addetto e "
                               "le note; per i prodotti custoditi in magazzino anche la marca e il modello, la "
                               "collocazione, la giacenza, il costo unitario, il valore della merce, il fornitore e "
                               "la modalità di ordine."),
                QStringLiteral("Per inserire una nuova scheda in archivio, bisogna premere il pulsante Nuovo, "
                               "compilare i campi desiderati, indicando almeno la descrizione e l'importo, e premere "
                               "Salva. Per modificare una scheda già archiviata la si visualizza con la funzione "
                               "Trova oppure con le frecce di scorrimento, si apportano le modifiche e si preme di "
                               "nuovo Salva."),
                QStringLiteral("La funzione Duplica è particolarmente utile quando lo stesso prodotto o servizio ha "
                               "prezzi diversi nei vari periodi dell'anno, per esempio in alta e in bassa stagione: "
                               "si visualizza la scheda archiviata, si preme Duplica, si modificano la descrizione e "
                               "l'importo e si salva la copia come nuova scheda, senza dover digitare ancora una "
                               "volta tutti gli altri dati."),
                QStringLiteral("Appositi pulsanti consentono di aggiornare la giacenza in magazzino: il pulsante + "
                               "aggiunge la quantità di merce ricevuta, il pulsante - sottrae quella prelevata. Nel "
                               "campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale il "
                               "prodotto è considerato in esaurimento; il pulsante con la lettera S visualizza "
                               "l'elenco dei prodotti la cui giacenza è arrivata a quel livello, così da poterli "
                               "ordinare per tempo."),
                QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando "
                               "più filtri di ricerca contemporaneamente. A ogni scheda si possono allegare fino a tre "
                               "file di qualsiasi tipo, come fotografie, cataloghi o listini dei fornitori. La scheda "
                               "corrente può essere stampata e l'intero tariffario può essere esportato in un file "
                               "di Microsoft Excel."),
            }};
}
