// The reservation dialog's meal frames: the board type from the three meal
// boxes and the list of its meal articles.
#include "common/artkategorie.h"
#include "main/masterdata/frmartikel.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/reservation/preisregeln.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungsrahmen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>

namespace stavenor {

// --- Meals ----------------------------------------------------------------------

Verpflegungsrahmen::Verpflegungsrahmen(ReservierungsFenster &fenster) : f_(fenster)
{
    QWidget *hilfe = c("sspHilfe");
    plat::onClick(c("chFrühstück"), [this] { boxKlick(true); });
    plat::onClick(c("chMittag"), [this] { boxKlick(false); });
    plat::onClick(c("chAbend"), [this] { boxKlick(false); });
    plat::onClick(c("chNichtAnlegen"), [this] { f_.ÄnderungSetzen(QStringLiteral("Ja")); });
    plat::onClick(c("cmdDelete"), [this] { artikelfenster(); });
    plat::onClick(c("cmdRefresh"), [this] { neuLesen(); });
    const struct {
        const char *name;
        QString text;
    } texte[] = {
        {"chFrühstück", QStringLiteral("Wenn hier ein Häkchen gesetzt ist, wird diese Reservierung in der "
                                       "Frühstücksliste berücksichtigt. Unter 'Datei - Einstellungen' können Sie die "
                                       "Vorgabe für neue Reservierungen ändern.")},
        {"chMittag", QStringLiteral("Wenn hier ein Häkchen gesetzt ist, wird diese Reservierung in der Mittagsliste "
                                    "berücksichtigt.")},
        {"chNichtAnlegen", QStringLiteral("Wenn kein Haken gesetzt ist, wird die Verpflegung als Zusatzposten mit "
                                          "gespeichert. Wenn ein Haken gesetzt ist, wird die Verpflegung beim Speichern "
                                          "gelöscht bzw. keine Verpflegung gespeichert.")},
        {"cmdDelete", QStringLiteral("Öffnet die Artikelverwaltung")},
        {"cmdRefresh", QStringLiteral("Liest alle Artikel ein, die als Verpflegung gekennzeichnet sind.")},
    };
    for (const auto &t : texte)
        plat::setHelpLine(c(t.name), hilfe, t.text);
}

QWidget *Verpflegungsrahmen::c(const char *name) const
{
    return RahmenSteuerelement(f_, name);
}

QComboBox *Verpflegungsrahmen::artikel() const
{
    return qobject_cast<QComboBox *>(c("cboArtikel"));
}

bool Verpflegungsrahmen::lädt() const
{
    return f_.LadenAktiv || f_.VonÄnderungGesperrt;
}

bool Verpflegungsrahmen::VerpflegungArtikelLaden(int art)
{
    QComboBox *liste = artikel();
    liste->clear();
    ids_.clear();
    const QString auswahl = QStringLiteral("SELECT IDArtKategorie, ArtKategorie FROM tbArtKategorie WHERE ");
    const QString ordnung = QStringLiteral(" ORDER BY IstStandard DESC, ArtKategorie");
    plat::db::Recordset rs =
        art == 4 ? Hauptdatenbank.openRecordset(auswahl + QStringLiteral("istVerpflegung > 0") + ordnung)
                 : Hauptdatenbank.openRecordset(auswahl + QStringLiteral("istVerpflegung = ?") + ordnung, {art});
    if (rs.eof())
        return false;
    for (int k = 0; !rs.eof(); rs.moveNext(), ++k) {
        ids_ << plat::CLng(rs.value(0));
        liste->addItem(rs.value(1).isNull() ? QString() : rs.value(1).toString(), k);
    }
    plat::setListIndex(liste, 0);
    return true;
}

void Verpflegungsrahmen::VerpflegungArtikelWählen(int art, qint32 artikelId)
{
    try {
        if (!VerpflegungArtikelLaden(art)) {
            plat::msgBox(KeinVerpflegungsartikelText(art), plat::vbOKOnly);
            return;
        }
        if (artikelId == 0)
            return;
        double preis = 0;
        QString name;
        qint32 mwst = 0;
        bool keinDatum = false;
        if (ArtKategorieLesen(Hauptdatenbank, artikelId, preis, name, mwst, keinDatum) == 0)
            return;
        qsizetype stelle = ids_.indexOf(artikelId);
        if (stelle < 0) {
            // An article of another board type: every meal article is listed.
            VerpflegungArtikelLaden(4);
            stelle = ids_.indexOf(artikelId);
        }
        plat::setListIndex(artikel(), stelle < 0 ? 0 : int(stelle));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Verpflegungsrahmen::ArtAnwenden(bool frühstückGeklickt, qint32 artikelId)
{
    const int art = Verpflegungsart(plat::checkValue(c("chFrühstück")) != 0, plat::checkValue(c("chMittag")) != 0,
                                    plat::checkValue(c("chAbend")) != 0, frühstückGeklickt);
    if (art == kArtikellisteLeeren) {
        artikel()->clear();
        ids_.clear();
    } else if (art != kArtikellisteLassen) {
        VerpflegungArtikelWählen(art, artikelId);
    }
}

void Verpflegungsrahmen::Voreinstellen()
{
    const int art = Verpflegungsart(plat::checkValue(c("chFrühstück")) != 0, plat::checkValue(c("chMittag")) != 0,
                                    plat::checkValue(c("chAbend")) != 0, false);
    qint32 artikelId = 0;
    if (art != kArtikellisteLeeren && art != kArtikellisteLassen) {
        const qint32 id = plat::CLng(FührendeZahl(plat::text(c("fldID"))));
        if (id != 0)
            artikelId = VerpflegungArtikelFinden(Hauptdatenbank, id);
    }
    ArtAnwenden(false, artikelId);
}

qint32 Verpflegungsrahmen::GewählterArtikel() const
{
    const int gewählt = artikel()->currentIndex();
    return gewählt >= 0 && gewählt < ids_.size() ? ids_[gewählt] : 0;
}

void Verpflegungsrahmen::boxKlick(bool frühstück)
{
    f_.ÄnderungSetzen(QStringLiteral("Ja"));
    // The loading sets the boxes and then applies the board type once.
    if (lädt())
        return;
    ArtAnwenden(frühstück, 0);
}

void Verpflegungsrahmen::artikelfenster()
{
    try {
        ArtikelID = GewählterArtikel();
        const qint32 vorher = ArtikelID;
        frmArtikelZeigen();
        // Articles added or changed in the window appear; the previous choice
        // stays selected when it still fits.
        ArtAnwenden(false, vorher);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void Verpflegungsrahmen::neuLesen()
{
    try {
        const qint32 id = plat::CLng(FührendeZahl(plat::text(c("fldID"))));
        const qint32 artikelId = id != 0 ? VerpflegungArtikelFinden(Hauptdatenbank, id) : 0;
        VerpflegungArtikelWählen(4, artikelId);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
