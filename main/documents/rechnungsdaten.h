// The merge data of the invoice window's documents (invoice, confirmation,
// offer): Rechn.doc in this workstation's working folder
// (plat::ipc::workingFolder), one line of 40 field names and
// one record, each ended by CR LF, in Windows-1252, read by the templates
// "rechnung.doc", "Bestät.doc" and "VarAngebot.doc" together with the detail
// file ReDetail.doc of the document body.
//
// The record holds the house's sender block (fields 1 to 16), the recipient
// and the document's header (17 to 39) and the own numbers of the
// document's reservations (40). Every value goes through the data files'
// quoting rule (the sender's letter text, the address remark and the invoice
// text without the double quotes their sources put around them), so that it
// is read back exactly. The card number and its validity (22, 23) are merge fields the
// shipped templates do not print.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// The first line of Rechn.doc: the 40 field names joined by ";".
QString RechnungKopfzeile();

// The own numbers (BelegNummer_eigen) of the reservations of document
// `RechnungsNummer`: those of its reservation lines and of the reservations
// of its item lines, in the order of the lines, each once, only the filled
// ones, joined by ", ".
QString BelegnummernDesDokuments(qint32 RechnungsNummer);

// How far the merge data of a document came: ended before the body had
// stored the document's totals (the sender block, the recipient or a read of
// the body failed), the totals stored but the files not written, or
// Rechn.doc and both detail files written.
enum class Belegdaten { OhneBeträge, OhneDatei, Geschrieben };

class cldWordSchnittstelle {
public:
    // Writes Rechn.doc for the stored document `RechnungsNummer`: the sender
    // switch (AbsenderDruckenLesen), the sender block, the recipient
    // (clsADresse::Adressdaten), the body with both detail files
    // (clsRechnungDetail::Reservierungsdetail with `Bestätigung`), then the
    // file, under a temporary name renamed into place. `Angebot` changes
    // nothing. Geschrieben exactly when Rechn.doc and both detail files now
    // hold this document; the caller opens the template only then.
    // Failures as the document runs' trap shows them (DatendateiErstellen):
    // 53 with its description, any other before writing with "(n/2)"; a
    // body that could not write its files ends quietly (it has asked). A
    // second failure to write the file is thrown to the caller.
    Belegdaten DruckenRechnung(bool Bestätigung, bool Angebot, qint32 RechnungsNummer);
};

// Opens the invoice window's template `Vorlage` ("\rechnung.doc",
// "\Bestät.doc", "\VarAngebot.doc", found without regard to case in the
// program folder), merges it with the working folder's Rechn.doc and
// ReDetail.doc, never with a binding of the template, saves the result as
// "recherg" in the working folder and shows it. Throws the engine's VbError (5174 missing, 5151
// damaged, 53/75 for a data file, 4198 when the result cannot be written)
// to the caller, whose trap shows it; nothing is shown then.
void RechnungsvorlageZeigen(const QString &Vorlage);

} // namespace stavenor
