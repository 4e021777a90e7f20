// The plan window's load services: the program's own procedures.
#include "main/plan/ladedienste.h"

#include "main/startup/angebotebereinigen.h"
#include "main/startup/artikelliste.h"
#include "main/startup/beschriftunglesen.h"
#include "main/startup/clspfade.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/dokumentordner.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/loaderdienste.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/objmwst.h"
#include "main/startup/parametereinlesen.h"
#include "main/startup/starttabfelder.h"
#include "main/startup/verknuepfungen.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"

namespace stavenor {

namespace {

// The loader's services: the program's link test, readers and VAT object,
// and the loader's own colour shift.
class ProgrammLoaderDienste : public LoaderServices {
public:
    explicit ProgrammLoaderDienste(LoaderServices &basis) : basis_(basis) {}
    bool VerknüpfungTesten() override { return stavenor::VerknüpfungTesten(); }
    qint32 FarbeVerschieben(qint32 farbe, int betrag) override { return basis_.FarbeVerschieben(farbe, betrag); }
    void DokumentOptionenEinlesen() override { stavenor::DokumentOptionenEinlesen(); }
    void SuchfelderEinlesen() override { stavenor::SuchfelderEinlesen(); }
    void Pfadfinden() override { objPfade.Pfadfinden(); }
    void ArtikelListeEinlesen() override { stavenor::ArtikelListeEinlesen(); }
    QString AktuelleMwStErmitteln(bool heute, const QString &datum) override
    {
        return objMwSt().AktuelleMwStErmitteln(heute, datum);
    }

private:
    LoaderServices &basis_;
};

} // namespace

bool Ladedienste::ParameterEinlesen(LoaderWindows &fenster)
{
    ProgrammLoaderDienste dienste(programmServices());
    return stavenor::ParameterEinlesen(fenster, dienste);
}

void Ladedienste::ZimmerTabelleLaden() { stavenor::ZimmerTabelleLaden(); }
short Ladedienste::ZusatzspaltenBelegt() { return stavenor::ZusatzspaltenBelegt(); }
bool Ladedienste::ZimVonBisFehlt() { return stavenor::ZimVonBisFehlt(); }
void Ladedienste::ZimVonBisSpeichern(short ersterRaum, short letzterRaum)
{
    stavenor::ZimVonBisSpeichern(ersterRaum, letzterRaum);
}
QString Ladedienste::BeschriftungLesen(const QString &feld) { return stavenor::BeschriftungLesen(feld); }
int Ladedienste::Beispieldatenschalter() { return frmDatenbank::Beispieldaten(); }
void Ladedienste::BemerkAdrAnlegen() { stavenor::BemerkAdrAnlegen(); }
void Ladedienste::BlockbuchungFelderAnlegen(bool beispiel) { stavenor::BlockbuchungFelderAnlegen(beispiel); }
void Ladedienste::KategorieFeldAnlegen(bool beispiel) { stavenor::KategorieFeldAnlegen(beispiel); }
void Ladedienste::ZahlartTabelleAnlegen(bool beispiel) { stavenor::ZahlartTabelleAnlegen(beispiel); }
void Ladedienste::ParameterFelderAnlegen(bool beispiel) { stavenor::ParameterFelderAnlegen(beispiel); }
void Ladedienste::ZahlartFeldAnlegen(bool beispiel) { stavenor::ZahlartFeldAnlegen(beispiel); }
void Ladedienste::StandardLandAnlegen() { stavenor::StandardLandAnlegen(); }
void Ladedienste::SystemordnerAnlegen(const QString &name) { stavenor::SystemordnerAnlegen(name); }
void Ladedienste::ZusatzprogrammePrüfen(Hauptfenster &fenster) { stavenor::ZusatzprogrammePrüfen(fenster); }
void Ladedienste::VorgabeZimmerEinlesen() { stavenor::VorgabeZimmerEinlesen(); }
void Ladedienste::AngeboteBereinigen(const QString &datum, Hauptfenster &fenster)
{
    stavenor::AngeboteBereinigen(datum, &fenster);
}

Ladedienste &ProgrammLadedienste()
{
    static Ladedienste dienste;
    return dienste;
}

} // namespace stavenor
