// The main program's side of the address usage marks and the question
// whether an address may be deleted. Each installation of the main program
// owns one slot of the marks: installation 0 BenutztVon1 / Herkunft1,
// installation 1 BenutztVon3 / Herkunft3, installation 2 BenutztVon4 /
// Herkunft4; the value of a mark is the program title FensterTitel. The
// slots 2 and 5 of the other programs are never touched. All four work on
// Hauptdatenbank for the installation Installationsnummer.
#pragma once

#include <QtGlobal>

namespace stavenor {

// benutzt true (a reservation was saved for the guest): the installation's
// use mark becomes FensterTitel, and its origin mark too while it is empty.
// benutzt false (a reservation was deleted): the use mark is emptied, unless
// the address is still the guest of some reservation. A failure (no address
// with that ID among them) is shown with the standard error message; nothing
// is written then.
void AdresseBenutztVon(qint32 adressId, bool benutzt);

// Empties the installation's use mark on every address that no reservation
// names as guest (an invoice address alone does not count). A failure is
// shown with the standard error message; nothing is changed then.
void AdressenOhneBelegung();

// True when some reservation (waiting ones included) has the address as
// guest. A failure is shown with the standard error message and gives false.
bool GastHatBelegungen(qint32 adressId);

// True when no table refers to the address: not the guest or the invoice
// address of a reservation, not the recipient of a document, neither side of
// an address link, not the address of an item, not a further guest. A
// failure is shown in a plain message box (no icon, title FensterTitel) and
// gives false, so that the address is not deleted.
bool AdresseFrei(qint32 adressId);

// The guest panel's deletion (F2): in one write transaction, the test of
// AdresseFrei and, when nothing refers to the address, the deletion of its
// row of Address. True when it was deleted. False when something refers to
// it (nothing is deleted, no message), or after a failure, which is shown as
// AdresseFrei shows it (nothing is deleted then either).
bool AdresseLöschen(qint32 adressId);

} // namespace stavenor
