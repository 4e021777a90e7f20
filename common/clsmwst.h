// The VAT object: which VAT rates (tbSteuerschluessel) hold on a date, which
// of them is the standard rate on a date, which rate replaces a stored rate
// on another date (the successor chain), whether a rate is in use, and the
// highest key. It also makes sure an empty rate table gets the default
// standard rate of 16 percent.
//
// A rate is valid on day D when its GUeltigseit is empty or not after D and
// its GUeltigBis is empty or not before D (the last day counts). A standard
// rate is the standard on every day before its StandardGueltigBis; an empty
// StandardGueltigBis marks the current standard rate.
//
// The object works on the database variable it was given (whichever file that
// variable holds at the time of each call). Date texts from callers are read
// by the German date rule (plat::CDate: VbError 13 for a text that is no date)
// and bound as dates. Only AktuelleMwStErmitteln traps errors; the other
// operations let database errors reach the caller.
#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// The percentage of the standard rate valid on the date of the last
// AktuelleMwStErmitteln that found one; 0 at program start.
inline double AktuellerMwStSatz = 0;

// The separator of the key list of AktuelleMwStErmitteln: the character of
// code 186 of the Windows code page ("º"); callers turn it into ",".
inline const QChar MwStTrenner = QChar(0x00BA);

class clsMWST {
public:
    explicit clsMWST(plat::db::Database &db);

    // The percentage found by the last GueltigerMwstSatzFinden; Null when that
    // search found no valid rate.
    QVariant GueltSteuerSatz;

    // The keys of the rates valid on SDatum, highest percentage first, joined
    // by MwStTrenner; sets AktuellerMwStSatz to the standard rate among them.
    // An empty table first gets the default rate (MwStAnlegen). When rates
    // exist but none is valid on the date, nothing is inserted: the user is
    // told to set the rates up, the text is empty and AktuellerMwStSatz keeps
    // its value. HeutigesDatum does not change the result. Errors are shown
    // in a plain box (the application's title) and give the text built so far.
    QString AktuelleMwStErmitteln(bool HeutigesDatum, const QString &SDatum);

    // True when the standard rate on dDatum is IdMwst. Among the standard
    // rates that are still standard on dDatum, the one with the earliest
    // StandardGueltigBis after the date is the standard then; the current one
    // (empty StandardGueltigBis) only when no former one qualifies. Writes the
    // winner's percentage and key to dblSteuers and AktuellID whenever there
    // is one, also when the answer is false.
    bool StandardGueltig(qint32 IdMwst, const QDateTime &dDatum, double &dblSteuers, qint32 &AktuellID);

    // Inserts the default rate: 19 percent, standard, without dates.
    void MwStAnlegen();

    // True when an item refers to the rate or a rate names it as successor.
    bool MWSTInGebrauch(qint32 IdSteuer);

    // The highest key; -1 for an empty table.
    qint32 LetzteNummer();

    // The key and the percentage that StandardGueltig delivers for the first
    // (highest) standard rate valid on SDatum; 0 when no standard rate is valid
    // then or none qualifies.
    qint32 IDMwSTStandardVonDatum(const QString &SDatum);
    double MwSTSSatztandardVonDatum(const QString &SDatum);

    // Follows the successor chain from the rate IDSteuerschluessel (forward
    // past a rate's GUeltigBis, back to its predecessor before its
    // GUeltigseit) to the rate valid on SDatum: true with its key in IdErgebnis
    // and its percentage in GueltSteuerSatz. False with IdErgebnis -1 and
    // GueltSteuerSatz Null when the chain ends without one or would visit a
    // rate a second time (a cycle, or a date between a rate and its
    // successor); false with both untouched when the rate does not exist.
    bool GueltigerMwstSatzFinden(const QVariant &IDSteuerschluessel, const QString &SDatum, qint32 &IdErgebnis);

private:
    // The key of the first rate whose successor is `id`; Null when none.
    QVariant VorgaengerFinden(const QVariant &id);
    // The standard rate on the date as StandardGueltig delivers it, for the
    // first standard rate valid on the date (false when there is none).
    bool standardVonDatum(const QString &SDatum, double &satz, qint32 &id);

    plat::db::Database &db_;
};
