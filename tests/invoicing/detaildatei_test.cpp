// The detail files of the document body: their header lines, the fields of
// each row, the reduced output of offers and confirmations, quoting, and
// a file that cannot be replaced.
#include "tests/invoicing/detailtest.h"

#include "platform/core/textfile.h"
#include "platform/word/datasource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// An answerer that runs an action when a message box has been answered.
class AnswererMitAktion : public plat::ScriptedAnswerer {
public:
    std::function<void()> nachAntwort;

protected:
    void recorded(const plat::DialogRecord &record) override
    {
        plat::ScriptedAnswerer::recorded(record);
        if (nachAntwort)
            nachAntwort();
    }
};

class DetaildateiTest : public DetailTest {
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        strAktKeine_MWST.clear();
        fx.einfügen(QStringLiteral("tblParameter"), felder({{"Satz", "Beschriftungen"}, {"F2", "Zimmer"}}));
    }
    // A working file of the workstation.
    QString pfad(const char *name) const { return env.workingFile(QString::fromUtf8(name)); }
    QByteArray bytes(const char *name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of a file (Windows-1252, CR LF), without the last line end.
    QStringList zeilen(const char *name) const
    {
        QString text = plat::fromWindows1252(bytes(name));
        EXPECT_TRUE(text.endsWith(kCRLF));
        text.chop(2);
        return text.split(kCRLF);
    }
};

} // namespace

TEST_F(DetaildateiTest, TheFilesOfTheFixture)
{
    bauen();
    EXPECT_TRUE(detail.Erfolgreich());
    const QString zeile2 = QStringLiteral("T;;bis;Datum (von);Reservierung;Bemerkungen;Preis;%1;Vovizu Nr.;;;Ort;;Gesamt;"
                                          "Reserv.;Kurzinfo;\"Menge/\nNächte\";MwSt in %;Zahlart;Zimmer;€;"
                                          "\"Artikel/\nÜbernachtungen\";");
    const QStringList doc = zeilen("ReDetail.doc");
    const QStringList rtf = zeilen("ReDetail.rtf");
    ASSERT_EQ(doc.size(), 17);
    ASSERT_EQ(rtf.size(), 17);
    EXPECT_EQ(doc[0], QStringLiteral("Steuersatz;\"AnzahlGaeste\";BelegtBis;Datum/BelegtVon;Belegungsart;Bemerkung;"
                                     "Einzelpreis;\"Fruehstueck\";GastAdressNr;GastAnrede;GastNachname;GastOrt;"
                                     "GastVorname;Gesamtpreis;Ist_Reservierung;\"Kuerzel\";Menge;MwSt;Zahlart;"
                                     "Zimmernummer;\"Waehrung\";Artikel;ZimBemerkung"));
    EXPECT_EQ(rtf[0], QStringLiteral("Steuersatz;AnzahlGäste;BelegtBis;Datum/BelegtVon;Belegungsart;Bemerkung;"
                                     "Einzelpreis;Frühstück;GastAdressNr;GastAnrede;GastNachname;GastOrt;GastVorname;"
                                     "Gesamtpreis;Ist_Reservierung;Kürzel;Menge;MwSt;Zahlart;Zimmernummer;Währung;"
                                     "Artikel;ZimBemerkung"));
    EXPECT_EQ(doc[1], zeile2.arg(QStringLiteral("\"Frühstück\"")));
    EXPECT_EQ(rtf[1], zeile2.arg(QStringLiteral("Frühstück")));
    // The currency is the byte of the code page.
    EXPECT_TRUE(bytes("ReDetail.rtf").contains(";Zimmer;\x80;"));
    EXPECT_EQ(doc.mid(2), rtf.mid(2));

    EXPECT_EQ(doc[2], QStringLiteral("U;\"\nGästezahl: 2\";;;Gebucht;\"Allergie: Nüsse\";;mit Halbpension;;;;;;;UE;"
                                     "Wagner02_03;;;;12;;Übernachtungen mit Halbpension;\"Zimmer 12 (Seeblick)\""));
    EXPECT_EQ(doc[3], QStringLiteral("B;;05.03.2026;02.03.2026;Gebucht;\"Allergie: Nüsse\";79,50;mit Halbpension;;;;;;"
                                     "238,50;Y;Wagner02_03;3;19;Bar;12;;;"));
    EXPECT_EQ(doc[5], QStringLiteral("Z;;;03.03.2026;Gebucht;;1,50;mit Halbpension;;;;;;3,00;N;Wagner02_03;2;19;;12;;"
                                     "Telefon;"));
    EXPECT_EQ(doc[13], QStringLiteral("M;;;19% MwSt;;;68,89;;;;;;;;;;362,61;;;;;;"));
    EXPECT_EQ(doc[16], QStringLiteral("O;;Gesamtbetrag:;;;;;;;;;;;539,50;;;;;;;;;"));

    // The reader of the templates gets every value in its column.
    for (const char *name : {"ReDetail.doc", "ReDetail.rtf"}) {
        const plat::word::DataSource quelle = plat::word::DataSource::read(pfad(name));
        ASSERT_EQ(quelle.fieldNames().size(), 23) << name;
        EXPECT_EQ(quelle.fieldNames().at(1), QString::fromUtf8(name).endsWith(QLatin1String("doc"))
                                                 ? QStringLiteral("AnzahlGaeste")
                                                 : QStringLiteral("AnzahlGäste"));
        ASSERT_EQ(quelle.recordCount(), 16) << name;
        EXPECT_EQ(quelle.value(0, 16), QStringLiteral("Menge/\nNächte"));
        EXPECT_EQ(quelle.value(1, 1), QStringLiteral("\nGästezahl: 2"));
        EXPECT_EQ(quelle.value(1, 22), QStringLiteral("Zimmer 12 (Seeblick)"));
        EXPECT_EQ(quelle.value(2, quelle.column(QStringLiteral("Gesamtpreis"))), QStringLiteral("238,50"));
        EXPECT_EQ(quelle.value(15, 13), QStringLiteral("539,50"));
    }
}

TEST_F(DetaildateiTest, ReducedOutputSubtotalsPaymentsAndQuoting)
{
    // An offer without VAT: no net and VAT lines, the discount by its gross,
    // which is what the total falls by.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = 10, Rabatt_Bezeichnung = 'Rabatt' "
                                   "WHERE ReNummer = 1"));
    strAktKeine_MWST = QStringLiteral("Ja");
    bauen();
    QStringList doc = zeilen("ReDetail.doc");
    ASSERT_EQ(doc.size(), 13);
    EXPECT_EQ(doc[11], QStringLiteral("R;;;10,00 % Rabatt;;;;;;;;;;-53,95;;;;;;;;;"));
    EXPECT_DOUBLE_EQ(zeile(11).Einzelpreis, 0);

    // Printed as an invoice every line stays, and the discount stands
    // between the two net amounts by its net in both amount fields, so that
    // the amount column adds up: 463,54 - 46,35 = 417,19.
    DruckModusRechnung = true;
    bauen();
    EXPECT_EQ(zeilen("ReDetail.doc").size(), 19);
    EXPECT_EQ(zeilen("ReDetail.doc")[12], QStringLiteral("N;;Nettobetrag:;;;;463,54;;;;;;;;;;;;;;;;"));
    EXPECT_EQ(zeilen("ReDetail.doc")[13], QStringLiteral("R;;;10,00 % Rabatt;;;-46,35;;;;;;;-46,35;;;;;;;;;"));
    EXPECT_EQ(zeilen("ReDetail.doc")[14], QStringLiteral("E;;Nettobetrag:;;;;417,19;;;;;;;;;;;;;;;;"));
    DruckModusRechnung = false;
    strAktKeine_MWST.clear();

    // Without room subtotals the two "W" lines go.
    strAktZwischen = QStringLiteral("Nein");
    bauen();
    doc = zeilen("ReDetail.doc");
    EXPECT_EQ(doc.size(), 17);
    for (const QString &z : doc)
        EXPECT_FALSE(z.startsWith(QLatin1String("W;"))) << z.toStdString();
    strAktZwischen = QStringLiteral("Ja");

    // A payment line keeps its text in field 4; an empty row is 22
    // separators; an item text with ";" stays one field.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = NULL WHERE ReNummer = 1"));
    fx.zahlung(150, QDate(2026, 3, 3), 1, 5, QStringLiteral("Bar"));
    fx.db().execute(QStringLiteral("UPDATE tbRePosten SET ArtikelPo = 'Wein; rot' WHERE ArtikelPo = 'Telefon'"));
    bauen();
    doc = zeilen("ReDetail.doc");
    ASSERT_EQ(doc.size(), 21);
    EXPECT_EQ(doc[17], QString(22, QLatin1Char(';')));
    EXPECT_EQ(doc[19], QStringLiteral("A;;;€ 150,00 am 03.03.2026;;;;;;;;;;;;;;;;;;Zimmer: 12 (Bar);"));
    EXPECT_TRUE(doc[5].endsWith(QLatin1String(";12;;\"Wein; rot\";"))) << doc[5].toStdString();
    const plat::word::DataSource quelle = plat::word::DataSource::read(pfad("ReDetail.rtf"));
    EXPECT_EQ(quelle.value(4, 21), QStringLiteral("Wein; rot"));
    EXPECT_EQ(quelle.value(4, 22), QString());
    EXPECT_EQ(quelle.value(18, 3), QStringLiteral("€ 150,00 am 03.03.2026"));
}

TEST_F(DetaildateiTest, AFileThatCannotBeReplacedAsksToWait)
{
    // The previous document's files.
    for (const char *name : {"ReDetail.doc", "ReDetail.rtf"}) {
        plat::TextFile f(pfad(name), plat::TextFile::Mode::Output);
        f.printLine(QStringLiteral("vorher"));
        f.close();
    }
    // A folder in the place of ReDetail.rtf keeps it from being replaced.
    QFile::remove(pfad("ReDetail.rtf"));
    ASSERT_TRUE(QDir().mkpath(pfad("ReDetail.rtf/gesperrt")));

    AnswererMitAktion fragen;
    plat::ScopedDialogs scoped(fragen);
    int gefragt = 0;
    fragen.nachAntwort = [&] {
        // The print has ended after the second question.
        if (++gefragt == 2)
            QDir(pfad("ReDetail.rtf")).removeRecursively();
    };
    fragen.answer(plat::vbOK).answer(plat::vbOK);
    bauen();
    ASSERT_EQ(fragen.messages().size(), 2);
    EXPECT_EQ(fragen.messages().at(0).text, QStringLiteral("Warten Sie, bis der Druck beendet ist?"));
    EXPECT_EQ(fragen.messages().at(0).buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(fragen.messages().at(0).title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(detail.Erfolgreich());
    EXPECT_EQ(zeilen("ReDetail.doc").size(), 17);
    EXPECT_EQ(zeilen("ReDetail.rtf").size(), 17);
    EXPECT_EQ(zeilen("ReDetail.doc").mid(2), zeilen("ReDetail.rtf").mid(2));

    // Cancel: the previous files stay, nothing temporary is left, and the
    // run reports its failure.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = 10 WHERE ReNummer = 1"));
    const QByteArray vorherDoc = bytes("ReDetail.doc");
    QFile::remove(pfad("ReDetail.rtf"));
    ASSERT_TRUE(QDir().mkpath(pfad("ReDetail.rtf/gesperrt")));
    fragen.nachAntwort = nullptr;
    fragen.answer(plat::vbCancel);
    bauen();
    EXPECT_FALSE(detail.Erfolgreich());
    EXPECT_EQ(fragen.messages().size(), 3);
    EXPECT_EQ(bytes("ReDetail.doc"), vorherDoc);
    EXPECT_EQ(QFileInfo(pfad("ReDetail.doc")).dir().entryList({QStringLiteral("ReDetail*")}, QDir::Files),
              QStringList{"ReDetail.doc"});
    // The rows were built all the same.
    EXPECT_EQ(arten(), QStringLiteral("UBZZCWUBWINREMMGO"));
}

// Two writers of the detail files at once: each writes and swaps under
// names of its own, so the other's half-written or set-aside files stay.
TEST_F(DetaildateiTest, AnotherWritersFilesUnderWayStayUntouched)
{
    bauen();
    const QStringList fremde = {QStringLiteral("ReDetail.doc.neu"), QStringLiteral("ReDetail.rtf.neu"),
                                QStringLiteral("ReDetail.doc.alt")};
    for (const QString &name : fremde) {
        QFile f(QFileInfo(pfad("ReDetail.doc")).dir().filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremd");
    }
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Proz = 10 WHERE ReNummer = 1"));
    bauen();
    EXPECT_TRUE(detail.Erfolgreich());
    EXPECT_EQ(zeilen("ReDetail.doc").mid(2), zeilen("ReDetail.rtf").mid(2));
    const QDir ordner = QFileInfo(pfad("ReDetail.doc")).dir();
    for (const QString &name : fremde) {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "fremd") << name.toStdString();
    }
    EXPECT_EQ(ordner.entryList({QStringLiteral("ReDetail*")}, QDir::Files),
              (QStringList{"ReDetail.doc", "ReDetail.doc.alt", "ReDetail.doc.neu", "ReDetail.rtf", "ReDetail.rtf.neu"}));
}
