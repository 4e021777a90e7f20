// The bulk assignments, the deletion and the passes of "&Extras".
#include "address/list/massenaenderung.h"

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/list/zusammenlegen.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/clsadressdaten.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/adressverweise.h"
#include "common/clsdatenaufbereitung.h"
#include "common/transaktion.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QAction>
#include <QMenuBar>

#include <optional>

namespace vovizu {

namespace {

constexpr int kNachname = 6;

QString u8(const char *s) { return QString::fromUtf8(s); }

// The text of the picked entry; nothing when the entry is gone.
std::optional<QString> EintragText(plat::db::Database db, const Zuordnungsart &art, qint32 id)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(u8(art.textfeld), u8(art.tabelle), u8(art.schlüssel)), {id});
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toString();
}

// The count message of a member.
QString Zählmeldung(const Zuordnungsart &art, int anzahl)
{
    if (anzahl == 0)
        return QStringLiteral("Es wurden keine Daten geändert.");
    if (art.feld)
        return anzahl == 1 ? QStringLiteral("1 Adressen wurde geändert.")
                           : QString::number(anzahl) + QStringLiteral(" Adressen wurden geändert.");
    return anzahl == 1 ? QStringLiteral("1 Zuordnung wurde angelegt.")
                       : QString::number(anzahl) + QStringLiteral(" Zuordnungen wurden angelegt.");
}

// IDs bound per statement of a field member.
constexpr qsizetype kJeAnweisung = 500;

// The field member's statements: the picked value into the field of the
// addresses `ids`, 500 at a time; the count is one per address.
int FeldSetzen(plat::db::Database &db, const Zuordnungsart &art, qint32 gewählt, const QList<qint32> &ids)
{
    // The salutation and the country keep their text beside the key.
    const QString feld = u8(art.feld);
    const QString textSpalte = feld == QLatin1String("IDAnrede") ? QStringLiteral("Anrede")
                               : feld == QLatin1String("IDLand") ? QStringLiteral("Country")
                                                                  : QString();
    const QString mitText = textSpalte.isEmpty()
                                ? QString()
                                : QStringLiteral(", %1 = (SELECT %2 FROM %3 WHERE %4 = ?)")
                                      .arg(textSpalte, u8(art.textfeld), u8(art.tabelle), u8(art.schlüssel));
    for (qsizetype anfang = 0; anfang < ids.size(); anfang += kJeAnweisung) {
        const QList<qint32> teil = ids.mid(anfang, kJeAnweisung);
        QVariantList werte{gewählt};
        if (!mitText.isEmpty())
            werte << gewählt;
        for (const qint32 id : teil)
            werte << id;
        db.execute(QStringLiteral("UPDATE Address SET %1 = ?%2 WHERE ID IN (%3)")
                       .arg(feld, mitText, QStringList(teil.size(), QStringLiteral("?")).join(u',')),
                   werte);
        for (const qint32 id : teil)
            HakenAufrufen(QStringLiteral("zuordnen"), id);
    }
    return int(ids.size());
}

// The category member's statements: a link for each address of `ids` that
// has none to the category yet, each tested and inserted in one statement;
// the count is one per inserted link.
int KategorieVerknüpfen(plat::db::Database &db, qint32 kategorie, const QList<qint32> &ids)
{
    int n = 0;
    for (const qint32 id : ids) {
        n += int(db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdressKategorie, IDAdresse) "
                                           "SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM tbAdress_zu_Adresskategorie "
                                           "WHERE IDAdresse = ? AND IDAdressKategorie = ?)"),
                            {kategorie, id, id, kategorie}));
        HakenAufrufen(QStringLiteral("zuordnen"), id);
    }
    return n;
}

// The error trap of the commands without a title of their own.
void OhneTitelMelden(const plat::VbError &e) { plat::msgBox(e.description()); }

void ÄnderungKnopfAus(frmSuchen &f) { f.control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false); }

} // namespace

std::function<void(const QString &, qint32)> &ListenTransaktionHaken()
{
    static std::function<void(const QString &, qint32)> haken;
    return haken;
}

void HakenAufrufen(const QString &schritt, qint32 id)
{
    if (ListenTransaktionHaken())
        ListenTransaktionHaken()(schritt, id);
}

const std::array<Zuordnungsart, 6> &Zuordnungsarten()
{
    static const std::array<Zuordnungsart, 6> arten = {{
        {"mnuAnredenÄndern", "frmAnrede", &ZuordnenAnredeID, "tbAnreden", "IDAnrede", "Anrede", "IDAnrede", nullptr,
         true,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Anrede zuordnen möchten. (Klicken Sie "
         "hierzu in die Spalte 'Auswahl')",
         "Es wurde keine Anrede ausgewählt.", "Möchten Sie allen gewählten Adressen die Anrede '"},
        {"mnuBewertung", "frmBewertung", &ZuordnenBewertungID, "tbBewertung", "IDBewertung", "Bewertung",
         "IDBewertung", "Adressverwaltung", true,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Bewertung zuordnen möchten. (Klicken Sie "
         "hierzu in die Spalte 'Auswahl')",
         "Es wurde keine Bewertung ausgewählt.", "Möchten Sie allen gewählten Adressen die Bewertung '"},
        {"mnuKlassifizierung", "frmKlasse", &ZuordnenKlasseID, "tbKlasse", "IDKlasse", "Klasse", "IDKlasse",
         "Adressverwaltung", false,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine neue Klassifizierung zuordnen möchten.  "
         "(Klicken Sie hierzu in die Spalte 'Auswahl')",
         "Es wurde keine Klassifizierung ausgewählt.", "Möchten Sie allen gewählten Adressen die KLassifizierung '"},
        {"mnuStatusÄndern", "frmStatus", &ZuordnenStatusID, "tbStatus", "IDStatus", "Status", "IDStatus",
         "Adressverwaltung", true,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie einen neuen Status zuordnen möchten. (Klicken Sie "
         "hierzu in die Spalte 'Auswahl')",
         "Es wurde kein Status ausgewählt.", "Möchten Sie allen gewählten Adressen den Status '"},
        {"mnuLandÄndern", "frmLand", &ZuordnenLandID, "tbLänder", "ID", "Länder", "IDLand", nullptr, true,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie ein neues Land zuordnen möchten.  (Klicken Sie "
         "hierzu in die Spalte 'Auswahl')",
         "Es wurde kein Land ausgewählt.", "Möchten Sie allen gewählten Adressen das Land '"},
        {"mnuKategorienZuordnen", "frmKategorie", &ZuordnenKategorieID, "tbAdresskategorie", "IDAdresskategorie",
         "AdressKatName", nullptr, nullptr, false,
         "Bitte wählen Sie zunächst die Datensätze aus, denen Sie eine Kategorie zuordnen möchten. (Klicken Sie "
         "hierzu in die Spalte 'Auswahl')",
         "Es wurde keine Kategorie ausgewählt.", "Möchten Sie allen gewählten Adressen die Kategorie '"},
    }};
    return arten;
}

const Zuordnungsart *ZuordnungsartVon(const QString &menü)
{
    for (const Zuordnungsart &art : Zuordnungsarten())
        if (menü == u8(art.menü))
            return &art;
    return nullptr;
}

QStringList MarkierteIDZellen(const frmSuchen &f)
{
    const plat::FlexGrid &g = f.MSFlexSuchen();
    QStringList zellen;
    for (int r = 2; r < g.Rows(); ++r)
        if (ZeileMarkiert(g, r))
            zellen << g.TextMatrix(r, kIDSpalte);
    return zellen;
}

int ZuordnungSchreiben(plat::db::Database db, const Zuordnungsart &art, qint32 gewählt, const QList<qint32> &ids)
{
    return InEinerTransaktion(db, [&] {
        // The entry may have gone since it was read: then nothing is written.
        if (!EintragText(db, art, gewählt))
            return -1;
        return art.feld ? FeldSetzen(db, art, gewählt, ids) : KategorieVerknüpfen(db, gewählt, ids);
    });
}

// --- Bulk assignment ---------------------------------------------------------------------

void MarkierteZuordnen(frmSuchen &f, const Zuordnungsart &art)
{
    // The salutation member sets the hourglass before its checks; its
    // picker shows the normal pointer once loaded.
    std::optional<Sanduhr> uhr;
    if (art.gewählt == &ZuordnenAnredeID)
        uhr.emplace();
    try {
        if (!f.MarkierungVorhanden()) {
            if (art.markenTitel)
                plat::msgBox(u8(art.markenHinweis), plat::vbOKOnly, u8(art.markenTitel));
            else
                plat::msgBox(u8(art.markenHinweis));
            return;
        }
        LookupFensterZeigen(u8(art.fenster), &f);
        uhr.reset();
        uhr.emplace();
        const qint32 gewählt = *art.gewählt;
        if (gewählt == 0)
            return;
        plat::db::Database db = DBLokal();
        const std::optional<QString> text = EintragText(db, art, gewählt);
        if (!text) {
            plat::msgBox(u8(art.eintragHinweis), plat::vbOKOnly, MeldungsTitel);
            return;
        }
        if (plat::msgBox(u8(art.frage) + *text + QStringLiteral("' zuordnen?"), plat::vbOKCancel, MeldungsTitel) !=
            plat::vbOK)
            return;
        QList<qint32> ids;
        for (const QString &zelle : MarkierteIDZellen(f))
            ids << plat::CLng(QVariant(zelle));
        const int anzahl = ZuordnungSchreiben(db, art, gewählt, ids);
        if (anzahl < 0) {
            plat::msgBox(u8(art.eintragHinweis), plat::vbOKOnly, MeldungsTitel);
            return;
        }
        plat::msgBox(Zählmeldung(art, anzahl), plat::vbOKOnly, MeldungsTitel);
        if (anzahl >= 1) {
            ÄnderungKnopfAus(f);
            FilterVorbereiten(f, kNachname, art.immerAusführen, true, false);
        }
    } catch (const plat::VbError &e) {
        uhr.reset();
        OhneTitelMelden(e);
    }
}

// --- Deletion ------------------------------------------------------------------------------

void MarkierteLöschen(frmSuchen &f)
{
    Sanduhr uhr;
    try {
        if (!f.MarkierungVorhanden()) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie zunächst die Datensätze aus, die Sie löschen möchten. "
                                        "(Klicken in der Spalte 'Auswahl')"),
                         plat::vbOKOnly, MeldungsTitel);
            return;
        }
        if (plat::msgBox(QStringLiteral("Möchten Sie gewählten Adressen löschen?"), plat::vbOKCancel, MeldungsTitel) !=
            plat::vbOK)
            return;
        AdressenLöschen(f);
        ÄnderungKnopfAus(f);
        FilterVorbereiten(f, kNachname, true, true, false);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdressenLöschen(frmSuchen &f)
{
    QList<qint32> ids;
    for (const QString &zelle : MarkierteIDZellen(f))
        ids << plat::CLng(plat::Val(zelle));
    plat::db::Database db = DBLokal();
    int gelöscht = 0, behalten = 0;
    InEinerTransaktion(db, [&] {
        const QSet<qint32> benutzt = AdressenReferenziert(db, ids);
        for (const qint32 id : ids) {
            if (benutzt.contains(id)) {
                ++behalten;
                continue;
            }
            HakenAufrufen(QStringLiteral("löschen"), id);
            db.execute(QStringLiteral("DELETE FROM Address WHERE ID = ?"), {id});
            ++gelöscht;
        }
        clsDatenaufbereitung aufbereitung(db);
        aufbereitung.NichtVorhandeneKategorienZuordnungLöschen();
        aufbereitung.NichtVorhandeneAuswahlZuordnungLöschen();
        aufbereitung.NichtVorhandeneAnsprechpartnerZuordnungLöschen();
    });
    if (behalten > 1)
        plat::msgBox(QString::number(behalten) +
                         QStringLiteral(" Adressen konnten nicht gelöscht werden, weil sie noch in Gebrauch sind."),
                     plat::vbOKOnly, MeldungsTitel);
    else if (behalten == 1)
        plat::msgBox(QStringLiteral("1 Adresse konnte nicht gelöscht werden, weil sie noch in Gebrauch ist."),
                     plat::vbOKOnly, MeldungsTitel);
    plat::msgBox(gelöscht == 0   ? QStringLiteral("Es wurden keine Adressen gelöscht.")
                 : gelöscht == 1 ? QStringLiteral("Es wurde eine Adresse gelöscht.")
                                 : QStringLiteral("Es wurden %1 Adressen gelöscht.").arg(gelöscht),
                 plat::vbOKOnly, MeldungsTitel);
}

// --- The passes of "&Extras" ---------------------------------------------------------------

void AnredenAktualisieren(frmSuchen &f)
{
    Sanduhr uhr;
    try {
        plat::db::Database db = DBLokal();
        InEinerTransaktion(db, [&] { clsDatenaufbereitung(db).VorhandeneAnredenEinrichten(); });
        FilterVorbereiten(f, f.MSFlexSuchen().Col(), false, true, false);
        plat::msgBox(QStringLiteral("Vorgang abgeschlossen."), plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        OhneTitelMelden(e);
    }
}

void LänderAktualisierenBefehl(frmSuchen &f)
{
    Sanduhr uhr;
    try {
        plat::db::Database db = DBLokal();
        InEinerTransaktion(db, [&] { clsAdressDaten(db).LänderAktualisieren(); });
        FilterVorbereiten(f, f.MSFlexSuchen().Col(), true, true, false);
        plat::msgBox(QStringLiteral("Vorgang abgeschlossen."), plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void KategorienÜbernehmen(frmSuchen &)
{
    try {
        if (plat::msgBox(QStringLiteral("Dieser Vorgang erstellt Verknüpfungen zu bereits vorhandenen Kategorien "
                                        "(Stavenor, Blockbuchungen). Möchten Sie den Vorgang fortsetzen?"),
                         plat::vbOKCancel, MeldungsTitel) == plat::vbOK) {
            plat::db::Database db = DBLokal();
            InEinerTransaktion(db, [&] { clsDatenaufbereitung(db).UpdateKategorien(); });
        }
        plat::msgBox(QStringLiteral("Vorgang abgeschlossen."), plat::vbOKOnly, MeldungsTitel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void KategorienEinrichten(frmSuchen &f)
{
    try {
        LookupFensterZeigen(QStringLiteral("frmKategorie"), &f);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

// --- The menu entries ----------------------------------------------------------------------

void MassenbefehleVerbinden(frmSuchen &f)
{
    const auto verbinden = [&f](const QString &name, std::function<void()> handler) {
        if (QAction *a = plat::findMenuEntry(static_cast<QWidget *>(f.menuBar()), name))
            QObject::connect(a, &QAction::triggered, &f, [handler] { handler(); });
    };
    for (const Zuordnungsart &art : Zuordnungsarten())
        verbinden(u8(art.menü), [&f, &art] { MarkierteZuordnen(f, art); });
    verbinden(QStringLiteral("mnuLöschen"), [&f] { MarkierteLöschen(f); });
    verbinden(QStringLiteral("mnuKategorien"), [&f] { KategorienEinrichten(f); });
    verbinden(QStringLiteral("mnuAnreden"), [&f] { AnredenAktualisieren(f); });
    verbinden(QStringLiteral("mnuLänderAktuell"), [&f] { LänderAktualisierenBefehl(f); });
    verbinden(QStringLiteral("mnuKatÜbernehmen"), [&f] { KategorienÜbernehmen(f); });
    verbinden(QStringLiteral("mnuDoppAdresse"), [&f] { DoppelteAdressenZusammenlegen(f); });
}

} // namespace vovizu
