// The meal postings of a reservation.
#include "common/verpflegung.h"

#include "common/artkategorie.h"
#include "common/betraege.h"
#include "common/clsmwst.h"
#include "common/transaktion.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QVariant>

namespace {

using plat::db::Database;
using plat::db::Recordset;

// A posting that a stored document shows: billed, or named by a line of a
// document.
const QString kAbgerechnet = QStringLiteral(
    "(COALESCE(tbRePosten.AbgerechnetPo, '') = 'Ja' OR EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten "
    "INNER JOIN tbRechnungen ON tbRechnungen.ReNummer = tbRechnungen_zu_Posten.IDRechnung "
    "WHERE tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten))");

// The meal postings of the reservation that may be deleted.
const QString kLöschbar = QStringLiteral("tbRePosten.IDBelegung = ? AND tbRePosten.IstVerpflegung > 0 AND NOT ") +
                          kAbgerechnet;

const QString kFehlerSteuersatz = QStringLiteral(
    "Der aktuelle Steuersatz konnte nicht ermittelt werden. Die Verpflegungsdaten können nicht angelegt werden.");
const QString kFehlerSpeichern = QStringLiteral("Die Verpflegung konnte nicht gespeichert werden.");

QString Verpflegungsart(short art)
{
    switch (art) {
    case 1:
        return QStringLiteral("Frühstück");
    case 2:
        return QStringLiteral("Halbpension");
    case 3:
        return QStringLiteral("Vollpension");
    default:
        return QString();
    }
}

void MahlzeitenLöschen(Database &db, qint32 idBelegung)
{
    db.execute(QStringLiteral("DELETE FROM tbRePosten WHERE ") + kLöschbar, {idBelegung});
}

bool Angehakt(const QVariant &wert)
{
    return !wert.isNull() && wert.toBool();
}

QDate Tag(const QVariant &wert)
{
    return wert.isNull() ? QDate() : wert.toDateTime().date();
}

QVariant Datum(const QDate &tag)
{
    return tag.isValid() ? QVariant(tag.startOfDay()) : QVariant();
}

// What a meal posting of the reservation holds.
struct Posten {
    qint32 Adresse = 0;
    short Art = 0;
    QString Name;
    QString Artikelname;
    short Menge = 0;
    double Preis = 0;
    qint32 Steuer = 0;
    QDate Von, Bis;
    qint32 Artikel = 0;
    bool KeinDatum = false;
};

// The create of a replacement failed: its transaction is rolled back.
struct NichtGespeichert {};

bool Anfügen(Database &db, qint32 idBelegung, const Posten &p)
{
    return RePostenAnfügen(db, idBelegung, p.Adresse, p.Art, p.Artikelname, p.Menge, p.Preis, p.Steuer, p.Von, p.Bis,
                           p.Artikel, p.KeinDatum);
}

} // namespace

bool RePostenAnfügen(Database db, qint32 idBelegung, qint32 idAdresse, short art, const QString &name, short menge,
                     double preis, qint32 mwstSchlüssel, const QDate &von, const QDate &bis, qint32 idArtikel,
                     bool keinDatum)
{
    try {
        db.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                  "IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, KeinDatum, "
                                  "IstVerpflegung, IDArtikel) VALUES (?, ?, ?, ?, ?, ?, ?, 'Nein', ?, ?, ?, ?)"),
                   {idBelegung, name, menge, preis, mwstSchlüssel, Datum(von), Datum(bis), idAdresse, keinDatum, art,
                    idArtikel});
        return false;
    } catch (const plat::VbError &) {
        return true;
    }
}

void VerpflegungAnlegen(Database db, const QString &fensterTitel, qint32 idBelegung, qint32 idArtikel, bool Löschen)
{
    try {
        if (Löschen) {
            MahlzeitenLöschen(db, idBelegung);
            return;
        }
        Posten neu;
        neu.Artikel = idArtikel;
        const short artikelArt =
            ArtKategorieLesen(db, idArtikel, neu.Preis, neu.Artikelname, neu.Steuer, neu.KeinDatum);
        // The posting's price is the article's price as shown, to the cent,
        // so that its amount is its quantity times that price.
        neu.Preis = stavenor::Gerundet(neu.Preis);

        bool frühstück = false, mittag = false, abend = false;
        Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ID, GastID, Von, Bis, AnzahlGäste, Frühstück, Mittag, Abendessen, "
                           "IDAdressRechnung FROM tblBelegung WHERE ID = ?"),
            {idBelegung});
        const bool vorhanden = !rs.eof();
        if (vorhanden) {
            neu.Von = Tag(rs.value(QStringLiteral("Von")));
            neu.Bis = Tag(rs.value(QStringLiteral("Bis")));
            const QVariant gäste = rs.value(QStringLiteral("AnzahlGäste"));
            const qint64 tage = plat::DateDiff(QStringLiteral("d"), neu.Von, neu.Bis);
            // Guest nights beyond the 16-bit range end here, before anything
            // is written.
            neu.Menge = short(plat::CInt(double(tage) * (gäste.isNull() ? 0.0 : plat::CDbl(gäste))));
            frühstück = Angehakt(rs.value(QStringLiteral("Frühstück")));
            mittag = Angehakt(rs.value(QStringLiteral("Mittag")));
            abend = Angehakt(rs.value(QStringLiteral("Abendessen")));
            const QVariant rechnung = rs.value(QStringLiteral("IDAdressRechnung"));
            const QVariant gast = rechnung.isNull() ? rs.value(QStringLiteral("GastID")) : rechnung;
            neu.Adresse = gast.isNull() ? 0 : plat::CLng(gast);
        }
        rs.close();

        if (vorhanden) {
            clsMWST mwst(db);
            qint32 gefunden = -1;
            if (!mwst.GueltigerMwstSatzFinden(neu.Steuer, plat::Format(neu.Von, QStringLiteral("dd.mm.yyyy")),
                                              gefunden)) {
                plat::msgBox(kFehlerSteuersatz, plat::vbOKOnly);
                return;
            }
            neu.Steuer = gefunden;
        }

        if (!frühstück && !mittag && !abend) {
            Recordset übrig =
                db.openRecordset(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE ") + kLöschbar, {idBelegung});
            const bool da = !übrig.eof();
            übrig.close();
            if (da && plat::msgBox(QStringLiteral("Für diese Reservierung existieren noch Verpflegungsdaten. "
                                                  "Möchten Sie diese jetzt löschen?"),
                                   plat::vbYesNo) == plat::vbYes)
                MahlzeitenLöschen(db, idBelegung);
            return;
        }

        if (frühstück) {
            neu.Art = mittag && abend ? short(3) : abend ? short(2) : short(1);
            neu.Name = Verpflegungsart(neu.Art);
        } else {
            neu.Art = artikelArt;
        }

        Recordset erster = db.openRecordset(
            QStringLiteral("SELECT IDRePosten, IstVerpflegung, ") + kAbgerechnet +
                QStringLiteral(" AS Abgerechnet FROM tbRePosten WHERE IDBelegung = ? AND "
                               "(IstVerpflegung > 0 OR IDArtikel IS NOT NULL) ORDER BY IDRePosten"),
            {idBelegung});
        if (erster.eof()) {
            if (Anfügen(db, idBelegung, neu))
                plat::msgBox(kFehlerSpeichern, plat::vbOKOnly);
            return;
        }
        const qint32 idPosten = plat::CLng(erster.value(0));
        const QVariant art = erster.value(1);
        const bool abgerechnet = Angehakt(erster.value(2));
        erster.close();
        // An ordinary article item, or a posting a stored document shows,
        // stays as it is.
        if (art.isNull() || plat::CInt(art) == 0 || abgerechnet)
            return;

        if (plat::CInt(art) != neu.Art) {
            if (plat::msgBox(QStringLiteral("Die Verpflegung wurde auf ") + neu.Name +
                                 QStringLiteral(" geändert. Möchten Sie die Verpflegungsdaten anpassen?"),
                             plat::vbYesNo) == plat::vbYes) {
                // The old postings go only when the new one is stored.
                try {
                    InEinerTransaktion(db, [&] {
                        MahlzeitenLöschen(db, idBelegung);
                        if (Anfügen(db, idBelegung, neu))
                            throw NichtGespeichert();
                    });
                } catch (const NichtGespeichert &) {
                    plat::msgBox(kFehlerSpeichern, plat::vbOKOnly);
                }
                return;
            }
        }

        db.execute(QStringLiteral("UPDATE tbRePosten SET DatumPo = ?, DatumPoBis = ?, MengePo = ?, ArtikelPo = ?, "
                                  "PreisPo = ?, IDSteuerschlüssel = ?, IDArtikel = ?, KeinDatum = ?, IDAdressePo = ? "
                                  "WHERE IDRePosten = ?"),
                   {Datum(neu.Von), Datum(neu.Bis), neu.Menge, neu.Artikelname, neu.Preis, neu.Steuer, neu.Artikel,
                    neu.KeinDatum, neu.Adresse, idPosten});
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly, fensterTitel);
    }
}
