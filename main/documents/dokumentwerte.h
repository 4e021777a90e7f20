// The program-wide values of the reservation documents: the record that
// hands the short info to the Word run, the name of the last stored document,
// the preview flag, the currency of the run and the sender switch.
#pragma once

#include <QString>

namespace stavenor {

// The document record the reservation Word run fills; only the short info is
// read (it names the stored document).
struct DokumentDatenSatz {
    QString Kürzel;
};
inline DokumentDatenSatz DokumentDaten;

// The short info of the last document WordDokumentSpeichern stored; empty
// when the program starts.
inline QString LetzterDokumentname;

// The preview flag of the reservation documents: the print buttons set it,
// nothing clears it; written into the merge field Vorschau.
inline bool DokumentVorschau = false;

// The currency text of the document run (merge field Waehrung).
inline QString DokumentWährung;

// Whether the documents print the house's sender: set from the workstation's
// setting 'mitAdresse' just before merge data are written (AbsenderDruckenLesen).
inline bool AbsenderDrucken = false;

} // namespace stavenor
