// The small fields' rules of the reservation dialog.
#include "main/reservation/reservierungsregeln.h"

#include "main/startup/datumpruefen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

bool istIn(int keyAscii, const char *zeichen)
{
    for (const char *z = zeichen; *z; ++z)
        if (keyAscii == static_cast<unsigned char>(*z))
            return true;
    return false;
}

} // namespace

int ZifferntasteFiltern(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 ? keyAscii : 0;
}

int TexttasteFiltern(int keyAscii)
{
    return istIn(keyAscii, "~;'") ? 0 : keyAscii;
}

int TexttasteMitApostrophFiltern(int keyAscii)
{
    return istIn(keyAscii, "~;") ? 0 : keyAscii;
}

int BemerkungstasteFiltern(int keyAscii, qsizetype textLänge)
{
    if (textLänge > kBemerkungTastenstopp)
        return 0;
    return istIn(keyAscii, "~;'\"") ? 0 : keyAscii;
}

int KürzeltasteFiltern(int keyAscii, const QString &text)
{
    if (keyAscii == ' ' && QString(text).remove(QLatin1Char(' ')).isEmpty())
        return 0;
    if (keyAscii == 22 || istIn(keyAscii, "':$;@><()}{[]^=*/!\\%~?,\"."))
        return 0;
    return keyAscii;
}

bool ZahlfeldGültig(const QString &text)
{
    return plat::Val(text) != 0;
}

void KommasEntfernen(const QString &text, QString &ergebnis)
{
    ergebnis = QString(text).remove(QLatin1Char(','));
}

QString KürzelAusGastUndZeitraum(const QString &gast, QString von, QString bis)
{
    if (!DatumPrüfen(bis) || !DatumPrüfen(von) || gast.isEmpty())
        return QString();
    QString ohneKommas;
    KommasEntfernen(gast, ohneKommas);
    return ohneKommas.left(6) + von.left(2) + QLatin1Char('_') + von.mid(3, 2) + QLatin1Char('-') + bis.left(2) +
           QLatin1Char('_') + bis.mid(3, 2);
}

bool KürzelPrüfen(const QString &kürzel, qint32 reservierungId)
{
    if (kürzel.trimmed().isEmpty() || kürzel.size() < 4)
        return false;
    // The engine's text comparison ignores case and umlauts, as Jet's did.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ID FROM tblBelegung WHERE Kürzel = ?"), {kürzel});
    if (rs.eof())
        return true;
    return plat::CLng(rs.value(0)) == reservierungId;
}

QString KürzelEindeutigMachen(const QString &vorschlag, qint32 reservierungId, bool &frei)
{
    QString text = vorschlag;
    frei = false;
    try {
        if (KürzelPrüfen(text, reservierungId)) {
            frei = true;
            return text;
        }
        for (int n = 1;; ++n) {
            text += QLatin1Char('/') + QString::number(n);
            if (KürzelPrüfen(text, reservierungId)) {
                frei = true;
                return text;
            }
        }
    } catch (const plat::VbError &) {
        // The test cannot run: the proposal ends with the text tried last.
    }
    return text;
}

void FormulargrößeSpeichern(const QString &pfadBeispiel, qint32 breite)
{
    plat::db::Database beispiel = plat::db::Database::open(pfadBeispiel, plat::db::passwordConnect());
    plat::db::Recordset rs =
        beispiel.openRecordset(QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = 'Res_Groesse'"));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(QStringLiteral("Satz"), QStringLiteral("Res_Groesse"));
    } else {
        rs.edit();
    }
    if (breite <= kKleinBisBreite) {
        rs.setValue(QStringLiteral("F1"), QStringLiteral("klein"));
        ResGroesse = QStringLiteral("klein");
    } else {
        ResGroesse = QStringLiteral("gross");
        rs.setValue(QStringLiteral("F1"), QStringLiteral("gross"));
    }
    rs.update();
    rs.close();
    beispiel.close();
}

} // namespace stavenor
