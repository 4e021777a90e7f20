// The conflict dialog of the reservation save.
#include "main/reservation/frmcollision.h"

#include "common/transaktion.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/datumpruefen.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbformat.h"
#include "platform/core/twips.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/mauszeiger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace stavenor {

namespace {

using K = plat::ControlKind;

constexpr qint32 kZeileOben = 60;

QList<plat::ControlSpec> entwurf()
{
    return {
        {"lblText", K::Label, "", {120, 120, 8760, 480}},
        {"lbNeu", K::Label, "Neue Reservierung:", {120, 660, 3000, 255}},
        {"lbKürzelNeu", K::Label, "Kürzel", {120, 900, 2760, 255}},
        {"lbVonNeu", K::Label, "Von", {3000, 900, 1200, 255}},
        {"lbBisNeu", K::Label, "Bis", {4300, 900, 1200, 255}},
        {"lbBezeichnung1", K::Label, "", {5600, 900, 2200, 255}},
        {"txtKürzel", K::TextBox, "", {120, 1140, 2760, 315}, 5},
        {"txtVon", K::TextBox, "", {3000, 1140, 1200, 315}, 6},
        {"txtBis", K::TextBox, "", {4300, 1140, 1200, 315}, 7},
        {"txtBezeichnungNeu", K::TextBox, "", {5600, 1140, 2200, 315}, 8},
        {"lbVorhanden", K::Label, "Bereits vorhandene Reservierungen:", {120, 1560, 4000, 255}},
        {"lbKurzinfo", K::Label, "Kurzinfo", {180, 1800, 2700, 255}},
        {"lbVon", K::Label, "Von", {3060, 1800, 1200, 255}},
        {"lbBis", K::Label, "Bis", {4360, 1800, 1200, 255}},
        {"lbBezeichnung2", K::Label, "", {5660, 1800, 2200, 255}},
        {"lbWartepos", K::Label, "Wartepos.", {7760, 1800, 900, 255}},
        {"sspColl", K::Frame, "", {120, 2040, 8460, 1140}},
        {"sspHilfe", K::Label, "", {120, 3300, 8760, 600}},
        {"cmdOK", K::CommandButton, "Änderungen ver&buchen", {120, 4020, 2100, 450}, 0},
        {"cmdWarten", K::CommandButton, "Neue Reservierung in &Warteposition", {2340, 4020, 2940, 450}, 1},
        {"cmdÄndern", K::CommandButton, "Neue Reservierung &ändern", {5400, 4020, 1680, 450}, 2},
        {"cmdAbbrechen", K::CommandButton, "Neue Reservierung &verwerfen", {7200, 4020, 1680, 450}, 3},
    };
}

// Row i of the conflict list, relative to the row frame.
QList<plat::ControlSpec> zeile(int i)
{
    const qint32 oben = kZeileOben + (i - 1) * frmCollision::Zeilenabstand;
    return {
        {"lblKürzel", K::Label, "", {60, oben, 2760, 315}, -1, "", "", i},
        {"lblVon", K::Label, "", {2940, oben, 1200, 315}, -1, "", "", i},
        {"lblBis", K::Label, "", {4240, oben, 1200, 315}, -1, "", "", i},
        {"cboBez", K::ListCombo, "", {5540, oben, 2200, 315}, 10 + 2 * i, "", "", i},
        {"chkLöschen", K::CheckBox, "", {7860, oben, 400, 315}, 11 + 2 * i, "", "", i},
    };
}

const char *const kZeilenteile[] = {"lblKürzel", "lblVon", "lblBis", "cboBez", "chkLöschen"};

QString tagText(const QDateTime &d)
{
    return plat::Format(d, QStringLiteral("dd.mm.yyyy"));
}

} // namespace

frmCollision::frmCollision(ReservierungsFenster &reservierung, QWidget *parent)
    : QDialog(parent ? parent : &reservierung), reservierung_(reservierung)
{
    setObjectName(QStringLiteral("frmCollision"));
    setWindowTitle(QStringLiteral("Korrektur von Überschneidungen"));
    fläche_ = this;
    form_ = plat::buildForm(this, entwurf());
    setFixedSize(plat::twipsToPixels(9000), plat::twipsToPixels(4740));
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("scrColli"));
    plat::setTwipsRect(scroll_, {8600, 2040, 280, 1140});
    form_.add({QStringLiteral("scrColli"), -1}, scroll_);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { scrollen(v); });
    if (auto *text = form_.get<QLabel>(QStringLiteral("lblText")))
        text->setWordWrap(true);
    if (auto *hilfe = form_.get<QLabel>(QStringLiteral("sspHilfe")))
        hilfe->setWordWrap(true);

    QWidget *hilfe = Steuerelement(QStringLiteral("sspHilfe"));
    plat::setWindowSurface(this, hilfe);
    plat::setWindowSurface(Steuerelement(QStringLiteral("sspColl")), hilfe);
    plat::setHelpLine(Steuerelement(QStringLiteral("cmdOK")), hilfe,
                      QStringLiteral("Die oben genannten Reservierungen werden, wie im entsprechenden Listenfeld "
                                     "angegeben, verschoben, bzw, wenn das nicht möglich ist(Listenfeld ist leer), in "
                                     "die Warteposition verschoben.") +
                          QStringLiteral(" Die aktuelle Reservierung bleibt erhalten."));
    plat::setHelpLine(Steuerelement(QStringLiteral("cmdWarten")), hilfe,
                      QStringLiteral("Verschiebt die neue Reservierung in die Warteposition."));
    plat::setHelpLine(Steuerelement(QStringLiteral("cmdÄndern")), hilfe,
                      QStringLiteral("Neue Reservierung ändern, um alle anderen Reservierungen beizubehalten"));
    plat::setHelpLine(Steuerelement(QStringLiteral("cmdAbbrechen")), hilfe,
                      QStringLiteral("Neue Reservierung verwerfen, um alle anderen Reservierungen beizubehalten"));

    plat::onClick(Steuerelement(QStringLiteral("cmdOK")), [this] { cmdOK_Click(); });
    plat::onClick(Steuerelement(QStringLiteral("cmdWarten")), [this] { cmdWarten_Click(); });
    plat::onClick(Steuerelement(QStringLiteral("cmdÄndern")), [this] { cmdÄndern_Click(); });
    plat::onClick(Steuerelement(QStringLiteral("cmdAbbrechen")), [this] { cmdAbbrechen_Click(); });
    plat::onLostFocus(Steuerelement(QStringLiteral("txtVon")), [this] { datumÜbernehmen("txtVon", "fldVon"); });
    plat::onLostFocus(Steuerelement(QStringLiteral("txtBis")), [this] { datumÜbernehmen("txtBis", "fldBis"); });
}

frmCollision::~frmCollision() = default;

std::function<void(frmCollision &)> &frmCollision::BeimZeigen()
{
    static std::function<void(frmCollision &)> f;
    return f;
}

QWidget *frmCollision::Steuerelement(const QString &name, int index) const
{
    return form_.control(name, index);
}

void frmCollision::Form_Load()
{
    // The program's one pointer: the normal one at the end also ends the
    // hourglass of the save that found the conflict.
    plat::sanduhr();
    try {
        n_ = int(Kollisionen.size()) - 1;
        plat::setText(Steuerelement(QStringLiteral("lblText")),
                      n_ == 1 ? QStringLiteral("Die neue Reservierung überschneidet sich mit folgender bereits "
                                               "vorhandenen Reservierung:")
                              : QStringLiteral("Die neue Reservierung überschneidet sich mit folgenden ") +
                                    QString::number(n_) + QStringLiteral(" bereits vorhandenen Reservierungen:"));
        const Hauptfenster *plan = GeladenesHauptfenster();
        const QString überschrift = plan ? plan->ZimmerÜberschriftText() : QString();
        plat::setText(Steuerelement(QStringLiteral("lbBezeichnung1")), überschrift);
        plat::setText(Steuerelement(QStringLiteral("lbBezeichnung2")), überschrift);
        scroll_->setMaximum(GrößererWert(n_ - 3, 0).toInt());
        const auto übernehmen = [this](const char *von, const char *nach) {
            plat::setText(Steuerelement(QString::fromUtf8(nach)),
                          plat::text(reservierung_.Steuerelement(QString::fromUtf8(von))));
        };
        übernehmen("fldKürzel", "txtKürzel");
        übernehmen("fldVon", "txtVon");
        übernehmen("fldBis", "txtBis");
        übernehmen("fldZimmer", "txtBezeichnungNeu");
        subAktualisieren(0);
        scroll_->setValue(0);
        LetzterScrollwert = 0;
        scroll_->setVisible(n_ >= 4);
    } catch (const plat::VbError &e) {
        plat::normalerZeiger();
        FehlerMelden(e);
        return;
    }
    plat::normalerZeiger();

    // A block member can't be sent to the waiting position; one without a
    // free room can't be saved at all.
    bool block = false;
    for (int i = 1; i <= n_; ++i) {
        QWidget *box = Steuerelement(QStringLiteral("chkLöschen"), i);
        const QString kürzel = plat::text(Steuerelement(QStringLiteral("lblKürzel"), i));
        if (plat::checkValue(box) == 1) {
            if (Blockbuchung(kürzel))
                block = true;
        } else if (Blockbuchung(kürzel)) {
            box->setEnabled(false);
        }
    }
    if (block) {
        plat::msgBox(QStringLiteral("Diese Reservierung kann nicht gespeichert werden. Es existieren Blockbuchugen, die "
                                    "nicht verschoben werden können. Bitte ") +
                         QStringLiteral("ändern Sie die aktuelle Reservierung."),
                     plat::vbOKOnly + plat::vbCritical);
        cmdÄndern_Click();
    }
}

void frmCollision::zeileAnlegen(int i)
{
    QWidget *rahmen = Steuerelement(QStringLiteral("sspColl"));
    const plat::Form teile = plat::buildForm(rahmen, zeile(i));
    for (const char *name : kZeilenteile) {
        QWidget *w = teile.control(QString::fromUtf8(name), i);
        // Rows already scrolled keep the place of the others.
        plat::setTwipsTop(w, plat::twipsRect(w).Top - LetzterScrollwert * Zeilenabstand);
        form_.add({QString::fromUtf8(name), i}, w);
        w->show();
    }
    QWidget *hilfe = Steuerelement(QStringLiteral("sspHilfe"));
    plat::setHelpLine(Steuerelement(QStringLiteral("chkLöschen"), i), hilfe,
                      QStringLiteral("Wenn dieses Feld aktiviert ist, wird die Reservierung in die Warteposition "
                                     "verschoben. Reservierungen, die ") +
                          QStringLiteral("zu einer Blockbuchung gehören, kann man nicht in die Warteposition "
                                         "verschieben."));
    auto *raum = qobject_cast<QComboBox *>(Steuerelement(QStringLiteral("cboBez"), i));
    connect(raum, qOverload<int>(&QComboBox::activated), this, [raum, i](int) {
        Kollisionen[i].Zimmernummer = qint16(ZimmerTextZuNummer(raum->currentText()));
    });
    plat::onClick(Steuerelement(QStringLiteral("chkLöschen"), i), [this, i] {
        Kollisionen[i].Warteposition = plat::checkValue(Steuerelement(QStringLiteral("chkLöschen"), i)) == 1;
    });
}

void frmCollision::subAktualisieren(int intValue)
{
    const QString neuerRaum = ohneRaucherText(plat::text(Steuerelement(QStringLiteral("txtBezeichnungNeu"))));
    for (int i = 1; i <= n_; ++i) {
        if (!Steuerelement(QStringLiteral("lblKürzel"), i))
            zeileAnlegen(i);
        KollisionEintrag &k = Kollisionen[intValue + i];
        plat::setText(Steuerelement(QStringLiteral("lblKürzel"), i), k.Kürzel);
        plat::setText(Steuerelement(QStringLiteral("lblVon"), i), tagText(k.Von));
        plat::setText(Steuerelement(QStringLiteral("lblBis"), i), tagText(k.Bis));
        auto *raum = qobject_cast<QComboBox *>(Steuerelement(QStringLiteral("cboBez"), i));
        raum->clear();
        FreieZimmer(tagText(k.Von), tagText(k.Bis));
        QStringList räume;
        for (int f = 1; f <= 100 && !FreieZimmerListe[f].isEmpty(); ++f)
            if (FreieZimmerListe[f] != neuerRaum)
                räume << FreieZimmerListe[f];
        raum->addItems(räume);
        QWidget *box = Steuerelement(QStringLiteral("chkLöschen"), i);
        if (räume.isEmpty()) {
            k.Warteposition = true;
            plat::setCheckValue(box, 1);
            box->setEnabled(false);
        } else {
            k.Warteposition = false;
            plat::setCheckValue(box, 0);
            raum->setCurrentIndex(0);
        }
        plat::setHelpLine(Steuerelement(QStringLiteral("lblKürzel"), i), Steuerelement(QStringLiteral("sspHilfe")),
                          räume.isEmpty() ? QStringLiteral("Diese Reservierung kann nicht verschoben werden.")
                                          : QStringLiteral("Diese Reservierung kann auf ") +
                                                räume.join(QStringLiteral(" oder ")) +
                                                QStringLiteral(" verschoben werden."));
    }
    scroll_->setMaximum(std::max(n_ - 3, 0));
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
}

void frmCollision::scrollen(int wert)
{
    const int schritte = std::abs(wert - LetzterScrollwert);
    const qint32 richtung = wert < LetzterScrollwert ? Zeilenabstand : -Zeilenabstand;
    for (int s = 0; s < schritte; ++s)
        for (int i = 1; i <= n_; ++i)
            for (const char *name : kZeilenteile) {
                QWidget *w = Steuerelement(QString::fromUtf8(name), i);
                plat::setTwipsTop(w, plat::twipsRect(w).Top + richtung);
            }
    LetzterScrollwert = wert;
}

void frmCollision::datumÜbernehmen(const char *feld, const char *ziel)
{
    QString text = plat::text(Steuerelement(QString::fromUtf8(feld)));
    if (DatumPrüfen(text))
        plat::setText(reservierung_.Steuerelement(QString::fromUtf8(ziel)), text);
}

bool frmCollision::Blockbuchung(const QString &Kürzel)
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT b.Kürzel, k.IDBlockbuchung FROM tblBelegung AS b INNER JOIN tbBlockbuchung AS k "
                           "ON b.ID = k.IDBelegung WHERE b.Kürzel = ?"),
            {Kürzel});
        return !rs.eof();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void frmCollision::cmdOK_Click()
{
    InWarteposition = false;
    // The questions come before the write, so that no question stands open
    // while the files are locked.
    enum class Wahl { Verschieben, Parken, Abgelehnt };
    QList<Wahl> wahl(n_ + 1, Wahl::Verschieben);
    QStringList meldungen;
    bool abgelehnt = false;
    for (int i = 1; i <= n_; ++i) {
        KollisionEintrag &k = Kollisionen[i];
        k.Zimmernummer =
            qint16(ZimmerTextZuNummer(plat::text(Steuerelement(QStringLiteral("cboBez"), i))));
        if (k.Zimmernummer != 0)
            continue;
        if (plat::checkValue(Steuerelement(QStringLiteral("chkLöschen"), i)) == 1 &&
            plat::msgBox(QStringLiteral("Möchten Sie die Reservierung mit dem Kürzel ") + k.Kürzel +
                             QStringLiteral(" in die Warteposition verschieben?"),
                         plat::vbYesNo + plat::vbCritical) == plat::vbYes) {
            wahl[i] = Wahl::Parken;
        } else {
            wahl[i] = Wahl::Abgelehnt;
        }
    }
    struct ZimmerGeändert {};
    const auto keinZimmer = [](const QString &kürzel) {
        return QStringLiteral("Die Reservierung (") + kürzel +
               QStringLiteral(") konnte nicht gespeichert werden, weil kein Zimmer mehr frei war.");
    };
    try {
        InEinerTransaktion(Hauptdatenbank, [&] {
            meldungen.clear();
            abgelehnt = false;
            for (int i = 1; i <= n_; ++i) {
                const KollisionEintrag &k = Kollisionen[i];
                plat::db::Recordset rs = Hauptdatenbank.openRecordset(
                    QStringLiteral("SELECT * FROM tblBelegung WHERE ID = ?"), {k.ID});
                if (rs.eof())
                    continue;
                const QString kürzel = rs.value(QStringLiteral("Kürzel")).toString();
                if (rs.value(QStringLiteral("Abgerechnet")).toInt() == 1 ||
                    rs.value(QStringLiteral("IST_Geteilt")).toString() == QLatin1String("Y")) {
                    meldungen << QStringLiteral("Die Reservierung (") + kürzel +
                                     QStringLiteral(") konnte nicht gespeichert werden, weil sie bereits abgerechnet "
                                                    "wurde.");
                    abgelehnt = true;
                    continue;
                }
                if (wahl[i] == Wahl::Abgelehnt) {
                    meldungen << keinZimmer(kürzel);
                    abgelehnt = true;
                    continue;
                }
                if (wahl[i] == Wahl::Parken) {
                    rs.edit();
                    rs.setValue(QStringLiteral("Gelöscht"), true);
                    rs.update();
                    continue;
                }
                // The room chosen must still be at its position: another
                // workstation may have moved the rooms since the list was read.
                if (!k.Warteposition &&
                    !ZimmerNochAnPosition(plat::text(Steuerelement(QStringLiteral("cboBez"), i)), k.Zimmernummer))
                    throw ZimmerGeändert{};
                // The room chosen must still be free, against every other
                // reservation, the moves of this click included.
                if (!k.Warteposition &&
                    !ÜberschneidendeBelegungen(Hauptdatenbank, k.Zimmernummer,
                                               rs.value(QStringLiteral("Von")).toDateTime().date(),
                                               rs.value(QStringLiteral("Bis")).toDateTime().date(), k.ID)
                         .isEmpty()) {
                    meldungen << keinZimmer(kürzel);
                    abgelehnt = true;
                    continue;
                }
                rs.edit();
                rs.setValue(QStringLiteral("Zimmernummer"), k.Zimmernummer);
                rs.setValue(QStringLiteral("Gelöscht"), k.Warteposition);
                rs.update();
            }
        });
    } catch (const ZimmerGeändert &) {
        // None of the moves is written, and the save stops.
        plat::msgBox(kZimmerGeändertNichtGespeichert, plat::vbExclamation);
        KollisionGelöst = false;
        beenden();
        return;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return;
    }
    for (const QString &m : meldungen)
        plat::msgBox(m, plat::vbOKOnly);
    KollisionGelöst = !abgelehnt;
    beenden();
}

void frmCollision::cmdWarten_Click()
{
    plat::setText(reservierung_.Steuerelement(QStringLiteral("fldZimmer")),
                  plat::text(Steuerelement(QStringLiteral("txtBezeichnungNeu"))));
    InWarteposition = true;
    KollisionGelöst = true;
    KürzelPrüfungAus = true;
    beenden();
}

void frmCollision::cmdÄndern_Click()
{
    KollisionGelöst = false;
    KollisionÄndern = true;
    beenden();
}

void frmCollision::cmdAbbrechen_Click()
{
    KollisionGelöst = true;
    KollisionAbgebrochen = true;
    plat::setText(reservierung_.Steuerelement(QStringLiteral("Änderung")), QStringLiteral("Nein"));
    plat::setText(reservierung_.Steuerelement(QStringLiteral("AdressÄnderung")), QStringLiteral("Nein"));
    reservierung_.Formular().ResVerwerfen = true;
    beenden();
}

void frmCollision::beenden()
{
    beendet_ = true;
    if (isVisible())
        done(QDialog::Accepted);
}

void frmCollision::ZeigenModal()
{
    beendet_ = false;
    Form_Load();
    if (beendet_)
        return;
    if (BeimZeigen()) {
        BeimZeigen()(*this);
    } else {
        exec();
    }
    // Closed by its close box (or left open by the test seam): the new
    // reservation is to be changed.
    if (!beendet_)
        cmdÄndern_Click();
}

void frmCollision::closeEvent(QCloseEvent *event)
{
    if (!beendet_)
        cmdÄndern_Click();
    event->accept();
}

void frmCollision::reject()
{
    // Escape: as the close box.
    if (!beendet_)
        cmdÄndern_Click();
    QDialog::reject();
}

} // namespace stavenor
