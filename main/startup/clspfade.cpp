// Path object and further-documents entries.
#include "main/startup/clspfade.h"

#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

constexpr int kEintraege = 10;
// The settings rows carry F1 to F20; entries 11 to 20 are stored but never read.
constexpr int kFelder = 20;

size_t eintrag(int k)
{
    if (k < 1 || k > kEintraege)
        throw plat::VbError(plat::err::SubscriptOutOfRange);
    return size_t(k - 1);
}

plat::db::Recordset zeileOeffnen(const QString &satz)
{
    QString felder;
    for (int i = 1; i <= kFelder; ++i)
        felder += QStringLiteral(", F%1").arg(i);
    return Hauptdatenbank.openRecordset(QStringLiteral("SELECT Satz%1 FROM tblParameter WHERE Satz = ?").arg(felder),
                                        {satz});
}

void feldSpeichern(const QString &satz, int feld, const QString &wert)
{
    if (feld < 1 || feld > kFelder)
        throw plat::VbError(plat::err::ItemNotFound);
    plat::db::Recordset rs = zeileOeffnen(satz);
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(0, satz);
    } else {
        rs.edit();
    }
    rs.setValue(feld, wert);
    rs.update();
}

QString pfadSchluessel(int k)
{
    return QString::number(Installationsnummer) + QStringLiteral("strpfad") + QString::number(k);
}

QString standardName(int k)
{
    return QStringLiteral("Dokument %1").arg((k - 1) % 5 + 1);
}

} // namespace

QString &clsPfade::strPfad(int k) { return pfade_[eintrag(k)]; }
QString &clsPfade::strMenüName(int k) { return namen_[eintrag(k)]; }
QString &clsPfade::bExport(int k) { return export_[eintrag(k)]; }
const QString &clsPfade::strPfad(int k) const { return pfade_[eintrag(k)]; }
const QString &clsPfade::strMenüName(int k) const { return namen_[eintrag(k)]; }
const QString &clsPfade::bExport(int k) const { return export_[eintrag(k)]; }

QString clsPfade::DBPfad() const
{
    return plat::getSetting(kAnwendung, kAbschnitt, WelcherPfad);
}

void clsPfade::Pfadsetzen(int intWelcher, const QString &strName, const QString &pfad, const QString &strExport)
{
    try {
        feldSpeichern(QStringLiteral("Menünamen"), intWelcher, strName);
        plat::saveSetting(kAnwendung, kAbschnitt, pfadSchluessel(intWelcher), pfad);
        feldSpeichern(QStringLiteral("Menü_Export"), intWelcher, strExport);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return;
    }
    Pfadfinden();
}

void clsPfade::Pfadfinden()
{
    try {
        {
            plat::db::Recordset rs = zeileOeffnen(QStringLiteral("Menünamen"));
            for (int k = 1; k <= kEintraege; ++k) {
                const plat::db::Value f = rs.eof() ? plat::db::Value() : rs.value(k);
                namen_[size_t(k - 1)] = f.isNull() ? standardName(k) : alsText(f);
            }
        }
        {
            plat::db::Recordset rs = zeileOeffnen(QStringLiteral("Menü_Export"));
            for (int k = 1; k <= kEintraege; ++k) {
                const plat::db::Value f = rs.eof() ? plat::db::Value() : rs.value(k);
                export_[size_t(k - 1)] = f.isNull() ? QStringLiteral("Nein") : alsText(f);
            }
        }
        for (int k = 1; k <= kEintraege; ++k)
            pfade_[size_t(k - 1)] = plat::getSetting(kAnwendung, kAbschnitt, pfadSchluessel(k));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
