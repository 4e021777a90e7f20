// The settings loader: its frame (paths, link test, databases, the
// sample-data question) and its reading steps, in the order they run.
#include "main/startup/parametereinlesen.h"
#include "common/transaktion.h"
#include "main/startup/fehlerfalle.h"

#include "main/startup/beispieldatenverschieben.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/einstellungsregeln.h"
#include "main/startup/installation.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/standardwerte.h"
#include "main/startup/tarifewaesche.h"
#include "main/startup/zahlungenumstellen.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/heute.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

#include <optional>

namespace stavenor {

namespace {

const QString kEinstellungenAnwendung = QStringLiteral("Velmora");
const QString kEinstellungenAbschnitt = QStringLiteral("Startup");
const QString kStandardTitel = QStringLiteral("Stavenor");

QString imProgrammordner(const QString &name)
{
    return plat::files::joinPath(plat::programFolder(), name);
}

plat::db::Database oeffnen(const QString &pfad)
{
    return plat::db::Database::open(pfad, plat::db::passwordConnect());
}

QVariant feld(const plat::db::Recordset &rs, const QString &name)
{
    return rs.value(name);
}

// A booking-type name as the fixed 15-character text holds it.
QString festerName(const QString &name)
{
    return name.left(kBelegungsartNameLaenge).leftJustified(kBelegungsartNameLaenge, QLatin1Char(' '));
}

// The message before the settings dialog opens for a group that is missing
// or cannot be used, and the dialog on that page.
void einstellungenVornehmen(LoaderWindows &fenster, int seite)
{
    plat::msgBox(QStringLiteral("Zum Betrieb von ") + FensterTitel + QStringLiteral(" werden noch einige Angaben benötigt."),
                 plat::vbInformation, QStringLiteral("Einstellungen vornehmen"));
    EinstellungenSeite = seite;
    fenster.showFrmParameter();
}

// --- The reading steps --------------------------------------------------------------

void titelLesen(plat::db::Database &db, LoaderWindows &fenster)
{
    plat::db::Recordset rs = parameterZeile(db, QStringLiteral("titel"));
    if (rs.eof()) {
        parameterZeileAnlegen(db, QStringLiteral("titel"), {{QStringLiteral("F1"), kStandardTitel}});
        FensterTitel = kStandardTitel;
    } else {
        FensterTitel = oderVorgabe<QString>([&] { return alsText(feld(rs, QStringLiteral("F1"))); }, kStandardTitel);
    }
    fenster.setMainCaption(FensterTitel);
}

void druckenHardcopyLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("DruckenHardcopy"));
    HardcopyDrucken = rs.eof() ? true
                               : oderVorgabe<bool>(
                                     [&] { return alsText(feld(rs, QStringLiteral("F1"))) == QLatin1String("Wahr"); },
                                     true);
}

void hilfeDarstellungFuellen()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT COUNT(*) FROM TblHilfeDarstellung"));
    if (rs.value(0).toInt() != 0)
        return;
    const QString einfuegen =
        QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (?, ?)");
    Hauptdatenbank.execute(einfuegen, {false, QStringLiteral("Nein")});
    Hauptdatenbank.execute(einfuegen, {true, QStringLiteral("Ja")});
}

// The standard text blocks a file lacks are filled in first, whatever an
// earlier start answered, so that the documents find their sender block.
void druckAnzahlLesen()
{
    InEinerTransaktion(Hauptdatenbank, [] { StandardtexteErgänzen(Hauptdatenbank); });
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte WHERE Textbaustein = ?"),
        {QStringLiteral("DruckAnzahl")});
    if (rs.eof()) {
        // Appended after every existing block: the sender block reads the
        // blocks by their position.
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                               {QStringLiteral("DruckAnzahl"), QStringLiteral("2")});
        DruckAnzahlVorgabe = 2;
        return;
    }
    DruckAnzahlVorgabe = oderVorgabe<int>([&] { return plat::CInt(feld(rs, QStringLiteral("Inhalt"))); }, 2);
}

void vorgabeDatumLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("VorgabeDatum"));
    if (rs.eof()) {
        parameterZeileAnlegen(Hauptdatenbank, QStringLiteral("VorgabeDatum"), {{QStringLiteral("F1"), QStringLiteral("0")}});
        VorgabeDatumListen = 0;
        return;
    }
    VorgabeDatumListen = oderVorgabe<int>([&] { return plat::CInt(feld(rs, QStringLiteral("F1"))); }, 0);
}

void zahlungszieleLesen()
{
    clsRechnung &r = objRechnung();
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Zahlungsziele"));
    if (rs.eof()) {
        r.BezugZahlungsziel = QStringLiteral("Reiseantritt");
        r.ZahlungszielvR = r.ZahlungsZielnR = r.ZahlungszielSkonto = r.AnzahlungvR = r.AnzahlungnR = 0;
        r.AnzProzentvR = r.AnzProzentnR = 0;
        return;
    }
    // An empty F6, F7 or F8 gives 0 by their rule; every other field that
    // cannot be converted gives the 0 of the missing row.
    auto ganzzahl = [&](const char *name) {
        return oderVorgabe<int>([&] { return plat::CInt(feld(rs, QLatin1String(name))); }, 0);
    };
    auto prozent = [&](const char *name) {
        return oderVorgabe<double>([&] { return plat::CDbl(feld(rs, QLatin1String(name))); }, 0.0);
    };
    const QVariant bezug = feld(rs, QStringLiteral("F1"));
    r.BezugZahlungsziel = bezug.isNull() ? QStringLiteral("0") : bezug.toString();
    r.ZahlungszielvR = ganzzahl("F2");
    r.ZahlungsZielnR = ganzzahl("F6");
    r.ZahlungszielSkonto = ganzzahl("F3");
    r.AnzahlungvR = ganzzahl("F4");
    r.AnzahlungnR = ganzzahl("F7");
    r.AnzProzentvR = prozent("F5");
    r.AnzProzentnR = prozent("F8");
}

void anzeigeSuchenLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("AnzeigeSuchen"));
    AnzeigeSuchenVorgabe =
        rs.eof() ? 0 : oderVorgabe<int>([&] { return plat::CInt(feld(rs, QStringLiteral("F1"))); }, 0);
}

void aktualisierenLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Aktualisieren"));
    if (rs.eof()) {
        parameterZeileAnlegen(Hauptdatenbank, QStringLiteral("Aktualisieren"), {{QStringLiteral("F1"), QStringLiteral("0")}});
        AktualisierenAngefordert = 0;
        return;
    }
    AktualisierenAngefordert =
        oderVorgabe<int>([&] { return plat::numberToInteger(feld(rs, QStringLiteral("F1"))); }, 0);
}

void ersterTagLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("ErsterTag"));
    ErsterTagDifferenz =
        rs.eof() ? 60 : oderVorgabe<int>([&] { return plat::numberToInteger(feld(rs, QStringLiteral("F1"))); }, 60);
}

void waehrungAnlegen()
{
    if (parameterZeile(Hauptdatenbank, QStringLiteral("Währung")).eof())
        parameterZeileAnlegen(Hauptdatenbank, QStringLiteral("Währung"), {{QStringLiteral("F1"), QStringLiteral("€")}});
}

void stammkundenLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Stammkunden"));
    StammkundeVorgabe = rs.eof() ? true : alsJaNein(feld(rs, QStringLiteral("F1")));
}

void alleFreienLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("AlleFreien"));
    if (!rs.eof())
        AlleFreienVorgabe = alsJaNein(feld(rs, QStringLiteral("F1")));
}

// The room count of Hauptdatenbank; nothing when the row is missing or its
// F1 gives no count.
std::optional<int> raumzahlLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Räumlichkeiten"));
    if (rs.eof())
        return std::nullopt;
    return wennLesbar<int>([&] { return plat::numberToInteger(feld(rs, QStringLiteral("F1"))); });
}

// Both values or nothing: a row that is missing or cannot be used.
void zeitDarstellungLesen(LoaderWindows &fenster)
{
    std::optional<int> tage, wochentag;
    {
        plat::db::Recordset rs = parameterZeile(DBBeispiel, QStringLiteral("ZeitDarstellung"));
        if (!rs.eof()) {
            tage = wennLesbar<int>([&] { return plat::numberToInteger(feld(rs, QStringLiteral("F1"))); });
            wochentag = wennLesbar<int>([&] { return plat::numberToInteger(feld(rs, QStringLiteral("F2"))); });
        }
    }
    if (tage && wochentag) {
        AnzahlTage = *tage;
        MarkierterWochentag = *wochentag;
        return;
    }
    einstellungenVornehmen(fenster, 0);
}

void sichtbareZimmerLesen()
{
    plat::db::Recordset rs = parameterZeile(DBBeispiel, QStringLiteral("Räumlichkeiten"));
    if (rs.eof()) {
        KästchenHöhe = 320;
        ZimmerSichtbar = 10;
        return;
    }
    auto zahl = [&](const char *name, int vorgabe) {
        const QVariant wert = feld(rs, QLatin1String(name));
        return wert.isNull() ? vorgabe : oderVorgabe<int>([&] { return plat::numberToInteger(wert); }, vorgabe);
    };
    ZimmerSichtbar = zahl("F2", 10);
    if (ZimmerSichtbar > AnzahlZimmer)
        ZimmerSichtbar = 10;
    KästchenHöhe = zahl("F3", 320);
}

void farbenLesen(LoaderWindows &fenster, LoaderServices &dienste)
{
    std::array<std::optional<qint32>, kBelegungsarten> farben{};
    qint32 wochenende = 0, wochenende2 = 0;
    bool brauchbar = false;
    {
        plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Farben"));
        if (!rs.eof()) {
            try {
                for (int k = 1; k <= kBelegungsarten; ++k) {
                    const QVariant wert = feld(rs, QStringLiteral("F%1").arg(k));
                    if (!wert.isNull())
                        farben[size_t(k - 1)] = plat::numberToLong(wert);
                }
                const QVariant f1 = feld(rs, QStringLiteral("F1"));
                const QVariant f10 = feld(rs, QStringLiteral("F10"));
                const QVariant f11 = feld(rs, QStringLiteral("F11"));
                wochenende = !f10.isNull() ? plat::CLng(f10) : dienste.FarbeVerschieben(plat::CLng(f1), 60);
                wochenende2 = !f11.isNull() ? plat::CLng(f11) : dienste.FarbeVerschieben(plat::CLng(f1), 30);
                brauchbar = true;
            } catch (const plat::VbError &e) {
                if (!istFeldfehler(e))
                    throw;
            }
        }
    }
    if (!brauchbar) {
        einstellungenVornehmen(fenster, 1);
        return;
    }
    for (size_t i = 0; i < farben.size(); ++i)
        if (farben[i])
            BelegungsartFarben[i] = *farben[i];
    WochenendFarbe = wochenende;
    WochenendFarbe2 = wochenende2;
}

void belegungsartenLesen()
{
    TeilbelegtVorhanden = false;
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Belegungsarten"));
    if (rs.eof())
        return;
    for (int k = 1; k <= kBelegungsarten; ++k) {
        const QVariant wert = feld(rs, QStringLiteral("F%1").arg(k));
        const QString name = wert.isNull() ? QString() : wert.toString().trimmed().left(kBelegungsartNameLaenge);
        BelegungsartNamen[size_t(k - 1)] = festerName(name);
        if (!name.isEmpty() && name.toLower().contains(QLatin1String("teilbelegt"))) {
            TeilbelegtVorhanden = true;
            TeilbelegtFarbe = BelegungsartFarben[size_t(k - 1)];
        }
    }
}

void belegungsartenListeLesen()
{
    objRechnung().AngebotsID = 100;
    BelegungsartenListe = {};
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral(
        "SELECT BelegungsID, BelegungsArt FROM tbBelegArten WHERE BelegungsID <> 0 ORDER BY BelegungsID"));
    // The list has nine places; rows beyond them are left out.
    for (size_t p = 0; !rs.eof() && p < BelegungsartenListe.size(); rs.moveNext(), ++p) {
        const QVariant name = rs.value(1);
        if (name.isNull() || name.toString().isEmpty())
            continue;
        const qint32 id = rs.value(0).toInt();
        BelegungsartenListe[p] = BelegungsartEintrag{id, name.toString()};
        if (name.toString().toLower() == QLatin1String("angebot"))
            objRechnung().AngebotsID = id;
    }
}

void waehrungLesen()
{
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Währung"));
    WährungText = rs.eof() ? QStringLiteral("€")
                           : oderVorgabe<QString>([&] { return alsText(feld(rs, QStringLiteral("F1"))); },
                                                  QStringLiteral("€"));
}

void nummerZeileAnlegen(const QString &satz)
{
    parameterZeileAnlegen(Hauptdatenbank, satz,
                          {{QStringLiteral("F1"), QString()},
                           {QStringLiteral("F2"), QString()},
                           {QStringLiteral("F3"), QStringLiteral("-1")},
                           {QStringLiteral("F4"), QStringLiteral("Alle")}});
}

QString textOderVorgabe(const plat::db::Recordset &rs, const char *name, const QString &vorgabe)
{
    return oderVorgabe<QString>([&] { return alsText(feld(rs, QLatin1String(name))); }, vorgabe);
}

void reNummerLesen()
{
    {
        plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("ReNummer"));
        if (rs.eof()) {
            nummerZeileAnlegen(QStringLiteral("ReNummer"));
        } else if (feld(rs, QStringLiteral("F5")).isNull()) {
            rs.edit();
            rs.setValue(QStringLiteral("F5"), QStringLiteral("Alle"));
            rs.update();
        }
    }
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("ReNummer"));
    clsRechnung &r = objRechnung();
    r.VorNummer = textOderVorgabe(rs, "F1", QString());
    r.NachNummer = textOderVorgabe(rs, "F2", QString());
    r.FreieFüllen = textOderVorgabe(rs, "F4", QStringLiteral("Alle"));
    r.FreieFüllenAngebot = textOderVorgabe(rs, "F5", QStringLiteral("Alle"));
}

void beNummerLesen()
{
    if (parameterZeile(Hauptdatenbank, QStringLiteral("BeNummer")).eof())
        nummerZeileAnlegen(QStringLiteral("BeNummer"));
    plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("BeNummer"));
    BeNummerPräfix = textOderVorgabe(rs, "F1", QString());
    BeNummerDatumsformat = textOderVorgabe(rs, "F2", QString());
    BeNummerModus = textOderVorgabe(rs, "F4", QStringLiteral("Alle"));
}

void optionenAnziehen(LoaderWindows &fenster)
{
    for (int k = 1; k <= 8; ++k) {
        const QString name = BelegungsartNamen[size_t(k)].trimmed();
        fenster.dressOptBelArt(k, BelegungsartFarben[size_t(k)], name, !name.isEmpty());
    }
}

// --- The frame ---------------------------------------------------------------------

// Paths and link test. Returns false when the plan window is not to be
// built; errors are trapped here.
bool pfadeUndVerknuepfung(LoaderWindows &fenster, LoaderServices &dienste)
{
    try {
        PfadBeispiel = imProgrammordner(DateiBeispiel);
        PfadHauptdatenbank = Beispieldaten
                                 ? PfadBeispiel
                                 : plat::getSetting(kEinstellungenAnwendung, kEinstellungenAbschnitt, SchlüsselPfad);
        if (PfadHauptdatenbank.isEmpty()) {
            const QString quelldaten = imProgrammordner(DateiQuelldaten);
            plat::saveSetting(kEinstellungenAnwendung, kEinstellungenAbschnitt, SchlüsselPfad, quelldaten);
            fenster.setTxtDatenbankAktuell(quelldaten);
            PfadHauptdatenbank = fenster.txtDatenbankAktuell();
        }
        if (!dienste.VerknüpfungTesten()) {
            HauptfensterNeuLaden = true;
            fenster.unloadMain();
            fenster.showFrmDatenbank();
            return false;
        }
        return true;
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::ObjectUnloaded)
            HauptfensterAbbrechen = true;
        else
            FehlerMelden(e);
        return false;
    }
}

enum class Beispielfrage { WeiterLesen, Neuaufbau, Beenden };

// The sample-data question on a database without a usable room count.
Beispielfrage beispieldatenFragen(LoaderWindows &fenster)
{
    const int antwort =
        BeispieldatenAktiv
            ? int(plat::vbNo)
            : plat::msgBox(QStringLiteral("Möchten Sie die Anwendung: '") + FensterTitel +
                               QStringLiteral("' zunächst mit Beispieldaten ansehen?"),
                           plat::vbYesNoCancel + plat::vbQuestion, kStandardTitel);
    if (antwort == plat::vbYes) {
        BeispieldatenVerschieben(QDate::currentDate());
        Beispieldaten = true;
        try {
            if (MaskeGeladen)
                fenster.unloadStartWindow();
            HauptfensterNeuLaden = true;
            fenster.unloadMain();
            fenster.loadStartWindow();
        } catch (const plat::VbError &e) {
            if (e.number() == plat::err::ObjectUnloaded)
                HauptfensterAbbrechen = true;
            else
                FehlerMelden(e);
        }
        return Beispielfrage::Neuaufbau;
    }
    if (antwort == plat::vbNo) {
        FehlendeStandardwerteAnlegen(Hauptdatenbank);
        AnzahlZimmer = raumzahlLesen().value_or(kStandardZimmerzahl);
        return Beispielfrage::WeiterLesen;
    }
    if (MaskeGeladen)
        fenster.unloadStartWindow();
    fenster.endProgram();
    return Beispielfrage::Beenden;
}

} // namespace

bool ParameterEinlesen(LoaderWindows &fenster, LoaderServices &dienste)
{
    if (!pfadeUndVerknuepfung(fenster, dienste))
        return false;

    // The title always comes from the real data, also in sample mode.
    Hauptdatenbank.close();
    PfadHauptdatenbank = imProgrammordner(DateiLokal);
    Hauptdatenbank = oeffnen(PfadHauptdatenbank);
    titelLesen(Hauptdatenbank, fenster);

    PfadHauptdatenbank = Beispieldaten ? PfadBeispiel : imProgrammordner(DateiLokal);
    Hauptdatenbank = oeffnen(PfadHauptdatenbank);

    druckenHardcopyLesen();
    hilfeDarstellungFuellen();
    druckAnzahlLesen();
    vorgabeDatumLesen();
    zahlungszieleLesen();
    dienste.DokumentOptionenEinlesen();
    dienste.SuchfelderEinlesen();
    anzeigeSuchenLesen();
    aktualisierenLesen();
    ersterTagLesen();
    AlteZahlungenUmstellen(Hauptdatenbank);
    waehrungAnlegen();
    TarifeEinlesen();
    stammkundenLesen();
    dienste.AktuelleMwStErmitteln(true, plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")));
    alleFreienLesen();
    ResGroesseEinlesen();

    if (const std::optional<int> raumzahl = raumzahlLesen()) {
        AnzahlZimmer = *raumzahl;
    } else {
        switch (beispieldatenFragen(fenster)) {
        case Beispielfrage::Neuaufbau:
            return true;
        case Beispielfrage::Beenden:
            return false;
        case Beispielfrage::WeiterLesen:
            break;
        }
    }

    DBBeispiel = oeffnen(PfadBeispiel);
    zeitDarstellungLesen(fenster);
    sichtbareZimmerLesen();
    WäscheParameterEinlesen();
    dienste.Pfadfinden();
    farbenLesen(fenster, dienste);
    belegungsartenLesen();
    belegungsartenListeLesen();
    waehrungLesen();
    reNummerLesen();
    beNummerLesen();
    optionenAnziehen(fenster);
    BlockbuchungVorhanden = DateiExistiert(imProgrammordner(DateiBlockbuchung));
    dienste.ArtikelListeEinlesen();

    fenster.selectOptBelArt(1);
    MarkierFarbe = fenster.optBelArtColour(1);
    MarkierBelegungsart = 1;
    return true;
}

void EinstellungswerteZuruecksetzen()
{
    Hauptdatenbank.close();
    DBBeispiel.close();
    Hauptdatenbank = plat::db::Database();
    DBBeispiel = plat::db::Database();
    PfadHauptdatenbank.clear();
    PfadBeispiel.clear();
    FensterTitel.clear();
    AnzahlZimmer = 0;
    Beispieldaten = false;
    BeispieldatenAktiv = false;
    MaskeGeladen = false;
    HauptfensterNeuLaden = false;
    HauptfensterAbbrechen = false;

    HardcopyDrucken = false;
    AktualisierenAngefordert = 0;
    ErsterTagDifferenz = 0;
    AnzahlTage = 0;
    MarkierterWochentag = 0;
    ZimmerSichtbar = 0;
    KästchenHöhe = 0;
    EinstellungenSeite = 0;
    BelegungsartFarben = {};
    for (QString &name : BelegungsartNamen)
        name = festerName(QString());
    WochenendFarbe = WochenendFarbe2 = 0;
    TeilbelegtVorhanden = false;
    TeilbelegtFarbe = 0;
    BelegungsartenListe = {};
    MarkierFarbe = 0;
    MarkierBelegungsart = 0;
    DruckAnzahlVorgabe = 0;
    WährungText.clear();
    BeNummerPräfix.clear();
    BeNummerDatumsformat.clear();
    BeNummerModus.clear();
    VorgabeDatumListen = 0;
    AnzeigeSuchenVorgabe = 0;
    StammkundeVorgabe = false;
    AlleFreienVorgabe = false;
    BlockbuchungVorhanden = false;
    TarifListe.clear();
    ResGroesse.clear();
    WäscheText1.clear();
    WäscheIntervall1 = 0;
    WäscheText2.clear();
    WäscheIntervall2 = 0;
    FrühstückVorgabe = MittagVorgabe = AbendVorgabe = 0;
    RechteMaustaste.clear();
    ZahlstatusAnzeigen = false;
    VerpflegungAutomatisch = false;

    objRechnung() = clsRechnung();
    objMwStFreigeben();
    AktuellerMwStSatz = 0;
}

} // namespace stavenor
