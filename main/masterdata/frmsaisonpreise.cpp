#include "main/masterdata/frmsaisonpreise.h"

#include "main/masterdata/stammdatenfenster.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/application.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace stavenor {

namespace {

constexpr int kBreite = 4680;

const QString kZeile = QStringLiteral(" SELECT Zimmernummer, PreisDefault, PreisNebensaison, PreisZwischensaison, "
                                      " PreisHauptsaison, PreisSondersaison From tbZimmernummern"
                                      " WHERE Zimmernummer = ?");

// The price fields and the text boxes that show them.
const char *const kFelder[] = {"PreisNebensaison", "PreisZwischensaison", "PreisHauptsaison", "PreisSondersaison"};

void platzieren(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(plat::twipsToPixels(left), plat::twipsToPixels(top), plat::twipsToPixels(width),
                   plat::twipsToPixels(height));
}

} // namespace

std::function<void(frmSaisonpreise &)> &frmSaisonpreise::WährendOffen()
{
    static std::function<void(frmSaisonpreise &)> f;
    return f;
}

frmSaisonpreise::frmSaisonpreise(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaisonpreise"));
    setWindowTitle(QStringLiteral("Zimmerpreise"));
    setModal(true);

    auto *menu = new QMenuBar(this);
    QMenu *mnuDatei = menu->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    QAction *mnuSpeichern = mnuDatei->addAction(QStringLiteral("&Speichern"));
    mnuSpeichern->setObjectName(QStringLiteral("mnuSpeichern"));
    mnuDatei->addSeparator()->setObjectName(QStringLiteral("mnuTeilung"));
    QAction *mniSchliessen = mnuDatei->addAction(QStringLiteral("Schließ&en"));
    mniSchliessen->setObjectName(QStringLiteral("mniSchliessen"));

    auto *inhalt = new QWidget(this);
    const int menüHöhe = menu->sizeHint().height();
    menu->setGeometry(0, 0, plat::twipsToPixels(kBreite), menüHöhe);
    inhalt->setGeometry(0, menüHöhe, plat::twipsToPixels(kBreite), plat::twipsToPixels(3480));
    setFixedSize(plat::twipsToPixels(kBreite), menüHöhe + inhalt->height());

    auto *lbCaption = new QLabel(QStringLiteral("Saisonpreise"), inhalt);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    QFont groß = lbCaption->font();
    groß.setBold(true);
    groß.setPointSizeF(groß.pointSizeF() * 1.3);
    lbCaption->setFont(groß);
    platzieren(lbCaption, 120, 60, 3000, 375);
    lbZimmer_ = new QLabel(inhalt);
    lbZimmer_->setObjectName(QStringLiteral("lbZimmer"));
    platzieren(lbZimmer_, 120, 480, kBreite - 240, 255);

    auto *frDaten = new QGroupBox(inhalt);
    frDaten->setObjectName(QStringLiteral("frDaten"));
    platzieren(frDaten, 120, 840, 3060, 2040);
    txtNeben_ = preisfeld(frDaten, QStringLiteral("txtNeben"), QStringLiteral("Nebensaison"), 240);
    txtZwischen_ = preisfeld(frDaten, QStringLiteral("txtZwischen"), QStringLiteral("Zwischensaison"), 660);
    txtHaupt_ = preisfeld(frDaten, QStringLiteral("txtHaupt"), QStringLiteral("Hauptsaison"), 1080);
    txtSonder_ = preisfeld(frDaten, QStringLiteral("txtSonder"), QStringLiteral("Sondersaison"), 1500);

    auto *cmdSpeichern = new QPushButton(QStringLiteral("&Speichern"), inhalt);
    cmdSpeichern->setObjectName(QStringLiteral("cmdSpeichern"));
    cmdSpeichern->setAutoDefault(false);
    platzieren(cmdSpeichern, 3330, 960, 1200, 375);
    auto *cmdSchliessen = new QPushButton(inhalt);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdSchliessen->setAutoDefault(false);
    cmdSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    platzieren(cmdSchliessen, 4035, 2460, 495, 420);
    // The cancel button: reaching it does not validate the box left.
    plat::setCausesValidation(cmdSchliessen, false);

    connect(cmdSpeichern, &QPushButton::clicked, this, [this] { StammdatenFenster::Falle([this] { SpeichernUndNeuLaden(); }); });
    connect(mnuSpeichern, &QAction::triggered, this, [this] { StammdatenFenster::Falle([this] { SpeichernUndNeuLaden(); }); });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(mniSchliessen, &QAction::triggered, this, &QWidget::close);

    // Form_Load.
    StammdatenFenster::Falle([this] {
        txtID_ = QString::number(SaisonpreisZimmer);
        DatenübergabeZustand(SaisonpreisZimmer);
        schliessenMeldung_ = QStringLiteral("0");
    });
}

frmSaisonpreise::~frmSaisonpreise() = default;

QLineEdit *frmSaisonpreise::preisfeld(QWidget *rahmen, const QString &name, const QString &label, int top)
{
    auto *l = new QLabel(label, rahmen);
    platzieren(l, 120, top + 45, 1560, 240);
    auto *f = new QLineEdit(rahmen);
    f->setObjectName(name);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platzieren(f, 1740, top, 1200, 315);
    l->setBuddy(f);
    plat::onChange(f, [this] { schliessenMeldung_ = QStringLiteral("1"); });
    plat::onGotFocus(f, [f] { f->selectAll(); });
    plat::onKeyPress(f, [](int &taste) {
        if (taste != 8 && taste != ',' && (taste < '0' || taste > '9'))
            taste = 0;
    });
    plat::onValidate(f, [f](bool &cancel) {
        StammdatenFenster::Falle([&] {
            const QString text = f->text().trimmed();
            if (!text.isEmpty() && !plat::isNumericText(text)) {
                plat::msgBox(QStringLiteral("Bitte überprüfen Sie die Eingabe"), plat::vbExclamation, FensterTitel);
                cancel = true;
            }
        });
    });
    return f;
}

void frmSaisonpreise::DatenübergabeZustand(qint32 i)
{
    Q_UNUSED(i);
    StammdatenFenster::Falle([this] {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(kZeile, {qint32(plat::Val(txtID_))});
        if (rs.eof())
            return;
        QLineEdit *boxen[] = {txtNeben_, txtZwischen_, txtHaupt_, txtSonder_};
        for (int k = 0; k < 4; ++k) {
            const QVariant preis = rs.value(QString::fromLatin1(kFelder[k]));
            plat::setText(boxen[k], preis.isNull() ? QString()
                                                   : plat::Format(plat::CDbl(preis), QStringLiteral("#,##0.00")));
        }
        schliessenMeldung_ = QStringLiteral("0");
    });
}

bool frmSaisonpreise::SaisonpreiseSpeichern()
{
    // Every road (button, menu, access key, the closing question) first
    // checks the price holding the focus as leaving it would.
    if (!plat::checkFocusedControl(this))
        return false;
    bool gespeichert = false;
    StammdatenFenster::Falle([&] {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(kZeile, {qint32(plat::Val(txtID_))});
        // Without the room's row the edit fails with the engine's "no current
        // record".
        rs.edit();
        const QLineEdit *boxen[] = {txtNeben_, txtZwischen_, txtHaupt_, txtSonder_};
        for (int k = 0; k < 4; ++k) {
            const QString text = boxen[k]->text();
            rs.setValue(QString::fromLatin1(kFelder[k]),
                        text.isEmpty() ? QVariant() : QVariant(plat::parseGermanNumber(text)));
        }
        rs.update();
        gespeichert = true;
    });
    return gespeichert;
}

void frmSaisonpreise::SaisonpreiseNeuLaden()
{
    DatenübergabeZustand(qint32(plat::Val(txtID_)));
    schliessenMeldung_ = QStringLiteral("0");
}

void frmSaisonpreise::SpeichernUndNeuLaden()
{
    if (SaisonpreiseSpeichern()) {
        schliessenMeldung_ = QStringLiteral("0");
        SaisonpreiseNeuLaden();
        schliessenMeldung_ = QStringLiteral("0");
    }
}

bool frmSaisonpreise::SchliessenPrüfen()
{
    bool schliessen = true;
    StammdatenFenster::Falle([&] {
        if (schliessenMeldung_ == QLatin1String("0"))
            return;
        const int antwort = plat::msgBox(QStringLiteral("Änderungen oder neue Daten speichern?"),
                                         plat::vbYesNoCancel + plat::vbQuestion, plat::emptyTitle);
        if (antwort == plat::vbYes)
            schliessen = SaisonpreiseSpeichern();
        else if (antwort == plat::vbCancel)
            schliessen = false;
    });
    return schliessen;
}

void frmSaisonpreise::reject()
{
    close();
}

void frmSaisonpreise::closeEvent(QCloseEvent *event)
{
    if (!SchliessenPrüfen()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

// --- opening ------------------------------------------------------------------------

void SaisonpreiseZeigen(qint32 zimmer, const QString &bezeichnung)
{
    SaisonpreisZimmer = zimmer;
    frmSaisonpreise fenster(plat::ownerWindow());
    plat::setText(fenster.lbZimmer(), QStringLiteral("Preise für Zimmer '") + bezeichnung + QStringLiteral("'"));
    ModalZeigen(fenster, frmSaisonpreise::WährendOffen());
}

} // namespace stavenor
