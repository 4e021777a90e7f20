// The copy of a page taken when it is entered, and putting it back when the
// user declines to save the page's changes. Neither writes to the database;
// a control that cannot be read or written is passed over without a message.
#include "main/settings/frmparameter.h"

#include "main/settings/seitenkopie.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QVariant>

namespace stavenor {

namespace {

// Runs one control's step; a failure goes on with the next control.
template <typename F> void schritt(F &&tun)
{
    try {
        tun();
    } catch (const plat::VbError &) {
    }
}

// The page-2 fields in the order of the copy.
const std::array<const char *, 12> kTextfelder{"fldAbsender1", "fldAbsender2",    "fldAbsender3", "fldAbsender4",
                                               "fldAbsender5", "txtSteuernummer", "fldPLZ",       "fldTelefon",
                                               "fldFax",       "fldEmail",        "fldInternet",  "fldBrieftext"};

} // namespace

QWidget *frmParameter::kopieFeld(const char *name, int index) const
{
    QWidget *w = form_.control(QString::fromUtf8(name), index);
    if (!w)
        throw plat::VbError(plat::err::InvalidProcedureCall);
    return w;
}

void frmParameter::SeiteMerken(int seite)
{
    Seitenkopie &k = *kopie_;
    auto text = [this](const char *name, int index = -1) { return plat::text(kopieFeld(name, index)); };
    auto ganz = [&](qint16 &m, const char *name) {
        schritt([&] { m = qint16(plat::CInt(QVariant(text(name)))); });
    };
    auto lang = [&](qint32 &m, const char *name) { schritt([&] { m = plat::CLng(QVariant(text(name))); }); };
    auto kommazahl = [&](double &m, const char *name) { schritt([&] { m = plat::CDbl(QVariant(text(name))); }); };
    auto wort = [&](QString &m, const char *name) { schritt([&] { m = text(name); }); };
    auto farbe = [&](qint32 &m, const char *name) { schritt([&] { m = plat::backColor(kopieFeld(name)); }); };
    auto gewählt = [&](bool &m, const char *name, int index) {
        schritt([&] { m = plat::checkValue(kopieFeld(name, index)) != 0; });
    };
    switch (seite) {
    case Anzeige: {
        Seitenkopie::Anzeige &a = k.anzeige;
        ganz(a.fldAnzZimmer, "fldAnzZimmer");
        ganz(a.txtDarstellen, "txtDarstellen");
        ganz(a.cboHöhe, "cboHöhe");
        wort(a.cboWochentag, "cboWochentag");
        wort(a.txtWährung, "txtWährung");
        kommazahl(a.txtMWST, "txtMWST");
        ganz(a.cboTage, "cboTage");
        ganz(a.txtWäsche1, "txtWäsche1");
        ganz(a.txtWäsche2, "txtWäsche2");
        wort(a.txtWaesche1_Bez, "txtWaesche1_Bez");
        wort(a.txtWaesche2_Bez, "txtWaesche2_Bez");
        gewählt(a.chFrühstück, "chFrühstück", -1);
        gewählt(a.chVerpflegung, "chVerpflegung", -1);
        schritt([&] { a.chMittag = QString::number(plat::checkValue(kopieFeld("chMittag"))); });
        schritt([&] { a.chAbend = QString::number(plat::checkValue(kopieFeld("chAbend"))); });
        gewählt(a.opMausNull, "opMaus", 0);
        gewählt(a.opZahlungNull, "opZahlung", 0);
        ganz(a.txtErsterTag, "txtErsterTag");
        break;
    }
    case Farben:
        for (int i = 0; i < 11; ++i) {
            schritt([&] { k.farben.farbe[size_t(i)] = plat::backColor(kopieFeld("fldColor", i)); });
            schritt([&] { k.farben.feldGezeigt[size_t(i)] = !kopieFeld("fldColor", i)->isHidden(); });
        }
        for (int i = 0; i < 9; ++i) {
            schritt([&] { k.farben.beschriftung[size_t(i)] = text("optBelArt", i); });
            schritt([&] { k.farben.optionGezeigt[size_t(i)] = !kopieFeld("optBelArt", i)->isHidden(); });
        }
        break;
    case Texte:
        for (size_t i = 0; i < kTextfelder.size(); ++i)
            wort(k.texte.text[i], kTextfelder[i]);
        ganz(k.texte.fldDruckAnzahl, "fldDruckAnzahl");
        gewählt(k.texte.optAbsenderNull, "optAbsender", 0);
        break;
    case Bezeichnungen: {
        Seitenkopie::Bezeichnungen &b = k.bezeichnungen;
        ganz(b.cboPosition, "cboPosition");
        wort(b.txtAlteZimmernummer, "txtAlteZimmernummer");
        wort(b.txtNeueZimmer, "txtNeueZimmer");
        wort(b.txtBemerkungen, "txtBemerkungen");
        kommazahl(b.txtPreis, "txtPreis");
        ganz(b.txtAnzahlG, "txtAnzahlG");
        schritt([&] { b.opRaucher = plat::checkValue(kopieFeld("opRaucher", 2)) != 0 ? 2 : 1; });
        wort(b.txtBlockKat, "txtBlockKat");
        wort(b.cboSpalte1, "cboSpalte1");
        wort(b.cboSpalte2, "cboSpalte2");
        lang(b.cboSpalte1ID, "cboSpalte1ID");
        lang(b.CboSpalte2ID, "CboSpalte2ID");
        farbe(b.txtFarbe1TEST, "txtFarbe1TEST");
        farbe(b.txtFarbe2TEST, "txtFarbe2TEST");
        break;
    }
    case Zusatzspalten: {
        Seitenkopie::Zusatzspalten &z = k.zusatzspalten;
        farbe(z.fldColorZusatz, "fldColorZusatz");
        wort(z.txtBeschriftung, "txtBeschriftung");
        wort(z.cboSpalten, "cboSpalten");
        wort(z.txtBedeutung, "txtBedeutung");
        lang(z.txtID, "txtID");
        break;
    }
    default:
        break;
    }
}

void frmParameter::SeiteZurücksetzen(int seite)
{
    const Seitenkopie &k = *kopie_;
    auto text = [&](const char *name, const QString &t, int index = -1) {
        schritt([&] { plat::setText(kopieFeld(name, index), t); });
    };
    auto zahl = [&](const char *name, qint32 wert) { text(name, QString::number(wert)); };
    auto haken = [&](const char *name, int wert, int index = -1) {
        schritt([&] { plat::setCheckValue(kopieFeld(name, index), wert); });
    };
    auto farbe = [&](const char *name, qint32 wert, int index = -1) {
        schritt([&] { plat::setBackColor(kopieFeld(name, index), wert); });
    };
    switch (seite) {
    case Anzeige: {
        const Seitenkopie::Anzeige &a = k.anzeige;
        zahl("fldAnzZimmer", a.fldAnzZimmer);
        zahl("txtDarstellen", a.txtDarstellen);
        zahl("cboHöhe", a.cboHöhe);
        text("cboWochentag", a.cboWochentag);
        text("txtWährung", a.txtWährung);
        text("txtMWST", plat::CStr(a.txtMWST));
        zahl("cboTage", a.cboTage);
        zahl("txtWäsche1", a.txtWäsche1);
        zahl("txtWäsche2", a.txtWäsche2);
        text("txtWaesche1_Bez", a.txtWaesche1_Bez);
        text("txtWaesche2_Bez", a.txtWaesche2_Bez);
        haken("chMittag", int(plat::Val(a.chMittag)));
        haken("chAbend", int(plat::Val(a.chAbend)));
        haken("chVerpflegung", a.chVerpflegung ? 1 : 0);
        haken("opMaus", 1, a.opMausNull ? 0 : 1);
        haken("opZahlung", 1, a.opZahlungNull ? 0 : 1);
        zahl("txtErsterTag", a.txtErsterTag);
        haken("chFrühstück", a.chFrühstück ? 1 : 0);
        break;
    }
    case Farben:
        for (int i = 0; i < 11; ++i)
            farbe("fldColor", k.farben.farbe[size_t(i)], i);
        for (int i = 0; i < 11; ++i)
            schritt([&] { kopieFeld("fldColor", i)->setVisible(k.farben.feldGezeigt[size_t(i)]); });
        for (int i = 0; i < 9; ++i)
            text("optBelArt", k.farben.beschriftung[size_t(i)], i);
        for (int i = 0; i < 9; ++i)
            schritt([&] {
                const bool gezeigt = k.farben.optionGezeigt[size_t(i)];
                kopieFeld("optBelArt", i)->setVisible(gezeigt);
                kopieFeld("cmdFarbeEinstellen", i)->setVisible(gezeigt);
            });
        schritt([&] { belArtWählen(0); });
        break;
    case Texte: {
        const auto &t = k.texte.text;
        for (size_t i = 0; i < 4; ++i)
            text(kTextfelder[i], t[i]);
        text("txtSteuernummer", t[5]);
        zahl("fldDruckAnzahl", k.texte.fldDruckAnzahl);
        text("fldAbsender5", t[4]);
        for (size_t i = 6; i < kTextfelder.size(); ++i)
            text(kTextfelder[i], t[i]);
        haken("optAbsender", 1, k.texte.optAbsenderNull ? 0 : 1);
        break;
    }
    case Bezeichnungen: {
        const Seitenkopie::Bezeichnungen &b = k.bezeichnungen;
        // The position first: it shows that room, whose fields the copy
        // then overwrites.
        schritt([&] {
            positionSetzen(b.cboPosition);
            subZimmerAnzeigen();
        });
        text("txtAlteZimmernummer", b.txtAlteZimmernummer);
        text("txtNeueZimmer", b.txtNeueZimmer);
        zahl("txtAnzahlG", b.txtAnzahlG);
        haken("opRaucher", 1, b.opRaucher == 2 ? 2 : 1);
        text("txtPreis", plat::CStr(b.txtPreis));
        text("txtBemerkungen", b.txtBemerkungen);
        text("txtBlockKat", b.txtBlockKat);
        text("cboSpalte1", b.cboSpalte1);
        text("cboSpalte2", b.cboSpalte2);
        zahl("cboSpalte1ID", b.cboSpalte1ID);
        zahl("CboSpalte2ID", b.CboSpalte2ID);
        farbe("txtFarbe1TEST", b.txtFarbe1TEST);
        farbe("txtFarbe2TEST", b.txtFarbe2TEST);
        break;
    }
    case Zusatzspalten: {
        const Seitenkopie::Zusatzspalten &z = k.zusatzspalten;
        farbe("fldColorZusatz", z.fldColorZusatz);
        text("txtBeschriftung", z.txtBeschriftung);
        text("cboSpalten", z.cboSpalten);
        text("txtBedeutung", z.txtBedeutung);
        zahl("txtID", z.txtID);
        break;
    }
    default:
        break;
    }
}

} // namespace stavenor
