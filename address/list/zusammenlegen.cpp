// The duplicate merge.
#include "address/list/zusammenlegen.h"

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/list/massenaenderung.h"
#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "address/records/sanduhr.h"
#include "common/datumstext.h"
#include "common/transaktion.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/flexgrid.h"

#include <optional>

namespace vovizu {

namespace {

constexpr int kVorname = 5;
constexpr int kNachname = 6;
constexpr int kPLZ = 11;
const QString CR = QStringLiteral("\r");

// The address's first name, last name and postcode as "Max Muster, 12345".
QString Namenszeile(const QString &vorname, const QString &name, const QString &plz)
{
    return vorname + QLatin1Char(' ') + name + QStringLiteral(", ") + plz;
}

// One merged address moved to the kept one.
void Verschieben(plat::db::Database &db, qint32 a, qint32 b)
{
    const auto setzen = [&](const char *tabelle, const char *feld) {
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                       .arg(QString::fromUtf8(tabelle), QString::fromUtf8(feld)),
                   {a, b});
    };
    const bool anders = a != b;
    setzen("tblBelegung", "GastID");
    setzen("tblBelegung", "IDAdressRechnung");
    setzen("tbRechnungen", "IDAdresseRe");
    if (anders) {
        // A link between the two, or of the merged address with itself,
        // would link the kept address with itself; a link the kept address
        // has already would be there twice.
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adress WHERE (IDAdresseOber = ? AND idAdresseUnter IN (?, ?)) "
                                  "OR (IDAdresseOber = ? AND idAdresseUnter = ?)"),
                   {b, a, b, a, b});
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adress WHERE IDAdresseOber = ? AND idAdresseUnter IN "
                                  "(SELECT idAdresseUnter FROM tbAdress_zu_Adress WHERE IDAdresseOber = ?)"),
                   {b, a});
    }
    setzen("tbAdress_zu_Adress", "IDAdresseOber");
    if (anders)
        db.execute(QStringLiteral("DELETE FROM tbAdress_zu_Adress WHERE idAdresseUnter = ? AND IDAdresseOber IN "
                                  "(SELECT IDAdresseOber FROM tbAdress_zu_Adress WHERE idAdresseUnter = ?)"),
                   {b, a});
    setzen("tbAdress_zu_Adress", "idAdresseUnter");
    const auto doppelteWeg = [&](const char *tabelle, const char *ziel) {
        if (anders)
            db.execute(QStringLiteral("DELETE FROM %1 WHERE IDAdresse = ? AND %2 IN (SELECT %2 FROM %1 WHERE IDAdresse = ?)")
                           .arg(QString::fromUtf8(tabelle), QString::fromUtf8(ziel)),
                       {b, a});
    };
    doppelteWeg("tbAdress_zu_Adresskategorie", "IDAdressKategorie");
    setzen("tbAdress_zu_Adresskategorie", "IDAdresse");
    doppelteWeg("tbAdress_zu_Ergebnis", "IDErgebnis");
    setzen("tbAdress_zu_Ergebnis", "IDAdresse");
    setzen("tbAnsprechpartner", "IDAdresse");
    setzen("tbRePosten", "IDAdressePo");
    setzen("WeitereGäste", "ID_Adresse");
}

} // namespace

int AdressenZusammenlegen(plat::db::Database db, qint32 behalten, const QStringList &zellen)
{
    return InEinerTransaktion(db, [&] {
        int anzahl = 0;
        for (const QString &zelle : zellen) {
            const qint32 id = plat::CLng(QVariant(zelle));
            Verschieben(db, behalten, id);
            HakenAufrufen(QStringLiteral("zusammenlegen"), id);
            if (id != behalten) {
                db.execute(QStringLiteral("DELETE FROM Address WHERE ID = ?"), {id});
                ++anzahl;
            }
        }
        return anzahl;
    });
}

qint32 DoppelteVergleichen(frmSuchen &f, qint32 IDAdresse, const QString &Vorname, const QString &Name,
                           const QString &PLZ)
{
    QString meldung = QStringLiteral("Es wurden folgende Unterschiede in den Feldern Vorname, Name und PLZ gefunden: ") +
                      CR + QStringLiteral("Zu speichernde Adresse: ") + Namenszeile(Vorname, Name, PLZ) + CR +
                      QStringLiteral("Abweichende Adressen: ") + CR;
    bool unterschied = false;
    const plat::FlexGrid &g = f.MSFlexSuchen();
    for (int r = 2; r < g.Rows(); ++r) {
        if (!ZeileMarkiert(g, r))
            continue;
        const QString v = OhneRandLeerzeichen(g.TextMatrix(r, kVorname));
        const QString n = OhneRandLeerzeichen(g.TextMatrix(r, kNachname));
        const QString p = OhneRandLeerzeichen(g.TextMatrix(r, kPLZ));
        if (v != Vorname || n != Name || p != PLZ) {
            meldung += Namenszeile(v, n, p) + CR;
            unterschied = true;
        }
    }
    if (!unterschied)
        return IDAdresse;
    meldung += CR + QStringLiteral("Möchten Sie den Vorgang fortsetzen?");
    return plat::msgBox(meldung, plat::vbYesNo | plat::vbCritical, QStringLiteral("Adressen zusammenlegen")) == plat::vbYes
               ? IDAdresse
               : 0;
}

void DoppelteAdressenZusammenlegen(frmSuchen &f)
{
    try {
        if (f.AuswahlAktiv()) {
            plat::msgBox(QStringLiteral("Diese Funktion steht nur zur Verfügung, wenn keine Auswahl aktiv ist."),
                         plat::vbInformation, MeldungsTitel);
            return;
        }
        if (!f.MarkierungVorhanden()) {
            plat::msgBox(QStringLiteral("Bitte wählen Sie zunächst die Datensätze aus, die Sie zusammenlegen möchten. "
                                        "(Klicken Sie hierzu in die Spalte 'Auswahl')"),
                         plat::vbOKOnly, MeldungsTitel);
            return;
        }
        if (plat::msgBox(QStringLiteral("Die gerade aktuelle Adresse (grüne bzw. blaue Markierung) wird als die Adresse "
                                        "festgelgt, die nach der Zusammenlegung übrig bleibt. Sind die Daten dieser "
                                        "Adresse kontrolliert?"),
                         plat::vbYesNo | plat::vbQuestion, QStringLiteral("Datenkontrolle")) != plat::vbYes)
            return;
        const QString frage =
            QStringLiteral("Dieser Vorgang nimmt die aktuelle Adresse (grüne bzw. blaue Markierung) als korrekte "
                           "Adresse an,") +
            CR + QStringLiteral(" vergleicht die gewählten Adressen (Felder Vorname, Name und PLZ),") + CR +
            QStringLiteral(" führt notwendige Datenänderungen durch ") + CR +
            QStringLiteral(" und löscht alle Adressen, außer der aktuellen Adresse.") + CR +
            QStringLiteral("Möchten Sie den Vorgang fortsetzen?");
        if (plat::msgBox(frage, plat::vbYesNo | plat::vbCritical | plat::vbDefaultButton2,
                         QStringLiteral("Daten bereinigen")) != plat::vbYes)
            return;
        Sanduhr uhr;
        const plat::FlexGrid &g = f.MSFlexSuchen();
        const int r = g.Row();
        const qint32 behalten = plat::CLng(QVariant(g.TextMatrix(r, kIDSpalte)));
        if (DoppelteVergleichen(f, behalten, OhneRandLeerzeichen(g.TextMatrix(r, kVorname)),
                                OhneRandLeerzeichen(g.TextMatrix(r, kNachname)),
                                OhneRandLeerzeichen(g.TextMatrix(r, kPLZ))) == 0)
            return;
        const int anzahl = AdressenZusammenlegen(DBLokal(), behalten, MarkierteIDZellen(f));
        plat::msgBox(anzahl == 0   ? QStringLiteral("Es wurden keine Daten gelöscht.")
                     : anzahl == 1 ? QStringLiteral("1 Adresse wurde gelöscht.")
                                   : QString::number(anzahl) + QStringLiteral(" Adressen wurden gelöscht."),
                     plat::vbOKOnly, MeldungsTitel);
        if (anzahl >= 1) {
            f.control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
            FilterVorbereiten(f, kNachname, true, true, false);
            AktuelleAdressID = behalten;
            f.AktuelleAdresseZeigen(kNachname);
        }
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description());
    }
}

} // namespace vovizu
