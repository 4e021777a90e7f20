// Stand-in windows shared by several parts of the program.
#include "main/startup/fensterstandins.h"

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

frmRechnungPo *&eingesetztesRechnungsfenster()
{
    static frmRechnungPo *fenster = nullptr;
    return fenster;
}

} // namespace

frmRechnungPo &frmRechnungPo::Instanz()
{
    frmRechnungPo *fenster = eingesetztesRechnungsfenster();
    return fenster ? *fenster : StandinRechnungsfenster();
}

frmRechnungPo *frmRechnungPo::Einsetzen(frmRechnungPo *fenster)
{
    return std::exchange(eingesetztesRechnungsfenster(), fenster);
}

RechnungsfensterStandin &StandinRechnungsfenster()
{
    static RechnungsfensterStandin f;
    return f;
}

bool RechnungsfensterStandin::Entladen()
{
    f_ = Felder();
    IDBelegung = 0;
    Ist_Angebot = false;
    NichtFüllen = false;
    return true;
}

bool RechnungsfensterStandin::Laden()
{
    ++Geladen;
    geladen_ = QStringLiteral("%1,").arg(IDBelegung) + b(Ist_Angebot);
    return false;
}

void RechnungsfensterStandin::ZeigenModal()
{
    const QString geladen = std::exchange(geladen_, QString());
    StandinFensterZeigen(QStringLiteral("frmRechnungPo"), Ist_Angebot ? QStringLiteral("Angebot") : QStringLiteral("Rechnung"),
                         {QStringLiteral("IDBelegung=%1").arg(IDBelegung), QStringLiteral("Ist_Angebot=") + b(Ist_Angebot),
                          QStringLiteral("txtIDBelegung=") + f_.txtIDBelegung, QStringLiteral("Laden=") + geladen});
    Entladen();
}

void RechnungsfensterStandin::MWSTFüllen()
{
    ++MWSTFüllenAufrufe;
}

void RechnungsfensterStandin::txtRenummerSetzen(const QString &text)
{
    if (text == f_.txtRenummer)
        return;
    f_.txtRenummer = text;
    if (!NichtFüllen)
        ++RenummerNeuLaden;
}

} // namespace stavenor
