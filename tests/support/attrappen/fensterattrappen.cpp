// Test doubles of the windows the program's libraries open.
#include "tests/support/attrappen/fensterattrappen.h"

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

void AttrappenFensterZeigen(const QString &name, const QString &titel, const QStringList &werte)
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

// Both doubles are in place before the first test runs.
[[maybe_unused]] const bool eingesetzt = [] {
    TestRechnungsfensterEinsetzen();
    TestKontofensterEinsetzen();
    return true;
}();

} // namespace

RechnungsfensterAttrappe &TestRechnungsfenster()
{
    static RechnungsfensterAttrappe f;
    return f;
}

frmRechnungPo *TestRechnungsfensterEinsetzen()
{
    return frmRechnungPo::Einsetzen(&TestRechnungsfenster());
}

void TestKontofensterEinsetzen()
{
    frmZahlungAdr::Anzeige() = [](frmZahlungAdr &f) {
        AttrappenFensterZeigen(QStringLiteral("frmZahlungAdr"), QStringLiteral("Kontoübersicht"),
                               {QStringLiteral("IDBelegung=%1").arg(f.IDBelegung),
                                QStringLiteral("IDAdresse=%1").arg(f.IDAdresse)});
    };
}

bool RechnungsfensterAttrappe::Entladen()
{
    f_ = Felder();
    IDBelegung = 0;
    Ist_Angebot = false;
    NichtFüllen = false;
    return true;
}

bool RechnungsfensterAttrappe::Laden()
{
    ++Geladen;
    geladen_ = QStringLiteral("%1,").arg(IDBelegung) + b(Ist_Angebot);
    return false;
}

void RechnungsfensterAttrappe::ZeigenModal()
{
    const QString geladen = std::exchange(geladen_, QString());
    AttrappenFensterZeigen(QStringLiteral("frmRechnungPo"), Ist_Angebot ? QStringLiteral("Angebot") : QStringLiteral("Rechnung"),
                           {QStringLiteral("IDBelegung=%1").arg(IDBelegung), QStringLiteral("Ist_Angebot=") + b(Ist_Angebot),
                            QStringLiteral("txtIDBelegung=") + f_.txtIDBelegung, QStringLiteral("Laden=") + geladen});
    Entladen();
}

void RechnungsfensterAttrappe::MWSTFüllen()
{
    ++MWSTFüllenAufrufe;
}

void RechnungsfensterAttrappe::txtRenummerSetzen(const QString &text)
{
    if (text == f_.txtRenummer)
        return;
    f_.txtRenummer = text;
    if (!NichtFüllen)
        ++RenummerNeuLaden;
}

} // namespace stavenor
