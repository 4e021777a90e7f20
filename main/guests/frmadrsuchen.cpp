// The window "Adressen suchen".
#include "main/guests/frmadrsuchen.h"

#include "main/guests/adresssuche.h"
#include "main/startup/adressprogramm.h"
#include "main/startup/clsspalten.h"
#include "main/startup/dokumentoptionen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/heute.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

namespace {

const QString kFenster = QStringLiteral("frmAdrSuchen");

// The field boxes in the order of the statement, with their settings rows
// and program-wide flags.
struct Feldbox {
    const char *box;
    const char *satz;
    int *flagge;
};
const Feldbox kFelder[] = {
    {"chNachname", "Such_Nachname", &SucheNachname},
    {"chVorname", "Such_Vorname", &SucheVorname},
    {"chStrasse", "Such_Strasse", &SucheStrasse},
    {"chOrt", "Such_Ort", &SucheOrt},
};

} // namespace

AdrSuchenFenster::AdrSuchenFenster(QString &strSuchwort, ReservierungZeigen reservierung, QWidget *parent)
    : QDialog(parent), strSuchwort_(strSuchwort), reservierung_(std::move(reservierung))
{
    aufbauen();
    try {
        for (const Feldbox &f : kFelder)
            plat::setCheckValue(form_.control(QString::fromUtf8(f.box)), *f.flagge != 0 ? 1 : 0);
        if (SucheNachname == 0 && SucheVorname == 0 && SucheStrasse == 0 && SucheOrt == 0) {
            plat::setCheckValue(form_.control(QStringLiteral("chNachname")), 1);
            SucheNachname = 1;
            ParameterJaNeinSpeichern(QStringLiteral("Such_Nachname"), 1);
        }
        daten_->setDatabase(&Hauptdatenbank);
        gitter_->setFixedCols(0);
        gitter_->setCols(5);
        gitter_->setFormatString(QStringLiteral("<|<Nachname|<Vorname|<Straße|<Ort"));
        gitter_->setColWidth(0, 0);
        auto *suchwort = qobject_cast<QLineEdit *>(form_.control(QStringLiteral("txtSuchwort")));
        plat::setText(suchwort, strSuchwort_);
        suchwort->setCursorPosition(int(suchwort->text().size()));
        suchwort->deselect();
        if (strSuchwort_.isEmpty())
            AdressenSuchen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

AdrSuchenFenster::~AdrSuchenFenster() = default;

void AdrSuchenFenster::aufbauen()
{
    using K = plat::ControlKind;
    setObjectName(kFenster);
    setWindowTitle(QStringLiteral("Adressen suchen"));
    form_ = plat::buildForm(
        this, {
                  {"lbIbnfo", K::Label, "Suchwort", {120, 120, 1200, 255}},
                  {"txtSuchwort", K::TextBox, "", {120, 420, 2700, 315}, 0},
                  {"Frame2", K::Frame, "Suchen in folgenden Feldern", {2940, 60, 4900, 720}},
                  {"chNachname", K::CheckBox, "Nachname", {100, 330, 1300, 255}, 1, "", "Frame2"},
                  {"chVorname", K::CheckBox, "Vorname", {1420, 330, 1250, 255}, 2, "", "Frame2"},
                  {"chStrasse", K::CheckBox, "Straße", {2690, 330, 1100, 255}, 3, "", "Frame2"},
                  {"chOrt", K::CheckBox, "Ort", {3810, 330, 900, 255}, 4, "", "Frame2"},
                  {"cmdVorgabe", K::CommandButton, "&als &Vorgabe speichern", {7960, 300, 2320, 420}, 5},
                  {"txtIDadresse", K::TextBox, "0", {120, 4620, 900, 315}, -1, "", "", -1, false},
                  {"cmdResOeffnen", K::CommandButton, "&Reservierung öffnen", {120, 4620, 2100, 420}, 7},
                  {"cmdNeueRes", K::CommandButton, "&Neue Reservierung", {2300, 4620, 2100, 420}, 8},
                  {"cmdUebersicht", K::CommandButton, "&Adressübersicht", {4480, 4620, 2100, 420}, 9},
                  {"cmdVErwaltung", K::CommandButton, "Vovizu&verwaltung", {6660, 4620, 2200, 420}, 10},
                  {"Command1", K::PictureButton, "", {9845, 4620, 435, 375}, 11},
                  {"sspHilfe", K::Label, "", {120, 5160, 10160, 480}},
              });
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 10400, 5760});
    gitter_ = new plat::FlexGrid(this);
    gitter_->setObjectName(QStringLiteral("ctrFlexAdresse"));
    plat::setTwipsRect(gitter_, {120, 900, 10160, 3600});
    QWidget::setTabOrder(form_.control(QStringLiteral("cmdVorgabe")), gitter_);
    QWidget::setTabOrder(gitter_, form_.control(QStringLiteral("cmdResOeffnen")));
    daten_ = std::make_unique<plat::FlexGridData>(*gitter_);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    auto *schliessen = qobject_cast<QToolButton *>(form_.control(QStringLiteral("Command1")));
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    QWidget *hilfe = form_.control(QStringLiteral("sspHilfe"));
    plat::setWindowSurface(this, hilfe);
    const struct {
        const char *name;
        const char *text;
    } hilfetexte[] = {
        {"chNachname", "Sucht im Feld Nachname der Adressen nach den ersten Buchstaben."},
        {"chVorname", "Sucht im Feld Vorname der Adressen nach den ersten Buchstaben."},
        {"chStrasse", "Sucht im Feld Straße der Adressen nach den ersten Buchstaben."},
        {"chOrt", "Sucht im Feld Ort der Adressen nach den ersten Buchstaben."},
        {"cmdResOeffnen", "Sucht nach Reservierungen (Heute + - 1 Monat ), öffnet bei Eindeutigkeit die "
                          "Reservierung, sonst die Adressübersicht."},
        {"cmdVorgabe", "Speichert die gewählten Einstellgungen auf der linken Seite. Das Formular öffnet sich dann "
                       "wie jetzt eingestellt."},
        {"txtSuchwort", "Geben Sie die Anfangsbuchstaben des Suchwortes ein. Öffnen der Reservierung mit der "
                        "Eingabetaste."},
    };
    for (const auto &h : hilfetexte)
        plat::setHelpLine(form_.control(QString::fromUtf8(h.name)), hilfe, QString::fromUtf8(h.text));
    plat::setHelpLine(gitter_, hilfe,
                      QStringLiteral("Suchergebnisse in den Adressen für das oben gewählte Suchwort. Die Suche "
                                     "beginnt ab dem zweiten Buchstaben."));

    QWidget *suchwort = form_.control(QStringLiteral("txtSuchwort"));
    plat::onChange(suchwort, [this] {
        try {
            AdressenSuchen();
        } catch (const plat::VbError &e) {
            FehlerMelden(e);
        }
    });
    const auto eingabe = [this](int &taste, int) {
        if (taste != 13)
            return;
        taste = 0;
        if (form_.control(QStringLiteral("cmdResOeffnen"))->isEnabled())
            cmdResOeffnen_Click();
    };
    plat::onKeyDown(suchwort, eingabe);
    QObject::connect(gitter_, &plat::FlexGrid::KeyDown, this, [eingabe](int &taste, int shift) { eingabe(taste, shift); });
    QObject::connect(gitter_, &plat::FlexGrid::SelChange, this, [this] { auswahlGefolgt(); });
    QObject::connect(gitter_, &plat::FlexGrid::RowColChange, this, [this] { auswahlGefolgt(); });
    plat::onChange(form_.control(QStringLiteral("txtIDadresse")), [this] {
        form_.control(QStringLiteral("cmdResOeffnen"))->setEnabled(adresse() != 0);
    });
    form_.control(QStringLiteral("cmdResOeffnen"))->setEnabled(false);

    const struct {
        const char *name;
        void (AdrSuchenFenster::*klick)();
    } knöpfe[] = {
        {"cmdResOeffnen", &AdrSuchenFenster::cmdResOeffnen_Click},
        {"cmdNeueRes", &AdrSuchenFenster::cmdNeueRes_Click},
        {"cmdUebersicht", &AdrSuchenFenster::cmdUebersicht_Click},
        {"cmdVErwaltung", &AdrSuchenFenster::cmdVErwaltung_Click},
        {"cmdVorgabe", &AdrSuchenFenster::cmdVorgabe_Click},
        {"Command1", &AdrSuchenFenster::Command1_Click},
    };
    for (const auto &k : knöpfe)
        plat::onClick(form_.control(QString::fromUtf8(k.name)), [this, klick = k.klick] { (this->*klick)(); });
}

QString AdrSuchenFenster::text(const char *name) const { return plat::text(form_.control(QString::fromUtf8(name))); }

qint32 AdrSuchenFenster::adresse() const { return plat::CLng(plat::Val(text("txtIDadresse"))); }

void AdrSuchenFenster::AdressenSuchen()
{
    const QString suchtext = text("txtSuchwort");
    if (suchtext.size() >= 2) {
        objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(*gitter_));
        strSuchwort_ = suchtext + QLatin1Char('*');
        Suchfelder felder;
        felder.Nachname = plat::checkValue(form_.control(QStringLiteral("chNachname"))) != 0;
        felder.Vorname = plat::checkValue(form_.control(QStringLiteral("chVorname"))) != 0;
        felder.Strasse = plat::checkValue(form_.control(QStringLiteral("chStrasse"))) != 0;
        felder.Ort = plat::checkValue(form_.control(QStringLiteral("chOrt"))) != 0;
        if (!felder.Nachname && !felder.Vorname && !felder.Strasse && !felder.Ort) {
            plat::setCheckValue(form_.control(QStringLiteral("chNachname")), 1);
            felder.Nachname = true;
        }
        const Suchabfrage abfrage = AdressSuchabfrage(suchtext, felder);
        daten_->setRecordSource(abfrage.sql, abfrage.werte);
        daten_->Refresh();
        objSpalten().BreitenAbrufen(kFenster, FlexGitterBreiten(*gitter_));
        gitter_->setColWidth(0, 0);
        const bool gespeichert = SpaltenbreitenListe.size() - 1 != 0;
        for (int k = 1; k <= 4; ++k)
            gitter_->setColWidth(k, gespeichert ? plat::CLng(plat::Val(SpaltenbreitenListe.value(k))) : 1000);
    } else {
        daten_->setRecordSource(QString());
        gitter_->Clear();
        gitter_->setRows(1);
        gitter_->setCols(5);
    }
    const char *köpfe[] = {"Nachname", "Vorname", "Straße", "Ort"};
    for (int k = 1; k <= 4; ++k)
        gitter_->setTextMatrix(0, k, QString::fromUtf8(köpfe[k - 1]));
    ErsteZeileMarkieren();
}

void AdrSuchenFenster::ErsteZeileMarkieren()
{
    QWidget *id = form_.control(QStringLiteral("txtIDadresse"));
    if (gitter_->Rows() >= 2) {
        plat::setText(id, gitter_->TextMatrix(1, 0));
        gitter_->setRow(1);
        gitter_->setCol(0);
        gitter_->setRowSel(1);
        gitter_->setColSel(4);
    } else {
        plat::setText(id, QStringLiteral("0"));
        gitter_->setRow(0);
        gitter_->setCol(0);
    }
}

void AdrSuchenFenster::auswahlGefolgt()
{
    plat::setText(form_.control(QStringLiteral("txtIDadresse")),
                  gitter_->Rows() >= 2 && gitter_->Row() >= 1 ? gitter_->TextMatrix(gitter_->Row(), 0)
                                                              : QStringLiteral("0"));
}

void AdrSuchenFenster::cmdResOeffnen_Click()
{
    try {
        const qint32 id = adresse();
        const QList<qint32> belegungen = ReservierungenUmHeute(id, plat::Heute());
        if (belegungen.isEmpty()) {
            if (ReservierungenVorhanden(id))
                AdressübersichtÖffnen(0);
            else if (plat::msgBox(QStringLiteral("Für diese Adresse existieren keine Reservierungen. Möchten Sie "
                                                 "Übersicht für die Adresse öffnen?"),
                                  plat::vbYesNo, FensterTitel) == plat::vbYes)
                AdressübersichtÖffnen(0);
        } else if (belegungen.size() == 1) {
            ReservierungÖffnen(belegungen.first());
        } else {
            AdressübersichtÖffnen(belegungen.first());
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdrSuchenFenster::ReservierungÖffnen(qint32 id)
{
    ReservierungsVorgabe v;
    v.NeueReservierung = false;
    v.IDAdresseVorgabe = 0;
    v.lnIdBelegung = id;
    if (reservierung_)
        reservierung_(v);
    entladen();
}

void AdrSuchenFenster::AdressübersichtÖffnen(qint32 belegung)
{
    try {
        frmZahlungAdr &konto = frmZahlungAdr::Instanz();
        konto.IDBelegung = belegung;
        konto.IDAdresse = adresse();
        QApplication::processEvents();
        konto.ZeigenModal();
        entladen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdrSuchenFenster::cmdUebersicht_Click()
{
    if (gitter_->Rows() > 1)
        AdressübersichtÖffnen(0);
}

void AdrSuchenFenster::cmdNeueRes_Click()
{
    try {
        ReservierungsVorgabe v;
        v.VorgabeZimmernummer = 0;
        v.VorgabeVon = QDateTime(plat::Heute(), QTime(0, 0));
        v.VorgabeBis = QDateTime(plat::Heute().addDays(1), QTime(0, 0));
        v.NeueReservierung = true;
        QApplication::processEvents();
        v.IDAdresseVorgabe = adresse();
        v.lnIdBelegung = 0;
        if (reservierung_)
            reservierung_(v);
        entladen();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdrSuchenFenster::cmdVorgabe_Click()
{
    try {
        for (const Feldbox &f : kFelder) {
            const short an = plat::checkValue(form_.control(QString::fromUtf8(f.box))) != 0 ? 1 : 0;
            ParameterJaNeinSpeichern(QString::fromUtf8(f.satz), an);
            *f.flagge = an;
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdrSuchenFenster::cmdVErwaltung_Click()
{
    try {
        AdressprogrammStarten(text("txtIDadresse"), [] { QApplication::processEvents(); });
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void AdrSuchenFenster::Command1_Click() { entladen(); }

void AdrSuchenFenster::entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    try {
        objSpalten().BreitenSpeichern(kFenster, FlexGitterBreiten(*gitter_));
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
    strSuchwort_.clear();
    QDialog::reject();
}

void AdrSuchenFenster::closeEvent(QCloseEvent *event)
{
    entladen();
    event->accept();
}

void AdrSuchenFenster::reject() { entladen(); }

QWidget *AdrSuchenFenster::Steuerelement(const QString &name) const
{
    if (name == QLatin1String("ctrFlexAdresse"))
        return gitter_;
    return form_.control(name);
}

std::function<void(AdrSuchenFenster &)> &AdrSuchenFenster::BeimZeigen()
{
    static std::function<void(AdrSuchenFenster &)> seam;
    return seam;
}

void AdrSuchenFenster::ZeigenModal()
{
    if (BeimZeigen()) {
        show();
        BeimZeigen()(*this);
        entladen();
        return;
    }
    exec();
    entladen();
}

} // namespace stavenor
