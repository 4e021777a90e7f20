// The procedures of other parts of Stavenor that the settings loader calls:
// the link test and the colour shift, and the readers of document options,
// search fields, further-documents entries and articles and the VAT object.
#include "main/startup/artikelliste.h"
#include "main/startup/clspfade.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/installation.h"
#include "main/startup/loaderdienste.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbrt.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace stavenor {

namespace {

class ProgrammServices : public LoaderServices {
public:
    bool VerknüpfungTesten() override
    {
        try {
            plat::db::Database lokal = plat::db::Database::open(
                plat::files::joinPath(plat::programFolder(), DateiLokal), plat::db::passwordConnect());
            plat::db::Recordset rs = lokal.openRecordset(QStringLiteral(
                "SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tbZimmernummern.NeueNummer"
                " FROM tblBelegung INNER JOIN tbZimmernummern"
                " ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer"));
            rs.close();
            lokal.close();
            return true;
        } catch (const plat::VbError &) {
            return false;
        }
    }

    qint32 FarbeVerschieben(qint32 farbe, int betrag) override
    {
        // The parts as the six-digit hexadecimal form "BBGGRR" gives them.
        const quint32 wert = quint32(farbe) & 0xFFFFFFu;
        auto teil = [&](int verschiebung) {
            const long summe = long((wert >> verschiebung) & 0xFFu) + betrag;
            if (summe > 32767)
                throw plat::VbError(plat::err::Overflow);
            if (summe < 0)
                throw plat::VbError(plat::err::InvalidProcedureCall);
            return qint32(std::min(summe, 255L));
        };
        return teil(0) + 256 * teil(8) + 65536 * teil(16);
    }

    void DokumentOptionenEinlesen() override { stavenor::DokumentOptionenEinlesen(); }
    void SuchfelderEinlesen() override { stavenor::SuchfelderEinlesen(); }
    void Pfadfinden() override { objPfade.Pfadfinden(); }
    void ArtikelListeEinlesen() override { stavenor::ArtikelListeEinlesen(); }

    QString AktuelleMwStErmitteln(bool HeutigesDatum, const QString &SDatum) override
    {
        return objMwSt().AktuelleMwStErmitteln(HeutigesDatum, SDatum);
    }
};

} // namespace

LoaderServices &programmServices()
{
    static ProgrammServices dienste;
    return dienste;
}

} // namespace stavenor
