// The guest panel's window-less rules: reading the address row the panel
// shows, the typing completion's search text and name search, the default of
// the regular-customer box, and the key filters of the address fields. All
// queries run on Hauptdatenbank with every value bound.
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace stavenor {

// The columns of one Address row that the panel shows, with the salutation
// and the country as the look-ups name them.
struct GastAdresse {
    qint32 ID = 0;
    QVariant OwnerID;        // 0 = regular customer
    QVariant FirstName;
    QVariant Straße;         // Address.Address
    QVariant PostalCode;
    QVariant AnredeText;     // Address.Anrede, the salutation typed as text
    QVariant AnredeListe;    // tbAnreden.Anrede, the salutation chosen from the list
    QVariant IDAnrede;
    QVariant CompanyName;
    QVariant IDLand;
    QVariant Country;        // the country stored as text in older rows
    QVariant Länder;         // tbLänder.Länder
    QVariant BemerkAdr;
    QVariant EMAIL;
    QVariant City;
    QVariant Phone;
    QVariant TeleFax;
    QVariant Raucher;

    // The texts the panel shows: a Null column gives "".
    bool Stammkunde() const;                 // OwnerID equals 0
    QString Anrede() const;                  // the list salutation, else the text one
    QString Land() const;                    // Country without IDLand, else Länder
};

// The address with that ID, or nothing when there is no such row. The two
// salutation columns share their name and are read by position. Throws the
// engine's errors.
std::optional<GastAdresse> GastAdresseLesen(qint32 id);

// The first address (by last name, then ID) whose last name begins with the
// typed text, without regard to case; the text is a literal prefix, so
// "*", "%", "?", "#", "[" and "_" in it match only themselves, and an
// apostrophe is an ordinary character. Returns its ID and writes its last
// name into `nachname`; 0 when no last name begins so. Throws the engine's
// errors.
qint32 NachnameSuchen(const QString &suchtext, QString &nachname);

// The default of the regular-customer box for a new address from the
// settings row "Stammkunden": checked when the row is missing or its F1 is
// "Ja", unchecked otherwise. Throws the engine's errors.
bool StammkundeAusEinstellungen();

// The typing completion's search text from the box's text, the caret
// position p and the typed character (by reference: set to 0 when the
// search consumes the key): p = 0 the typed character (the key stays);
// p > 0 the first p characters and the typed one (the key is consumed);
// Backspace with p > 1 the first p - 1 characters (consumed); Backspace
// with p = 1 (or 0) the Backspace character itself (the key stays).
QString SuchtextBilden(const QString &text, int p, int &keyAscii);

// Key filters of the address fields: "'", "~" and ";" are discarded.
int AdresstasteFiltern(int keyAscii);
// The address remark also discards the double quote, and every key,
// Backspace included, once its text holds 255 characters or more.
int AdressbemerkungstasteFiltern(int keyAscii, qsizetype textLänge);

inline constexpr int kAdressbemerkungTastenstopp = 255;

} // namespace stavenor
