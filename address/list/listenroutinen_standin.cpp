// The list's filter and selection routines' stand-in.
#include "address/list/listenroutinen_standin.h"

#include "address/list/frmsuchen.h"
#include "address/records/programmwerte.h"
#include "platform/gui/flexgrid.h"

#include <QCoreApplication>

namespace vovizu {

namespace {

// The filter texts typed last in this window's grid, by column (1 to 26).
const char kFiltertexte[] = "Filtertexte";

QStringList Filtertexte(const plat::FlexGrid &g)
{
    QStringList texte = g.property(kFiltertexte).toStringList();
    while (texte.size() <= kListenSpalten)
        texte << QString();
    return texte;
}

QString Wahr(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QStringList &ListenroutinenAufrufe()
{
    static QStringList aufrufe;
    return aufrufe;
}

void FilterTaste(frmSuchen &f, int taste)
{
    plat::FlexGrid &g = f.MSFlexSuchen();
    const int spalte = g.Col();
    if (taste == 13) {
        FilterVorbereiten(f, spalte, true, true, false);
        return;
    }
    if (spalte < 1 || spalte > kListenSpalten || taste == 9 || taste == 27)
        return;
    QString text = g.TextMatrix(1, spalte);
    if (taste == 8)
        text.chop(1);
    else
        text += QChar(taste);
    g.setTextMatrix(1, spalte, text);
    QStringList texte = Filtertexte(g);
    texte[spalte] = text;
    g.setProperty(kFiltertexte, texte);
}

void FilterEinFügen(frmSuchen &f, int)
{
    plat::FlexGrid &g = f.MSFlexSuchen();
    const QStringList texte = Filtertexte(g);
    for (int c = 1; c <= kListenSpalten && c < g.Cols(); ++c)
        g.setTextMatrix(1, c, texte[c]);
    g.setTextMatrix(1, 0, QStringLiteral("Filter"));
}

void FilterVorbereiten(frmSuchen &f, int Spalte, bool ImmerAusfuehren, bool FlexGridAktualisieren, bool XAuswahl)
{
    ListenroutinenAufrufe() << QStringLiteral("FilterVorbereiten(%1,%2,%3,%4)")
                                   .arg(Spalte)
                                   .arg(Wahr(ImmerAusfuehren), Wahr(FlexGridAktualisieren), Wahr(XAuswahl));
    f.Abfragen();
    f.Spaltenbreiten();
    QCoreApplication::processEvents();
    FilterEinFügen(f, Spalte);
    f.AktuelleAdresseZeigen(Spalte);
}

void AuswahlKnöpfeEinstellen(frmSuchen &, bool ZeileMarkiert, bool Gespeichert)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlKnöpfeEinstellen(%1,%2)").arg(Wahr(ZeileMarkiert), Wahr(Gespeichert));
}

bool AuswahlSpeichern(frmSuchen &f)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlSpeichern");
    f.AuswahlNeuAngelegt = false;
    return false;
}

void AuswahlZuordnungenSpeichern(frmSuchen &)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlZuordnungenSpeichern");
}

} // namespace vovizu
