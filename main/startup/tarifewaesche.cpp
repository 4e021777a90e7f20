// The tariff list, the reservation dialog's size and the laundry settings.
#include "main/startup/tarifewaesche.h"
#include "main/startup/fehlerfalle.h"

#include "main/startup/einstellungsregeln.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace stavenor {

namespace {

// A tariff text as a number, by the German rule; nothing for an empty field
// or a text that is no number.
std::optional<double> tarifWert(const QVariant &feld)
{
    if (feld.isNull())
        return std::nullopt;
    const QString text = feld.toString();
    if (!plat::isNumericText(text))
        return std::nullopt;
    return plat::parseGermanNumber(text);
}

} // namespace

void TarifeEinlesen()
{
    TarifListe = QStringList{QString()};
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT Tarif FROM tblTarife"));
    std::vector<std::optional<double>> werte;
    for (; !rs.eof(); rs.moveNext())
        werte.push_back(tarifWert(rs.value(0)));
    rs.close();
    if (werte.empty())
        return;
    // The tariffs are texts: they are sorted as numbers here, never as texts.
    std::stable_sort(werte.begin(), werte.end());
    QStringList liste;
    for (size_t i = 0; i < werte.size(); ++i)
        liste << QString();
    int k = 0;
    for (const std::optional<double> &wert : werte) {
        if (!wert || *wert == 0)
            continue;
        liste[k++] = plat::Format(*wert, QStringLiteral("###,##0.00"));
    }
    TarifListe = liste;
}

void ResGroesseEinlesen()
{
    try {
        plat::db::Database beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
        plat::db::Recordset rs = beispiel.openRecordset(
            QStringLiteral("SELECT Satz, F1 FROM tblParameter WHERE Satz = ?"), {QStringLiteral("Res_Groesse")});
        if (!rs.eof())
            ResGroesse = alsText(rs.value(QStringLiteral("F1")));
        else
            ResGroesse = QStringLiteral("gross");
        rs.close();
        beispiel.close();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void WäscheParameterEinlesen()
{
    try {
        plat::db::Recordset rs = parameterZeile(Hauptdatenbank, QStringLiteral("Wäsche"));
        if (rs.eof()) {
            parameterZeileAnlegen(Hauptdatenbank, QStringLiteral("Wäsche"),
                                  {{QStringLiteral("F1"), QStringLiteral("Handtücher")},
                                   {QStringLiteral("F2"), QStringLiteral("7")},
                                   {QStringLiteral("F3"), QStringLiteral("Bettwäsche")},
                                   {QStringLiteral("F4"), QStringLiteral("3")},
                                   {QStringLiteral("F5"), QStringLiteral("1")}});
            WäscheText1 = QStringLiteral("Handtücher");
            WäscheIntervall1 = 7;
            WäscheText2 = QStringLiteral("Bettwäsche");
            WäscheIntervall2 = 3;
            FrühstückVorgabe = 1;
            MittagVorgabe = 0;
            AbendVorgabe = 0;
            RechteMaustaste = QStringLiteral("false");
            ZahlstatusAnzeigen = true;
            VerpflegungAutomatisch = false;
            return;
        }
        auto feld = [&](int i) { return rs.value(QStringLiteral("F%1").arg(i)); };
        WäscheText1 = alsText(feld(1));
        WäscheIntervall1 = plat::CInt(feld(2));
        WäscheText2 = alsText(feld(3));
        WäscheIntervall2 = plat::CInt(feld(4));
        FrühstückVorgabe = plat::CInt(feld(5));
        MittagVorgabe = istLeer(feld(6)) ? 0 : plat::CInt(feld(6));
        AbendVorgabe = istLeer(feld(7)) ? 0 : plat::CInt(feld(7));
        RechteMaustaste = istLeer(feld(8)) ? QStringLiteral("false") : feld(8).toString();
        ZahlstatusAnzeigen = istLeer(feld(9)) ? true : alsBoolean(feld(9));
        VerpflegungAutomatisch = istLeer(feld(10)) ? false : alsBoolean(feld(10));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
