// Stand-in windows of the plan's later modules.
#include "main/plan/fensterstandins.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"

namespace stavenor {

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

void frmParameterZeigen()
{
    StandinFensterZeigen(QStringLiteral("frmParameter"), QStringLiteral("Einstellungen"),
                         {QStringLiteral("EinstellungenSeite=%1").arg(EinstellungenSeite)});
}

} // namespace stavenor
