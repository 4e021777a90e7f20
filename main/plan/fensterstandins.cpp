// Stand-in windows of the plan's later modules.
#include "main/plan/fensterstandins.h"

#include "main/startup/hauptfenster.h"

#include <QDialog>

#include <utility>

namespace stavenor {

QList<FensterAufruf> &FensterAufrufe()
{
    static QList<FensterAufruf> aufrufe;
    return aufrufe;
}

std::function<void(const QString &)> &FensterWährendOffen()
{
    static std::function<void(const QString &)> f;
    return f;
}

void StandinFensterZeigen(const QString &name, const QString &titel, const QStringList &werte)
{
    QDialog fenster;
    fenster.setObjectName(name);
    fenster.setWindowTitle(titel);
    fenster.setModal(true);
    fenster.show();
    FensterAufrufe().append({name, titel, werte});
    if (FensterWährendOffen())
        FensterWährendOffen()(name);
    fenster.close();
}

namespace {
QString b(bool w)
{
    return w ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

frmAdrSuchen &frmAdrSuchen::Instanz()
{
    static frmAdrSuchen f;
    return f;
}

void frmAdrSuchen::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmAdrSuchen"), QStringLiteral("Schnellsuche Adressen"),
                         {QStringLiteral("strSuchwort=") + strSuchwort});
    strSuchwort.clear();
}

frmRechnungPo &frmRechnungPo::Instanz()
{
    static frmRechnungPo f;
    return f;
}

void frmRechnungPo::Laden()
{
    ++Geladen;
    geladen_ = QStringLiteral("%1,").arg(IDBelegung) + b(Ist_Angebot);
}

void frmRechnungPo::ZeigenModal()
{
    const QString geladen = std::exchange(geladen_, QString());
    StandinFensterZeigen(QStringLiteral("frmRechnungPo"), Ist_Angebot ? QStringLiteral("Angebot") : QStringLiteral("Rechnung"),
                         {QStringLiteral("IDBelegung=%1").arg(IDBelegung), QStringLiteral("Ist_Angebot=") + b(Ist_Angebot),
                          QStringLiteral("txtIDBelegung=") + txtIDBelegung, QStringLiteral("Laden=") + geladen});
}

frmZahlung &frmZahlung::Instanz()
{
    static frmZahlung f;
    return f;
}

void frmZahlung::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmZahlung"), QStringLiteral("Zahlungen"),
                         {QStringLiteral("ZahlungIDListe=") + ZahlungIDListe, QStringLiteral("ZahlungModus=") + ZahlungModus,
                          QStringLiteral("ZahlungMerker2=") + b(ZahlungMerker2),
                          QStringLiteral("ZahlungMerker1=%1").arg(ZahlungMerker1),
                          QStringLiteral("IDBelegungbeiTeilzahlung=%1").arg(IDBelegungbeiTeilzahlung)});
}

frmZahlungAdr &frmZahlungAdr::Instanz()
{
    static frmZahlungAdr f;
    return f;
}

void frmZahlungAdr::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmZahlungAdr"), QStringLiteral("Kontoübersicht"),
                         {QStringLiteral("IDBelegung=%1").arg(IDBelegung), QStringLiteral("IDAdresse=%1").arg(IDAdresse)});
}

frmSuchen &frmSuchen::Instanz()
{
    static frmSuchen f;
    return f;
}

void frmSuchen::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmSuchen"), QStringLiteral("Daten suchen, Listen erstellen"),
                         {QStringLiteral("AbreisedatumMerken=") + AbreisedatumMerken});
    AbreisedatumMerken.clear();
    if (Hauptfenster *plan = GeladenesHauptfenster())
        plan->Aktualisieren();
}

void frmArtikelZeigen()
{
    StandinFensterZeigen(QStringLiteral("frmArtikel"), QStringLiteral("Artikel"), {});
}

void frmSaisonZeigen()
{
    StandinFensterZeigen(QStringLiteral("frmSaison"), QStringLiteral("Saisonzeiten"), {});
}

void frmFeiertagZeigen()
{
    StandinFensterZeigen(QStringLiteral("frmFeiertag"), QStringLiteral("Feiertage"), {});
}

} // namespace stavenor
