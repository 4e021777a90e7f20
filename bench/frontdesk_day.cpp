// How long a front desk's day takes below the windows, on the benchmark
// installation with 100,000 reservations, 50,000 addresses, 300,000 items,
// 60,000 documents with 200,000 lines and 150,000 payments (benchdaten.h,
// with the invoice body's tax keys, rooms and print options of
// benchrechnung.h). One run is one guest's day, timed as one unit and step by
// step:
//
// - booking: the typing search finds no such guest, the guest's address is
//   created and its address file written, the price from the tariff with the
//   season test, the short info and the reservation number proposed, then
//   the save (overlap test, short-info test, the write transaction, the
//   re-check, the usage mark and the meal postings) of three nights;
// - departure: check in and check out, the invoice window's listing of the
//   stay and the meals, an extra article saved and listed again, the invoice
//   created (the rows taken in one transaction, the next number), its body
//   with the VAT by date and its totals stored;
// - payment: the reservations of the payment window, a part payment and the
//   rest saved against the invoice, the invoices listed after each, and the
//   paid state of the invoice and of the stay.
//
// Every run books a fresh period after the stored ones. The median of 21
// runs after one to warm up; each step's figure is the median of its own
// times. Prints "bench frontdesk_day ms=<x>" and "bench frontdesk_day_buchen
// ms=<x>", "bench frontdesk_day_abreise ms=<x>", "bench frontdesk_day_zahlen
// ms=<x>".
#include "bench/benchrechnung.h"
#include "bench/benchumgebung.h"

#include "main/guests/adressdatei.h"
#include "main/guests/gastadresse.h"
#include "main/invoicewindow/postenliste.h"
#include "main/invoicewindow/postenschreiben.h"
#include "main/invoicing/dokumentsaetze.h"
#include "main/invoicing/verpflegunganlegen.h"
#include "main/payments/zahlungspeichern.h"
#include "main/plan/plankontextmenue.h"
#include "main/reservation/belegungschreiben.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsregeln.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/adressbenutzung.h"
#include "main/startup/installation.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/tarifewaesche.h"
#include "tests/support/attrappen/fensterattrappen.h"

#include "platform/core/dialogs.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

using namespace stavenor;

namespace {

constexpr qint32 kZimmer = 7;
const QString kDatum = QStringLiteral("dd.MM.yyyy");

// The meal article and the tariff list the day books from, the payment
// methods, the running numbers of the stored reservations and the counters
// of the stored invoices; freed numbers are given again ("Alle", the
// settings' default).
void stammdatenAnlegen(plat::db::Database &db)
{
    db.execute(QStringLiteral("UPDATE tblBelegung SET BelegNummer = ID, BelegNummer_eigen = ' ' || printf('%04d', ID) "
                              "|| ' '"));
    db.execute(QStringLiteral("UPDATE tbRechnungen SET ReZaehler = ReNummer"));
    BeNummerModus = QStringLiteral("Alle");
    objRechnung().FreieFüllen = QStringLiteral("Alle");
    objRechnung().FreieFüllenAngebot = QStringLiteral("Alle");
    db.execute(QStringLiteral("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, Preis, istVerpflegung, "
                              "MWST_SL, KeinDatum) VALUES (1, 'Frühstück', 12.5, 1, 20, 0), "
                              "(2, 'Telefon', 4.5, 0, 13, 0)"));
    db.execute(QStringLiteral("INSERT INTO tblTarife (Tarif) VALUES ('62,00'), ('70,00')"));
    db.execute(QStringLiteral("INSERT INTO tbZahlart (Zahlarten) VALUES ('Bar'), ('EC-Karte')"));
}

// The payment window's fields as a front desk fills them: today, the stay's
// room, cash, the one invoice chosen and the amount.
class Zahlfelder : public Zahlungsfelder {
public:
    Zahlfelder(qint32 belegung, qint32 rechnung, const QString &betrag)
        : belegung_(belegung), rechnung_(rechnung), betrag_(betrag)
    {
    }
    QString Text(Feld feld) const override
    {
        switch (feld) {
        case Feld::Datum:
            return QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
        case Feld::Zimmer:
            return QString::number(100 + kZimmer);
        case Feld::Zahlart:
            return QStringLiteral("Bar");
        case Feld::Rechnung:
            return QString::number(rechnung_);
        case Feld::Betrag:
            return betrag_;
        }
        return QString();
    }
    QString Bemerkung() const override { return QString(); }
    QString WasBezahlt() const override { return QStringLiteral("Teilzahlung"); }
    QString ID() const override { return id_; }
    void IDSetzen(const QString &id) override { id_ = id; }
    qint32 GewählteBelegung() const override { return belegung_; }
    bool RechnungsfeldAktiv() const override { return true; }
    int RechnungsEinträge() const override { return 1; }
    int GewählteRechnung() const override { return 0; }
    qint32 Rechnungsnummer(int) const override { return rechnung_; }
    void RechnungWählen(int) override {}
    void Fokus(Feld) override {}
    bool FeldPrüfen(Feld) override { return true; }

private:
    qint32 belegung_, rechnung_;
    QString betrag_, id_;
};

// What one day leaves for the next step, and whether a step went astray.
struct Tag {
    qint32 gast = 0, belegung = 0, rechnung = 0;
    double preis = 0, brutto = 0;
    bool fehler = false;
};

void fehler(Tag &t, int lauf, const char *was)
{
    t.fehler = true;
    benchlauf::fehlschlag(QStringLiteral("run %1: %2").arg(lauf).arg(QString::fromUtf8(was)));
}

// The booking of three nights for a new guest from `von`.
void buchen(Tag &t, int lauf, const QDate &von)
{
    const QDate bis = von.addDays(3);
    const QString name = QStringLiteral("Tiedemann%1").arg(lauf);
    QString gefunden;
    if (NachnameSuchen(name, gefunden) != 0)
        return fehler(t, lauf, "the new guest was found");

    // The guest panel's new address and its address file.
    const QDateTime heute(QDate::currentDate(), QTime(0, 0));
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM Address WHERE 0 = 1"));
        rs.addNew();
        const std::pair<const char *, QVariant> spalten[] = {
            {"WerErstellt", QStringLiteral("bench")}, {"WannErstellt", heute},
            {"LastName", name},                       {"FirstName", QStringLiteral("Jana")},
            {"Address", QStringLiteral("Deichweg 3")}, {"PostalCode", QStringLiteral("25813")},
            {"City", QStringLiteral("Husum")},        {"Phone", QStringLiteral("04841 123")},
            {"IDLand", 1},                            {"OwnerID", 0},
            {"Raucher", 0},                           {"WerGeändert", QStringLiteral("bench")},
            {"WannGeändert", heute}};
        for (const auto &[spalte, wert] : spalten)
            rs.setValue(QString::fromUtf8(spalte), wert);
        rs.update();
        rs.moveToLastModified();
        t.gast = rs.value(QStringLiteral("ID")).toInt();
    }
    if (const std::optional<QStringList> werte = AdressdateiWerte(t.gast))
        AdressdateiSchreiben(QDir(plat::programFolder()).filePath(kAdressdateiName), *werte, Adressdateiform::Einzeilig);

    // The price from the first tariff of the list, unless a season prices
    // the stay.
    const QString vonText = von.toString(kDatum), bisText = bis.toString(kDatum);
    const double tarif = plat::CDbl(QVariant(TarifListe.value(0)));
    const double saison = SaisonpreisBerechnen(kZimmer, vonText, bisText, false);
    t.preis = saison != 0 ? saison : tarif * 3;

    bool frei = false;
    const QString kürzel = KürzelEindeutigMachen(KürzelAusGastUndZeitraum(name, vonText, bisText), 0, frei);
    const qint32 nummer = NächsteBelegNummer(BeNummerModus);
    if (!frei || LetzteRechnungsadresse(t.gast) != 0)
        return fehler(t, lauf, "short info or invoice address");

    Belegungszeile z;
    z.neu = true;
    z.Zimmernummer = kZimmer;
    z.Zimmertext = QString::number(100 + kZimmer);
    z.Von = QDateTime(von, QTime(0, 0));
    z.Bis = QDateTime(bis, QTime(0, 0));
    z.GastID = t.gast;
    z.Belegungsart = 1;
    z.Frühstück = true;
    z.Belegnummer = nummer;
    z.BelegNummer_eigen = BelegNummerText(nummer, BeNummerPräfix, BeNummerDatumsformat, z.Von);
    z.AnzahlGäste = 2;
    z.WannErstellt = heute;
    z.Kürzel = kürzel;
    z.PreisProNacht = tarif;
    z.Preis = t.preis;
    z.AnzahlÜbernachtungen = 3;
    std::optional<plat::VbError> fixFehler;
    if (!ÜberschneidendeBelegungen(Hauptdatenbank, kZimmer, von, bis).isEmpty() ||
        !Hauptdatenbank.openRecordset(QStringLiteral("SELECT ID FROM tblBelegung WHERE Kürzel = ?"), {kürzel}).eof() ||
        BelegungSchreiben(z, kZimmer, {BeNummerModus, BeNummerPräfix, BeNummerDatumsformat}, fixFehler) !=
            Schreibergebnis::Geschrieben ||
        !ÜberschneidendeBelegungen(Hauptdatenbank, kZimmer, von, bis, z.ID).isEmpty())
        return fehler(t, lauf, "the stay was not saved");
    t.belegung = z.ID;
    AdresseBenutztVon(t.gast, true);
    VerpflegungAnlegen(t.belegung, 1, false);
}

// The rows of the invoice window's single view.
QList<QStringList> postenLesen(qint32 belegung)
{
    QList<QStringList> zeilen;
    PostenLesen({belegung, 0, false, false}, [&](const QStringList &z) { zeilen << z; });
    return zeilen;
}

// Check in, check out and the invoice with one extra article.
void abreisen(Tag &t, int lauf, const QDate &von)
{
    const qint32 id = t.belegung;
    for (bool drin : {true, false}) {
        if (AngebotOderWarteposition(id))
            return fehler(t, lauf, "the stay counts as an offer");
        CheckedSetzen(drin, id);
    }
    if (postenLesen(id).size() != 2)
        return fehler(t, lauf, "the stay and its meals are not listed");

    // The extra article, as the item entry saves it.
    const QVariantMap artikel{{QStringLiteral("IDAdressePo"), t.gast},
                              {QStringLiteral("DatumPo"), QDateTime(von.addDays(1), QTime(0, 0))},
                              {QStringLiteral("IDBelegung"), id},
                              {QStringLiteral("ArtikelPo"), QStringLiteral("Telefon")},
                              {QStringLiteral("MengePo"), 1.0},
                              {QStringLiteral("PreisPo"), 4.5},
                              {QStringLiteral("KeinDatum"), false},
                              {QStringLiteral("AbgerechnetPo"), QStringLiteral("Nein")},
                              {QStringLiteral("IDSteuerschlüssel"), 13},
                              {QStringLiteral("BemerkungPo"), QString()},
                              {QStringLiteral("DatumPoBis"), QVariant()},
                              {QStringLiteral("AnzGästePo"), 1},
                              {QStringLiteral("IDArtikel"), 2},
                              {QStringLiteral("IstVerpflegung"), 0}};
    if (PostenSatzSchreiben(0, artikel, true) == 0)
        return fehler(t, lauf, "the extra article was not saved");
    RechnungsadresseBelegung(id);
    const QList<QStringList> zeilen = postenLesen(id);

    // The invoice of every open row of the billing address.
    RechnungsfensterAttrappe &f = TestRechnungsfenster();
    f.Entladen();
    f.IDBelegung = id;
    f.cboGastNeuSetzen(QString::number(t.gast));
    f.cboZahlartSetzen(QStringLiteral("Bar"));
    f.txtDatumRechnungSetzen(QDate::currentDate().toString(kDatum));
    f.txtDatumSetzen(QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    f.txtRenummerSetzen(QStringLiteral("0"));
    qint32 nummer = 0;
    Hauptdatenbank.beginTrans();
    RechnungsZuordnungen.clear();
    for (const QStringList &z : zeilen) {
        if (z[2] != QString::number(t.gast) || z[5] != QLatin1String("Nein"))
            continue;
        const bool belegung = z[1] == QLatin1String("B");
        Hauptdatenbank.execute(belegung ? QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?")
                                        : QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDPostenRe = ?"),
                               {z[0].toInt()});
        RechnungsZuordnungen.append(belegung ? ZuordnungEintrag{z[0].toInt(), 0} : ZuordnungEintrag{0, z[0].toInt()});
    }
    if (RechnungsZuordnungen.size() != 3 ||
        !objRechnung().ReZuordnungen(false, t.gast, QDateTime(), nummer, QStringLiteral("Bar"), false, true)) {
        Hauptdatenbank.rollback();
        return fehler(t, lauf, "the invoice was not created");
    }
    Hauptdatenbank.commitTrans();

    // Its body, which sums the VAT by date into the window, and the totals stored.
    clsRechnungDetail detail;
    detail.Reservierungsdetail(nummer, false);
    if (!detail.Erfolgreich() || !objRechnung().ReDatenSpeichern(nummer))
        return fehler(t, lauf, "the invoice body failed");
    t.rechnung = nummer;
    t.brutto = plat::CDbl(QVariant(f.txtBrutto()));
    if (t.preis == 0 || std::abs(t.brutto - (t.preis + 3 * 2 * 12.5 + 4.5)) > 0.005)
        return fehler(t, lauf, "the invoice's total is wrong");
}

// A part payment and the rest, then the paid state.
void zahlen(Tag &t, int lauf)
{
    qint32 id = t.belegung;
    const QString belegungen = objRechnung().AlleBelegungenAufListen(id, 0);
    if (objRechnung().RechnungFindenBelegung(t.belegung) != t.rechnung)
        return fehler(t, lauf, "the payment window does not find the invoice");
    const double teil = std::floor(t.brutto / 2);
    for (double betrag : {teil, t.brutto - teil}) {
        Zahlfelder felder(t.belegung, t.rechnung, plat::Format(betrag, QStringLiteral("0.00")));
        if (ZahlungSpeichern(felder) == 0)
            return fehler(t, lauf, "a payment was not saved");
        objRechnung().AlleRechnungen(belegungen);
    }
    if (!objRechnung().RechnungIstVollstBezahlt(t.rechnung) ||
        objRechnung().NochNichtBezEinzReservierung(t.belegung))
        return fehler(t, lauf, "the invoice is not paid");
}

} // namespace

int main(int argc, char **argv)
{
    benchumgebung::EigeneOrdner eigene;
    QApplication app(argc, argv);
    FensterTitel = QStringLiteral("bench");
    InstallationsnamenSetzen(0);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    benchdaten::Umfang u = benchrechnung::grosserUmfang();
    u.listen = true;
    QTemporaryDir ordner;
    Hauptdatenbank = benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), u);
    benchrechnung::rechnungAnlegen(Hauptdatenbank, u);
    stammdatenAnlegen(Hauptdatenbank);
    TarifeEinlesen();
    benchrechnung::werteSetzen();
    VerpflegungAutomatisch = true;

    constexpr int kLäufe = 22;
    std::vector<double> tage, buchungen, abreisen_, zahlungen;
    const QDate erster(2027, 1, 4);
    bool fehlerfrei = true;
    for (int lauf = 0; lauf < kLäufe; ++lauf) {
        const QDate von = erster.addDays(4 * lauf);
        Tag t;
        QElapsedTimer uhr, schritt;
        uhr.start();
        schritt.start();
        buchen(t, lauf, von);
        const double b = double(schritt.nsecsElapsed()) / 1e6;
        schritt.restart();
        if (!t.fehler)
            abreisen(t, lauf, von);
        const double a = double(schritt.nsecsElapsed()) / 1e6;
        schritt.restart();
        if (!t.fehler)
            zahlen(t, lauf);
        const double z = double(schritt.nsecsElapsed()) / 1e6;
        const double ganz = double(uhr.nsecsElapsed()) / 1e6;
        fehlerfrei = fehlerfrei && !t.fehler;
        if (lauf == 0)
            continue;
        tage.push_back(ganz);
        buchungen.push_back(b);
        abreisen_.push_back(a);
        zahlungen.push_back(z);
    }
    Hauptdatenbank.close();
    if (!fehlerfrei)
        return 1;

    std::printf("bench frontdesk_day ms=%.2f\n", benchumgebung::median(tage));
    std::printf("bench frontdesk_day_buchen ms=%.2f\n", benchumgebung::median(buchungen));
    std::printf("bench frontdesk_day_abreise ms=%.2f\n", benchumgebung::median(abreisen_));
    std::printf("bench frontdesk_day_zahlen ms=%.2f\n", benchumgebung::median(zahlungen));
    return 0;
}
