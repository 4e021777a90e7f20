// The settings dialog's frame: its controls, its load, the page switch, the
// apply step, the per-page save, OK, cancel, the standard button, the unload,
// the focus wrap and the help label.
#include "main/settings/frmparameter.h"

#include "main/settings/anzeigerechnung.h"
#include "main/settings/anzeigezeilen.h"
#include "main/settings/belegungsarten.h"
#include "main/settings/einstellungsstatus.h"
#include "main/settings/seitenkopie.h"
#include "main/settings/standardeinstellungen.h"
#include "main/settings/zimmerzeilen.h"
#include "main/startup/datensicherung.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace stavenor {

namespace {

frmParameter *geladenerDialog = nullptr;

const QString kHilfeDialog =
    QStringLiteral("Hilfe erhalten Sie, wenn Sie die Maus über die Elemente des Formulars bewegen.");

// The window's size and the places of the frame's controls, in twips.
constexpr plat::TwipsRect kFenster{0, 0, 9360, 7020};
constexpr plat::TwipsRect kTabParameter{120, 120, 9120, 5220};

void mauszeigerNormal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void sanduhr()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// The page captions as the design has them.
const std::array<QString, 5> kSeitentitel{QStringLiteral("Anzeige"), QStringLiteral("Farben"),
                                          QStringLiteral("Texte"), QStringLiteral("Bezeichnungen"),
                                          QStringLiteral("Zusatzspalten")};

} // namespace

// --- Screen and opening --------------------------------------------------------------

std::optional<Bildschirmmaße> &BildschirmVorgabe()
{
    static std::optional<Bildschirmmaße> vorgabe;
    return vorgabe;
}

Bildschirmmaße Bildschirm()
{
    if (BildschirmVorgabe())
        return *BildschirmVorgabe();
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return {plat::pixelsToTwips(s->geometry().width()), plat::pixelsToTwips(s->geometry().height())};
}

void EinstellungenZeigen(const EinstellungenDienste &dienste, std::optional<int> seite)
{
    frmParameter &dialog = frmParameter::Laden(dienste);
    if (seite)
        dialog.SeiteWählen(*seite);
    dialog.ZeigenModal();
}

// --- Creation and load ----------------------------------------------------------------

frmParameter *frmParameter::Geladen()
{
    return geladenerDialog;
}

frmParameter &frmParameter::Laden(const EinstellungenDienste &dienste)
{
    if (geladenerDialog)
        return *geladenerDialog;
    auto *dialog = new frmParameter(dienste);
    geladenerDialog = dialog;
    dialog->formLoad();
    return *dialog;
}

frmParameter::frmParameter(const EinstellungenDienste &dienste)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dienste_(dienste), kopie_(std::make_unique<Seitenkopie>())
{
    setObjectName(QStringLiteral("frmParameter"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    steuerelementeAnlegen();
}

frmParameter::~frmParameter()
{
    if (geladenerDialog == this)
        geladenerDialog = nullptr;
}

QWidget *frmParameter::Steuerelement(const QString &name, int index) const
{
    if (name == QLatin1String("tabParameter"))
        return tabParameter_;
    return form_.control(name, index);
}

void frmParameter::steuerelementeAnlegen()
{
    plat::setTwipsRect(this, kFenster);
    setFixedSize(plat::twipsToPixels(kFenster.Width), plat::twipsToPixels(kFenster.Height));

    // The page keys lie under the tab control: reachable only through their
    // access keys Alt+1 ... Alt+5, never by Tab.
    QList<plat::ControlSpec> rahmen;
    for (int i = 0; i < 5; ++i)
        rahmen.append({QStringLiteral("cmd%1").arg(i), plat::ControlKind::CommandButton,
                       QStringLiteral("&%1").arg(i + 1), {200 + 20 * i, 200, 15, 15}});
    rahmen.append({QStringLiteral("cmdOK"), plat::ControlKind::CommandButton, QStringLiteral("&OK"),
                   {120, 5460, 1500, 500}, 1});
    rahmen.append({QStringLiteral("cmdÜbernehmen"), plat::ControlKind::CommandButton, QStringLiteral("&Übernehmen"),
                   {1740, 5460, 1500, 500}, 2});
    rahmen.append({QStringLiteral("cmdAbbrechen"), plat::ControlKind::CommandButton, QStringLiteral("&Abbrechen"),
                   {3360, 5460, 1500, 500}, 3});
    rahmen.append({QStringLiteral("cmdStandard"), plat::ControlKind::CommandButton,
                   QStringLiteral("&Standard- einstellungen"), {7740, 5460, 1500, 500}, 4});
    rahmen.append({QStringLiteral("Frame10"), plat::ControlKind::Frame, QStringLiteral("Hilfe"), {120, 6060, 9120, 840}});
    rahmen.append({QStringLiteral("lbHilfe"), plat::ControlKind::Label, QString(), {120, 240, 8880, 540}, -1, {},
                   QStringLiteral("Frame10")});
    form_ = plat::buildForm(this, rahmen);

    tabParameter_ = new QTabWidget(this);
    tabParameter_->setObjectName(QStringLiteral("tabParameter"));
    plat::setTwipsRect(tabParameter_, kTabParameter);
    for (int i = 0; i < 5; ++i) {
        auto *seite = new QWidget;
        seite->setObjectName(QStringLiteral("Seite%1").arg(i));
        tabParameter_->addTab(seite, kSeitentitel[size_t(i)]);
    }
    tabParameter_->setFocusPolicy(Qt::NoFocus);
    anzeigeseiteAnlegen(tabParameter_->widget(Anzeige));
    farbenseiteAnlegen(tabParameter_->widget(Farben));
    texteseiteAnlegen(tabParameter_->widget(Texte));
    zimmerseiteAnlegen(tabParameter_->widget(Bezeichnungen));
    zusatzseiteAnlegen(tabParameter_->widget(Zusatzspalten));

    cmdOK_ = form_.get<QPushButton>(QStringLiteral("cmdOK"));
    cmdÜbernehmen_ = form_.get<QPushButton>(QStringLiteral("cmdÜbernehmen"));
    cmdAbbrechen_ = form_.get<QPushButton>(QStringLiteral("cmdAbbrechen"));
    cmdStandard_ = form_.get<QPushButton>(QStringLiteral("cmdStandard"));
    lbHilfe_ = form_.get<QLabel>(QStringLiteral("lbHilfe"));
    lbHilfe_->setWordWrap(true);
    lbHilfe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QPushButton *b : {cmdOK_, cmdÜbernehmen_, cmdAbbrechen_, cmdStandard_})
        b->setAutoDefault(false);
    for (int i = 0; i < 5; ++i) {
        auto *taste = form_.get<QPushButton>(QStringLiteral("cmd%1").arg(i));
        taste->setFocusPolicy(Qt::NoFocus);
        taste->setAutoDefault(false);
        taste->lower();
        taste->installEventFilter(this);
        plat::onClick(taste, [this, i] {
            if (seiteVerlassenErlaubt(i))
                SeiteWählen(i);
        });
    }
    // A cancel keeps no field's check from closing the dialog.
    plat::setCausesValidation(cmdAbbrechen_, false);

    // The tab bar's click and wheel and the tab control's keys change the
    // page only when the field holding the focus lets it be left.
    tabParameter_->installEventFilter(this);
    tabParameter_->tabBar()->installEventFilter(this);
    connect(tabParameter_, &QTabWidget::currentChanged, this, [this](int neu) {
        const int verlassen = seiteGezeigt_;
        seiteGezeigt_ = neu;
        seitenwechsel(verlassen);
    });
    plat::onClick(cmdOK_, [this] { okKlick(); });
    plat::onClick(cmdÜbernehmen_, [this] {
        try {
            EinstellungenÜbernehmen(false);
        } catch (const plat::VbError &e) {
            fehlerZeigen(e.description());
        }
    });
    plat::onClick(cmdAbbrechen_, [this] { abbrechenKlick(); });
    plat::onClick(cmdStandard_, [this] { standardKlick(); });
    plat::onLostFocus(cmdAbbrechen_, [this] {
        try {
            fokusZurErstenEingabe();
        } catch (const plat::VbError &) {
        }
    });
    plat::onLostFocus(cmdÜbernehmen_, [this] {
        try {
            fokusZurErstenEingabe();
        } catch (const plat::VbError &e) {
            fehlerZeigen(e.description());
        }
    });

    hilfeTexteSetzen();
    anzeigeHandlerVerbinden();
    farbenHandlerVerbinden();
    texteHandlerVerbinden();
    zimmerHandlerVerbinden();
    zusatzHandlerVerbinden();
}

void frmParameter::seiteAufbauen(QWidget *seite, const QList<plat::ControlSpec> &specs)
{
    const plat::Form seitenform = plat::buildForm(seite, specs);
    for (const plat::ControlSpec &s : specs)
        form_.add({s.Name, s.Index}, seitenform.control(s.Name, s.Index));
}

void frmParameter::blätterknöpfeBebildern(const std::array<const char *, 4> &namen)
{
    const std::array<QStyle::StandardPixmap, 4> bilder{QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                                       QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    for (size_t i = 0; i < namen.size(); ++i) {
        auto *knopf = form_.get<QToolButton>(QString::fromUtf8(namen[i]));
        knopf->setIcon(knopf->style()->standardIcon(bilder[i]));
    }
}

void frmParameter::überschriftFett(const QString &name)
{
    auto *überschrift = form_.get<QLabel>(name);
    QFont fett = überschrift->font();
    fett.setBold(true);
    überschrift->setFont(fett);
}

void frmParameter::hilfeTexteSetzen()
{
    plat::setHelpLine(this, lbHilfe_, kHilfeDialog);
    plat::setHelpLine(tabParameter_, lbHilfe_, QString());
    for (int i = 0; i < tabParameter_->count(); ++i)
        plat::setHelpLine(tabParameter_->widget(i), lbHilfe_, QString());
}

void frmParameter::fehlerZeigen(const QString &beschreibung)
{
    plat::msgBox(beschreibung, plat::vbInformation, FensterTitel);
}

void frmParameter::übernehmenAktivieren()
{
    cmdÜbernehmen_->setEnabled(true);
}

void frmParameter::formLoad()
{
    try {
        if (const QScreen *s = QGuiApplication::primaryScreen()) {
            const QRect r = s->geometry();
            move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
        }
        subAnzeige();
        cmdÜbernehmen_->setEnabled(false);
        subFarben();
        subTexte();
        cmdÜbernehmen_->setEnabled(false);
        subPositionenFüllen();
        subErstenZusatzAnzeigen();
        subZusatzspaltenFüllen();
        subBlockKategorienFüllen();
        WährungLesen();
        cmdÜbernehmen_->setEnabled(false);
        WäscheFrühstückAuslesen();
        cmdÜbernehmen_->setEnabled(false);
        // The first room again, now with its extra-column lists filled.
        positionSetzen(1);
        subZimmerAnzeigen();
        cmdÜbernehmen_->setEnabled(false);
        SeiteWählen(EinstellungenSeite);
        cmdÜbernehmen_->setEnabled(false);
        const QString raum = dienste_.plan ? dienste_.plan->ZimmerÜberschriftText() : QString();
        const QString belegung = dienste_.plan ? dienste_.plan->BelegungsartRahmenText() : QString();
        plat::setText(form_.control(QStringLiteral("fraRäume")), QLatin1Char('\'') + raum + QLatin1Char('\''));
        tabParameter_->setTabText(Bezeichnungen, QLatin1Char('\'') + raum + QLatin1Char('\''));
        tabParameter_->setTabText(Farben, QLatin1Char('\'') + belegung + QLatin1Char('\''));
        SeiteMerken(AktuelleSeite());
        BlockbuchungPrüfen();
        // The page shown starts at its first field, as after a page switch.
        fokusZurErstenEingabe();
    } catch (const plat::VbError &e) {
        mauszeigerNormal();
        fehlerZeigen(e.description());
    }
}

// --- Pages -------------------------------------------------------------------------------

int frmParameter::AktuelleSeite() const
{
    return tabParameter_->currentIndex();
}

void frmParameter::SeiteWählen(int seite)
{
    if (seite < 0 || seite >= tabParameter_->count())
        throw plat::VbError(plat::err::InvalidProcedureCall);
    tabParameter_->setCurrentIndex(seite);
}

void frmParameter::fokusZurErstenEingabe()
{
    static const std::array<const char *, 5> ersteFelder{"fldAnzZimmer", nullptr, "fldAbsender1", "cboPosition",
                                                         nullptr};
    const char *name = ersteFelder[size_t(AktuelleSeite())];
    if (!name)
        return;
    if (QWidget *feld = form_.control(QString::fromUtf8(name)); feld && feld->isEnabled())
        feld->setFocus(Qt::OtherFocusReason);
}

void frmParameter::seitenwechsel(int verlassen)
{
    // Every step runs even when one before it failed.
    auto schritt = [](const auto &tun) {
        try {
            tun();
        } catch (const plat::VbError &) {
        }
    };
    const bool warAktiv = cmdÜbernehmen_->isEnabled();
    const int neu = AktuelleSeite();
    schritt([&] {
        switch (neu) {
        case Anzeige:
        case Texte:
            fokusZurErstenEingabe();
            SeiteMerken(neu);
            break;
        case Zusatzspalten:
            SeiteMerken(neu);
            form_.control(QStringLiteral("txtBeschriftung"))->setFocus(Qt::OtherFocusReason);
            break;
        case Farben:
            SeiteMerken(neu);
            break;
        case Bezeichnungen:
            zimmerseiteBetreten();
            SeiteMerken(neu);
            fokusZurErstenEingabe();
            mauszeigerNormal();
            break;
        default:
            break;
        }
    });
    cmdÜbernehmen_->setEnabled(warAktiv);
    bool zimmerNichtGespeichert = false;
    if (neu != verlassen) {
        if (cmdÜbernehmen_->isEnabled()) {
            schritt([&] {
                if (plat::msgBox(QStringLiteral("Änderungen speichern"), plat::vbYesNo + plat::vbQuestion) ==
                    plat::vbYes) {
                    if (verlassen == Anzeige) {
                        EinstellungenÜbernehmen(true);
                    } else {
                        int seite = verlassen;
                        subSpeichern(seite);
                        // The save leaves the apply button enabled when it
                        // did not save the room.
                        zimmerNichtGespeichert = verlassen == Bezeichnungen && cmdÜbernehmen_->isEnabled();
                    }
                    EinstellungenGespeichert = true;
                } else {
                    SeiteZurücksetzen(verlassen);
                }
            });
        } else {
            schritt([&] { plat::setText(form_.control(QStringLiteral("fldAnzZimmer")), QString::number(AnzahlZimmer)); });
        }
    }
    if (zimmerNichtGespeichert) {
        // The refused room stays on its page with its typed values, as
        // after a refused move.
        const QSignalBlocker still(tabParameter_);
        tabParameter_->setCurrentIndex(Bezeichnungen);
        seiteGezeigt_ = Bezeichnungen;
        mauszeigerNormal();
        return;
    }
    cmdÜbernehmen_->setEnabled(false);
    mauszeigerNormal();
}

void frmParameter::zimmerseiteBetreten()
{
    auto schritt = [](const auto &tun) {
        try {
            tun();
        } catch (const plat::VbError &) {
        }
    };
    // The rooms' rows as stored: the room count is the saved one, never one
    // typed on page 0 and not yet through the apply step.
    sanduhr();
    schritt([&] {
        if (const std::optional<int> n = GespeicherteZimmerzahl(Hauptdatenbank))
            AnzahlZimmer = *n;
    });
    schritt([&] { subZusatzspaltenFüllen(); });
    schritt([&] { subZimmerzeilenAnpassen(); });
    schritt([&] { subZimmerAnzeigen(); });
    schritt([&] { subPositionenFüllen(); });
}

// --- Apply step and per-page save ------------------------------------------------------

bool frmParameter::seiteVerlassenErlaubt(int ziel)
{
    return ziel == AktuelleSeite() || plat::checkFocusedControl(this);
}

bool frmParameter::EinstellungenÜbernehmen(bool AnzeigeSeite)
{
    // The page change checked the field holding the focus before page 0 was
    // left; every other road checks it here, before anything is corrected,
    // asked or saved.
    if (!AnzeigeSeite && !plat::checkFocusedControl(this))
        return false;
    const int seite = AnzeigeSeite ? int(Anzeige) : AktuelleSeite();
    try {
        AnzahlTageMax = AnzahlTageMaxBerechnen(Bildschirm().Breite, ZusatzspaltenBelegt());
        // Later parts rely on at most 70 rooms (a room move parks a room at
        // position 99; the scroll range is kept small by the limit): a
        // larger count is refused here, not only warned about while typing.
        if (seite == Anzeige && plat::Val(plat::text(form_.control(QStringLiteral("fldAnzZimmer")))) > 70) {
            plat::msgBox(QStringLiteral("Die maximale Einstellung an dieser Stelle beträgt 70."), plat::vbExclamation);
            return false;
        }
        EinstellungenGespeichert = true;
        anzeigeKorrekturen();
        if (plat::Val(plat::text(form_.control(QStringLiteral("fldAnzZimmer")))) < AnzahlZimmer) {
            if (!ReduzierungPrüfen())
                return true;
            EinstellungenGespeichert = true;
        }
        if (seite == Bezeichnungen || seite == Zusatzspalten) {
            if (!seiteSpeichern(seite)) {
                mauszeigerNormal();
                return false; // the refused record stays for the user to mend
            }
        } else {
            int intTab = seite;
            try {
                subSpeichern(intTab);
            } catch (const ZimmerzahlAbgelehnt &) {
                mauszeigerNormal();
                return true; // the apply button stays enabled
            }
            subZimmerzeilenAnpassen();
            WährungSpeichern();
            WäscheSpeichern();
            const Scrollwerte s = ScrollwerteBerechnen(
                plat::CInt(plat::Val(plat::text(form_.control(QStringLiteral("fldAnzZimmer"))))), AnzahlZimmer,
                KästchenHöhe);
            if (Hauptfenster *plan = dienste_.plan) {
                plan->ScrollbalkenAktivieren(s.Aktiv);
                plan->SprungknöpfeZeigen(s.Aktiv);
                if (s.Aktiv) {
                    plan->ScrollbereichSetzen(s.Bereich, s.KleinerSchritt, s.GroßerSchritt);
                    plan->ScrollpositionSetzen(0);
                }
            }
        }
    } catch (const plat::VbError &e) {
        mauszeigerNormal();
        fehlerZeigen(e.description());
    }
    mauszeigerNormal();
    cmdÜbernehmen_->setEnabled(false);
    return true;
}

void frmParameter::subSpeichern(int &intTab)
{
    try {
        if (cmdÜbernehmen_->isEnabled() && intTab >= 0 && intTab <= 4) {
            if (intTab == Anzeige)
                anzeigeSpeichern();
            else if (!seiteSpeichern(intTab))
                return;
        }
        cmdÜbernehmen_->setEnabled(false);
        if (dienste_.plan)
            dienste_.plan->ErstesZimmerSetzen(QStringLiteral("1"));
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- OK, cancel, standard settings ---------------------------------------------------------

void frmParameter::okKlick()
{
    if (cmdÜbernehmen_->isEnabled() && !EinstellungenÜbernehmen(false))
        return; // the room count above 70 stays for the user to mend
    QApplication::processEvents();
    const QString zimmer = plat::text(form_.control(QStringLiteral("fldAnzZimmer")));
    if (zimmer.isEmpty() || plat::Val(plat::text(form_.control(QStringLiteral("cboTage")))) == 0 ||
        plat::Val(zimmer) == 0)
        EinstellungenÜbernehmen(false);
    BelegungsartenSichern();
    entladen();
}

void frmParameter::abbrechenKlick()
{
    EinstellungenStatus = 1;
    if (EinstellungenGespeichert && dienste_.planNeuAufbauen) {
        try {
            // The plan window goes and is built anew; it is not to be used
            // from here on.
            dienste_.plan = nullptr;
            dienste_.planNeuAufbauen();
        } catch (const plat::VbError &) {
        }
    }
    entladen();
    EinstellungenGespeichert = false;
    mauszeigerNormal();
}

void frmParameter::standardKlick()
{
    // Its page change and OK save the page shown.
    if (!plat::checkFocusedControl(this))
        return;
    if (plat::msgBox(QStringLiteral("Sollen die aktuellen Einstellungen gelöscht werden?"),
                     plat::vbYesNo + plat::vbCritical) != plat::vbYes)
        return;
    StandardwerteSchreiben();
    // The rooms page's entry adjusts the room rows to the kept count; it
    // runs also when that page is shown already.
    if (AktuelleSeite() == Bezeichnungen) {
        zimmerseiteBetreten();
        mauszeigerNormal();
    } else
        SeiteWählen(Bezeichnungen);
    plat::press(cmdOK_);
}

void frmParameter::StandardwerteSchreiben()
{
    StandardwerteAnlegen(true);
}

void frmParameter::reject()
{
    // Escape and the close box act as the cancel button.
    abbrechenKlick();
}

bool frmParameter::eventFilter(QObject *objekt, QEvent *event)
{
    if (objekt == tabParameter_->tabBar()) {
        bool wechsel = event->type() == QEvent::Wheel; // to a page next to this one
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const int ziel = tabParameter_->tabBar()->tabAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            wechsel = ziel >= 0 && ziel != AktuelleSeite();
        }
        // A refused change never reaches the tab bar.
        return wechsel && !plat::checkFocusedControl(this);
    }
    if (objekt == tabParameter_ && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool seitenTaste = (k->modifiers() & Qt::ControlModifier) &&
                                 (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                                  k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown);
        return seitenTaste && !plat::checkFocusedControl(this);
    }
    // A button's access key presses it only after a short animation; the
    // page keys act on the key itself.
    if (event->type() == QEvent::Shortcut)
        if (auto *taste = qobject_cast<QPushButton *>(objekt)) {
            taste->click();
            return true;
        }
    return QDialog::eventFilter(objekt, event);
}

void frmParameter::closeEvent(QCloseEvent *event)
{
    if (!entladen_) {
        event->ignore();
        abbrechenKlick();
        return;
    }
    QDialog::closeEvent(event);
}

// --- Unload ------------------------------------------------------------------------------

void frmParameter::entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    try {
        AnzahlTageMax = AnzahlTageMaxBerechnen(Bildschirm().Breite, ZusatzspaltenBelegt());
        plat::db::Database arbeitsplatz = ArbeitsplatzdateiÖffnen();
        TageBegrenzen(arbeitsplatz, AnzahlTageMax);
        BelegArtenNeuAufbauen();
        // The quote checker goes with the dialog, which is deleted below.
    } catch (const plat::VbError &e) {
        if (plat::msgBox(QStringLiteral("Anwendung beenden?"), plat::vbOKCancel) == plat::vbOK) {
            if (dienste_.programmEnde)
                dienste_.programmEnde();
        } else {
            fehlerZeigen(e.description());
        }
    }
    if (geladenerDialog == this)
        geladenerDialog = nullptr;
    hide();
    done(QDialog::Rejected);
    deleteLater();
}

void frmParameter::ZeigenModal()
{
    if (entladen_)
        return;
    exec();
}

// --- Steps of the later pages --------------------------------------------------------------

void frmParameter::zeigerNormal()
{
    mauszeigerNormal();
}

QString frmParameter::fktWartepositionName()
{
    try {
        return WartepositionName(Hauptdatenbank);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
        return QString();
    }
}

bool frmParameter::DatenbankSichern(const QString &frageOhne, bool pfadMerken)
{
    sanduhr();
    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    HauptdatenbankOeffnen(pfadMerken);
    if (!ordner.isEmpty() && ordner != QLatin1String("Zugriff"))
        return true;
    mauszeigerNormal();
    return plat::msgBox(frageOhne, plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2, FensterTitel) ==
           plat::vbYes;
}

bool frmParameter::ReduzierungPrüfen()
{
    QWidget *feld = form_.control(QStringLiteral("fldAnzZimmer"));
    const int antwort = plat::msgBox(QStringLiteral("Wenn die Anzahl der Zimmer verkleinert wird,") + QChar(13) +
                                         QStringLiteral("werden die entsprechenden Reservierungen gelöscht. ") +
                                         QChar(13) + QStringLiteral("Soll eine Datensicherung durchgeführt werden?"),
                                     plat::vbYesNoCancel + plat::vbQuestion);
    // The reservations beyond the new count go with the count's save, in
    // its transaction.
    if (antwort == plat::vbNo ||
        (antwort == plat::vbYes &&
         DatenbankSichern(QStringLiteral("Die Datensicherung konnte nicht durchgeführt werden. Soll die Zimmerzahl "
                                         "trotzdem verkleinert werden?"),
                          false)))
        return true;
    plat::setText(feld, QString::number(AnzahlZimmer));
    feld->setFocus(Qt::OtherFocusReason);
    mauszeigerNormal();
    plat::msgBox(kNichtGespeichert, plat::vbOKOnly);
    return false;
}

void frmParameter::zimmerzahlSpeichern(int neu, const std::function<void()> &zeilenSchreiben)
{
    QWidget *feld = form_.control(QStringLiteral("fldAnzZimmer"));
    Zimmerstand stand = Zimmerstand::Unverändert;
    try {
        stand = ZimmerzahlÄndern(Hauptdatenbank, AnzahlZimmer, neu, zeilenSchreiben);
    } catch (const plat::VbError &e) {
        if (!IstDoppelterWert(e))
            throw;
        // A designation the new rows need is taken: nothing is saved.
        mauszeigerNormal();
        plat::msgBox(kZimmernummerDoppelt,
                     plat::vbExclamation);
        plat::setText(feld, QString::number(AnzahlZimmer));
        plat::msgBox(kNichtGespeichert, plat::vbOKOnly);
        throw ZimmerzahlAbgelehnt{};
    }
    if (stand == Zimmerstand::Unverändert)
        return;
    mauszeigerNormal();
    plat::msgBox(stand == Zimmerstand::Parkplatz   ? kParkpositionBelegt
                 : stand == Zimmerstand::Zahlungen ? kZahlungenAufWegfallendenZimmern
                                                   : kZimmerAnderswoGeändert,
                 plat::vbExclamation);
    plat::msgBox(kKeineDatenGeändert, plat::vbOKOnly);
    throw ZimmerzahlAbgelehnt{};
}

void frmParameter::subZimmerzeilenAnpassen()
{
    try {
        // The stored count, which another workstation may have changed.
        const int n = GespeicherteZimmerzahl(Hauptdatenbank).value_or(AnzahlZimmer);
        ZimmerzeilenAnpassen(Hauptdatenbank, n);
    } catch (const plat::VbError &e) {
        mauszeigerNormal();
        if (IstDoppelterWert(e))
            plat::msgBox(kZimmernummerDoppelt,
                         plat::vbExclamation);
        else
            fehlerZeigen(e.description());
    }
    subPositionenFüllen();
}
bool frmParameter::seiteSpeichern(int seite)
{
    switch (seite) {
    case Farben:
        farbenSpeichern();
        return true;
    case Texte:
        texteSpeichern();
        return true;
    case Bezeichnungen:
        return subZimmerSpeichern();
    case Zusatzspalten:
        subZusatzSpeichern();
        return true;
    default:
        return true;
    }
}
void frmParameter::BelegArtenNeuAufbauen()
{
    stavenor::BelegArtenNeuAufbauen(Hauptdatenbank);
}

} // namespace stavenor
