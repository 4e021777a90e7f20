// The merge data of the reservation documents and their run: the offer
// (angeb.doc), the confirmation and the registration form (both Best.doc)
// are written into this workstation's working folder
// (plat::ipc::workingFolder, where the templates' binding by name finds
// them) from one reservation, its guest
// address, room, booking type and the house's text blocks, and handed to
// the Word run, which merges, stores and shows the document.
//
// The data file holds two lines in Windows-1252, each ended by CR LF: the 64
// field names the templates refer to, then one record. Values are written in
// the German forms (dates "dd.mm.yyyy", amounts "1.234,50", truth values
// "Wahr"/"Falsch"). Every value goes through the data files' quoting rule,
// so that it is read back exactly; the remark, the room's remark and the two
// payment fields are always in double quotes.
#pragma once

#include <QString>
#include <QVariant>

namespace stavenor {

class DokumentDialog;

// The first line of the data file: the 64 field names joined by ";".
QString ReservierungKopfzeile();

// The meal text (merge field Verpflegung) from the reservation's flags; a
// flag counts only when it is true (Null counts as not set): " mit
// Frühstück", " mit Halbpension" (breakfast and dinner), " mit Vollpension"
// ... or empty. For the registration form every " mit" is removed.
QString Verpflegungstext(const QVariant &Frühstück, const QVariant &Mittag, const QVariant &Abendessen,
                         bool IstAnmeldung);

// The record of a reservation and its short info.
struct ReservierungSatz {
    QString Datensatz; // the 64 values joined by ";"
    QString Kürzel;
};

// The record of the reservation `id`, read from Hauptdatenbank, the
// program-wide document values and the payment days. Throws VbError: 3021
// "Kein aktueller Datensatz." when the reservation, its guest address, its
// room or its booking type is missing; the database's errors.
ReservierungSatz ReservierungDatensatz(qint32 id, bool IstAnmeldung);

// The run of a reservation document, as the reservation dialog's document
// run calls it once the reservation is saved and the extra items are set:
// the sender switch (AbsenderDruckenLesen), the record of the reservation in
// fldID, the data file of the kind written anew (under a temporary name,
// then renamed, so a failure leaves the previous file), then
// DokumentDaten.Kürzel and WordDokumentErstellen with DokumentVorschau and
// the template of the kind ("\Angebot.doc", "\ResBestätigung.doc",
// "\Anmeldung.doc").
// A failure before the file is written shows its description with
// "(<number>/2)" (no icon, FensterTitel), 53 its description alone
// (information icon); then no file is written and no template opened. When
// writing fails with 70 or 75, it is tried once more; a second failure is
// thrown to the caller as VbError.
void DruckenReservierung(DokumentDialog &dialog, bool IstAngebot, bool IstAnmeldung);

} // namespace stavenor
