// What the plan window's load calls outside the window, in one place: the
// settings loader, the room list and its look-ups, the captions, the sample
// switch of the database-paths dialog, the schema additions, the document
// folders, the add-on test, the room defaults and the clean-up of past
// offers. The window calls them through Ladedienste, whose own
// implementations are the program's procedures; a test derives from it to
// watch the calls or to make one fail.
#pragma once

#include <QString>

namespace stavenor {

class Hauptfenster;
class LoaderWindows;

class Ladedienste {
public:
    virtual ~Ladedienste() = default;

    // ParameterEinlesen with the window's roads and the program's loader
    // services (the program's link test and readers); its result.
    virtual bool ParameterEinlesen(LoaderWindows &fenster);
    // ZimmerTabelleLaden, ZusatzspaltenBelegt, ZimVonBisFehlt,
    // ZimVonBisSpeichern, BeschriftungLesen: as the room and settings
    // modules give them.
    virtual void ZimmerTabelleLaden();
    virtual short ZusatzspaltenBelegt();
    virtual bool ZimVonBisFehlt();
    virtual void ZimVonBisSpeichern(short ersterRaum, short letzterRaum);
    virtual QString BeschriftungLesen(const QString &feld);
    // The check box chBeispieldaten of the database-paths dialog (loading the
    // dialog without showing it): 1 while the sample data are shown, else 0.
    virtual int Beispieldatenschalter();
    // The schema additions of the start (true: the sample file).
    virtual void BemerkAdrAnlegen();
    virtual void BlockbuchungFelderAnlegen(bool beispiel);
    virtual void KategorieFeldAnlegen(bool beispiel);
    virtual void ZahlartTabelleAnlegen(bool beispiel);
    virtual void ParameterFelderAnlegen(bool beispiel);
    virtual void ZahlartFeldAnlegen(bool beispiel);
    virtual void StandardLandAnlegen();
    // The document folder `name` in the program folder; the add-on test,
    // which hides the menu entries of missing programs on `fenster`.
    virtual void SystemordnerAnlegen(const QString &name);
    virtual void ZusatzprogrammePrüfen(Hauptfenster &fenster);
    virtual void VorgabeZimmerEinlesen();
    // The clean-up of the offers that begin on or before `datum`; presses
    // the window's refresh button when it changed some.
    virtual void AngeboteBereinigen(const QString &datum, Hauptfenster &fenster);
};

// The program's instance.
Ladedienste &ProgrammLadedienste();

} // namespace stavenor
