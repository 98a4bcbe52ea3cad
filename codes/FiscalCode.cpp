/*
 * Checks the check character of a fiscal code and the check digit of a VAT number, and turns a VAT
 * number's office digits into the name of its tax office. Only ASCII letters are folded, and only
 * ASCII digits and A to Z are accepted, so any other character makes the text wrong. The results
 * are CheckVerdicts, which the check dialogs turn into messages.
 */
#include "codes/FiscalCode.h"

#include <array>

namespace {

constexpr char16_t foldAZ(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isLetter(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

// Odd positions: the published irregular table, A to Z; a digit counts as the letter of its rank.
constexpr std::array<int, 26> OddValues = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                           20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// The offices by code, 001 to 121; 103 to 119 have none.
constexpr const char16_t* Offices[] = {
    u"",
    u"Torino", u"Vercelli", u"Novara", u"Cuneo", u"Asti", u"Alessandria", u"Aosta", u"Imperia", u"Savona",
    u"Genova 1", u"La Spezia", u"Varese", u"Como", u"Sondrio", u"Milano 1", u"Bergamo", u"Brescia 1", u"Pavia",
    u"Cremona", u"Mantova", u"Bolzano", u"Trento", u"Verona", u"Vicenza", u"Belluno", u"Treviso", u"Venezia",
    u"Padova", u"Rovigo", u"Udine", u"Gorizia", u"Trieste", u"Piacenza", u"Parma", u"Reggio Emilia", u"Modena",
    u"Bologna 1", u"Ferrara", u"Ravenna", u"Forlì", u"Pesaro", u"Ancona", u"Macerata", u"Ascoli Piceno",
    u"Massa Carrara", u"Lucca", u"Pistoia", u"Firenze 1", u"Livorno", u"Pisa", u"Arezzo", u"Siena", u"Grosseto",
    u"Perugia", u"Terni", u"Viterbo", u"Rieti", u"Roma 1", u"Latina", u"Frosinone", u"Caserta", u"Benevento",
    u"Napoli 1", u"Avellino", u"Salerno", u"Aquila", u"Teramo", u"Pescara", u"Chieti", u"Campobasso", u"Foggia",
    u"Bari", u"Taranto", u"Brindisi", u"Lecce", u"Potenza", u"Matera", u"Cosenza", u"Catanzaro",
    u"Reggio Calabria", u"Trapani", u"Palermo", u"Messina", u"Agrigento", u"Caltanissetta", u"Enna", u"Catania",
    u"Ragusa", u"Siracusa", u"Sassari", u"Nuoro", u"Cagliari", u"Pordenone", u"Isernia", u"Oristano",
    u"Monza (Milano 2)", u"Prato (Firenze 2)", u"Brescia 2", u"Chiavari (Genova 2)", u"Roma 2", u"Bologna 2",
    u"Napoli 2",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",   // 103 to 119
    u"Bologna 2", u"Napoli 2"};
// Entries run from code 0 to 121, with an empty entry at 0, so taxOffice indexes the table
// directly. Codes 120 and 121 repeat the names of 101 and 102.
static_assert(std::size(Offices) == 122);

} // namespace

QStringView taxOffice(int code)
{
    // Every code that three digits can form from 122 to 999 names no office, and neither do 0 or
    // 103 to 119.
    if (code < 0 || code >= int(std::size(Offices))) return {};
    return QStringView(Offices[std::size_t(code)]);
}

CheckVerdict checkFiscalCode(QStringView text)
{
    // Any length but 16, zero included, is WrongLength before a single character is looked at.
    if (text.size() != 16) return {CheckOutcome::WrongLength, {}};
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = foldAZ(text[i].unicode());
        int rank;   // 0-25: a digit ranks as the letter of its place
        // A '3' and a 'D' both rank 3, so at an odd position both add OddValues[3].
        if (isDigit(c)) rank = c - u'0';
        else if (isLetter(c)) rank = c - u'A';
        else return {CheckOutcome::Wrong, {}};
        // Position i + 1 counted from 1: even indexes are the odd positions.
        if (i % 2 == 0) sum += OddValues[std::size_t(rank)];
        else sum += isDigit(c) ? c - u'0' : rank;
    }
    const char16_t last = foldAZ(text[15].unicode());
    // The check letter is the sum's remainder by 26, counted from A: a sum of 27 leaves 1 and
    // calls for B. A digit in that place is always wrong.
    const bool valid = isLetter(last) && last - u'A' == sum % 26;
    return {valid ? CheckOutcome::Valid : CheckOutcome::Wrong, {}};
}

CheckVerdict checkVatNumber(QStringView text)
{
    if (text.size() != 11) return {CheckOutcome::WrongLength, {}};
    int sum = 0;
    for (int i = 0; i < 11; ++i)
        if (!isDigit(text[i].unicode())) return {CheckOutcome::Wrong, {}};
    // Going from the left, even indexes add their digit as it is, and odd indexes add it doubled,
    // less 9 when the double reaches 10. For 1234567890 the plain digits add 25 and the doubled
    // ones 4, 8, 3, 7 and 0 add 22, for 47.
    for (int i = 0; i < 10; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int twice = 2 * digit;
            sum += twice >= 10 ? twice - 9 : twice;
        }
    }
    // The check digit brings the sum up to a multiple of 10: a sum of 47 calls for 3, so
    // 12345678903 passes, and a sum ending in 0 calls for 0.
    if ((10 - sum % 10) % 10 != text[10].unicode() - u'0') return {CheckOutcome::Wrong, {}};
    // Digits 8 to 10 form the office code: for 12345678903 that is 890, beyond the table, so the
    // verdict is Valid with an empty name.
    const int office = (text[7].unicode() - u'0') * 100 + (text[8].unicode() - u'0') * 10 + (text[9].unicode() - u'0');
    return {CheckOutcome::Valid, taxOffice(office)};
}
