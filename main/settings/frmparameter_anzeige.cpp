// The settings dialog's page 0, "Anzeige": its controls, their rules and help
// lines, its load and its saves.
#include "main/settings/frmparameter.h"

#include "main/settings/anzeigerechnung.h"
#include "main/settings/anzeigezeilen.h"
#include "main/settings/einstellungsstatus.h"
#include "main/settings/feldregeln.h"
#include "main/settings/seitenkopie.h"
#include "main/masterdata/frmmwst.h"
#include "main/startup/objmwst.h"
#include "platform/core/heute.h"
#include "platform/core/vbformat.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace stavenor {

namespace {

// Looks up the rates valid today (the VAT object shows its own errors) and
// gives the standard rate then current.
double MwStSatzHeuteErmitteln()
{
    objMwSt().AktuelleMwStErmitteln(true, plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy")));
    return AktuellerMwStSatz;
}

} // namespace


namespace {

using plat::ControlKind;

const QString kZuViele = QStringLiteral("Die maximale Einstellung an dieser Stelle beträgt 70.");

// The page's controls; places relative to the page or to their frame.
QList<plat::ControlSpec> anzeigeSteuerelemente()
{
    const QString räume = QStringLiteral("fraRäume");
    const QString höhe = QStringLiteral("Frame1");
    const QString ersterTag = QStringLiteral("Frame3");
    const QString zeit = QStringLiteral("fraZeit");
    const QString tage = QStringLiteral("Frame4");
    const QString wochentag = QStringLiteral("Frame5");
    const QString wäsche = QStringLiteral("fraWäsche");
    const QString verpflegung = QStringLiteral("fraVerpflegung");
    const QString maus = QStringLiteral("fraMaus");
    const QString zahlung = QStringLiteral("fraZahlung");
    return {
        {räume, ControlKind::Frame, QStringLiteral("Räumlichkeiten"), {120, 90, 3000, 1770}},
        {QStringLiteral("Label3"), ControlKind::Label, QStringLiteral("Anzahl"), {150, 330, 1100, 255}, -1, {}, räume},
        {QStringLiteral("fldAnzZimmer"), ControlKind::TextBox, QStringLiteral("4"), {1500, 285, 800, 315}, 0, {}, räume},
        {QStringLiteral("lbDarstellen"), ControlKind::Label, QStringLiteral("Darstellen"), {150, 735, 1100, 255}, -1, {}, räume},
        {QStringLiteral("txtDarstellen"), ControlKind::TextBox, QStringLiteral("10"), {1500, 690, 800, 315}, 1, {}, räume},
        {höhe, ControlKind::Frame, QString(), {60, 1050, 2880, 630}, -1, {}, räume},
        {QStringLiteral("lbHöhe"), ControlKind::Label, QStringLiteral("Höhe"), {90, 255, 1100, 255}, -1, {}, höhe},
        {QStringLiteral("cboHöhe"), ControlKind::ComboBox, QStringLiteral("320"), {1440, 210, 900, 315}, 2, {}, höhe},

        {ersterTag, ControlKind::Frame, QStringLiteral("Erster Tag"), {120, 1920, 3000, 960}},
        {QStringLiteral("lbFarbunterschied"), ControlKind::Label, QStringLiteral("Farbunterschied"), {150, 300, 1600, 255}, -1, {}, ersterTag},
        {QStringLiteral("lbErsterTag"), ControlKind::Label, QStringLiteral("für den 1. Tag"), {150, 555, 1600, 255}, -1, {}, ersterTag},
        {QStringLiteral("txtErsterTag"), ControlKind::TextBox, QString(), {1860, 390, 800, 315}, 3, {}, ersterTag},

        {zeit, ControlKind::Frame, QStringLiteral("Zeitleiste"), {120, 2940, 3000, 1800}},
        {tage, ControlKind::Frame, QString(), {60, 240, 2880, 780}, -1, {}, zeit},
        {QStringLiteral("lbTage"), ControlKind::Label, QStringLiteral("Tage darstellen (Breite der Zeitleiste)"), {90, 60, 1680, 660}, -1, {}, tage},
        {QStringLiteral("cboTage"), ControlKind::ComboBox, QString(), {1860, 225, 900, 315}, 4, {}, tage},
        {wochentag, ControlKind::Frame, QString(), {60, 1050, 2880, 690}, -1, {}, zeit},
        {QStringLiteral("lbJeden"), ControlKind::Label, QStringLiteral("Jeden"), {90, 255, 540, 255}, -1, {}, wochentag},
        {QStringLiteral("cboWochentag"), ControlKind::ListCombo, QString(), {630, 210, 1260, 315}, 5, {}, wochentag},
        {QStringLiteral("lbMarkieren"), ControlKind::Label, QStringLiteral("markieren"), {1950, 255, 900, 255}, -1, {}, wochentag},

        {wäsche, ControlKind::Frame, QStringLiteral("Wäsche"), {3300, 90, 5580, 1110}},
        {QStringLiteral("lbWechsel1"), ControlKind::Label, QStringLiteral("Wechsel:"), {120, 330, 780, 255}, -1, {}, wäsche},
        {QStringLiteral("txtWaesche1_Bez"), ControlKind::TextBox, QStringLiteral("Handtücher"), {930, 285, 2100, 315}, 6, {}, wäsche},
        {QStringLiteral("lbAlle1"), ControlKind::Label, QStringLiteral("alle"), {3120, 330, 420, 255}, -1, {}, wäsche},
        {QStringLiteral("txtWäsche1"), ControlKind::TextBox, QStringLiteral("7"), {3570, 285, 600, 315}, 7, {}, wäsche},
        {QStringLiteral("lbTage1"), ControlKind::Label, QStringLiteral("Tage"), {4260, 330, 600, 255}, -1, {}, wäsche},
        {QStringLiteral("lbWechsel2"), ControlKind::Label, QStringLiteral("Wechsel:"), {120, 720, 780, 255}, -1, {}, wäsche},
        {QStringLiteral("txtWaesche2_Bez"), ControlKind::TextBox, QStringLiteral("Bettwäsche"), {930, 675, 2100, 315}, 8, {}, wäsche},
        {QStringLiteral("lbAlle2"), ControlKind::Label, QStringLiteral("alle"), {3120, 720, 420, 255}, -1, {}, wäsche},
        {QStringLiteral("txtWäsche2"), ControlKind::TextBox, QStringLiteral("3"), {3570, 675, 600, 315}, 9, {}, wäsche},
        {QStringLiteral("lbTage2"), ControlKind::Label, QStringLiteral("Tage"), {4260, 720, 600, 255}, -1, {}, wäsche},

        {verpflegung, ControlKind::Frame, QStringLiteral("Verpflegung"), {3300, 1260, 5580, 1440}},
        {QStringLiteral("lbVorgaben"), ControlKind::Label,
         QStringLiteral("Vorgaben (erscheinen bei neuen Reservierungen als Standardwerte):"), {120, 270, 5340, 450}, -1, {}, verpflegung},
        {QStringLiteral("chFrühstück"), ControlKind::CheckBox, QStringLiteral("Frühstück"), {120, 750, 1560, 300}, 10, {}, verpflegung},
        {QStringLiteral("chMittag"), ControlKind::CheckBox, QStringLiteral("Mittagessen"), {1800, 750, 1700, 300}, 11, {}, verpflegung},
        {QStringLiteral("chAbend"), ControlKind::CheckBox, QStringLiteral("Abendessen"), {3600, 750, 1700, 300}, 12, {}, verpflegung},
        {QStringLiteral("chVerpflegung"), ControlKind::CheckBox, QStringLiteral("automatische Verpflegungsberechnung"),
         {120, 1065, 4500, 300}, 13, {}, verpflegung},

        {maus, ControlKind::Frame, QStringLiteral("Verhalten der rechten Maustaste in der Übersicht"), {3300, 2760, 5580, 660}},
        {QStringLiteral("opMaus"), ControlKind::OptionButton, QStringLiteral("Reservierung öffnen"), {120, 270, 2500, 300}, 14, {}, maus, 0},
        {QStringLiteral("opMaus"), ControlKind::OptionButton, QStringLiteral("Kontextmenü anzeigen"), {2800, 270, 2600, 300}, 15, {}, maus, 1},
        {zahlung, ControlKind::Frame, QStringLiteral("Anzeige der Zahlungskontrolle"), {3300, 3480, 5580, 660}},
        {QStringLiteral("opZahlung"), ControlKind::OptionButton, QStringLiteral("immer anzeigen"), {120, 270, 2500, 300}, 16, {}, zahlung, 0},
        {QStringLiteral("opZahlung"), ControlKind::OptionButton, QStringLiteral("nur bei Bedarf"), {2800, 270, 2600, 300}, 17, {}, zahlung, 1},

        {QStringLiteral("lbMWST"), ControlKind::Label, QStringLiteral("MWST"), {3360, 4335, 600, 255}},
        {QStringLiteral("txtMWST"), ControlKind::TextBox, QStringLiteral("16"), {3990, 4290, 700, 315}, 18},
        {QStringLiteral("cmdMWSTAendern"), ControlKind::CommandButton, QStringLiteral("Ändern"), {4770, 4260, 1000, 375}, 19},
        {QStringLiteral("lbWährung"), ControlKind::Label, QStringLiteral("aktuelle Währung"), {5880, 4335, 1680, 255}},
        {QStringLiteral("txtWährung"), ControlKind::TextBox, QString(), {7620, 4290, 1260, 315}, 20},
    };
}

int zahlIn(const QWidget *feld)
{
    return plat::CInt(plat::Val(plat::text(feld)));
}

} // namespace

void frmParameter::anzeigeseiteAnlegen(QWidget *seite)
{
    seiteAufbauen(seite, anzeigeSteuerelemente());

    auto *höhe = form_.get<QComboBox>(QStringLiteral("cboHöhe"));
    höhe->addItems({QStringLiteral("290"), QStringLiteral("300"), QStringLiteral("320"), QStringLiteral("340"),
                    QStringLiteral("360"), QStringLiteral("380"), QStringLiteral("400"), QStringLiteral("420")});
    höhe->setToolTip(QStringLiteral("Höhe der Tageskästchen"));
    höhe->setEditText(QStringLiteral("320"));
    form_.get<QComboBox>(QStringLiteral("cboTage"))->setEditText(QString());
    form_.get<QComboBox>(QStringLiteral("cboWochentag"))
        ->addItems({QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                    QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                    QStringLiteral("Samstag")});
    for (const char *name : {"chFrühstück", "chMittag", "chAbend", "chVerpflegung"})
        form_.get<QAbstractButton>(QString::fromUtf8(name))->setChecked(true);
    form_.get<QRadioButton>(QStringLiteral("opMaus"), 1)->setChecked(true);
    form_.get<QRadioButton>(QStringLiteral("opZahlung"), 0)->setChecked(true);
    for (const char *name : {"lbTage", "lbVorgaben"})
        form_.get<QLabel>(QString::fromUtf8(name))->setWordWrap(true);
}

void frmParameter::anzeigeHandlerVerbinden()
{
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    auto hilfe = [this](QWidget *w, const QString &text) { plat::setHelpLine(w, lbHilfe_, text); };
    const plat::Handler geändert = [this] { übernehmenAktivieren(); };

    ZiffernfeldEinrichten(c("fldAnzZimmer"), [this] { zimmerzahlGeändert(); });
    for (const char *name : {"txtDarstellen", "cboHöhe", "txtErsterTag", "txtWäsche1", "txtWäsche2"})
        ZiffernfeldEinrichten(c(name), geändert);
    ZiffernfeldEinrichten(c("cboTage"), [this] {
        EinstellungenStatus = 2;
        übernehmenAktivieren();
    });
    BetragsfeldEinrichten(c("txtMWST"), geändert);
    for (const char *name : {"txtWaesche1_Bez", "txtWaesche2_Bez", "txtWährung"})
        TextfeldEinrichten(c(name), doppAnf_, geändert);
    for (const char *name : {"cboHöhe", "cboTage", "cboWochentag", "chFrühstück", "chMittag", "chAbend", "chVerpflegung"})
        plat::onClick(c(name), geändert);
    for (int i = 0; i < 2; ++i) {
        plat::onClick(c("opMaus", i), geändert);
        plat::onClick(c("opZahlung", i), geändert);
    }

    plat::onValidate(c("cboHöhe"), [this](bool &) { höheVerlassen(); });
    plat::onValidate(c("txtDarstellen"), [this](bool &) { darstellenPrüfen(); });
    plat::onValidate(c("txtErsterTag"), [c](bool &) {
        if (plat::Val(plat::text(c("txtErsterTag"))) > 255)
            plat::setText(c("txtErsterTag"), QStringLiteral("255"));
    });
    for (const char *name : {"txtWäsche1", "txtWäsche2"}) {
        QWidget *feld = c(name);
        plat::onValidate(feld, [feld](bool &cancel) {
            try {
                if (plat::Val(plat::text(feld)) == 0) {
                    plat::msgBox(QStringLiteral("Dieses Feld darf nicht leer bzw. '0' sein."), plat::vbExclamation,
                                 QStringLiteral("Wäsche"));
                    cancel = true;
                }
            } catch (const plat::VbError &) {
            }
        });
    }
    plat::onValidate(c("txtMWST"), [c](bool &) {
        if (plat::text(c("txtMWST")).isEmpty())
            plat::setText(c("txtMWST"), QStringLiteral("0"));
    });
    plat::onClick(c("cmdMWSTAendern"), [this] { mwstÄndern(); });

    hilfe(c("Frame1"), QStringLiteral("Stellt die Höhe der Kästchen für die Tage auf dem Bildschirm ein. Je kleiner der "
                                      "Wert desto mehr Zimmer können dargestellt werden."));
    hilfe(c("Frame4"), QStringLiteral("Stellt die Breite der Zeitleiste ein (Anzahl der Tage auf der Übersicht)."));
    hilfe(c("Frame5"), QStringLiteral("Legt den Wochentag fest, der auf der Übersicht eine Markierung erhält."));
    for (const char *name : {"Frame3", "fraRäume", "fraZeit", "Label3"})
        hilfe(c(name), QString());
    hilfe(c("fldAnzZimmer"), QStringLiteral("Anzahl der zu verwaltenden Zimmer. Es wird automatisch ein Zimmer mehr "
                                            "angelegt, das für nicht fest gebuchte Reservierungen benötigt wird."));
    hilfe(c("txtDarstellen"), QStringLiteral("Anzahl der Zimmer, die auf der Übersicht zu sehen sein sollen. Die maximale "
                                             "Anzahl ist abhängig von der Auflösug und Größe des Bildschirms. Zu große "
                                             "Werte werden automatisch angepasst."));
    hilfe(c("txtErsterTag"), QStringLiteral("Einstellung für den Farbunterschied des ersten Tages einer Reservierung. Es "
                                            "können Werte zwischen 0 (gleiche Farbe) bis 255 (weiss) eingestellt werden."));
    hilfe(c("chFrühstück"), QStringLiteral("Stellt ein, ob das Reservierungsformular bei neuen Reservierungen das "
                                           "Häkchen 'Frühstück' aktiviert."));
    hilfe(c("chMittag"), QStringLiteral("Stellt ein, ob das Reservierungsformular bei neuen Reservierungen das Häkchen "
                                        "'Mittag' aktiviert."));
    hilfe(c("chAbend"), QStringLiteral("Stellt ein, ob das Reservierungsformular bei neuen Reservierungen das Häkchen "
                                       "'Abend' aktiviert."));
    hilfe(c("opMaus", 0), QStringLiteral("Wählen Sie diese Option, wenn Sie mit der rechten Maustaste in der Übersicht "
                                         "die Reservierung öffnen möchten."));
    hilfe(c("opMaus", 1), QStringLiteral("Wählen Sie diese Option, wenn Sie mit der rechten Maustaste ein Menü anzeigen "
                                         "möchten, das es ermöglicht auch Rechnungen, Zahlungen etc. aufzurufen."));
    hilfe(c("opZahlung", 0), QStringLiteral("Wenn diese Option aktiv ist, wird der Status 'Bazahlt/Offen' in der "
                                            "Übersicht bei jeder Mausbewegung aktualisiert. Diese Einstellung kann vor "
                                            "allem im Netzwerk viel Zeit in Anspruch nehmen."));
    hilfe(c("opZahlung", 1), QStringLiteral("Wenn diese Option aktiv ist, wird der Status nur bei Bedarf angezeigt. Die "
                                            "Anzeige der Reservierungen in der Übersicht wird dadurch schneller."));
    hilfe(c("txtMWST"), QStringLiteral("Zeigt den derzeit gültigen Standardsteuersatz für Übernachtungen an. Zum Ändern "
                                       "betätigen Sie die Schaltfläche rechts."));
    hilfe(c("txtWährung"), QStringLiteral("Legt die aktuelle Währung fest, die in den Ausdrucken verwendet wird."));
    for (const char *name : {"txtWaesche1_Bez", "txtWaesche2_Bez"})
        hilfe(c(name), QStringLiteral("Wählen Sie hier aus, welche Wäsche Sie verwalten möchten. Die nötigen "
                                      "Wäschewechsel können dann automatisch berechnet werden."));
    for (const char *name : {"txtWäsche1", "txtWäsche2"})
        hilfe(c(name), QStringLiteral("Der nötige Wäschewechsel wird mit Hilfe dieser Angabe berechnet."));
}

// --- Field rules ---------------------------------------------------------------------

void frmParameter::zimmerzahlGeändert()
{
    QWidget *feld = form_.control(QStringLiteral("fldAnzZimmer"));
    try {
        const int v = zahlIn(feld);
        if (v == 0)
            return;
        if (v > 70) {
            plat::msgBox(kZuViele, plat::vbExclamation);
            feld->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (dienste_.plan)
            dienste_.plan->LetztesZimmerSetzen(QString::number(v <= ZimmerSichtbar ? v + 1 : ZimmerSichtbar));
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::höheVerlassen()
{
    QWidget *box = form_.control(QStringLiteral("cboHöhe"));
    const QString text = plat::text(box);
    if (text.isEmpty())
        plat::setText(box, QStringLiteral("320"));
    else if (plat::Val(text) < 290)
        plat::setText(box, QStringLiteral("290"));
    else if (plat::Val(text) > 420)
        plat::setText(box, QStringLiteral("420"));
    darstellenPrüfen();
}

void frmParameter::darstellenPrüfen()
{
    QWidget *darstellen = form_.control(QStringLiteral("txtDarstellen"));
    QWidget *zimmer = form_.control(QStringLiteral("fldAnzZimmer"));
    if (plat::Val(plat::text(darstellen)) > plat::Val(plat::text(zimmer)))
        plat::setText(darstellen, plat::text(zimmer));
    const Bildschirmmaße schirm = Bildschirm();
    const qint32 kopf = dienste_.plan ? dienste_.plan->KopfHöhe() : 0;
    const qint32 hilfe = dienste_.plan ? dienste_.plan->HilfeHöhe() : 0;
    const int zeilen = SichtbareZeilenGrenze(schirm.Höhe, kopf, hilfe, zahlIn(form_.control(QStringLiteral("cboHöhe"))),
                                             plat::text(darstellen) == plat::text(zimmer));
    if (plat::Val(plat::text(darstellen)) > zeilen)
        plat::setText(darstellen, QString::number(zeilen));
}

void frmParameter::mwstÄndern()
{
    try {
        frmMwStZeigen();
        // The rates may have changed: today's standard rate is looked up anew.
        plat::setText(form_.control(QStringLiteral("txtMWST")), plat::CStr(MwStSatzHeuteErmitteln()));
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Load ----------------------------------------------------------------------------

void frmParameter::subAnzeige()
{
    plat::db::Database arbeitsplatz = ArbeitsplatzdateiÖffnen();
    const AnzeigeZeilen z = AnzeigeZeilenLesen(Hauptdatenbank, arbeitsplatz);
    if (z.AnzahlZimmer)
        AnzahlZimmer = *z.AnzahlZimmer;
    plat::setText(form_.control(QStringLiteral("txtErsterTag")), z.ErsterTag);
    ErsterTagDifferenz = plat::CInt(plat::Val(z.ErsterTag));
    if (z.AnzahlTage)
        AnzahlTage = *z.AnzahlTage;
    if (z.MarkierterWochentag)
        MarkierterWochentag = *z.MarkierterWochentag;
    KästchenHöhe = z.KästchenHöhe;
    ZimmerSichtbar = z.ZimmerSichtbar;

    AnzahlTageMax = AnzahlTageMaxBerechnen(Bildschirm().Breite, ZusatzspaltenBelegt());
    auto *tage = form_.get<QComboBox>(QStringLiteral("cboTage"));
    tage->addItems(TageListe(AnzahlTageMax));
    plat::setText(tage, QString::number(AnzahlTage));
    if (MarkierterWochentag == 0)
        MarkierterWochentag = 2;
    plat::setListIndex(form_.get<QComboBox>(QStringLiteral("cboWochentag")), MarkierterWochentag - 1);

    plat::setText(form_.control(QStringLiteral("fldAnzZimmer")), QString::number(AnzahlZimmer));
    plat::setText(form_.control(QStringLiteral("txtDarstellen")), QString::number(ZimmerSichtbar));
    plat::setText(form_.control(QStringLiteral("cboHöhe")), QString::number(KästchenHöhe));
    // Today's standard rate, as the settings loader determined it.
    plat::setText(form_.control(QStringLiteral("txtMWST")), plat::CStr(AktuellerMwStSatz));
}

void frmParameter::WährungLesen()
{
    try {
        QWidget *feld = form_.control(QStringLiteral("txtWährung"));
        if (const std::optional<QString> währung = WährungZeileLesen(Hauptdatenbank)) {
            plat::setText(feld, *währung);
            kopie_->anzeige.txtWährung = *währung;
        } else {
            const QString antwort = plat::inputBox(QStringLiteral("Wie lautet die aktuelle Währung?"), FensterTitel);
            WährungZeileAnlegen(Hauptdatenbank, antwort);
            plat::setText(feld, antwort);
            kopie_->anzeige.txtWährung = antwort;
        }
        währungGelesen_ = true;
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::WäscheFrühstückAuslesen()
{
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    try {
        const std::optional<WäscheZeile> z = WäscheZeileLesen(Hauptdatenbank);
        if (z) {
            plat::setText(c("txtWaesche1_Bez"), z->Bezeichnung1);
            plat::setText(c("txtWäsche1"), z->Intervall1);
            plat::setText(c("txtWaesche2_Bez"), z->Bezeichnung2);
            plat::setText(c("txtWäsche2"), z->Intervall2);
            plat::setCheckValue(c("chFrühstück"), z->Frühstück);
            // An empty field shows what the program runs with (no lunch, no
            // dinner, no automatic meal calculation), so that a save of the
            // page keeps it.
            plat::setCheckValue(c("chMittag"), z->Mittag.value_or(0));
            plat::setCheckValue(c("chAbend"), z->Abend.value_or(0));
            plat::setCheckValue(c("chVerpflegung"), z->Verpflegung.value_or(0));
            if (z->MausÖffnet)
                plat::setCheckValue(c("opMaus", *z->MausÖffnet ? 0 : 1), 1);
            if (z->ZahlungImmer)
                plat::setCheckValue(c("opZahlung", *z->ZahlungImmer ? 0 : 1), 1);
        }
        wäscheGelesen_ = true;
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Saves ---------------------------------------------------------------------------

void frmParameter::anzeigeKorrekturen()
{
    QWidget *zimmer = form_.control(QStringLiteral("fldAnzZimmer"));
    if (plat::text(zimmer).isEmpty() || plat::text(zimmer) == QLatin1String("0"))
        plat::setText(zimmer, QStringLiteral("9"));
    QWidget *tage = form_.control(QStringLiteral("cboTage"));
    if (plat::Val(plat::text(tage)) == 0)
        plat::setText(tage, QString::number(AnzahlTageMax));
}

void frmParameter::anzeigeSpeichern()
{
    auto c = [this](const char *name) { return form_.control(QString::fromUtf8(name)); };
    // Every field is corrected and converted before the first row is
    // written, so that a field that cannot be used changes no row.
    if (plat::text(c("txtDarstellen")).isEmpty())
        plat::setText(c("txtDarstellen"), QStringLiteral("10"));
    höheVerlassen();
    if (plat::Val(plat::text(c("txtErsterTag"))) > 255)
        plat::setText(c("txtErsterTag"), QStringLiteral("255"));
    if (plat::Val(plat::text(c("cboTage"))) > AnzahlTageMax)
        plat::setText(c("cboTage"), QString::number(AnzahlTageMax));

    AnzeigeSpeicherung w;
    w.Zimmer = plat::text(c("fldAnzZimmer"));
    w.Darstellen = plat::text(c("txtDarstellen"));
    w.Höhe = plat::text(c("cboHöhe"));
    w.ErsterTag = plat::CStr(plat::Val(plat::text(c("txtErsterTag"))));
    w.Tage = plat::text(c("cboTage"));
    w.Wochentag = form_.get<QComboBox>(QStringLiteral("cboWochentag"))->currentIndex() + 1;
    const int zimmer = zahlIn(c("fldAnzZimmer"));
    const int sichtbar = zahlIn(c("txtDarstellen"));
    const int höhe = zahlIn(c("cboHöhe"));
    const int tage = zahlIn(c("cboTage"));

    plat::db::Database arbeitsplatz = ArbeitsplatzdateiÖffnen();
    if (zimmer != AnzahlZimmer)
        zimmerzahlSpeichern(zimmer, [&] { AnzeigeZeilenSchreiben(Hauptdatenbank, arbeitsplatz, w); });
    else
        AnzeigeZeilenSchreiben(Hauptdatenbank, arbeitsplatz, w);
    AnzahlZimmer = zimmer;
    ZimmerSichtbar = sichtbar;
    KästchenHöhe = höhe;
    // A typed day count that no list entry holds is taken as typed.
    AnzahlTage = tage;
    MarkierterWochentag = w.Wochentag;
    subPositionenFüllen();
}

void frmParameter::WährungSpeichern()
{
    // A currency that could not be read is not overwritten with what the
    // field shows.
    if (!währungGelesen_)
        return;
    try {
        const QString währung = plat::text(form_.control(QStringLiteral("txtWährung")));
        WährungZeileSchreiben(Hauptdatenbank, währung);
        kopie_->anzeige.txtWährung = währung;
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::WäscheSpeichern()
{
    // A laundry row that could not be read is not overwritten with the
    // controls' design state.
    if (!wäscheGelesen_)
        return;
    auto c = [this](const char *name, int index = -1) { return form_.control(QString::fromUtf8(name), index); };
    try {
        if (plat::Val(plat::text(c("txtWäsche1"))) == 0)
            plat::setText(c("txtWäsche1"), QStringLiteral("3"));
        if (plat::Val(plat::text(c("txtWäsche2"))) == 0)
            plat::setText(c("txtWäsche2"), QStringLiteral("5"));
        auto oder = [](const QString &text, const QString &vorgabe) { return text.isEmpty() ? vorgabe : text; };
        WäscheSpeicherung w;
        w.Bezeichnung1 = oder(plat::text(c("txtWaesche1_Bez")), QStringLiteral("Handtücher"));
        w.Intervall1 = plat::text(c("txtWäsche1"));
        w.Bezeichnung2 = oder(plat::text(c("txtWaesche2_Bez")), QStringLiteral("Bettwäsche"));
        w.Intervall2 = plat::text(c("txtWäsche2"));
        w.Frühstück = plat::checkValue(c("chFrühstück"));
        w.Mittag = plat::checkValue(c("chMittag"));
        w.Abend = plat::checkValue(c("chAbend"));
        w.MausÖffnet = plat::checkValue(c("opMaus", 0)) != 0;
        w.ZahlungImmer = plat::checkValue(c("opZahlung", 0)) != 0;
        w.Verpflegung = plat::checkValue(c("chVerpflegung"));
        WäscheZeileSchreiben(Hauptdatenbank, w);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

} // namespace stavenor
