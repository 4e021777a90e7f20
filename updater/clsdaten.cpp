// The data migrations of the schema steps and the updater's trapped calls of
// the address data preparation.
#include "updater/clsdaten.h"

#include "common/clsdatenaufbereitung.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "updater/fehlerfalle.h"

#include <QList>

namespace feltrix {

using plat::db::Database;
using plat::db::Recordset;

namespace {

const QString kFehlerZeile = QStringLiteral("    Fehler .......................");

Database oeffnen(const QString &pfad)
{
    return Database::open(pfad, plat::db::passwordConnect());
}

// The rate of the settings row as the VAT keys are looked up with it: the
// text with its decimal comma read as a decimal point.
double abfragesatz(const QString &satztext)
{
    bool ok = false;
    const double satz = QString(satztext).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw plat::VbError(plat::err::TypeMismatch);
    return satz;
}

} // namespace

clsDaten::clsDaten(data::clsTabFelder &tf) : tf_(tf) {}

void clsDaten::fehlschlag(const Fehler &fehler, const QString &eintrag)
{
    plat::msgBox(fehler.beschreibung);
    tf_.eintrag(kFehlerZeile);
    tf_.eintrag(eintrag);
    tf_.ErfolgLos = true;
}

void clsDaten::SteuerschluesselStandardSetzen(Database &db, qint32 IDSteuerschluessel)
{
    db.execute(QStringLiteral("UPDATE tbSteuerschluessel SET Standard = -1 WHERE IDSteuerschluessel = ?"),
               {IDSteuerschluessel});
}

void clsDaten::StandardMwstSetzen(const QString &Datenbank)
{
    mitFalle(
        [&] {
            Database db = oeffnen(Datenbank);
            QString satztext;
            {
                Recordset parameter =
                    db.openRecordset(QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = 'MWST'"));
                if (!parameter.eof() && !parameter.value(1).isNull())
                    satztext = parameter.value(1).toString();
            }
            if (satztext.isEmpty())
                return;
            // The row holds the rate as the German settings write it; only a
            // positive rate names a key.
            if (!(plat::CDbl(QVariant(satztext)) > 0))
                return;
            double satz = abfragesatz(satztext);
            QList<double> besucht;
            while (satz > 0) {
                Recordset schluessel = db.openRecordset(
                    QStringLiteral("SELECT k.IDSteuerschluessel, k.Steuersatz, k.IDNachfolger, k.Standard, "
                                   "n.Steuersatz AS SteuersatzNachfolger FROM tbSteuerschluessel AS k "
                                   "LEFT JOIN tbSteuerschluessel AS n ON k.IDNachfolger = n.IDSteuerschluessel "
                                   "WHERE k.Steuersatz = ? ORDER BY k.IDSteuerschluessel"),
                    {satz});
                if (schluessel.eof())
                    return;
                SteuerschluesselStandardSetzen(db, plat::CLng(schluessel.value(0)));
                besucht << satz;
                const QVariant nachfolger = schluessel.value(4);
                if (nachfolger.isNull())
                    return;
                const double naechster = nachfolger.toDouble();
                // The same rate again, directly or through a cycle of
                // successors, ends the walk.
                if (besucht.contains(naechster))
                    return;
                satz = naechster;
            }
        },
        [&](const Fehler &f) {
            fehlschlag(f, QStringLiteral("    Der Standard-Steuersatz konnte nicht gesetzt werden.\r\n") + Datenbank);
        });
}

void clsDaten::VerpflegungSetzen()
{
    mitFalle(
        [&] {
            Database db = oeffnen(tf_.pfade().lokal);
            db.execute(QStringLiteral("UPDATE tbArtKategorie SET istVerpflegung = 0 WHERE istVerpflegung IS NULL"));
            db.execute(QStringLiteral("UPDATE tbArtKategorie SET istStandard = 0 WHERE istStandard IS NULL"));
            db.execute(QStringLiteral(
                "UPDATE tblBelegung SET VerpflegungAusweisen = 0 WHERE VerpflegungAusweisen IS NULL"));
        },
        [&](const Fehler &f) {
            fehlschlag(f, QStringLiteral("    Die leeren Verpflegungsangaben konnten nicht auf 0 gesetzt werden."));
        });
}

void clsDaten::Raucher0Setzen()
{
    QString datei;
    mitFalle(
        [&] {
            for (const QString &pfad : {tf_.pfade().lokal, tf_.pfade().beispiel}) {
                datei = pfad;
                Database db = oeffnen(pfad);
                db.execute(QStringLiteral("UPDATE Address SET Raucher = 0 WHERE Raucher IS NULL"));
            }
        },
        [&](const Fehler &f) {
            fehlschlag(f, QStringLiteral("    Die leeren Raucherangaben konnten nicht auf 0 gesetzt werden.\r\n") +
                              datei);
        });
}

void clsDaten::ÜberAdresseLöschen(Database &db)
{
    mitFalle([&] { clsDatenaufbereitung(db).ÜberAdresseLöschen(); },
             [&](const Fehler &f) {
                 fehlschlag(f, QStringLiteral("    Die Verweise auf gelöschte übergeordnete Adressen konnten nicht "
                                              "entfernt werden."));
             });
}

void clsDaten::AdressZuAdressFüllen(Database &db)
{
    mitFalle([&] { clsDatenaufbereitung(db).AdressZuAdressFüllen(); },
             [&](const Fehler &f) {
                 fehlschlag(f, QStringLiteral("    Die übergeordneten Adressen konnten nicht übernommen werden."));
             });
}

void clsDaten::VorhandeneKategorienEinrichten(Database &db)
{
    mitFalle([&] { clsDatenaufbereitung(db).VorhandeneKategorienEinrichten(); },
             [&](const Fehler &f) {
                 fehlschlag(f, QStringLiteral("    Die Adresskategorien konnten nicht eingerichtet werden."));
             });
}

void clsDaten::VorhandeneAnredenEinrichten(Database &db)
{
    mitFalle([&] { clsDatenaufbereitung(db).VorhandeneAnredenEinrichten(); },
             [&](const Fehler &f) {
                 fehlschlag(f, QStringLiteral("    Die Anreden konnten nicht eingerichtet werden."));
             });
}

} // namespace feltrix
