// The settings dialog's page 1, "Farben": the plan's weekday background and
// weekend colours and the booking types 1 to 8 with their names and colours.
// Colours, added and removed types live on the page until it is saved; a
// rename is written to the row "Belegungsarten" at once.
#include "main/settings/frmparameter.h"

#include "main/settings/belegungsarten.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

namespace {

using plat::ControlKind;

constexpr qint32 kWeiß = 0xFFFFFF;
// The name's width on the page, and the characters a caption shows.
constexpr qint32 kOptionBreite = 1100;
constexpr int kBeschriftungLänge = 12;

const QString kTitel = QStringLiteral("Neuer Belegungstyp");
const QString kSemikolon = QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Semikolon ';'.");
const QString kTilde = QStringLiteral("Bitte verwenden Sie in der Bezeichnung keine Tilde '~'.");
const QString kHochkomma = QStringLiteral("Bitte verwenden Sie in der Bezeichnung kein Hochkomma '''.");

QString eingabeText(const QString &teilbelegt, bool zweiTeile)
{
    const QChar z(13);
    return QStringLiteral("Bitte geben Sie eine Bezeichnung an:") + z +
           (zweiTeile ? QStringLiteral("Die Bezeichnungen 'eins', 'zwei', 'drei' etc. ermöglichen die Übernahme ") +
                            QStringLiteral(" als Personenzahl in die Reservierung.")
                      : QStringLiteral("Die Bezeichnungen 'eins', 'zwei', 'drei' etc. ermöglichen die Übernahme als "
                                       "Personenzahl in die Reservierung.")) +
           z + QStringLiteral("Die Bezeichnung 'Angebot' ermöglicht es, eine Reservierung als Angebot zu verwalten.") +
           z + teilbelegt;
}

// The page's controls: the background frame with entry 0 and the two
// weekend boxes, the booking-type frame with entries 1 to 8 and "+", "-".
QList<plat::ControlSpec> farbenSteuerelemente()
{
    const QString hintergrund = QStringLiteral("fraHintergrund");
    const QString typen = QStringLiteral("fraBelegungsarten");
    QList<plat::ControlSpec> s{
        {hintergrund, ControlKind::Frame, QStringLiteral("Hintergrundfarbe"), {120, 120, 4320, 1800}},
        {QStringLiteral("lbHintergrund"), ControlKind::Label, QStringLiteral("Wochentage"), {1320, 345, 1700, 255}, -1, {}, hintergrund, 0},
        {QStringLiteral("optBelArt"), ControlKind::OptionButton, QString(), {120, 300, kOptionBreite, 300}, 0, {}, hintergrund, 0},
        {QStringLiteral("fldColor"), ControlKind::TextBox, QString(), {3060, 300, 600, 315}, 1, {}, hintergrund, 0},
        {QStringLiteral("cmdFarbeEinstellen"), ControlKind::PictureButton, QString(), {3720, 270, 420, 375}, 2, {}, hintergrund, 0},
        {QStringLiteral("lbHintergrund"), ControlKind::Label, QStringLiteral("Nacht von Freitag auf Samstag"), {120, 825, 2900, 255}, -1, {}, hintergrund, 9},
        {QStringLiteral("fldColor"), ControlKind::TextBox, QString(), {3060, 780, 600, 315}, 3, {}, hintergrund, 9},
        {QStringLiteral("cmdFarbeEinstellen"), ControlKind::PictureButton, QString(), {3720, 750, 420, 375}, 4, {}, hintergrund, 9},
        {QStringLiteral("lbHintergrund"), ControlKind::Label, QStringLiteral("Nacht von Samstag auf Sonntag"), {120, 1305, 2900, 255}, -1, {}, hintergrund, 10},
        {QStringLiteral("fldColor"), ControlKind::TextBox, QString(), {3060, 1260, 600, 315}, 5, {}, hintergrund, 10},
        {QStringLiteral("cmdFarbeEinstellen"), ControlKind::PictureButton, QString(), {3720, 1230, 420, 375}, 6, {}, hintergrund, 10},
        {typen, ControlKind::Frame, QStringLiteral("Farbe und Bezeichnung der Reservierungen"), {4560, 120, 4320, 4200}},
    };
    const std::array<const char *, 8> namen{"Einzel", "Doppel", "Typ4", "Typ5", "Typ6", "Typ7", "Typ8", "Typ9"};
    for (int i = 1; i < kFarbeinträge; ++i) {
        const int y = 300 + (i - 1) * 465;
        const int tab = 7 + (i - 1) * 3;
        s.append({QStringLiteral("optBelArt"), ControlKind::OptionButton, QString::fromUtf8(namen[size_t(i - 1)]),
                  {120, y, kOptionBreite, 300}, tab, {}, typen, i});
        s.append({QStringLiteral("fldColor"), ControlKind::TextBox, QString(), {1380, y, 900, 315}, tab + 1, {}, typen, i});
        s.append({QStringLiteral("cmdFarbeEinstellen"), ControlKind::PictureButton, QString(), {2340, y - 30, 420, 375},
                  tab + 2, {}, typen, i});
    }
    s.append({QStringLiteral("cmdAddTyp"), ControlKind::CommandButton, QStringLiteral("+"), {3240, 270, 600, 375}, 31, {}, typen});
    s.append({QStringLiteral("cmdSubTyp"), ControlKind::CommandButton, QStringLiteral("-"), {3240, 735, 600, 375}, 32, {}, typen});
    return s;
}

} // namespace

// --- Controls ----------------------------------------------------------------------

void frmParameter::farbenseiteAnlegen(QWidget *seite)
{
    seiteAufbauen(seite, farbenSteuerelemente());
    belArtGruppe_ = new QButtonGroup(this);
    belArtGruppe_->setExclusive(true);
    for (int i = 0; i < kFarbeinträge; ++i) {
        auto *option = form_.get<QRadioButton>(QStringLiteral("optBelArt"), i);
        option->setToolTip(QStringLiteral("Bezeichnung ändern mit der rechten Maustaste."));
        belArtGruppe_->addButton(option, i);
    }
    for (int i = 0; i < kFarbfelder; ++i) {
        QWidget *feld = form_.control(QStringLiteral("fldColor"), i);
        plat::setLocked(feld, true);
        plat::setBackColor(feld, kWeiß);
        auto *knopf = form_.get<QToolButton>(QStringLiteral("cmdFarbeEinstellen"), i);
        knopf->setIcon(knopf->style()->standardIcon(QStyle::SP_DialogOpenButton));
    }
    for (const char *name : {"cmdAddTyp", "cmdSubTyp"})
        form_.get<QPushButton>(QString::fromUtf8(name))->setAutoDefault(false);
}

void frmParameter::farbenHandlerVerbinden()
{
    auto hilfe = [this](QWidget *w, const QString &text) { plat::setHelpLine(w, lbHilfe_, text); };
    for (int i = 0; i < kFarbfelder; ++i) {
        QWidget *knopf = form_.control(QStringLiteral("cmdFarbeEinstellen"), i);
        QWidget *feld = form_.control(QStringLiteral("fldColor"), i);
        plat::onClick(knopf, [this, i] { FarbeWählen(i); });
        plat::onGotFocus(feld, [this, i] {
            try {
                if (i < kFarbeinträge)
                    belArtWählen(i);
            } catch (const plat::VbError &) {
            }
        });
        hilfe(knopf, i == 0 ? QStringLiteral("Ändert die Hintergrundfarbe der Übersicht.")
                            : QStringLiteral("Ändert die Hintergrundfarbe der Reservierungen."));
        hilfe(feld, i == 0 ? QStringLiteral("Kontrolle der Hintergrundfarbe der Übersicht. Zum Ändern klicken Sie auf "
                                            "die Schaltfläche rechts.")
                           : QStringLiteral("Kontrolle der Farbe für Reservierungen. Zum Ändern klicken Sie auf die "
                                            "Schaltfläche rechts."));
    }
    for (int i = 0; i < kFarbeinträge; ++i) {
        QWidget *option = form_.control(QStringLiteral("optBelArt"), i);
        plat::onMouseDown(option, [this, i](int button, int, double, double) {
            übernehmenAktivieren();
            if (button == plat::vbRightButton)
                belArtUmbenennen(i);
        });
        hilfe(option, QStringLiteral("Bezeichnung ändern mit der rechten Maustaste"));
    }
    plat::onClick(form_.control(QStringLiteral("cmdAddTyp")), [this] { typHinzufügen(); });
    plat::onClick(form_.control(QStringLiteral("cmdSubTyp")), [this] { typEntfernen(); });
    hilfe(form_.control(QStringLiteral("cmdAddTyp")), QStringLiteral("Fügt eine Reservierungsart hinzu."));
    hilfe(form_.control(QStringLiteral("cmdSubTyp")),
          QStringLiteral("Löscht die letzte Reservierungsart. Reservierungen, die in dieser Farbe angelegt wurden, "
                         "bekommen die erste Farbe zugewiesen. Die Zuordnung geht nicht verloren."));
}

// --- Entries ---------------------------------------------------------------------------

bool frmParameter::belArtGezeigt(int i) const
{
    return !form_.control(QStringLiteral("optBelArt"), i)->isHidden();
}

void frmParameter::belArtZeigen(int i, bool zeigen)
{
    for (const char *name : {"optBelArt", "fldColor", "cmdFarbeEinstellen"})
        form_.control(QString::fromUtf8(name), i)->setVisible(zeigen);
}

void frmParameter::belArtWählen(int i)
{
    if (i < 0) {
        // None selected: the group lets go of its choice only while it is
        // not exclusive.
        belArtGruppe_->setExclusive(false);
        if (QAbstractButton *b = belArtGruppe_->checkedButton())
            b->setChecked(false);
        belArtGruppe_->setExclusive(true);
        return;
    }
    form_.get<QRadioButton>(QStringLiteral("optBelArt"), i)->setChecked(true);
}

std::array<qint32, kFarbfelder> frmParameter::farbfelder() const
{
    std::array<qint32, kFarbfelder> f{};
    for (int i = 0; i < kFarbfelder; ++i)
        f[size_t(i)] = plat::backColor(form_.control(QStringLiteral("fldColor"), i));
    return f;
}

// --- Load -----------------------------------------------------------------------------

void frmParameter::subFarben()
{
    try {
        if (const std::optional<FarbenZeile> farben = FarbenZeileLesen(Hauptdatenbank)) {
            for (int i = 0; i < kFarbeinträge; ++i) {
                const std::optional<qint32> &farbe = farben->farben[size_t(i)];
                if (farbe)
                    plat::setBackColor(form_.control(QStringLiteral("fldColor"), i), *farbe);
                belArtZeigen(i, farbe && *farbe != 0);
            }
            plat::setBackColor(form_.control(QStringLiteral("fldColor"), 9), farben->Freitag);
            plat::setBackColor(form_.control(QStringLiteral("fldColor"), 10), farben->Samstag);
        }
        if (const std::optional<BelegungsartenZeile> namen = BelegungsartenZeileLesen(Hauptdatenbank)) {
            for (int i = 0; i < kFarbeinträge; ++i) {
                QWidget *option = form_.control(QStringLiteral("optBelArt"), i);
                const std::optional<QString> &name = (*namen)[size_t(i)];
                if (name)
                    plat::setText(option, name->trimmed());
                BelegungsartNamen[size_t(i)] = name ? festerBelegungsname(name->trimmed()) : festerBelegungsname({});
                const plat::TwipsRect r = plat::twipsRect(option);
                plat::setTwipsRect(option, {r.Left, r.Top, kOptionBreite, r.Height});
                belArtZeigen(i, name && !name->trimmed().isEmpty());
            }
        }
        belArtWählen(0);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

QString frmParameter::festerBelegungsname(const QString &name)
{
    return name.left(kBelegungsartNameLaenge).leftJustified(kBelegungsartNameLaenge, QLatin1Char(' '));
}

// --- Colour, rename, add, remove ----------------------------------------------------------

void frmParameter::FarbeWählen(int Index)
{
    try {
        QWidget *feld = form_.control(QStringLiteral("fldColor"), Index);
        if (const std::optional<qint32> farbe = plat::colorDialog(plat::backColor(feld)))
            plat::setBackColor(feld, *farbe);
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

QPoint frmParameter::eingabePosition() const
{
    return {plat::pixelsToTwips(x()), plat::pixelsToTwips(y())};
}

void frmParameter::belArtUmbenennen(int i)
{
    try {
        const QString prompt = eingabeText(
            QStringLiteral("Durch die Bezeichung 'Teilbelegt' werden nicht voll belegte Zimmer in dieser Farbe "
                           "gekennzeichnet."),
            false);
        for (;;) {
            const QString antwort = plat::inputBox(prompt, kTitel, QString(), eingabePosition());
            if (antwort.trimmed().isEmpty())
                return;
            if (antwort.contains(QLatin1Char(';')))
                plat::msgBox(kSemikolon, plat::vbOKOnly);
            else if (antwort.contains(QLatin1Char('~')))
                plat::msgBox(kTilde, plat::vbOKOnly);
            else if (antwort.contains(QLatin1Char('\'')))
                plat::msgBox(kHochkomma, plat::vbOKOnly);
            else {
                const QString name = antwort.left(kBeschriftungLänge).trimmed();
                BelegungsartUmbenennen(Hauptdatenbank, i, name);
                plat::setText(form_.control(QStringLiteral("optBelArt"), i), name);
                return;
            }
        }
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::typHinzufügen()
{
    try {
        int i = 1;
        while (i < kFarbeinträge && belArtGezeigt(i))
            ++i;
        if (i == kFarbeinträge) {
            form_.control(QStringLiteral("cmdAddTyp"))->setEnabled(false);
            return;
        }
        belArtZeigen(i, true);
        belArtWählen(i);
        const QString prompt = eingabeText(
            QStringLiteral("Die Bezeichnung 'teilbelegt' markiert alle Zimmer, die nicht voll belegt sind, mit dieser "
                           "Farbe."),
            true);
        QString name;
        for (;;) {
            name = plat::inputBox(prompt, kTitel, QStringLiteral("Bezeichnung%1").arg(i), eingabePosition())
                       .left(kBelegungsartNameLaenge);
            if (name.contains(QLatin1Char(';')))
                plat::msgBox(kSemikolon, plat::vbOKOnly);
            else if (name.contains(QLatin1Char('~')))
                plat::msgBox(kTilde, plat::vbOKOnly);
            else
                break;
        }
        name = name.trimmed();
        BelegungsartNamen[size_t(i)] = festerBelegungsname(name);
        if (name.isEmpty()) {
            belArtZeigen(i, false);
            belArtWählen(-1);
            return;
        }
        plat::setText(form_.control(QStringLiteral("optBelArt"), i), name.left(kBeschriftungLänge));
        if (i == kFarbeinträge - 1)
            form_.control(QStringLiteral("cmdAddTyp"))->setEnabled(false);
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

void frmParameter::typEntfernen()
{
    try {
        // Entry 0, the plan's weekday background, is never removed.
        for (int i = kFarbeinträge - 1; i >= 1; --i)
            if (belArtGezeigt(i)) {
                belArtZeigen(i, false);
                BelegungsartNamen[size_t(i)] = festerBelegungsname({});
                break;
            }
        belArtWählen(0);
        übernehmenAktivieren();
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

// --- Save -----------------------------------------------------------------------------

void frmParameter::farbenSpeichern()
{
    std::array<bool, kFarbeinträge> gezeigt{};
    std::array<QString, kFarbeinträge> namen;
    for (int i = 0; i < kFarbeinträge; ++i) {
        gezeigt[size_t(i)] = belArtGezeigt(i);
        namen[size_t(i)] = plat::text(form_.control(QStringLiteral("optBelArt"), i));
    }
    std::array<qint32, kFarbfelder> felder = farbfelder();
    FarbenAngleichen(felder, gezeigt);
    for (int i = 0; i < kFarbfelder; ++i)
        plat::setBackColor(form_.control(QStringLiteral("fldColor"), i), felder[size_t(i)]);
    FarbseiteSchreiben(Hauptdatenbank, felder, gezeigt, namen);
    for (int i = 0; i < kFarbeinträge; ++i)
        if (gezeigt[size_t(i)]) {
            BelegungsartFarben[size_t(i)] = felder[size_t(i)];
            BelegungsartNamen[size_t(i)] = festerBelegungsname(namen[size_t(i)]);
        }
    WochenendFarbe = felder[9];
    WochenendFarbe2 = felder[10];
}

// OK's standard booking types when the row "Belegungsarten" is missing.
void frmParameter::BelegungsartenSichern()
{
    try {
        if (!BelegungsartenVorhanden(Hauptdatenbank))
            BelegungsartenStandardAnlegen(Hauptdatenbank);
    } catch (const plat::VbError &e) {
        fehlerZeigen(e.description());
    }
}

} // namespace stavenor
