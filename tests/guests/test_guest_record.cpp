// The guest card's layout, and a full card carried through the registry's controls unchanged.
#include "GuestFixture.h"
#include "common/FieldCoding.h"
#include "platform/Text.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class GuestRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Each field starts one byte after the previous one ends. For example, Cognome takes 0 to 49
    // and Nome starts at 50 + 1 = 51. Fields of a group sit 11 apart (capacity 10 plus one), so
    // Data30 is at 1998 + 29 × 11 = 2317.
    void layout_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        const std::tuple<const char*, int, int> rows[] = {
            {"Cognome", 0, 50}, {"Nome", 51, 30}, {"Sesso", 82, 4}, {"CodSesso", 87, 1}, {"CodFisc", 89, 16},
            {"Tipo", 106, 50}, {"CodTipo", 157, 2}, {"DataNasc", 160, 10}, {"ComuneNasc", 171, 40},
            {"CodComuneNasc", 212, 9}, {"ProvNasc", 222, 2}, {"StatoNasc", 225, 40}, {"CodStatoNasc", 266, 9},
            {"Cittadinanza", 276, 40}, {"CodCittadinanza", 317, 9}, {"Via", 327, 80}, {"Cap", 408, 5},
            {"ComuneRes", 414, 40}, {"ProvRes", 455, 2}, {"Iva", 458, 11}, {"TipoDoc", 470, 40},
            {"CodTipoDoc", 511, 5}, {"NumDoc", 517, 20}, {"LuogoRil", 538, 40}, {"CodLuogoRil", 579, 9},
            {"DataRil", 589, 10}, {"DataSca", 600, 10}, {"TelCasa", 611, 20}, {"TelUff", 632, 20},
            {"Cellulare", 653, 20}, {"Fax", 674, 20}, {"Email", 695, 50}, {"Carta", 746, 50},
            {"ScadeCarta", 797, 10}, {"Iban", 808, 27}, {"Intestatario", 836, 120}, {"Tariffa", 957, 50},
            {"Tipologia", 1008, 50}, {"Formula", 1059, 50}, {"Supplementi", 1110, 120}, {"Servizi", 1231, 250},
            {"Note", 1482, 250}, {"Questioni", 1733, 250}, {"Acconto", 1984, 10}, {"Segnala", 1995, 2},
            // The first and last field of each group.
            {"Data01", 1998, 10}, {"Data30", 2317, 10}, {"Desc01", 2328, 55}, {"Desc30", 3952, 55},
            {"Prezzo01", 4008, 10}, {"Prezzo30", 4327, 10}, {"File01", 4338, 250}, {"File03", 4840, 250},
            {"DescFile01", 5091, 250}, {"DescFile03", 5593, 250},
        };
        // Each field's name becomes its data row's tag, so a failure names the field.
        for (const auto& [name, offset, capacity] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << offset << capacity;
    }
    void layout()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        const RecordLayout& l = TSchedaCliente::layout();
        QCOMPARE(l.offset(field), offset);
        QCOMPARE(l.capacity(field), capacity);
    }

    void layoutSizeAndEnd()
    {
        const RecordLayout& l = TSchedaCliente::layout();
        // The 45 single fields listed above, three groups of 30 (Data, Desc, Prezzo) and two
        // groups of 3 (File, DescFile) add up to 141.
        QCOMPARE(l.size(), 5844);
        QCOMPARE(l.fieldCount(), 141);
        // DescFile03 ends at the record's last byte.
        QCOMPARE(l.offset("DescFile03") + 1 + l.capacity("DescFile03") - 1, 5843);
    }

    // Every field filled (account, attachments, codes): loaded into the registry and saved back,
    // the card is the same, byte for byte.
    void fullCardRoundTrip()
    {
        // Each field gets its own name, a blank, "è€" and a blank, then letters picked from the
        // text's length and the field's index until the capacity is reached. So no two fields hold
        // the same text, and accented letters and the euro sign go through storing and loading.
        GuestFixture f;
        Record card(TSchedaCliente::layout());
        const RecordLayout& l = TSchedaCliente::layout();
        for (int i = 0; i < l.fieldCount(); ++i) {
            const FieldDef& def = l.field(i);
            // Segnala is left out of the loop and set to FlagOn after it.
            if (def.name == QLatin1String("Segnala")) continue;
            // Text as long as the field, accented letters and the euro sign included.
            QString text = QStringLiteral("%1 è€ ").arg(def.name);
            while (text.size() < def.capacity) text += QChar(QLatin1Char('a' + (text.size() + i) % 26));
            // The stored value is what Trim returns for the text cut to capacity, and it is that
            // value the registry is compared with.
            card.set(i, Trim(text.left(def.capacity)));
        }
        card.set("Segnala", FlagOn);
        f.store({card});
        QVERIFY(f.show());
        // Card positions count from 1, so this shows the only card stored.
        f.registry->showCard(1);
        // These are spot checks on codes, attachment descriptions (lblDesc[2] shows DescFile03),
        // the last account line (txtPrezzo[29] is Prezzo30) and the flag.
        QCOMPARE(f.registry->txtCodLuogoRil->text(), card.get("CodLuogoRil"));
        QCOMPARE(f.registry->lblDesc[2]->text(), card.get("DescFile03"));
        QCOMPARE(f.registry->txtPrezzo[29]->text(), card.get("Prezzo30"));
        QVERIFY(f.registry->chkSegnala->isChecked());
        f.registry->cmdSalva->click();
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        // The saved archive must equal the stored card byte for byte, so every field makes the
        // trip through the registry's controls unchanged.
        QCOMPARE(f.archiveBytes(), card.bytes());
    }
};

QUORVANI_TEST(GuestRecordTest)

#include "test_guest_record.moc"
