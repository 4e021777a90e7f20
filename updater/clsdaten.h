// The updater's data class: the data migrations that the schema steps call
// between them (the VAT standard mark, the meal marks, the smoker marks) and
// the four operations of the address data preparation that the update run
// calls on the front end.
//
// Every public operation traps its own failures: it shows the error's
// description in a message box (OK, no title of its own), writes the log
// entry "    Fehler ......................." and the entry of the operation
// given below, raises ErfolgLos of the schema class, and returns normally.
// It ends at its first failing statement; what it wrote before stays.
#pragma once

#include "data/clstabfelder.h"
#include "data/schemaschritte.h"
#include "platform/db/database.h"

#include <QString>

namespace feltrix {

struct Fehler;

class clsDaten : public data::SchemaMigrationen {
public:
    // `tf` (the run's schema class: paths, log, ErfolgLos) must outlive the object.
    explicit clsDaten(data::clsTabFelder &tf);

    // Marks the VAT key of the rate that the settings row "MWST" of that file
    // names in F1 (a German number text: "16", "7,5") as a standard rate, then
    // the key of its successor's rate, and so on until a rate has no key, its
    // key no successor with a rate, the successor has the same rate or a rate
    // met before (a cycle). Of several keys with one rate the one with the
    // lowest IDSteuerschluessel is marked. No row "MWST", an empty F1 or a
    // rate of 0 or less marks nothing; a text that is no number fails.
    // Log entry on failure: "    Der Standard-Steuersatz konnte nicht gesetzt
    // werden." followed by a line with the path.
    void StandardMwstSetzen(const QString &Datenbank) override;

    // On the front end: empty (Null) istVerpflegung and istStandard of the
    // articles and VerpflegungAusweisen of the reservations become 0.
    // Log entry on failure: "    Die leeren Verpflegungsangaben konnten nicht
    // auf 0 gesetzt werden."
    void VerpflegungSetzen() override;

    // Empty smoker marks (Address.Raucher) become 0: on the front end, then on
    // the sample file (not reached after a failure on the front end).
    // Log entry on failure: "    Die leeren Raucherangaben konnten nicht auf 0
    // gesetzt werden." followed by a line with the path of the failing file.
    void Raucher0Setzen() override;

    // The address data preparation (see clsDatenaufbereitung) on `db`, the
    // open front end. Log entries on failure, in this order of operations:
    // "    Die Verweise auf gelöschte übergeordnete Adressen konnten nicht entfernt werden."
    // "    Die übergeordneten Adressen konnten nicht übernommen werden."
    // "    Die Adresskategorien konnten nicht eingerichtet werden."
    // "    Die Anreden konnten nicht eingerichtet werden."
    void ÜberAdresseLöschen(plat::db::Database &db);
    void AdressZuAdressFüllen(plat::db::Database &db);
    void VorhandeneKategorienEinrichten(plat::db::Database &db);
    void VorhandeneAnredenEinrichten(plat::db::Database &db);

private:
    void SteuerschluesselStandardSetzen(plat::db::Database &db, qint32 IDSteuerschluessel);
    // The trap: message, log entries, ErfolgLos.
    void fehlschlag(const Fehler &fehler, const QString &eintrag);

    data::clsTabFelder &tf_;
};

} // namespace feltrix
