// The front end's links as Stavenor tests and re-points them.
#include "main/startup/verknuepfungen.h"
#include "main/startup/fehlerfalle.h"

#include "data/verknuepfungsziel.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

plat::db::Database frontendÖffnen()
{
    return plat::db::Database::open(PfadLokal(), plat::db::passwordConnect());
}

} // namespace

bool VerknüpfungTesten()
{
    try {
        plat::db::Database frontend = frontendÖffnen();
        plat::db::Recordset rs = frontend.openRecordset(kVerknüpfungsTest);
        rs.close();
        frontend.close();
        return true;
    } catch (const plat::VbError &) {
        return false;
    }
}

bool TabelleVorhanden(const QString &name)
{
    try {
        plat::db::Database frontend = frontendÖffnen();
        for (const QString &tabelle : frontend.tableNames())
            if (tabelle == name)
                return true;
        return false;
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::DbFileNotFound)
            PfadeEinrichten();
        else
            FehlerMelden(e);
        return false;
    }
}

void TabelleVerknüpfen(const QString &name, bool neu, const QString &pfad)
{
    try {
        const QString zentralHauptinstanz = plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("Zentral"));
        if (pfad.isEmpty())
            return;
        plat::db::Database frontend = frontendÖffnen();
        QString ziel = pfad;
        if (name.toLower() == QLatin1String("address") && AdressenAusHauptinstanz && Installationsnummer > 0)
            ziel = zentralHauptinstanz;
        const QString connect = data::verknuepfungsConnect(PfadLokal(), ziel);
        if (neu)
            VerknüpfungAnlegen(frontend, name, connect, name);
        else
            VerknüpfungErneuern(frontend, name, connect, name);
        frontend.close();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// The links keep no password: the engine opens a linked file with the
// password the front end was opened with, so none is added to the connect text.
void VerknüpfungAnlegen(plat::db::Database &frontend, const QString &name, const QString &connect,
                        const QString &quelle)
{
    try {
        frontend.createLink(name, connect, quelle);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void VerknüpfungErneuern(plat::db::Database &frontend, const QString &name, const QString &connect,
                         const QString &quelle)
{
    try {
        for (const plat::db::TableDef &def : frontend.tableDefs())
            if (def.name == quelle)
                frontend.refreshLink(def.name, connect);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AlleVerknüpfungenErneuern(const QString &pfadQuelldaten, const QString &pfadZentral)
{
    try {
        const data::DatenPfade gespeichert{plat::getSetting(kAnwendung, kAbschnitt, SchlüsselZentral),
                                           plat::getSetting(kAnwendung, kAbschnitt, SchlüsselPfad)};
        const data::DatenPfade neu{pfadZentral, pfadQuelldaten};
        plat::db::Database frontend = frontendÖffnen();
        for (const plat::db::TableDef &def : frontend.tableDefs()) {
            if (def.connect.isEmpty())
                continue;
            const QString ziel =
                data::verknuepfungsZielPfad(def.name, frontend.linkFile(def.name), def.connect, gespeichert, neu);
            TabelleVerknüpfen(def.name, false, ziel);
        }
        frontend.close();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
