// The recording windows of the settings loader in tests.
#include "tests/support/aufzeichnendeladefenster.h"

#include "main/startup/programmwerte.h"
#include "main/startup/standardwerte.h"

namespace stavenor {

void RecordingLoaderWindows::setTxtDatenbankAktuell(const QString &pfad)
{
    aufrufe << QStringLiteral("frmDatenbank.txtDatenbankAktuell = ") + pfad;
    datenbankAktuell = pfad;
}

QString RecordingLoaderWindows::txtDatenbankAktuell()
{
    return datenbankAktuell;
}

void RecordingLoaderWindows::showFrmDatenbank()
{
    aufrufe << QStringLiteral("frmDatenbank.Show");
}

void RecordingLoaderWindows::setMainCaption(const QString &titel)
{
    aufrufe << QStringLiteral("frmMain.Caption = ") + titel;
    hauptfensterTitel = titel;
}

void RecordingLoaderWindows::unloadMain()
{
    aufrufe << QStringLiteral("Unload frmMain");
}

void RecordingLoaderWindows::dressOptBelArt(int k, qint32 farbe, const QString &beschriftung, bool sichtbar)
{
    if (k < 1 || k > 8)
        return;
    optionen[size_t(k)] = Option{farbe, beschriftung, sichtbar};
}

void RecordingLoaderWindows::selectOptBelArt(int k)
{
    aufrufe << QStringLiteral("optBelArt(%1) = True").arg(k);
    gewaehlteOption = k;
}

qint32 RecordingLoaderWindows::optBelArtColour(int k)
{
    return (k >= 1 && k <= 8) ? optionen[size_t(k)].farbe : 0;
}

void RecordingLoaderWindows::unloadStartWindow()
{
    aufrufe << QStringLiteral("Unload frmMaskeAufbauen");
    MaskeGeladen = false;
}

void RecordingLoaderWindows::loadStartWindow()
{
    aufrufe << QStringLiteral("Load frmMaskeAufbauen");
    if (beimLadenDerStartmaske)
        beimLadenDerStartmaske();
}

void RecordingLoaderWindows::showFrmParameter()
{
    aufrufe << QStringLiteral("frmParameter Seite %1").arg(EinstellungenSeite);
    if (EinstellungenSeite == 0) {
        AnzahlTage = kStandardAnzahlTage;
        MarkierterWochentag = kStandardMarkierterWochentag;
    }
}

void RecordingLoaderWindows::endProgram()
{
    aufrufe << QStringLiteral("End");
}

} // namespace stavenor
