// The address file "adresse.doc": one address as the data source of the
// user's serial letters. Its twelve fields (Name, Vorname, Telefon, Fax,
// Strasse, PLZ, Ort, Land, Bemerkungen, Email, Anrede, Firma) come from the
// Address columns LastName, FirstName, Phone, Tele-Fax, Address, PostalCode,
// City, Country, BemerkAdr, EMAIL, Anrede and CompanyName; a Null gives an
// empty value, and every value goes through the data files' quoting rule
// (plat::word::dataFieldText; the remark always in double quotes, also when
// it is empty). Two forms:
// - one line (the guest panel's save): the header, "~", the twelve values
//   separated by ";", a closing "~";
// - two lines (the export beside a document): the header, then the values.
// The file is Windows-1252 text with CR LF, written under a temporary name
// that then replaces it.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace stavenor {

inline const QString kAdressdateiName = QStringLiteral("adresse.doc");

enum class Adressdateiform { Einzeilig, Zweizeilig };

// The twelve values of the Address row with that ID, in the file's order;
// nothing when there is no such row. Throws the
// engine's errors.
std::optional<QStringList> AdressdateiWerte(qint32 adresseId);

// Writes the file `pfad` in that form from the twelve values. Throws
// VbError 76 when the folder does not exist, 75 when the file cannot be
// written, 70 when it cannot be replaced.
void AdressdateiSchreiben(const QString &pfad, const QStringList &werte, Adressdateiform form);

} // namespace stavenor
