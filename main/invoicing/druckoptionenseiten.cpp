// The print-option tabs of the settings window of documents.
#include "main/invoicing/druckoptionenseiten.h"

#include "main/invoicing/frmrenummer.h"

#include "main/startup/dokumentoptionen.h"
#include "main/startup/programmwerte.h"

#include "platform/gui/controlevents.h"
#include "platform/gui/formbuilder.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace stavenor {

namespace {

// One box: its control name, its settings row, its in-memory value.
struct Kästchen {
    const char *Name;
    const char *Satz;
    QString *Wert;
    const char *Beschriftung;
};

// Where a frame stands on its tab.
enum class Spalte { Breit, Links, Rechts };

struct Rahmen {
    const char *Name;
    const char *Beschriftung;
    Spalte Ort;
    QList<Kästchen> Boxen;
};

struct Tabseite {
    int Tab;
    QList<Rahmen> Frames;
};

const char *const kGästezahl = "Gästezahl";
const char *const kGastname = "Namen des Gastes, falls abweichend von der Rechnungsadresse";
const char *const kBemerkung = "Bemerkungstext";
const char *const kZwischensumme = "Zwischensumme bei mehreren Zimmern";
const char *const kZimmernummer = "Zimmernummer";
const char *const kBlockbez = "Zusammenfassungsname für Blockbuchungen";
const char *const kEssen = "Text 'mit Frühstück', 'Halbpension' etc.";
const char *const kSaison = "Saisonaufschlüsselung";
const char *const kArtikelBem = "Bemerkungstext für Artikel";
const char *const kDatum = "Datum für Artikel";
const char *const kMwSt = "keine MwSt-Berechnung";
const char *const kZahlung = "Zahlungen ausweisen";

const QList<Tabseite> &Seiten()
{
    static const QList<Tabseite> seiten = {
        {3,
         {
             {"fraGast", "Daten des Gastes", Spalte::Breit,
              {{"chGastnameA", "GastnameA", &strGastnameA, kGastname},
               {"chMitGästezahlA", "MitGästezahlA", &strMitGästezahlA, kGästezahl}}},
             {"fraZimmer", "Daten des Zimmers", Spalte::Links,
              {{"chZwischensummeA", "ZwischenA", &strZwischenA, kZwischensumme},
               {"ChBemerkungstextA", "ZimmerbemerkungA", &strZimmerbemerkungA, kBemerkung}}},
             {"fraMwSt", "MwSt", Spalte::Links, {{"chMwStA", "Keine_MWSTA", &strKeine_MWSTA, kMwSt}}},
             {"fraSonstiges", "Sonstiges", Spalte::Rechts,
              {{"chEssenA", "TextMitFrühstückA", &strTextMitFrühstückA, kEssen},
               {"chSaisonA", "SaisonaufteilungA", &strSaisonaufteilungA, kSaison}}},
             {"fraArtikel", "Artikel/Zusatzposten", Spalte::Rechts,
              {{"chArtikelBemA", "Artikel_BemerkungA", &strArtikel_BemerkungA, kArtikelBem},
               {"chDatumZusatzpostenA", "DatumZusatzpostenA", &strDatumZusatzpostenA, kDatum}}},
         }},
        {4,
         {
             {"fraGast", "Daten des Gastes", Spalte::Breit,
              {{"chMitGästezahlB", "MitGästezahlB", &strMitGästezahlB, kGästezahl},
               {"chGastnameB", "GastnameB", &strGastnameB, kGastname}}},
             {"fraZimmer", "Daten des Zimmers", Spalte::Links,
              {{"chBlockBezB", "BlockbezB", &strBlockbezB, kBlockbez},
               {"chZimmernummerB", "TextZimmerNummerB", &strTextZimmerNummerB, kZimmernummer},
               {"ChBemerkungstextB", "ZimmerbemerkungB", &strZimmerbemerkungB, kBemerkung},
               {"chZwischensummeB", "ZwischenB", &strZwischenB, kZwischensumme}}},
             {"fraMwSt", "MwSt", Spalte::Links, {{"chMwStB", "Keine_MWSTB", &strKeine_MWSTB, kMwSt}}},
             {"fraSonstiges", "Sonstiges", Spalte::Rechts,
              {{"chSaisonB", "SaisonaufteilungB", &strSaisonaufteilungB, kSaison},
               {"chEssenB", "TextMitFrühstückB", &strTextMitFrühstückB, kEssen}}},
             {"fraArtikel", "Artikel/Zusatzposten", Spalte::Rechts,
              {{"chArtikelBemB", "Artikel_BemerkungB", &strArtikel_BemerkungB, kArtikelBem},
               {"chDatumZusatzpostenB", "DatumZusatzpostenB", &strDatumZusatzpostenB, kDatum}}},
             {"fraZahlungen", "Zahlungen", Spalte::Rechts, {{"chZahlungB", "ZahlungB", &strZahlungB, kZahlung}}},
         }},
        {5,
         {
             {"fraGast", "Daten des Gastes", Spalte::Breit,
              {{"chMitGästezahlR", "MitGästezahlR", &strMitGästezahlR, kGästezahl},
               {"chGastnameR", "GastnameR", &strGastnameR, kGastname}}},
             {"fraZimmer", "Daten des Zimmers", Spalte::Links,
              {{"chBlockBezR", "BlockbezR", &strBlockbezR, kBlockbez},
               {"chZimmernummerR", "TextZimmerNummerR", &strTextZimmerNummerR, kZimmernummer},
               {"ChBemerkungstextR", "ZimmerbemerkungR", &strZimmerbemerkungR, kBemerkung},
               {"chZwischensummeR", "ZwischenR", &strZwischenR, kZwischensumme}}},
             {"fraZahlungen", "vorhandene Zahlungen", Spalte::Links,
              {{"chZahlungR", "ZahlungR", &strZahlungR, kZahlung}}},
             {"fraSonstiges", "Sonstiges", Spalte::Rechts,
              {{"chSaisonR", "SaisonaufteilungR", &strSaisonaufteilungR, kSaison},
               {"chEssenR", "TextMitFrühstückR", &strTextMitFrühstückR, kEssen}}},
             {"fraArtikel", "Artikel/Zusatzposten", Spalte::Rechts,
              {{"chArtikelBemR", "Artikel_BemerkungR", &strArtikel_BemerkungR, kArtikelBem},
               {"chDatumZusatzpostenR", "DatumZusatzpostenR", &strDatumZusatzpostenR, kDatum}}},
             // Below the right column: the frame "Zahlungsziele" with the
             // deposit box.
         }},
    };
    return seiten;
}

// Measures of the tabs in twips.
constexpr qint32 kRand = 120;
constexpr qint32 kBreite = 9720;
constexpr qint32 kSpalte = 4800;
constexpr qint32 kAbstand = 120;
constexpr qint32 kKopf = 300;
constexpr qint32 kSchritt = 300;
constexpr qint32 kKästchenHöhe = 255;

QCheckBox *kästchen(const frmRenummer &fenster, const char *name)
{
    return fenster.findChild<QCheckBox *>(QString::fromUtf8(name));
}

} // namespace

void DruckoptionenSeitenAufbauen(frmRenummer &fenster)
{
    using K = plat::ControlKind;
    for (const Tabseite &seite : Seiten()) {
        QWidget *page = fenster.Seite(seite.Tab);
        QList<plat::ControlSpec> specs;
        qint32 obenLinks = kRand, obenRechts = kRand;
        int tabIndex = 0;
        for (const Rahmen &rahmen : seite.Frames) {
            const qint32 oben = rahmen.Ort == Spalte::Breit    ? std::max(obenLinks, obenRechts)
                                : rahmen.Ort == Spalte::Rechts ? obenRechts
                                                               : obenLinks;
            const qint32 links = rahmen.Ort == Spalte::Rechts ? kRand + kSpalte + kAbstand : kRand;
            const qint32 breite = rahmen.Ort == Spalte::Breit ? kBreite : kSpalte;
            const qint32 höhe = kKopf + qint32(rahmen.Boxen.size()) * kSchritt + 60;
            specs.append({QString::fromUtf8(rahmen.Name), K::Frame, QString::fromUtf8(rahmen.Beschriftung),
                          {links, oben, breite, höhe}});
            qint32 y = kKopf;
            for (const Kästchen &k : rahmen.Boxen) {
                specs.append({QString::fromUtf8(k.Name), K::CheckBox, QString::fromUtf8(k.Beschriftung),
                              {120, y, breite - 240, kKästchenHöhe}, tabIndex++, QString(),
                              QString::fromUtf8(rahmen.Name)});
                y += kSchritt;
            }
            const qint32 unten = oben + höhe + kAbstand;
            if (rahmen.Ort != Spalte::Rechts)
                obenLinks = unten;
            if (rahmen.Ort != Spalte::Links)
                obenRechts = unten;
        }
        plat::buildForm(page, specs);
        plat::setHelpLine(page, fenster.lbHilfe(), QString());

        for (const Rahmen &rahmen : seite.Frames) {
            for (const Kästchen &k : rahmen.Boxen) {
                QCheckBox *box = kästchen(fenster, k.Name);
                plat::onClick(box, [&fenster, box, k] {
                    if (fenster.WirdGeladen())
                        return;
                    const int wert = plat::checkValue(box);
                    ParameterJaNeinSpeichern(QString::fromUtf8(k.Satz), short(wert));
                    *k.Wert = wert == 1 ? QStringLiteral("Ja") : QStringLiteral("Nein");
                });
            }
        }
    }
}

void DruckoptionenSeitenLaden(frmRenummer &fenster)
{
    for (const Tabseite &seite : Seiten())
        for (const Rahmen &rahmen : seite.Frames)
            for (const Kästchen &k : rahmen.Boxen)
                plat::setCheckValue(kästchen(fenster, k.Name), *k.Wert == QLatin1String("Ja") ? 1 : 0);
}

} // namespace stavenor
