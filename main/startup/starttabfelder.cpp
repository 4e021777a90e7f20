// The schema additions of Stavenor's start.
#include "main/startup/starttabfelder.h"
#include "main/startup/fehlerfalle.h"

#include "main/startup/clspfade.h"
#include "main/startup/installation.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"

#include <functional>

namespace stavenor {

namespace {

// The size of a text field that a new table starts with.
constexpr int kTextStandard = 50;

bool wiederholen()
{
    return plat::msgBox(QStringLiteral("Das Anfügen von Tabellenfeldern ist fehlgeschlagen."), plat::vbRetryCancel,
                        QStringLiteral("neue Tabellenfelder anlegen")) == plat::vbRetry;
}

// A schema object on the file named by the settings value.
clsTabFelder tabFelderFür(const QString &schlüssel)
{
    objPfade.WelcherPfad = schlüssel;
    clsTabFelder t;
    t.strDB = objPfade.DBPfad();
    t.strPasswort = plat::db::databasePassword();
    return t;
}

bool feld(clsTabFelder &t, const QString &tabelle, const QString &name, int typ)
{
    t.strWelcheTab = tabelle;
    t.strNeuername = name;
    t.intTyp = typ;
    t.intFeldgrösse = 50;
    t.boolLeereZeichen = true;
    return t.Anfügen();
}

bool tabelle(clsTabFelder &t, const QString &name, const QString &ersterName, int typ)
{
    t.strWelcheTab = name;
    t.strNeuername = ersterName;
    t.intTyp = typ;
    t.intFeldgrösse = 50;
    t.boolLeereZeichen = true;
    return t.NeueTabelle();
}

// Runs the steps until they all succeed or the user cancels the question;
// true when they succeeded.
bool mitWiederholung(const std::function<bool()> &schritte)
{
    while (!schritte())
        if (!wiederholen())
            return false;
    return true;
}

void verknüpfenWennFehlt(const QString &tabelle, const QString &pfad)
{
    if (!TabelleVorhanden(tabelle))
        TabelleVerknüpfen(tabelle, true, pfad);
}

QString quelldaten(bool beispiel)
{
    return beispiel ? SchlüsselBeispielPfad : SchlüsselPfad;
}

// Opens the sample file as the plan window's own additions do.
plat::db::Database beispieldateiÖffnen()
{
    return plat::db::Database::open(plat::getSetting(kAnwendung, kAbschnitt, SchlüsselBeispielPfad),
                                    plat::db::passwordConnect());
}

bool hatFeldGenau(const plat::db::TableDef &def, const QString &name)
{
    for (const plat::db::FieldDef &f : def.fields)
        if (f.name == name)
            return true;
    return false;
}

} // namespace

bool clsTabFelder::Anfügen()
{
    try {
        plat::db::Database db = plat::db::Database::open(strDB, QStringLiteral(";PWD=") + strPasswort);
        const plat::db::TableDef def = db.tableDef(strWelcheTab);
        for (const plat::db::FieldDef &f : def.fields)
            if (f.name.compare(strNeuername, Qt::CaseInsensitive) == 0) {
                db.close();
                return true;
            }
        plat::db::FieldDef neu;
        neu.name = strNeuername;
        neu.type = plat::db::FieldType(intTyp);
        if (intTyp == plat::db::dbText) {
            neu.size = intFeldgrösse;
            neu.allowZeroLength = boolLeereZeichen;
        }
        db.appendField(def.name, neu);
        db.close();
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

bool clsTabFelder::NeueTabelle()
{
    try {
        plat::db::Database db = plat::db::Database::open(strDB, QStringLiteral(";PWD=") + strPasswort);
        for (const QString &name : db.tableNames())
            if (name.compare(strWelcheTab, Qt::CaseInsensitive) == 0) {
                db.close();
                return true;
            }
        plat::db::FieldDef erstes;
        erstes.type = plat::db::FieldType(intTyp);
        if (intTyp == plat::db::dbInteger || intTyp == plat::db::dbLong) {
            strNeuername = QStringLiteral("ID") + strWelcheTab.mid(2);
        } else if (intTyp == plat::db::dbText) {
            erstes.size = kTextStandard;
            erstes.allowZeroLength = boolLeereZeichen;
        }
        erstes.name = strNeuername;
        db.createTable(strWelcheTab, erstes);
        db.close();
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void BlockbuchungFelderAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(quelldaten(Beispiel));
        feld(t, QStringLiteral("tbZimmernummern"), QStringLiteral("katBlockBuchung"), plat::db::dbText);
        const QString tb = QStringLiteral("tbBlockbuchung");
        const bool fertig = mitWiederholung([&] {
            return tabelle(t, tb, QString(), plat::db::dbInteger) &&
                   feld(t, tb, QStringLiteral("IDBelegung"), plat::db::dbInteger) &&
                   feld(t, tb, QStringLiteral("WannAngelegt"), plat::db::dbDate) &&
                   feld(t, tb, QStringLiteral("BlVorname"), plat::db::dbText) &&
                   feld(t, tb, QStringLiteral("BlNachname"), plat::db::dbText) &&
                   feld(t, tb, QStringLiteral("Master"), plat::db::dbBoolean);
        });
        if (fertig)
            verknüpfenWennFehlt(tb, t.strDB);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ZahlartFeldAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(Beispiel ? SchlüsselBeispielPfad : SchlüsselZentral);
        feld(t, QStringLiteral("tblBelegung"), QStringLiteral("Zahlart"), plat::db::dbText);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ParameterFelderAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(quelldaten(Beispiel));
        mitWiederholung([&] {
            for (int k = 24; k <= 28; ++k)
                if (!feld(t, QStringLiteral("tblParameter"), QStringLiteral("F%1").arg(k), plat::db::dbText))
                    return false;
            return true;
        });
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void KategorieFeldAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(quelldaten(Beispiel));
        const QString tb = QStringLiteral("tbKategorie");
        if (!mitWiederholung([&] { return tabelle(t, tb, QStringLiteral("blKategorie"), plat::db::dbText); }))
            return;
        verknüpfenWennFehlt(tb, t.strDB);
        BeispielBlockSicherung();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void ZahlartTabelleAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(quelldaten(Beispiel));
        const QString tb = QStringLiteral("tbZahlart");
        if (mitWiederholung([&] { return tabelle(t, tb, QStringLiteral("Zahlarten"), plat::db::dbText); }))
            verknüpfenWennFehlt(tb, t.strDB);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

bool FeiertageTabelleAnlegen(bool Beispiel)
{
    try {
        clsTabFelder t = tabFelderFür(quelldaten(Beispiel));
        const QString tb = QStringLiteral("tbFeiertage");
        const bool fertig = mitWiederholung([&] {
            if (!tabelle(t, tb, QString(), plat::db::dbLong))
                plat::msgBox(QStringLiteral("Die Tabelle 'tbFeiertage' konnte nicht angelegt werden."), plat::vbOKOnly,
                             FensterTitel);
            return feld(t, tb, QStringLiteral("FTBezeichnung"), plat::db::dbText) &&
                   feld(t, tb, QStringLiteral("FTDatum"), plat::db::dbDate);
        });
        if (!fertig)
            return false;
        verknüpfenWennFehlt(tb, t.strDB);
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void BemerkAdrAnlegen()
{
    try {
        plat::db::Database db = beispieldateiÖffnen();
        const plat::db::TableDef def = db.tableDef(QStringLiteral("Address"));
        if (hatFeldGenau(def, QStringLiteral("BemerkAdr")))
            return;
        plat::db::FieldDef neu;
        neu.name = QStringLiteral("BemerkAdr");
        neu.type = plat::db::dbText;
        neu.size = 255;
        db.appendField(def.name, neu);
        db.setAllowZeroLength(def.name, neu.name, true);
        db.close();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void BeispielBlockSicherung()
{
    try {
        plat::db::Database db = beispieldateiÖffnen();
        const plat::db::TableDef def = db.tableDef(QStringLiteral("tbKategorie"));
        if (hatFeldGenau(def, QStringLiteral("blKategorie")))
            return;
        plat::db::FieldDef neu;
        neu.name = QStringLiteral("blKategorie");
        neu.type = plat::db::dbText;
        neu.size = 50;
        db.appendField(def.name, neu);
        db.setAllowZeroLength(def.name, neu.name, true);
        db.close();
    } catch (const plat::VbError &e) {
        if (e.number() != plat::err::ItemNotFound)
            FehlerMelden(e);
    }
}

} // namespace stavenor
