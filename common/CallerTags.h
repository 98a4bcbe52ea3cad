#pragma once
// The caller tags: what an opener writes into a dialog's hidden lblMemory to say who opened it
// and where the result goes. Senders and receivers both use these, so a tag is spelt once.
#include <QLatin1StringView>
#include <QString>

namespace CallerTag {

// Receipts: the receipt editor's search, numbering and menu destinations.
inline constexpr QLatin1StringView Ricevute{"ricevute"};
inline constexpr QLatin1StringView Avvio{"avvio"};
inline constexpr QLatin1StringView StatisticheRic{"statistiche_ric"};

// The guest picker into the receipt editor: the guest block alone, or with the account.
inline constexpr QLatin1StringView RicAnagrafica{"ric_anagrafica"};
inline constexpr QLatin1StringView RicConto{"ric_conto"};

// The guest registry (search, attachments) and the price list (search, attachments).
inline constexpr QLatin1StringView Clienti{"clienti"};
inline constexpr QLatin1StringView Servizi{"servizi"};

// The code tables into the guest registry.
inline constexpr QLatin1StringView ClientiTipo{"clienti_tipo"};
inline constexpr QLatin1StringView ClientiTipoDoc{"clienti_tipodoc"};
inline constexpr QLatin1StringView ClientiStatoNasc{"clienti_statonasc"};
inline constexpr QLatin1StringView ClientiCittadinanza{"clienti_cittadinanza"};
inline constexpr QLatin1StringView ClientiLuogoRil{"clienti_luogoril"};
inline constexpr QLatin1StringView ClientiComuneNasc{"clienti_comunenasc"};

inline constexpr int Lines = 30;

// The price-list picker's line tags: "ric_01".."ric_30" for a receipt line,
// "clienti_01".."clienti_30" for a guest-account line. `line` is 1-based.
QString receiptLine(int line);
QString accountLine(int line);

// The 1-based line a tag names, or 0 when it is not a line tag of that kind (a line outside
// 1..30, one digit, three digits or anything after the number is not a line tag).
int receiptLineOf(const QString& tag);
int accountLineOf(const QString& tag);

} // namespace CallerTag
