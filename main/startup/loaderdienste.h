// The procedures of other parts of Stavenor that the settings loader calls:
// the link test, the colour shift, the readers of document options, search
// fields, further-documents entries and articles, and the VAT rates of a
// date. The loader reaches them through LoaderServices, so that tests can
// put their own in place; programmServices() gives the program's
// (loaderdienste.cpp).
#pragma once

#include <QString>

namespace stavenor {

class LoaderServices {
public:
    virtual ~LoaderServices() = default;

    // Whether the front end (program folder + DateiLokal, opened with the
    // database password) reaches its data through its links: the test query
    // over tblBelegung and tbZimmernummern opens. Any error gives false
    // without a message.
    virtual bool VerknüpfungTesten() = 0;

    // The colour with its red, green and blue parts each increased by
    // `betrag` and capped at 255. Throws VbError 5 when a part would become
    // negative.
    virtual qint32 FarbeVerschieben(qint32 farbe, int betrag) = 0;

    // Read the document options, the search-field switches of the quick
    // address search, the entries of the further-documents menu and the
    // article list from Hauptdatenbank into their program-wide values.
    virtual void DokumentOptionenEinlesen() = 0;
    virtual void SuchfelderEinlesen() = 0;
    virtual void Pfadfinden() = 0;
    virtual void ArtikelListeEinlesen() = 0;

    // The VAT object's rates valid on the date `SDatum` ("dd.mm.yyyy"): sets
    // AktuellerMwStSatz to the standard rate and returns the keys of the
    // valid rates, highest rate first, joined by Chr(186); when no rate is
    // valid it creates the standard rate first. Errors are shown, not thrown.
    virtual QString AktuelleMwStErmitteln(bool HeutigesDatum, const QString &SDatum) = 0;
};

// The program's services (one instance for the program).
LoaderServices &programmServices();

} // namespace stavenor
