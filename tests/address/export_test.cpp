// The export files for serial letters: the bytes of the header and of a
// line, the text form and quoting of the values, contact persons, the file
// names and separators, the count questions and messages, the entries of the
// menu "E&xport", a target that stays whole when the export is cancelled or
// fails, the folder entries, and a real spreadsheet reading the file back.
#include "tests/address/listentest.h"

#include "address/list/adressexport.h"
#include "address/list/auswahl.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "platform/core/textfile.h"
#include "platform/ipc/programstarter.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace adresstest {
namespace {

using vovizu::frmSuchen;

// One record of an export file read back: the fields, a quoted field with
// its doubled quotes undone.
QList<QStringList> Datensätze(const QString &inhalt, QChar trenner)
{
    QList<QStringList> sätze;
    QStringList satz;
    QString feld;
    bool inAnführung = false, warAngeführt = false;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const QChar c = inhalt[i];
        if (inAnführung) {
            if (c == '"' && i + 1 < inhalt.size() && inhalt[i + 1] == '"') {
                feld += '"';
                ++i;
            } else if (c == '"') {
                inAnführung = false;
            } else {
                feld += c;
            }
        } else if (c == '"' && feld.isEmpty() && !warAngeführt) {
            inAnführung = warAngeführt = true;
        } else if (c == trenner) {
            satz << feld;
            feld.clear();
            warAngeführt = false;
        } else if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') {
            satz << feld;
            sätze << satz;
            satz.clear();
            feld.clear();
            warAngeführt = false;
            ++i;
        } else {
            feld += c;
        }
    }
    return sätze;
}

class Export : public ListenTest {
protected:
    QString ordner;

    void SetUp() override
    {
        ListenTest::SetUp();
        ordner = env.file("DatenQuellen");
        QDir().mkpath(ordner);
        vovizu::DatenOrdner = ordner;
        vovizu::WordOrdner = env.file("WordAusdrucke");
        vovizu::ExportAbfrage = {};
        vovizu::FilterVorher = {};
    }
    void TearDown() override
    {
        vovizu::ExportZeileGeschrieben() = nullptr;
        vovizu::DatenOrdner.clear();
        vovizu::WordOrdner.clear();
        vovizu::ExportAbfrage = {};
        ListenTest::TearDown();
    }
    QString pfad(const QString &name) const { return ordner + '/' + name; }
    static QByteArray bytes(const QString &datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QList<QStringList> lesen(const QString &datei, QChar trenner = ';')
    {
        return Datensätze(plat::fromWindows1252(bytes(datei)), trenner);
    }
    QStringList dateien() const { return QDir(ordner).entryList(QDir::Files | QDir::Hidden); }
    int kontakt(int adresse, const QString &nachname, const QVariantMap &mehr = {})
    {
        QStringList namen{"IDAdresse", "Nachname"};
        QVariantList werte{adresse, nachname};
        for (auto it = mehr.begin(); it != mehr.end(); ++it) {
            namen << it.key();
            werte << it.value();
        }
        sql(QStringLiteral("INSERT INTO tbAnsprechpartner (%1) VALUES (%2)")
                .arg(namen.join(','), QStringList(namen.size(), "?").join(',')),
            werte);
        return wert("SELECT max(IDAnsprechpartner) FROM tbAnsprechpartner").toInt();
    }
};

TEST_F(Export, DieBytesDerKopfzeileUndEinerZeile)
{
    adresse({{"FirstName", "Jürgen"}, {"LastName", "Müller"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    antworten.answer(plat::vbOK);
    menü(l, "mnuEinz");
    EXPECT_EQ(boxen(), QStringList{"Es wurde 1 Adresse in folgende Datei exportiert: " + pfad("EinzAdr.doc") +
                                   "|Adressverwaltung|OK|"});
    const QByteArray b = bytes(pfad("EinzAdr.doc"));
    const QList<QByteArray> zeilen = b.split('\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(b.endsWith("\r\n"));
    EXPECT_EQ(zeilen[2], "");
    EXPECT_EQ(zeilen[0],
              QByteArray("Auswahl;Nummer;Stammkunde;Anrede;Vorname;Nachname;Name2;Branche;Beruf;Strasse;PLZ;Ort;Land;"
                         "Abkuerzung;PLZ(Postfach);Postfach;Geburtstag;Adressbemerkung;Telefon(privat);"
                         "Telefon(gesch.);Fax(privat);Fax(gesch.);Handy(privat);Handy(gesch.);eMail(privat);"
                         "eMail(gesch.);Internet;Klassifizierung;BemerkungKlassifizierung;Status;BemerkungStatus;"
                         "Bewertung;BemerkungBewertung;Kreditkarte;Kartennummer;G\xFCltigBis;ErstelltVon;ErstelltAm;"
                         "Ge\xE4ndertVon;Ge\xE4ndertAM;IDAdresse;AnredeAnsprech;VornameAnsprech;AnsprechNachname;"
                         "AnsprechPosition;AnsprechStrasse;AnsprechPLZ;AnsprechOrt;AnsprechTel1;AnsprechTel2;"
                         "AnsprechFax;AnsprechEMail;AnsprechBer\xFC" "cksichtigen;AnsprechBemerkungen\r"));
    const QList<QByteArray> werte = zeilen[1].chopped(1).split(';');
    ASSERT_EQ(werte.size(), 54);
    EXPECT_EQ(werte[4], "J\xFCrgen");
    EXPECT_EQ(werte[5], "M\xFCller");
    EXPECT_EQ(werte[0], "");
    for (int c = 41; c <= 52; ++c)
        EXPECT_EQ(werte[c], "") << c;
    EXPECT_EQ(werte[53], "\"\"");
    EXPECT_EQ(werte[17], "\"\"");
    EXPECT_EQ(dateien(), QStringList{"EinzAdr.doc"});
}

TEST_F(Export, DieTextformDerWerte)
{
    struct Fall {
        int spalte;
        QVariant wert;
        const char *text;
        QChar trenner = ';';
    };
    const Fall fälle[] = {
        {16, QDateTime(QDate(1980, 3, 12), QTime(0, 0)), "12.03.1980"},
        {37, QDateTime(QDate(2010, 10, 5), QTime(14, 3, 7)), "05.10.2010 14:03:07"},
        {37, QDateTime(QDate(2010, 10, 5), QTime(0, 0)), "05.10.2010"},
        {37, QString("05.10.2010"), "05.10.2010"},
        {52, true, "Wahr"},
        {52, false, "Falsch"},
        {52, -1, "Wahr"},
        {52, QVariant(), ""},
        {40, 4711, "4711"},
        {40, 4711.0, "4711"},
        {5, QVariant(), ""},
        {17, "Zimmer 3", "\"Zimmer 3\""},
        {17, "", "\"\""},
        {53, "Bitte \"ruhig\"; Südseite\r\nBalkon", "\"Bitte \"\"ruhig\"\"; Südseite\r\nBalkon\""},
        {6, "Gasthof \"Zur Post\"", "\"Gasthof \"\"Zur Post\"\"\""},
        {11, "O'Brien", "O'Brien"},
        {11, "a;b", "\"a;b\""},
        {11, "a;b", "a;b", '\t'},
        {11, "a\tb", "\"a\tb\"", '\t'},
        {0, "     X", "     X"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(std::to_string(f.spalte) + " " + f.wert.toString().toStdString());
        EXPECT_EQ(vovizu::ExportWert(f.spalte, f.wert, f.trenner), QString::fromUtf8(f.text));
    }

    // Through the database: the stored types give these texts.
    const int id = adresse({{"LastName", "Łódź"},
                            {"City", "Łódź"},
                            {"Geburtstag", QDateTime(QDate(1980, 3, 12), QTime(0, 0))},
                            {"WannErstellt", QDateTime(QDate(2010, 10, 5), QTime(14, 3, 7))},
                            {"WannGeändert", QDateTime(QDate(2010, 10, 5), QTime(0, 0))},
                            {"IDLand", 2},
                            {"BemerkAdr", "Bitte \"ruhig\"; Südseite\r\nBalkon"},
                            {"CompanyName", "Gasthof \"Zur Post\""}});
    sql("UPDATE Address SET OwnerID = NULL WHERE ID = ?", {id});
    sql("UPDATE tbLänder SET LänderSchlüssel = '40' WHERE ID = 2");
    kontakt(id, "Ticked", {{"Berücksichtigen", true}, {"BemerkungAnspr", "Zimmer 3"}});
    kontakt(id, "Unticked", {{"Berücksichtigen", false}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    antworten.answer(plat::vbOK);
    menü(l, "mnuKontExportEinzeln");
    meldungen();
    const QByteArray b = bytes(pfad("EinzAdr.doc"));
    EXPECT_TRUE(b.contains(";?\xF3" "d?;")) << b.constData();
    EXPECT_TRUE(b.contains(";\"Bitte \"\"ruhig\"\"; S\xFC" "dseite\r\nBalkon\";")) << b.constData();
    EXPECT_TRUE(b.contains(";\"Gasthof \"\"Zur Post\"\"\";"));
    const QList<QStringList> sätze = lesen(pfad("EinzAdr.doc"));
    ASSERT_EQ(sätze.size(), 3);
    QStringList berücksichtigt;
    for (const QStringList &s : sätze.mid(1)) {
        ASSERT_EQ(s.size(), 54);
        EXPECT_EQ(s[2], "Nein");
        EXPECT_EQ(s[12], "Österreich");
        EXPECT_EQ(s[13], "40");
        EXPECT_EQ(s[16], "12.03.1980");
        EXPECT_EQ(s[37], "05.10.2010 14:03:07");
        EXPECT_EQ(s[39], "05.10.2010");
        EXPECT_EQ(s[11], "?ód?");
        EXPECT_EQ(s[6], "Gasthof \"Zur Post\"");
        EXPECT_EQ(s[17], "Bitte \"ruhig\"; Südseite\r\nBalkon");
        EXPECT_EQ(s[40], QString::number(id));
        berücksichtigt << s[43] + '=' + s[52] + '/' + s[53];
    }
    berücksichtigt.sort();
    EXPECT_EQ(berücksichtigt, (QStringList{"Ticked=Wahr/Zimmer 3", "Unticked=Falsch/"}));
}

TEST_F(Export, AnsprechpartnerUndGleicheNamen)
{
    const int a = adresse({{"LastName", "Abel"}, {"FirstName", "Anna"}});
    adresse({{"LastName", "Abel"}, {"FirstName", "Anna"}});
    for (const char *n : {"Eins", "Zwei", "Drei"})
        kontakt(a, QString::fromUtf8(n));
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    antworten.answer(plat::vbOK);
    menü(l, "mnuExportFilter");
    EXPECT_EQ(meldungen(), QStringList{"Es wurden 4 Adressen in folgende Datei exportiert: " + pfad("EinzAdr.doc")});
    const QList<QStringList> sätze = lesen(pfad("EinzAdr.doc"));
    ASSERT_EQ(sätze.size(), 5);
    QStringList kontakte;
    int mitA = 0;
    for (const QStringList &s : sätze.mid(1)) {
        if (s[40] == QString::number(a)) {
            ++mitA;
            EXPECT_EQ(s.mid(0, 41), sätze[1][40] == QString::number(a) ? sätze[1].mid(0, 41) : sätze[2].mid(0, 41));
            kontakte << s[43];
        }
    }
    EXPECT_EQ(mitA, 3);
    kontakte.sort();
    EXPECT_EQ(kontakte, (QStringList{"Drei", "Eins", "Zwei"}));

    // One address with two contact persons: the plural with 2.
    sql("DELETE FROM tbAnsprechpartner WHERE Nachname = 'Drei'");
    gitter(l).setRow(zeile(l, "Abel") + (gitter(l).TextMatrix(zeile(l, "Abel"), 26) == QString::number(a) ? 0 : 1));
    antworten.answer(plat::vbOK);
    menü(l, "mnuEinz");
    EXPECT_EQ(meldungen(), QStringList{"Es wurden 2 Adressen in folgende Datei exportiert: " + pfad("EinzAdr.doc")});
}

TEST_F(Export, DateinamenUndTrenner)
{
    adresse({{"LastName", "Abel"}});
    adresse({{"LastName", "Adam"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    umschalten(l, "Abel");
    // The filter run's offer to store the marks is tested with the filters.
    l->control("cmdErgebnisÄnderung")->setEnabled(false);
    struct Fall {
        const char *getippt;
        const char *datei;
        QChar trenner;
    };
    const Fall fälle[] = {
        {"Kunden", "Kunden.doc", ';'},       {"Kunden.txt", "Kunden.txt", ';'}, {"Kunden.xls", "Kunden.xls", '\t'},
        {"Kunden2.XLS", "Kunden2.XLS", '\t'}, {"Kunden.xlsx", "Kunden.xlsx", ';'},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.getippt);
        antworten.answerInput(QString::fromUtf8(f.getippt)).answer(plat::vbOK);
        menü(l, "mnuExport");
        const QStringList m = meldungen();
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0], "Es wurde 1 Adresse in folgende Datei exportiert: " + pfad(QString::fromUtf8(f.datei)));
        const QList<QStringList> sätze = lesen(pfad(QString::fromUtf8(f.datei)), f.trenner);
        ASSERT_EQ(sätze.size(), 2);
        EXPECT_EQ(sätze[0], vovizu::ExportFeldnamen());
        EXPECT_EQ(sätze[1][5], "Abel");
        EXPECT_EQ(sätze[1][0], "");
    }
    // The proposal: the shown name with "_" for "-"; "Keine" without one.
    EXPECT_EQ(antworten.records().size(), 0);
    antworten.cancelInput();
    menü(l, "mnuExport");
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].proposed, "Keine");
    EXPECT_EQ(antworten.records()[0].title, "Name der Datenquelle");
    EXPECT_EQ(antworten.records()[0].text, "Bitte geben Sie einen Dateinamen an:\r\n\r\nWenn Sie die Daten in eine "
                                           "Excel-Tabelle exportieren möchten, geben Sie als Dateiendung'.xls' an.");
    antworten.clear();
    plat::setText(l->control("txtAuswahlName"), "2010-10-05 Kunden-2010");
    antworten.cancelInput();
    menü(l, "mnuExport");
    EXPECT_EQ(antworten.records()[0].proposed, "2010_10_05 Kunden_2010");
    antworten.clear();

    // An existing file: No asks again with the same proposal, Cancel ends.
    const QByteArray vorher = bytes(pfad("Kunden.doc"));
    antworten.answerInput("Kunden").answer(plat::vbNo).answerInput("Kunden").answer(plat::vbCancel);
    menü(l, "mnuExport");
    EXPECT_EQ(boxen(), (QStringList{"Bitte geben Sie einen Dateinamen an:\r\n\r\nWenn Sie die Daten in eine "
                                    "Excel-Tabelle exportieren möchten, geben Sie als Dateiendung'.xls' an.|Name der "
                                    "Datenquelle|OK|",
                                    "Diese Datei besteht bereits. Soll Sie überschrieben werden?|Adressverwaltung|"
                                    "YesNoCancel|",
                                    "Bitte geben Sie einen Dateinamen an:\r\n\r\nWenn Sie die Daten in eine "
                                    "Excel-Tabelle exportieren möchten, geben Sie als Dateiendung'.xls' an.|Name der "
                                    "Datenquelle|OK|",
                                    "Diese Datei besteht bereits. Soll Sie überschrieben werden?|Adressverwaltung|"
                                    "YesNoCancel|"}));
    EXPECT_EQ(bytes(pfad("Kunden.doc")), vorher);
    // Yes overwrites.
    vovizu::AlleFilterEntfernen(*l);
    umschalten(l, "Abel");
    umschalten(l, "Adam");
    l->control("cmdErgebnisÄnderung")->setEnabled(false);
    antworten.answerInput("Kunden").answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Es wurden 2 Adressen in folgende Datei exportiert: " + pfad("Kunden.doc"));
}

// A symbolic link planted at the export's name (to a file elsewhere, or to
// none) is replaced by the export; its target stays as it was or is not made.
TEST_F(Export, EinLinkAmZielWirdErsetztNieBeschrieben)
{
    adresse({{"LastName", "Abel"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    umschalten(l, "Abel");
    l->control("cmdErgebnisÄnderung")->setEnabled(false);
    const QString fremd = env.file(QStringLiteral("fremd.txt"));
    {
        QFile f(fremd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremde Daten");
    }
    const QString fehlt = env.file(QStringLiteral("gibtsnicht.txt"));
    ASSERT_TRUE(QFile::link(fremd, pfad("Kunden.doc")));
    ASSERT_TRUE(QFile::link(fehlt, pfad("Neu.doc")));
    antworten.answerInput("Kunden").answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuExport");
    antworten.answerInput("Neu").answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Es wurde 1 Adresse in folgende Datei exportiert: " + pfad("Neu.doc"));
    EXPECT_EQ(bytes(fremd), "fremde Daten");
    EXPECT_FALSE(QFileInfo::exists(fehlt));
    for (const char *name : {"Kunden.doc", "Neu.doc"}) {
        SCOPED_TRACE(name);
        const QFileInfo ziel(pfad(QString::fromUtf8(name)));
        EXPECT_FALSE(ziel.isSymLink());
        const QList<QStringList> sätze = lesen(ziel.filePath(), ';');
        ASSERT_EQ(sätze.size(), 2);
        EXPECT_EQ(sätze[1][5], "Abel");
    }
}

TEST_F(Export, GetippteFilter)
{
    const int a = adresse({{"LastName", "Abel"}, {"City", "Bonn"}});
    const int b = adresse({{"LastName", "Adam"}, {"City", "Berlin"}});
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Post')");
    for (int id : {a, b})
        sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)", {id});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    plat::setText(l->control("txtAktiveAuswahl"), "1");
    vovizu::AlleFilterEntfernen(*l);
    gitter(l).setTextMatrix(1, 12, "Bo");
    // Cancel ends; nothing written.
    antworten.answerInput("Gefiltert").answer(plat::vbCancel);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Sollen die gesetzten Filter berücksichtigt werden?");
    EXPECT_FALSE(QFile::exists(pfad("Gefiltert.doc")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // No: the filters removed first, every marked address written.
    gitter(l).setTextMatrix(1, 12, "Bo");
    antworten.answerInput("Gefiltert").answer(plat::vbNo).answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Es wurden 2 Adressen in folgende Datei exportiert: " + pfad("Gefiltert.doc"));
    EXPECT_EQ(gitter(l).TextMatrix(1, 12), "");
    EXPECT_EQ(lesen(pfad("Gefiltert.doc")).size(), 3);
}

TEST_F(Export, ZählfragenUndMeldungen)
{
    db.beginTrans();
    for (int i = 1; i <= 5001; ++i)
        sql("INSERT INTO Address (ID, LastName) VALUES (?, ?)", {i, QStringLiteral("Gast %1").arg(i, 4, 10, QChar('0'))});
    db.commitTrans();
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(gitter(l).Rows() - 2, 5001);
    const QString ziel = pfad("Zahl.doc");
    struct Fall {
        int zeilen;
        const char *frage; // "" none
    };
    const Fall fälle[] = {
        {100, ""},
        {101, "dieser Vorgang exportiert mehr als 100 Adressen. Möchten Sie den Vorgang fortsetzen?"},
        {501, "dieser Vorgang exportiert mehr als 500 Adressen. Möchten Sie den Vorgang fortsetzen?"},
        {5001, "dieser Vorgang würde mehr als 5000 Adressen exportieren. Eventuell ist hierfür nicht genügende "
               "Speicher vorhanden. Möchten Sie den Vorgang trotzdem fortsetzen?"},
    };
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.zeilen);
        for (int r = 2; r < gitter(l).Rows(); ++r)
            gitter(l).setTextMatrix(r, 1, r - 2 < f.zeilen ? vovizu::kMarke : QString());
        gitter(l).setRow(2);
        // Cancel at the question: the previous file stays byte for byte.
        if (*f.frage) {
            const QByteArray vorher = bytes(ziel);
            antworten.answer(plat::vbCancel);
            vovizu::AdressenExportieren(*l, false, true, ziel);
            EXPECT_EQ(boxen(), QStringList{QString::fromUtf8(f.frage) + "|Export|OKCancel|"});
            EXPECT_EQ(bytes(ziel), vorher);
            EXPECT_EQ(dateien(), QStringList{"Zahl.doc"}.mid(0, vorher.isEmpty() ? 0 : 1));
            antworten.answer(plat::vbOK);
        }
        antworten.answer(plat::vbOK);
        vovizu::AdressenExportieren(*l, false, true, ziel);
        const QStringList m = meldungen();
        EXPECT_EQ(m.size(), *f.frage ? 2 : 1);
        EXPECT_EQ(m.last(), QStringLiteral("Es wurden %1 Adressen in folgende Datei exportiert: ").arg(f.zeilen) + ziel);
        EXPECT_EQ(lesen(ziel).size(), f.zeilen + 1);
    }

    // An empty result: the header only, nothing shown.
    for (int r = 2; r < gitter(l).Rows(); ++r)
        gitter(l).setTextMatrix(r, 1, QString());
    vovizu::ExportAbfrage = {QStringLiteral("SELECT * FROM Address WHERE 0 = 1"), {}};
    vovizu::AdressenExportieren(*l, false, true, ziel);
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(lesen(ziel).size(), 1);

    // The current row in the heading rows: nothing written, nothing shown.
    QFile::remove(pfad("EinzAdr.doc"));
    gitter(l).setRow(1);
    menü(l, "mnuEinz");
    menü(l, "mnuExportFilter");
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_FALSE(QFile::exists(pfad("EinzAdr.doc")));
}

TEST_F(Export, AdressenDerAuswahl)
{
    const int a = adresse({{"LastName", "Abel"}});
    adresse({{"LastName", "Adam"}});
    adresse({{"LastName", "Albers"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);

    // Right after the start, nothing marked or filtered: the hint, the name
    // asked, the start's "A" in the last-name filter kept, then nothing to
    // export.
    antworten.answer(plat::vbOK).answerInput("Leer").answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(boxen(), (QStringList{"Biite wählen Sie zunächst die Daten aus, die exportiert werden sollen.|" +
                                        plat::applicationTitle() + "|OK|",
                                    "Bitte geben Sie einen Dateinamen an:\r\n\r\nWenn Sie die Daten in eine "
                                    "Excel-Tabelle exportieren möchten, geben Sie als Dateiendung'.xls' an.|Name der "
                                    "Datenquelle|OK|",
                                    "Sollen die gesetzten Filter berücksichtigt werden?|Adressverwaltung|YesNoCancel|",
                                    "Es wurde noch keine Auswahl getroffen.|Adressverwaltung|OK|"}));
    EXPECT_TRUE(dateien().isEmpty());

    // Marks without a selection: the list narrowed to them (the filter run
    // offers to store them first), exactly they written.
    umschalten(l, "Abel");
    umschalten(l, "Albers");
    antworten.answer(plat::vbNo).answerInput("Markiert").answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Es wurden 2 Adressen in folgende Datei exportiert: " + pfad("Markiert.doc"));
    EXPECT_EQ(gitter(l).Rows() - 2, 2);
    QStringList namen;
    for (const QStringList &s : lesen(pfad("Markiert.doc")).mid(1))
        namen << s[5];
    EXPECT_EQ(namen, (QStringList{"Abel", "Albers"}));

    // An active selection with pending changes, Yes: stored first, exported.
    sql("INSERT INTO tbErgebnisse (ErgebBezeichnung) VALUES ('Kunden')");
    const qint32 id = wert("SELECT max(IDErgebnis) FROM tbErgebnisse").toInt();
    sql("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (?, ?)", {id, a});
    plat::setText(l->control("txtAktiveAuswahl"), QString::number(id));
    plat::setText(l->control("txtAuswahlName"), "2010-10-05 Kunden");
    vovizu::AlleFilterEntfernen(*l);
    umschalten(l, "Adam");
    antworten.answer(plat::vbYes).answerInput("Aktiv").answer(plat::vbOK);
    menü(l, "mnuExport");
    const QStringList m = meldungen();
    EXPECT_EQ(m.first(), "Änderungen in der Auswahl speichern?");
    EXPECT_EQ(m.last(), "Es wurden 2 Adressen in folgende Datei exportiert: " + pfad("Aktiv.doc"));
    EXPECT_EQ(wert("SELECT count(*) FROM tbAdress_zu_Ergebnis WHERE IDErgebnis = ?", {id}), 2);
    namen.clear();
    for (const QStringList &s : lesen(pfad("Aktiv.doc")).mid(1))
        namen << s[5];
    EXPECT_EQ(namen, (QStringList{"Abel", "Adam"}));
    EXPECT_FALSE(l->control("cmdErgebnisÄnderung")->isEnabled());
}

TEST_F(Export, DreiAdressenDerAuswahlMitEinemAnsprechpartner)
{
    // A firm with one contact person who is not to be considered: one row
    // for each address, the contact person's flag exported as a column.
    adresse({{"LastName", "Abel"}, {"IDLand", 1}});
    adresse({{"LastName", "Adam"}});
    const int firma = adresse({{"LastName", "Albers"}, {"CompanyName", "Albers GmbH"}, {"IDLand", 1}});
    kontakt(firma, "Berger", {{"Berücksichtigen", false}});
    const QString schlüssel = wert("SELECT LänderSchlüssel FROM tbLänder WHERE ID = 1").toString();
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    for (const char *name : {"Abel", "Adam", "Albers"})
        umschalten(l, name);
    antworten.answer(plat::vbNo).answerInput("Drei").answer(plat::vbOK);
    menü(l, "mnuExport");
    EXPECT_EQ(meldungen().last(), "Es wurden 3 Adressen in folgende Datei exportiert: " + pfad("Drei.doc"));
    const QList<QStringList> sätze = lesen(pfad("Drei.doc"));
    ASSERT_EQ(sätze.size(), 4);
    QStringList zeilen;
    for (const QStringList &z : sätze.mid(1))
        zeilen << z[5] + '|' + z[13] + '|' + z[43] + '|' + z[52];
    EXPECT_EQ(zeilen, (QStringList{"Abel|" + schlüssel + "||", "Adam|||", "Albers|" + schlüssel + "|Berger|Falsch"}));
}

TEST_F(Export, DasZielBleibtGanzOderUnberührt)
{
    adresse({{"LastName", "Abel"}});
    adresse({{"LastName", "Adam"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    antworten.answer(plat::vbOK);
    menü(l, "mnuExportFilter");
    meldungen();
    const QByteArray vorher = bytes(pfad("EinzAdr.doc"));
    ASSERT_FALSE(vorher.isEmpty());

    // A write failing after the first line: the previous file, no temporary one.
    vovizu::ExportZeileGeschrieben() = [](qsizetype n) {
        if (n == 1)
            throw plat::VbError(plat::err::PathFileAccess);
    };
    sql("UPDATE Address SET FirstName = 'Neu'");
    antworten.answer(plat::vbOK);
    menü(l, "mnuExportFilter");
    EXPECT_EQ(boxen(), QStringList{plat::VbError(plat::err::PathFileAccess).description() + "|Adressverwaltung|OK|"});
    EXPECT_EQ(bytes(pfad("EinzAdr.doc")), vorher);
    EXPECT_EQ(dateien(), QStringList{"EinzAdr.doc"});
    vovizu::ExportZeileGeschrieben() = nullptr;

    // A missing data-sources folder: the failure, no file and no folder.
    vovizu::DatenOrdner = env.file("Fehlt");
    antworten.answer(plat::vbOK);
    menü(l, "mnuEinz");
    EXPECT_EQ(boxen(), QStringList{plat::VbError(plat::err::PathNotFound).description() + "|Adressverwaltung|OK|"});
    EXPECT_FALSE(QFileInfo::exists(env.file("Fehlt")));
}

TEST_F(Export, OrdnerÖffnen)
{
    adresse({{"LastName", "Abel"}});
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    plat::ipc::StartRecorder recorder;
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    vovizu::DatenOrdner = env.file("FehltDaten");
    menü(l, "mnuDatenquellen");
    menü(l, "mnuWordÖffnen");
    EXPECT_EQ(boxen(), (QStringList{"Der Ordner konnte nicht gefunden werden. Eventuell wurde sie verschoben oder "
                                    "gelöscht.|Adressverwaltung|OK|",
                                    "Der Ordner konnte nicht gefunden werden. Eventuell wurde er verschoben oder "
                                    "gelöscht.|Adressverwaltung|OK|"}));
    EXPECT_TRUE(recorder.calls.isEmpty());
    vovizu::DatenOrdner = ordner;
    QDir().mkpath(vovizu::WordOrdner);
    menü(l, "mnuDatenquellen");
    menü(l, "mnuWordÖffnen");
    ASSERT_EQ(recorder.calls.size(), 2);
    EXPECT_EQ(recorder.calls[0].url, QUrl::fromLocalFile(ordner));
    EXPECT_EQ(recorder.calls[1].url, QUrl::fromLocalFile(vovizu::WordOrdner));
    EXPECT_TRUE(antworten.records().isEmpty());

    // A folder that exists but that no program of the desktop opens is not
    // reported missing: the message names it and where it lies.
    recorder.openSucceeds = false;
    antworten.answer(plat::vbOK);
    menü(l, "mnuDatenquellen");
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text,
              QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden, weil auf diesem Rechner kein Programm "
                             "zum Anzeigen von Ordnern eingerichtet ist. Sie finden ihn unter:\n%2")
                  .arg(QFileInfo(ordner).fileName(), QDir::toNativeSeparators(ordner)));
}

TEST_F(Export, EineTabellenkalkulationLiestDieDatei)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) ist nicht installiert";
    const int a = adresse({{"FirstName", "Jürgen"}, {"LastName", "Müller"}, {"City", "Überlingen"},
                           {"Address", "Hauptstraße 1"}, {"CompanyName", "Gasthof \"Zur Post\""}});
    adresse({{"FirstName", "Seán"}, {"LastName", "O'Brien"}, {"City", "Köln"},
             {"BemerkAdr", "Bitte \"ruhig\"; Südseite\r\nBalkon"}});
    const int c = adresse({{"FirstName", "Ärne"}, {"LastName", "Öztürk"}, {"City", "Görlitz"}});
    adresse({{"FirstName", "Björn"}, {"LastName", "Weiß"}, {"City", "Fürth"}});
    adresse({{"FirstName", "Zoë"}, {"LastName", "Ängström"}, {"City", "Lübeck"}});
    for (const char *n : {"Groß", "Klein", "Mittel; \"M\""})
        kontakt(c, QString::fromUtf8(n), {{"BemerkungAnspr", "Zeile 1\r\nZeile 2"}});
    Q_UNUSED(a);
    frmSuchen *l = laden();
    ASSERT_NE(l, nullptr);
    l->AlleMarkieren(true);
    l->control("cmdErgebnisÄnderung")->setEnabled(false);
    for (const char *name : {"Kunden", "Kunden.xls"}) {
        SCOPED_TRACE(name);
        antworten.answerInput(QString::fromUtf8(name)).answer(plat::vbOK);
        menü(l, "mnuExport");
        EXPECT_EQ(meldungen().size(), 1);
        const QString datei = pfad(QString::fromUtf8(name).contains('.') ? QString::fromUtf8(name)
                                                                         : QString::fromUtf8(name) + ".doc");
        const bool tab = QString::fromUtf8(name).endsWith("xls");
        const QList<QStringList> erwartet = lesen(datei, tab ? '\t' : ';');
        ASSERT_EQ(erwartet.size(), 8);

        QTemporaryDir arbeit;
        const QString eingabe = arbeit.filePath(QStringLiteral("export.csv"));
        ASSERT_TRUE(QFile::copy(datei, eingabe));
        QStringList textspalten;
        for (int i = 1; i <= 54; ++i)
            textspalten << QStringLiteral("%1/2").arg(i);
        const QString filter = QStringLiteral("Text - txt - csv (StarCalc)");
        QByteArray log;
        ASSERT_TRUE(testsupport::runProgram(
            soffice,
            {QStringLiteral("-env:UserInstallation=") +
                 QUrl::fromLocalFile(arbeit.filePath(QStringLiteral("profil"))).toString(),
             QStringLiteral("--headless"),
             QStringLiteral("--infilter=%1:%2,34,1,1,%3").arg(filter).arg(tab ? 9 : 59).arg(textspalten.join('/')),
             QStringLiteral("--convert-to"), QStringLiteral("csv:%1:44,34,76,1").arg(filter), QStringLiteral("--outdir"),
             arbeit.filePath(QStringLiteral("aus")), eingabe},
            &log))
            << log.constData();
        QFile aus(arbeit.filePath(QStringLiteral("aus/export.csv")));
        if (!aus.exists() && log.contains("source file could not be loaded"))
            GTEST_SKIP() << "LibreOffice Calc ist nicht installiert";
        ASSERT_TRUE(aus.open(QIODevice::ReadOnly)) << log.constData();
        QString gelesen = QString::fromUtf8(aus.readAll());
        if (!gelesen.endsWith(QLatin1String("\r\n")))
            gelesen.replace(QLatin1String("\n"), QLatin1String("\r\n")).replace(QLatin1String("\r\r\n"), QLatin1String("\r\n"));
        const QList<QStringList> zurück = Datensätze(gelesen, ',');
        ASSERT_EQ(zurück.size(), erwartet.size()) << gelesen.toStdString();
        EXPECT_EQ(zurück[0], vovizu::ExportFeldnamen());
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            ASSERT_EQ(zurück[i].size(), 54) << i;
            for (int s = 0; s < 54; ++s) {
                QString e = erwartet[i][s];
                QString z = zurück[i][s];
                // The spreadsheet keeps a line break inside a cell as LF.
                e.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                z.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                EXPECT_EQ(z, e) << "record " << i << " field " << s;
            }
        }
    }
}

} // namespace
} // namespace adresstest
